// What is selected: the selected flags of blocks, comments and wires, and
// the index lists beside them that the editing commands walk.
#include "view/CTamblePCView.h"

#include "blocks/CItemBase.h"

#include <algorithm>
#include <functional>

namespace {

// Works on lists that hold their objects by value. Blocks are held through pointers, so
// ClearSelection and OnEditSelectAll walk those themselves.
template <class Object>
void ClearFlags(std::deque<Object>& objects)
{
    for (Object& object : objects)
        object.m_bSelected = 0;
}

// Each of the first count objects is flagged and listed once.
template <class Object>
void SelectEvery(std::deque<Object>& objects, int count, std::deque<int>& selected, int& selectedCount)
{
    // Taking the smaller of the count and the list's real size keeps every index valid when the
    // two differ.
    const int walked = std::min(count, int(objects.size()));
    for (int i = 0; i < walked; ++i) {
        objects[size_t(i)].m_bSelected = 1;
        selected.push_back(i);
    }
    // The count is set, not added to, so the index list has to be empty on entry; OnEditSelectAll
    // sees to that by calling ClearSelection first.
    selectedCount = walked;
}

} // namespace

void CTamblePCView::ClearSelection()
{
    m_bHasSelection = 0;
    m_SelItems.clear();
    m_SelComments.clear();
    m_SelWires.clear();
    m_nSelItemCount = 0;
    m_nSelCommentCount = 0;
    m_nSelWireCount = 0;
    // Flags are cleared on every object, not just the listed ones, so none stays marked without an
    // index entry.
    for (CItemBase* item : m_Items.m_items)
        item->m_bSelected = 0;
    ClearFlags(m_Comments.m_comments);
    ClearFlags(m_Wires.m_wires);
}

void CTamblePCView::OnEditSelectAll()
{
    ClearSelection();
    const int blocks = std::min(m_Items.m_nCount, int(m_Items.m_items.size()));
    for (int i = 0; i < blocks; ++i) {
        m_Items.m_items[size_t(i)]->m_bSelected = 1;
        m_SelItems.push_back(i);
    }
    m_nSelItemCount = blocks;
    SelectEvery(m_Comments.m_comments, m_Comments.m_nCount, m_SelComments, m_nSelCommentCount);
    SelectEvery(m_Wires.m_wires, m_Wires.m_nCount, m_SelWires, m_nSelWireCount);
    m_bHasSelection = m_nSelItemCount > 0 || m_nSelCommentCount > 0 || m_nSelWireCount > 0;
    Invalidate();
}

void CTamblePCView::SortSelectionDescending()
{
    // With the highest index first, say 4, 2, 1, erasing an object leaves the indices still to
    // come valid.
    for (std::deque<int>* list : {&m_SelItems, &m_SelComments, &m_SelWires})
        std::sort(list->begin(), list->end(), std::greater<int>());
}
