/*
 * Keeps a row of tabs in the item list of the window state (m_hWnd->items), so the object has no
 * data of its own and reports no tabs and no selection until the window exists. Changes go through
 * ItemListOps or straight to items.current, and are then reported to the backend as WC_CONTENT.
 * SetCurSel changes the tab silently; SelectTabByUser builds on it and also notifies the parent.
 */
#include "ui/controls/CTabCtrl.h"
#include "ui/detail/ItemListOps.h"
#include "ui/detail/UiBackend.h"

IMPLEMENT_DYNAMIC(CTabCtrl, CWnd)

BOOL CTabCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("SYSTABCONTROL32", "", dwStyle, rect, pParentWnd, nID);
}

int CTabCtrl::InsertItem(int nItem, LPCTSTR lpszItem)
{
    if (!m_hWnd)
        return -1;
    const int index = ItemListOps::Insert(m_hWnd->items, nItem, lpszItem);
    // The first tab put into an empty row becomes current, so current goes from -1 to 0 without a
    // TCN_SELCHANGE.
    if (m_hWnd->items.current < 0)
        m_hWnd->items.current = 0;
    NotifyChanged(WC_CONTENT);
    return index;
}

BOOL CTabCtrl::DeleteItem(int nItem)
{
    if (!m_hWnd || ItemListOps::Delete(m_hWnd->items, nItem) == LB_ERR)
        return FALSE;
    NotifyChanged(WC_CONTENT);
    return TRUE;
}

BOOL CTabCtrl::DeleteAllItems()
{
    if (!m_hWnd)
        return FALSE;
    ItemListOps::Reset(m_hWnd->items);
    NotifyChanged(WC_CONTENT);
    return TRUE;
}

int CTabCtrl::GetItemCount() const
{
    return m_hWnd ? int(m_hWnd->items.texts.size()) : 0;
}

CString CTabCtrl::GetItemText(int nItem) const
{
    if (!m_hWnd || !ItemListOps::IsValid(m_hWnd->items, nItem))
        return CString();
    return m_hWnd->items.texts[size_t(nItem)];
}

int CTabCtrl::GetCurSel() const
{
    return m_hWnd ? m_hWnd->items.current : -1;
}

int CTabCtrl::SetCurSel(int nItem)
{
    if (!m_hWnd || !ItemListOps::IsValid(m_hWnd->items, nItem))
        return -1;
    const int previous = m_hWnd->items.current;
    m_hWnd->items.current = nItem;
    NotifyChanged(WC_CONTENT);
    return previous;
}

void CTabCtrl::SelectTabByUser(int nItem)
{
    // A -1 from SetCurSel can mean a refused index or that no tab was current before; comparing
    // GetCurSel tells the two apart.
    if (SetCurSel(nItem) == -1 && GetCurSel() != nItem)
        return;
    if (CWnd* parent = GetParent()) {
        NMHDR header{m_hWnd, UINT_PTR(GetDlgCtrlID()), TCN_SELCHANGE};
        parent->SendMessage(WM_NOTIFY, WPARAM(GetDlgCtrlID()), reinterpret_cast<LPARAM>(&header));
    }
}
