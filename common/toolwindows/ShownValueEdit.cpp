/*
 * Hands WM_SETTEXT to the default window procedure, past any handling in CMaskedEdit.
 */
#include "toolwindows/CShownValueEdit.h"

BEGIN_MESSAGE_MAP(CShownValueEdit, CMaskedEdit)
    ON_MESSAGE(WM_SETTEXT, OnSetShownText)
END_MESSAGE_MAP()

LRESULT CShownValueEdit::OnSetShownText(WPARAM, LPARAM)
{
    return Default();
}
