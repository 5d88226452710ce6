/*
 * Adds a text part to the string list: resetting the list or choosing an item also rewrites the
 * window text and reports WC_TEXT.
 */
#include "ui/controls/CComboBox.h"
#include "ui/detail/UiBackend.h"

IMPLEMENT_DYNAMIC(CComboBox, CStringListCtrl)

BOOL CComboBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("COMBOBOX", "", dwStyle, rect, pParentWnd, nID);
}

void CComboBox::ResetContent()
{
    CStringListCtrl::ResetContent();
    if (m_hWnd) {
        m_hWnd->text.Empty();
        NotifyChanged(WC_TEXT);
    }
}

// An index beyond the list clears the selection, as -1 does, and is
// refused.
int CComboBox::SetCurSel(int nSelect)
{
    if (!m_hWnd)
        return CB_ERR;
    // The list is asked first, since its answer decides between the item's text and an empty one.
    const BOOL inList = CStringListCtrl::SetCurSel(nSelect) != CB_ERR;
    if (!inList)
        CStringListCtrl::SetCurSel(-1);
    m_hWnd->text = inList ? Items().texts[size_t(nSelect)] : CString();
    NotifyChanged(WC_TEXT);
    return inList ? nSelect : CB_ERR;
}

int CComboBox::GetLBTextLen(int nIndex) const
{
    // Fetched only for GetLBText's return value, then dropped.
    CString text;
    return GetLBText(nIndex, text);
}

void CComboBox::ShowDropDown(BOOL bShowIt)
{
    // Only the flag is stored; nothing is drawn or sent here.
    m_bDropped = bShowIt;
}

BOOL CComboBox::LimitText(int nMaxChars)
{
    if (!m_hWnd)
        return FALSE;
    m_hWnd->edit.limit = nMaxChars;
    return TRUE;
}

LRESULT CComboBox::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SETFOCUS:
        // Answered here, so the base class does not see the focus messages.
        NotifyParent(CBN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        NotifyParent(CBN_KILLFOCUS);
        return 0;
    default:
        return CStringListCtrl::DefWindowProc(message, wParam, lParam);
    }
}
