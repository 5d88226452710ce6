/*
 * Routes characters, keys, pastes and requests for the valid text to whichever of its four rules
 * m_pActiveRule points at. SetMask makes that choice from the form of the mask and then sets up
 * the chosen rule. The rules are members, so a switch only moves the pointer and allocates
 * nothing.
 */
#include "edits/CMultiMaskEdit.h"

IMPLEMENT_DYNAMIC(CMultiMaskEdit, CValidatingEdit)

BEGIN_MESSAGE_MAP(CMultiMaskEdit, CValidatingEdit)
    ON_WM_CHAR()
    ON_WM_KEYDOWN()
    ON_MESSAGE(WM_PASTE, OnRulePaste)
    ON_MESSAGE(WM_CUT, OnCut)
    ON_MESSAGE(WM_CLEAR, OnClear)
    ON_MESSAGE(WM_SETTEXT, OnSetText)
END_MESSAGE_MAP()

namespace {
const char kDateMask[] = "##/##/####";
// The characters a free-text field refuses.
const char kInvalidTextChars[] = "%'*\"+?><:\\";
}  // namespace

CMultiMaskEdit::CMultiMaskEdit()
    : m_alphanumericRule(this, 0, kInvalidTextChars),
      m_numericRule(this, 9, 4),
      m_maskRule(this, CString()),
      m_dateTimeRule(this),
      m_pActiveRule(&m_alphanumericRule)
{
}

CString CMultiMaskEdit::GetValidText()
{
    return m_pActiveRule->GetValidText();
}

void CMultiMaskEdit::SetMask(const CString& strMask)
{
    m_maskRule.m_strMask = strMask;
    if (strMask.Find('#') < 0) {
        m_pActiveRule = &m_alphanumericRule;
        m_alphanumericRule.SetMaxLength(strMask.GetLength());
    } else if (strMask == kDateMask) {
        m_pActiveRule = &m_dateTimeRule;
        SetWidestText(m_dateTimeRule.WidestText());
        Redisplay();
    } else if (IsNumberMask(strMask)) {
        m_pActiveRule = &m_numericRule;
        m_numericRule.SetMask(strMask);
    } else {
        m_pActiveRule = &m_maskRule;
        // The mask was already stored above, so SetMask would see no change and skip Redisplay;
        // emptying it first makes the text take the new form.
        m_maskRule.m_strMask.Empty();
        m_maskRule.SetMask(strMask);
    }
}

// After the first "#" only "#", the point and the group separator, ending
// with "#"; what stands before the first "#" becomes the prefix.
BOOL CMultiMaskEdit::IsNumberMask(const CString& strMask) const
{
    // For "T ####" the rest is "###", so the mask is a number. For "##-##" it is "#-##", which is
    // refused unless "-" is the numeric rule's current point or separator.
    const CString rest = strMask.Mid(strMask.Find('#') + 1);
    for (int i = 0; i < rest.GetLength(); ++i) {
        const char ch = rest[i];
        if (ch != '#' && ch != m_numericRule.m_chDecimalPoint && ch != m_numericRule.m_chGroupSeparator)
            return FALSE;
    }
    return rest.IsEmpty() || rest[rest.GetLength() - 1] == '#';
}

void CMultiMaskEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    m_pActiveRule->OnChar(nChar, nRepCnt, nFlags);
}

void CMultiMaskEdit::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    m_pActiveRule->OnKeyDown(nChar, nRepCnt, nFlags);
}

LRESULT CMultiMaskEdit::OnRulePaste(WPARAM wParam, LPARAM lParam)
{
    return m_pActiveRule->OnPaste(wParam, lParam);
}
