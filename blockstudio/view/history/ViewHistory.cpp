// Resetting the undo history: after a model change undo and redo have
// nothing to step to, and the current diagram is the history's baseline.
#include "view/CTamblePCView.h"

#include "blocks/CItemBase.h"
#include "diagram/DiagramLookup.h"

namespace {

template <class Snapshot>
void ResetTo(int& count, int& position, std::deque<Snapshot>& history, const Snapshot& baseline)
{
    count = 0;
    position = 0;
    history.clear();
    history.push_back(baseline);
}

} // namespace

void CTamblePCView::ResetHistory()
{
    ResetTo(m_nPinUndoCount, m_nPinUndoPos, m_PinUndo, m_Pins);

    DiscardItemSnapshots();
    m_nItemUndoCount = 0;
    m_nItemUndoPos = 0;
    CItemList clones;
    for (int i = 0; i < WalkCount(m_Items); ++i) {
        if (CItemBase* clone = m_Items.m_items[i]->Clone()) {
            clones.m_items.push_back(clone);
            ++clones.m_nCount;
        }
    }
    m_ItemUndo.push_back(clones);

    ResetTo(m_nCommentUndoCount, m_nCommentUndoPos, m_CommentUndo, m_Comments);
    ResetTo(m_nWireUndoCount, m_nWireUndoPos, m_WireUndo, m_Wires);
    ResetTo(m_nPageUndoCount, m_nPageUndoPos, m_PagesAcrossUndo, m_nPagesAcross);
    m_PagesDownUndo.clear();
    m_PagesDownUndo.push_back(m_nPagesDown);
}

void CTamblePCView::DiscardItemSnapshots()
{
    for (CItemList& snapshot : m_ItemUndo) {
        for (CItemBase* clone : snapshot.m_items)
            delete clone;
    }
    m_ItemUndo.clear();
}
