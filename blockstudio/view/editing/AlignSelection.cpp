// Lining up the selected blocks and comments on one edge: Up and Left on
// the topmost and leftmost of them, Down and Right on the lowest and
// rightmost, kept inside the sheet's last page row and last page column. Blocks take their pins and wires along; the change, if any, is
// one undo step.
#include "view/CTamblePCView.h"

#include "blocks/CItemBase.h"
#include "diagram/CComment.h"

#include <algorithm>
#include <climits>

namespace {

const int kBlockExtent = 52;   // how far a block reaches past its corner when aligned

} // namespace

// The selected blocks' and comments' coordinate on one axis: the smallest
// (toward the top or left) or the largest (toward the bottom or right).
int CTamblePCView::SelectionEdge(BOOL vertical, BOOL largest) const
{
    int edge = largest ? 0 : INT_MAX;
    auto take = [&](int value) { edge = largest ? std::max(edge, value) : std::min(edge, value); };
    for (int i = 0; i < m_nSelItemCount; ++i) {
        const CItemBase* block = m_Items.m_items[m_SelItems[i]];
        take(vertical ? block->m_nY : block->m_nX);
    }
    for (int i = 0; i < m_nSelCommentCount; ++i) {
        const CComment& comment = m_Comments.m_comments[m_SelComments[i]];
        take(vertical ? comment.m_nY : comment.m_nX);
    }
    return edge;
}

// Moves every selected thing to the edge on the axis; a thing whose extent
// would reach past the limit (0: none) stops at the limit instead.
// Undoable, and only when something moved.
void CTamblePCView::AlignSelectionTo(BOOL vertical, int edge, int limit)
{
    auto target = [&](int extent) {
        return limit > 0 && edge + extent > limit ? limit - extent : edge;
    };
    BOOL changed = FALSE;
    for (int i = 0; i < m_nSelCommentCount; ++i) {
        CComment& comment = m_Comments.m_comments[m_SelComments[i]];
        int& place = vertical ? comment.m_nY : comment.m_nX;
        const int to = target(vertical ? comment.m_rcText.Height() : comment.m_rcText.Width());
        if (place != to) {
            place = to;
            changed = TRUE;
        }
    }
    for (int i = 0; i < m_nSelItemCount; ++i) {
        CItemBase* block = m_Items.m_items[m_SelItems[i]];
        int& place = vertical ? block->m_nY : block->m_nX;
        const int to = target(kBlockExtent);
        if (place == to)
            continue;
        const int delta = to - place;
        place = to;
        MoveItemWithWires(vertical ? 0 : delta, vertical ? delta : 0, m_SelItems[i], FALSE);
        changed = TRUE;
    }
    if (!changed)
        return;
    SaveUndoState();
    MarkModifiedAndRedraw();
}

void CTamblePCView::OnAlignUp()
{
    if (HasAlignableSelection())
        AlignSelectionTo(TRUE, SelectionEdge(TRUE, FALSE), 0);
}

void CTamblePCView::OnAlignLeft()
{
    if (HasAlignableSelection())
        AlignSelectionTo(FALSE, SelectionEdge(FALSE, FALSE), 0);
}

void CTamblePCView::OnAlignDown()
{
    if (HasAlignableSelection())
        AlignSelectionTo(TRUE, SelectionEdge(TRUE, TRUE), m_nPagesDown * m_nPageCellHeight);
}

void CTamblePCView::OnAlignRight()
{
    if (HasAlignableSelection())
        AlignSelectionTo(FALSE, SelectionEdge(FALSE, TRUE), m_nPagesAcross * m_nPageCellWidth);
}

BOOL CTamblePCView::HasAlignableSelection() const
{
    return m_nSelItemCount > 0 || m_nSelCommentCount > 0;
}

// Monitoring leaves the commands enabled.
void CTamblePCView::OnUpdateAlign(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!m_bKeyPadMode && !m_bSimulating
                   && m_nSelItemCount + m_nSelCommentCount >= 2);
}
