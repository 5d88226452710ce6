/*
 * Implements a list of texts with data values and one current item on the window's ItemListState.
 * ItemListOps does the adding, removing and searching; the methods here check the window and call
 * NotifyChanged after changing texts or selection. Without a window GetCount gives 0 and the other
 * calls that return a value give LB_ERR.
 */
#include "ui/controls/CStringListCtrl.h"
#include "ui/detail/UiBackend.h"

IMPLEMENT_DYNAMIC(CStringListCtrl, CWnd)

int CStringListCtrl::AddString(LPCTSTR lpszItem)
{
    if (!m_hWnd)
        return LB_ERR;
    // Sorting can place the item anywhere, so callers should use the returned index for
    // SetItemData.
    const int index = ItemListOps::Add(Items(), lpszItem, IsSorted());
    NotifyChanged(WC_CONTENT);
    return index;
}

int CStringListCtrl::InsertString(int nIndex, LPCTSTR lpszItem)
{
    if (!m_hWnd)
        return LB_ERR;
    const int index = ItemListOps::Insert(Items(), nIndex, lpszItem);
    NotifyChanged(WC_CONTENT);
    return index;
}

int CStringListCtrl::DeleteString(UINT nIndex)
{
    if (!m_hWnd)
        return LB_ERR;
    const int left = ItemListOps::Delete(Items(), int(nIndex));
    NotifyChanged(WC_CONTENT);
    return left;
}

void CStringListCtrl::ResetContent()
{
    if (!m_hWnd)
        return;
    ItemListOps::Reset(Items());
    NotifyChanged(WC_CONTENT);
}

int CStringListCtrl::GetCount() const
{
    return m_hWnd ? int(Items().texts.size()) : 0;
}

int CStringListCtrl::GetCurSel() const
{
    return m_hWnd ? Items().current : LB_ERR;
}

int CStringListCtrl::SetCurSel(int nSelect)
{
    // An invalid index leaves the selection alone. Since LB_ERR is -1, clearing the selection
    // returns the same value as a failure.
    if (!m_hWnd || (nSelect != -1 && !ItemListOps::IsValid(Items(), nSelect)))
        return LB_ERR;
    Items().current = nSelect;
    NotifyChanged(WC_CONTENT);
    return nSelect;
}

// An empty text gives 0, which is not an error; on failure rString is left untouched.
int CStringListCtrl::ItemText(int nIndex, CString& rString) const
{
    if (!m_hWnd || !ItemListOps::IsValid(Items(), nIndex))
        return LB_ERR;
    rString = Items().texts[size_t(nIndex)];
    return rString.GetLength();
}

int CStringListCtrl::SetItemData(int nIndex, DWORD_PTR dwItemData)
{
    if (!m_hWnd || !ItemListOps::IsValid(Items(), nIndex))
        return LB_ERR;
    Items().data[size_t(nIndex)] = dwItemData;
    return 0;
}

DWORD_PTR CStringListCtrl::GetItemData(int nIndex) const
{
    // A stored value of -1 looks the same as this failure result.
    if (!m_hWnd || !ItemListOps::IsValid(Items(), nIndex))
        return DWORD_PTR(LB_ERR);
    return Items().data[size_t(nIndex)];
}

int CStringListCtrl::FindString(int nStartAfter, LPCTSTR lpszItem) const
{
    // TRUE asks for a match on the beginning of the text, FALSE in FindStringExact for the whole
    // text.
    return m_hWnd ? ItemListOps::Find(Items(), nStartAfter, lpszItem, TRUE) : LB_ERR;
}

int CStringListCtrl::FindStringExact(int nIndexStart, LPCTSTR lpszFind) const
{
    return m_hWnd ? ItemListOps::Find(Items(), nIndexStart, lpszFind, FALSE) : LB_ERR;
}

int CStringListCtrl::SelectString(int nStartAfter, LPCTSTR lpszItem)
{
    const int index = FindString(nStartAfter, lpszItem);
    // Goes through the virtual SetCurSel, so a derived class's override runs too; with no match
    // the selection stays.
    return index == LB_ERR ? LB_ERR : SetCurSel(index);
}
