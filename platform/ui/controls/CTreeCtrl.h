/*
 * Declares a tree control addressed by item handles, where a null handle stands for "no item" in
 * results and TVI_ROOT names the level above the top items.
 */
#pragma once
// A tree of texts with data values and one selected item.
#include "ui/CWnd.h"

class CTreeCtrl : public CWnd {
    DECLARE_DYNAMIC(CTreeCtrl)
public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    HTREEITEM InsertItem(LPCTSTR lpszItem, HTREEITEM hParent = TVI_ROOT, HTREEITEM hInsertAfter = TVI_LAST);
    BOOL DeleteItem(HTREEITEM hItem);
    BOOL DeleteAllItems();
    UINT GetCount() const;
    CString GetItemText(HTREEITEM hItem) const;
    BOOL SetItemText(HTREEITEM hItem, LPCTSTR lpszItem);
    DWORD_PTR GetItemData(HTREEITEM hItem) const;
    BOOL SetItemData(HTREEITEM hItem, DWORD_PTR dwData);
    HTREEITEM GetRootItem() const;
    HTREEITEM GetParentItem(HTREEITEM hItem) const;
    HTREEITEM GetChildItem(HTREEITEM hItem) const;
    HTREEITEM GetNextSiblingItem(HTREEITEM hItem) const;
    BOOL ItemHasChildren(HTREEITEM hItem) const;
    HTREEITEM GetSelectedItem() const;
    BOOL SelectItem(HTREEITEM hItem);
    BOOL Expand(HTREEITEM hItem, UINT nCode);

private:
    // The list is handed out for changing even though the method is const, because it belongs to
    // the window state and not to this object.
    std::vector<HTREEITEM>* Siblings(HTREEITEM hParent) const;
    const TreeNode* Node(HTREEITEM hItem) const;
    // Not enough by itself to delete an item: the caller must also take the handle out of its
    // sibling list.
    void Remove(HTREEITEM hItem);
};
