/*
 * Passes typed characters and key presses on to its numeric rule, and takes its valid text from
 * there as well.
 */
#include "edits/CNumberEdit.h"

IMPLEMENT_DYNAMIC(CNumberEdit, CValidatingEdit)

BEGIN_MESSAGE_MAP(CNumberEdit, CValidatingEdit)
    ON_WM_CHAR()
    ON_WM_KEYDOWN()
    ON_MESSAGE(WM_PASTE, OnPaste)
    ON_MESSAGE(WM_CUT, OnCut)
    ON_MESSAGE(WM_CLEAR, OnClear)
    ON_MESSAGE(WM_SETTEXT, OnSetText)
END_MESSAGE_MAP()

CNumberEdit::CNumberEdit(int wholeDigits, int decimals) : m_rule(this, wholeDigits, decimals)
{
    // The member initializer has built the rule by now, so its widest text is known.
    SetWidestText(m_rule.WidestText());
}

CString CNumberEdit::GetValidText()
{
    return m_rule.GetValidText();
}

void CNumberEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    m_rule.OnChar(nChar, nRepCnt, nFlags);
}

void CNumberEdit::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    m_rule.OnKeyDown(nChar, nRepCnt, nFlags);
}
