/*
 * Carries out the rules' shared steps by passing them to the edit behind m_pEdit. No text or
 * selection is kept here: each call asks the control again, so a value read before a replacement
 * may be out of date after it.
 */
#include "edits/CEditRule.h"
#include "edits/CValidatingEdit.h"

void CEditRule::OnKeyDown(UINT, UINT, UINT)
{
    CallDefault();
}

LRESULT CEditRule::OnPaste(WPARAM wParam, LPARAM lParam)
{
    return m_pEdit->OnPaste(wParam, lParam);
}

void CEditRule::CallDefault()
{
    m_pEdit->Default();
}

CString CEditRule::WidestText() const
{
    return CString();
}

void CEditRule::Redisplay()
{
    m_pEdit->Redisplay();
}

BOOL CEditRule::EditAcceptsChar(UINT nChar)
{
    return m_pEdit->AcceptChar(nChar);
}

CString CEditRule::EditText() const
{
    return m_pEdit->GetWindowText();
}

void CEditRule::GetEditSel(int& nStart, int& nEnd) const
{
    m_pEdit->GetSel(nStart, nEnd);
}

void CEditRule::SetEditSel(int nStart, int nEnd)
{
    m_pEdit->SetSel(nStart, nEnd);
}

void CEditRule::OverwriteAt(int nPos, UINT nChar)
{
    SetEditSel(nPos, nPos + 1);
    ScrollCaret();
    ReplaceEditSel(CString(char(nChar)));
}

void CEditRule::TypeOverAt(UINT nChar, int nStart, int nLength)
{
    if (!EditAcceptsChar(nChar))
        return;
    if (nStart >= nLength)
        CallDefault();
    else
        OverwriteAt(nStart, nChar);
}

void CEditRule::ReplaceEditSel(const CString& text)
{
    m_pEdit->ReplaceSel(text, TRUE);
}

void CEditRule::ScrollCaret()
{
    m_pEdit->SendMessage(EM_SCROLLCARET);
}

void CEditRule::SendKey(UINT nVirtualKey)
{
    // SendMessage returns only after the edit has handled the key, so text and selection may have
    // changed by the next statement.
    m_pEdit->SendMessage(WM_KEYDOWN, nVirtualKey);
}

void CEditRule::SendChar(UINT nChar)
{
    m_pEdit->SendMessage(WM_CHAR, nChar);
}

BOOL CEditRule::IsPrintable(UINT nChar)
{
    // Leaves out control codes and 0x7F, and keeps the code within one byte so that the cast to
    // char in OverwriteAt loses nothing.
    return nChar >= 0x20 && nChar != 0x7F && nChar <= 0xFF;
}

BOOL CEditRule::IsDecimalDigit(UINT nChar)
{
    return nChar >= '0' && nChar <= '9';
}

void CEditRule::DeleteAtEndOnly()
{
    int start = 0, end = 0;
    GetEditSel(start, end);
    const int length = EditText().GetLength();
    // A selection must reach the end of the text; a bare caret must stand before the last
    // character. In "12/3" Delete works with the caret at 3, not at 2.
    const BOOL removesTheEnd = start != end ? end == length : start == length - 1;
    if (removesTheEnd)
        CallDefault();
}
