/*
 * Cuts the text of an edit back to what GetValidText returns after it was set or pasted. The
 * control takes the new text first, because GetValidText reads it from the window, and the valid
 * form is written back only where it differs. Cut and clear are turned into a Delete key press.
 * Colours are supplied when the parent hands the colour request back to the control.
 */
#include "edits/CValidatingEdit.h"

#include "ui/CClientDC.h"

IMPLEMENT_DYNAMIC(CValidatingEdit, CEdit)

void CValidatingEdit::Redisplay()
{
    // A mask can be set before the window exists; there is then no text to bring into form.
    if (!m_hWnd)
        return;
    const CString valid = GetValidText();
    if (valid != GetWindowText())
        SetWindowText(valid);
}

CString CValidatingEdit::GetValidText()
{
    return GetWindowText();
}

BOOL CValidatingEdit::AcceptChar(UINT)
{
    return TRUE;
}

CString CValidatingEdit::GetText() const
{
    return GetWindowText();
}

void CValidatingEdit::SetText(const CString& text)
{
    SetWindowText(text);
    Redisplay();
}

COLORREF CValidatingEdit::GetBackgroundColor()
{
    if (m_brBackground.GetSafeHandle())
        return m_brBackground.GetColor();
    CClientDC dc(this);
    const COLORREF color = dc.GetBkColor();
    // From here on there is a brush, so OnChildNotify colours the control even when bit 0 of
    // m_dwColorFlags is clear.
    m_brBackground.CreateSolidBrush(color);
    return color;
}

BOOL CValidatingEdit::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const BOOL isColorRequest = message == WM_CTLCOLOREDIT || message == WM_CTLCOLORSTATIC;
    if (!isColorRequest || !(m_brBackground.GetSafeHandle() || (m_dwColorFlags & 1)))
        return CEdit::OnChildNotify(message, wParam, lParam, pResult);
    CDC* pDC = reinterpret_cast<CDC*>(wParam);
    const COLORREF background = GetBackgroundColor();
    if (pDC) {
        if (m_crText != 0)
            pDC->SetTextColor(m_crText);
        pDC->SetBkColor(background);
    }
    if (pResult)
        *pResult = reinterpret_cast<LRESULT>(&m_brBackground);
    return TRUE;
}

LRESULT CValidatingEdit::OnSetText(WPARAM, LPARAM lParam)
{
    const CString requested = lParam ? reinterpret_cast<LPCTSTR>(lParam) : "";
    const LRESULT result = Default();
    const CString valid = GetValidText();
    // In a class that maps WM_SETTEXT this write comes back to this handler, and it ends once the
    // valid text passes unchanged.
    if (valid != requested)
        SetWindowText(valid);
    return result;
}

LRESULT CValidatingEdit::OnPaste(WPARAM, LPARAM)
{
    int start = 0, end = 0;
    GetSel(start, end);
    Default();
    const CString valid = GetValidText();
    if (valid != GetWindowText()) {
        SetWindowText(valid);
        // Writing the text resets the selection, so the one from before the paste is put back.
        SetSel(start, end);
        SendMessage(EM_SCROLLCARET);
    }
    return 0;
}

LRESULT CValidatingEdit::OnCut(WPARAM, LPARAM)
{
    if (HasSelection()) {
        SendMessage(WM_COPY);
        PressDelete();
    }
    return 0;
}

LRESULT CValidatingEdit::OnClear(WPARAM, LPARAM)
{
    if (HasSelection())
        PressDelete();
    return 0;
}

BOOL CValidatingEdit::HasSelection() const
{
    int start = 0, end = 0;
    GetSel(start, end);
    return start != end;
}

// Through the key handling, so the rule decides whether the characters may go.
void CValidatingEdit::PressDelete()
{
    SendMessage(WM_KEYDOWN, VK_DELETE);
}
