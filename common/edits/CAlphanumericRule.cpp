/*
 * Holds typed characters and whole texts to one list of refused characters and a length limit.
 * Once the text has reached the limit, typing overwrites instead of inserting, so the length stays
 * the same.
 */
#include "edits/CAlphanumericRule.h"
#include "edits/CValidatingEdit.h"

#include "ui/MessageBeep.h"

CAlphanumericRule::CAlphanumericRule(CValidatingEdit* pEdit, int nMaxLength, const CString& strInvalidChars)
    : CEditRule(pEdit), m_nMaxLength(nMaxLength), m_strInvalidChars(strInvalidChars)
{
}

void CAlphanumericRule::SetMaxLength(int nMaxLength)
{
    const BOOL changed = nMaxLength != m_nMaxLength;
    m_nMaxLength = nMaxLength;
    m_pEdit->SetWidestText(WidestText());
    if (changed)
        Redisplay();
}

CString CAlphanumericRule::WidestText() const
{
    return m_nMaxLength > 0 ? CEdit::TextOfLength(m_nMaxLength) : CString();
}

BOOL CAlphanumericRule::IsInvalid(UINT nChar) const
{
    // The upper bound must come before the cast: without it 0x123 would be cut to 0x23 and looked
    // up as '#'.
    return nChar != 0 && nChar <= 0xFF && m_strInvalidChars.Find(char(nChar)) >= 0;
}

CString CAlphanumericRule::GetValidText()
{
    CString text = EditText();
    // The cut comes before the filter: with a limit of 3 and '#' refused, "ab#cd" becomes "ab",
    // not "abc".
    if (m_nMaxLength > 0)
        text = text.Left(m_nMaxLength);
    CString valid;
    for (int i = 0; i < text.GetLength(); ++i) {
        if (!IsInvalid(UINT(static_cast<unsigned char>(text[i]))))
            valid += text[i];
    }
    return valid;
}

void CAlphanumericRule::OnChar(UINT nChar, UINT, UINT)
{
    if (IsInvalid(nChar)) {
        MessageBeep(MB_ICONEXCLAMATION);
        return;
    }
    // A full field takes a character only by overwriting the one at the caret.
    if (m_nMaxLength > 0 && EditText().GetLength() == m_nMaxLength && IsPrintable(nChar)) {
        int start = 0, end = 0;
        GetEditSel(start, end);
        // With the caret behind the last character of a full text there is nothing to overwrite,
        // and the key is dropped.
        if (start < m_nMaxLength && EditAcceptsChar(nChar))
            OverwriteAt(start, nChar);
        return;
    }
    if (EditAcceptsChar(nChar))
        CallDefault();
}
