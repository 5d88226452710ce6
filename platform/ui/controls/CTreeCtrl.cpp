/*
 * Keeps a tree as a map from handles to nodes, with the order of items held apart in lists of
 * handles: one list for the roots and one in each node for its children. All of it lives in
 * m_hWnd->tree, so lookups go through Node and Siblings, which give null for a missing window or
 * an unknown handle. Inserting and deleting must keep the map and the lists in step, because the
 * walking methods look handles up in both.
 */
#include "ui/controls/CTreeCtrl.h"

#include "ui/detail/UiBackend.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CTreeCtrl, CWnd)

BOOL CTreeCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("SYSTREEVIEW32", "", dwStyle, rect, pParentWnd, nID);
}

const TreeNode* CTreeCtrl::Node(HTREEITEM hItem) const
{
    if (!m_hWnd)
        return nullptr;
    const auto found = m_hWnd->tree.nodes.find(hItem);
    return found == m_hWnd->tree.nodes.end() ? nullptr : &found->second;
}

std::vector<HTREEITEM>* CTreeCtrl::Siblings(HTREEITEM hParent) const
{
    if (!m_hWnd)
        return nullptr;
    // Top-level nodes store a null parent, so null has to mean the root list here, just as
    // TVI_ROOT does.
    if (hParent == TVI_ROOT || hParent == nullptr)
        return &m_hWnd->tree.roots;
    auto found = m_hWnd->tree.nodes.find(hParent);
    return found == m_hWnd->tree.nodes.end() ? nullptr : &found->second.children;
}

HTREEITEM CTreeCtrl::InsertItem(LPCTSTR lpszItem, HTREEITEM hParent, HTREEITEM hInsertAfter)
{
    std::vector<HTREEITEM>* siblings = Siblings(hParent);
    if (!siblings)
        return nullptr;
    // Handles are numbers from a counter, not addresses, and an item keeps its handle while its
    // siblings come and go.
    HTREEITEM item = reinterpret_cast<HTREEITEM>(m_hWnd->tree.nextHandle++);
    TreeNode node;
    node.text = lpszItem ? lpszItem : "";
    node.parent = hParent == TVI_ROOT ? nullptr : hParent;
    // The siblings pointer was taken before this insertion and is used after it, so the map must
    // keep its elements in place when it grows.
    m_hWnd->tree.nodes[item] = node;
    auto place = siblings->end();
    if (hInsertAfter == TVI_FIRST)
        place = siblings->begin();
    else if (hInsertAfter != TVI_LAST) {
        // With siblings A, B, C, inserting after A gives A, X, B, C. If hInsertAfter is not in
        // this list, place stays at the end and the item is appended.
        auto after = std::find(siblings->begin(), siblings->end(), hInsertAfter);
        if (after != siblings->end())
            place = after + 1;
    }
    siblings->insert(place, item);
    NotifyChanged(WC_CONTENT);
    return item;
}

// Erases the item and everything below it from the map, children first. It leaves the parent's
// list alone and sends no notice; DeleteItem does both, once for the whole branch.
void CTreeCtrl::Remove(HTREEITEM hItem)
{
    const TreeNode* node = Node(hItem);
    if (!node)
        return;
    // A copy, so that the loop does not depend on the node while the recursion takes entries out
    // of the map.
    const std::vector<HTREEITEM> children = node->children;
    for (HTREEITEM child : children)
        Remove(child);
    // Checked at each level of the recursion, so the selection is also cleared when it lies deep
    // inside the deleted branch.
    if (m_hWnd->tree.selected == hItem)
        m_hWnd->tree.selected = nullptr;
    m_hWnd->tree.nodes.erase(hItem);
}

BOOL CTreeCtrl::DeleteItem(HTREEITEM hItem)
{
    if (hItem == TVI_ROOT)
        return DeleteAllItems();
    const TreeNode* node = Node(hItem);
    if (!node)
        return FALSE;
    // The handle leaves its sibling list first, because node->parent can no longer be read once
    // Remove has erased the node.
    std::vector<HTREEITEM>* siblings = Siblings(node->parent);
    siblings->erase(std::remove(siblings->begin(), siblings->end(), hItem), siblings->end());
    Remove(hItem);
    NotifyChanged(WC_CONTENT);
    return TRUE;
}

BOOL CTreeCtrl::DeleteAllItems()
{
    if (!m_hWnd)
        return FALSE;
    // A fresh state drops nodes, roots and selection together and sets the handle counter back
    // too, so handles from before this call must not be used again.
    m_hWnd->tree = TreeState();
    NotifyChanged(WC_CONTENT);
    return TRUE;
}

UINT CTreeCtrl::GetCount() const
{
    return m_hWnd ? UINT(m_hWnd->tree.nodes.size()) : 0;
}

CString CTreeCtrl::GetItemText(HTREEITEM hItem) const
{
    const TreeNode* node = Node(hItem);
    return node ? node->text : CString();
}

BOOL CTreeCtrl::SetItemText(HTREEITEM hItem, LPCTSTR lpszItem)
{
    if (!Node(hItem))
        return FALSE;
    m_hWnd->tree.nodes[hItem].text = lpszItem ? lpszItem : "";
    NotifyChanged(WC_CONTENT);
    return TRUE;
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM hItem) const
{
    const TreeNode* node = Node(hItem);
    return node ? node->data : 0;
}

BOOL CTreeCtrl::SetItemData(HTREEITEM hItem, DWORD_PTR dwData)
{
    if (!Node(hItem))
        return FALSE;
    m_hWnd->tree.nodes[hItem].data = dwData;
    return TRUE;
}

HTREEITEM CTreeCtrl::GetRootItem() const
{
    return m_hWnd && !m_hWnd->tree.roots.empty() ? m_hWnd->tree.roots.front() : nullptr;
}

HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM hItem) const
{
    const TreeNode* node = Node(hItem);
    return node ? node->parent : nullptr;
}

HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM hItem) const
{
    const TreeNode* node = Node(hItem);
    return node && !node->children.empty() ? node->children.front() : nullptr;
}

HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM hItem) const
{
    const TreeNode* node = Node(hItem);
    if (!node)
        return nullptr;
    // A node's parent is either null or still in the map, since a branch is deleted as a whole;
    // that is why the list is used without a null test.
    const std::vector<HTREEITEM>* siblings = Siblings(node->parent);
    auto place = std::find(siblings->begin(), siblings->end(), hItem);
    return place != siblings->end() && place + 1 != siblings->end() ? *(place + 1) : nullptr;
}

BOOL CTreeCtrl::ItemHasChildren(HTREEITEM hItem) const
{
    const TreeNode* node = Node(hItem);
    return node && !node->children.empty();
}

HTREEITEM CTreeCtrl::GetSelectedItem() const
{
    return m_hWnd ? m_hWnd->tree.selected : nullptr;
}

BOOL CTreeCtrl::SelectItem(HTREEITEM hItem)
{
    // A null handle is accepted and clears the selection; a handle that is not in the tree is
    // refused and the old selection stays.
    if (!m_hWnd || (hItem && !Node(hItem)))
        return FALSE;
    m_hWnd->tree.selected = hItem;
    NotifyChanged(WC_CONTENT);
    if (CWnd* parent = GetParent()) {
        // The header lives on the stack, so the parent may use it only during the message. It is
        // sent for program calls too, and also when the item was already selected.
        NMHDR header{m_hWnd, UINT_PTR(GetDlgCtrlID()), TVN_SELCHANGED};
        parent->SendMessage(WM_NOTIFY, WPARAM(GetDlgCtrlID()), reinterpret_cast<LPARAM>(&header));
    }
    return TRUE;
}

BOOL CTreeCtrl::Expand(HTREEITEM hItem, UINT nCode)
{
    if (!Node(hItem))
        return FALSE;
    const UINT collapse = 1;
    // Code 1 collapses the node and each other code marks it expanded, whether or not it has
    // children.
    m_hWnd->tree.nodes[hItem].expanded = nCode != collapse;
    NotifyChanged(WC_CONTENT);
    return TRUE;
}
