/*
 * Passes the typed characters and keys of an edit window to the one mask rule it owns, which also
 * supplies the valid text.
 */
#include "edits/CMaskedEdit.h"

IMPLEMENT_DYNAMIC(CMaskedEdit, CValidatingEdit)

BEGIN_MESSAGE_MAP(CMaskedEdit, CValidatingEdit)
    ON_WM_CHAR()
    ON_WM_KEYDOWN()
    ON_MESSAGE(WM_PASTE, OnPaste)
    ON_MESSAGE(WM_CUT, OnCut)
    ON_MESSAGE(WM_CLEAR, OnClear)
    ON_MESSAGE(WM_SETTEXT, OnSetText)
END_MESSAGE_MAP()

CMaskedEdit::CMaskedEdit(const CString& strMask, RuleMaker makeRule)
    : m_pRule(makeRule ? makeRule(this, strMask) : std::make_unique<CMaskRule>(this, strMask)), m_rule(*m_pRule)
{
    // The constructor's mask does not go through CMaskRule::SetMask, so the widest text is given
    // to the edit here.
    SetWidestText(m_rule.WidestText());
}

CString CMaskedEdit::GetValidText()
{
    return m_rule.GetValidText();
}

void CMaskedEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    m_rule.OnChar(nChar, nRepCnt, nFlags);
}

void CMaskedEdit::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    m_rule.OnKeyDown(nChar, nRepCnt, nFlags);
}
