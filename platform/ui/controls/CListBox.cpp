/*
 * Works on the item list held with the window: the selected flags, the current index and the top
 * index. Setters check the window and index, store the value and then announce the change with
 * NotifyChanged.
 */
#include "ui/controls/CListBox.h"
#include "ui/detail/UiBackend.h"

IMPLEMENT_DYNAMIC(CListBox, CStringListCtrl)

BOOL CListBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("LISTBOX", "", dwStyle, rect, pParentWnd, nID);
}

int CListBox::GetTextLen(int nIndex) const
{
    CString text;
    return GetText(nIndex, text);
}

int CListBox::GetSel(int nIndex) const
{
    if (!m_hWnd || !ItemListOps::IsValid(Items(), nIndex))
        return LB_ERR;
    // The current item counts as selected even when its own flag is not set.
    return Items().selected[size_t(nIndex)] || Items().current == nIndex;
}

int CListBox::SetSel(int nIndex, BOOL bSelect)
{
    if (!m_hWnd)
        return LB_ERR;
    // Index -1 addresses the whole list, so it is tested before IsValid; other indexes must name
    // an existing item.
    if (nIndex == -1) {
        for (size_t i = 0; i < Items().selected.size(); ++i)
            Items().selected[i] = bSelect;
    } else if (ItemListOps::IsValid(Items(), nIndex)) {
        Items().selected[size_t(nIndex)] = bSelect;
    } else {
        return LB_ERR;
    }
    NotifyChanged(WC_CONTENT);
    return 0;
}

int CListBox::GetSelCount() const
{
    if (!m_hWnd)
        return LB_ERR;
    int count = 0;
    for (BOOL selected : Items().selected)
        count += selected ? 1 : 0;
    return count;
}

int CListBox::GetTopIndex() const
{
    return m_hWnd ? Items().top : 0;
}

int CListBox::SetTopIndex(int nIndex)
{
    if (!m_hWnd || !ItemListOps::IsValid(Items(), nIndex))
        return LB_ERR;
    // The index is stored as given, without holding it back to keep the last page full.
    Items().top = nIndex;
    NotifyChanged(WC_CONTENT);
    return 0;
}
