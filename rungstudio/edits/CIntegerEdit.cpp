/*
 * Reads a number field without decimals as an int, and passes key presses directly to CEdit, going
 * round CNumberEdit.
 */
#include "edits/CIntegerEdit.h"

#include <cstdlib>

IMPLEMENT_DYNAMIC(CIntegerEdit, CNumberEdit)

BEGIN_MESSAGE_MAP(CIntegerEdit, CNumberEdit)
    ON_WM_KEYDOWN()
END_MESSAGE_MAP()

CIntegerEdit::CIntegerEdit(int wholeDigits) : CNumberEdit(wholeDigits, 0)
{
}

int CIntegerEdit::GetValue() const
{
    return int(std::atol(GetText()));
}

void CIntegerEdit::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    CEdit::OnKeyDown(nChar, nRepCnt, nFlags);
}
