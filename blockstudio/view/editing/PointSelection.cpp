// Selecting what lies at a diagram point, for the right press and the
// double click: each selection count stays the length of its list.
#include "view/CTamblePCView.h"

#include "blocks/CItemBase.h"
#include "diagram/DiagramLookup.h"

BOOL CTamblePCView::HitsSelection(CPoint at) const
{
    for (int index : m_SelItems) {
        if (index >= 0 && index < WalkCount(m_Items) && m_Items.m_items[size_t(index)]->HitTest(at.x, at.y))
            return TRUE;
    }
    for (int index : m_SelComments) {
        if (index >= 0 && size_t(index) < m_Comments.m_comments.size()
            && m_Comments.m_comments[size_t(index)].HitTest(at.x, at.y))
            return TRUE;
    }
    for (int index : m_SelWires) {
        if (index >= 0 && index < WalkCount(m_Wires) && m_Wires.m_wires[size_t(index)].HitTest(at.x, at.y, m_Pins))
            return TRUE;
    }
    return FALSE;
}

// The block, else the comment, under the point becomes the whole
// selection; a wire is not selected this way.
BOOL CTamblePCView::SelectUnder(CPoint at)
{
    ClearSelection();
    const int item = m_Items.HitTest(at.x, at.y);
    if (item >= 0) {
        SelectBlockAt(item);
        return TRUE;
    }
    const int comment = m_Comments.HitTest(at.x, at.y);
    if (comment >= 0)
        SelectCommentAt(comment);
    return comment >= 0;
}

void CTamblePCView::SelectBlockAt(int index)
{
    m_Items.m_items[size_t(index)]->m_bSelected = 1;
    m_SelItems.push_back(index);
    m_nSelItemCount = int(m_SelItems.size());
    m_bHasSelection = 1;
}

void CTamblePCView::SelectCommentAt(int index)
{
    m_Comments.m_comments[size_t(index)].m_bSelected = 1;
    m_SelComments.push_back(index);
    m_nSelCommentCount = int(m_SelComments.size());
    m_bHasSelection = 1;
}
