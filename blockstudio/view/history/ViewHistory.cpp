// The undo history: whole snapshots of the diagram, one per edit, in five
// parallel histories (pins, blocks, comments, wires, page layout) that
// always share one count and one position. Undo and Redo copy a snapshot
// back; an edit after an undo drops the steps that were undone. At most
// kMaxUndoSteps steps are kept (a snapshot of a full diagram takes more than
// a mebibyte); the oldest goes first.
#include "view/CTamblePCView.h"
#include "view/panel/CBlockRelayPanel.h"

#include "blocks/CItemBase.h"
#include "diagram/DiagramLookup.h"

#include <algorithm>
#include <utility>

namespace {

const size_t kMaxUndoSteps = 100;

template <class Snapshot>
void ResetTo(int& count, int& position, std::deque<Snapshot>& history, const Snapshot& baseline)
{
    count = 0;
    position = 0;
    history.clear();
    history.push_back(baseline);
}

// The entries past the position were undone; the new snapshot follows the
// position and becomes the newest.
template <class Snapshot>
void TakeSnapshot(int& count, int& position, std::deque<Snapshot>& history, Snapshot snapshot)
{
    for (int redo = count - position; redo > 0 && !history.empty(); --redo)
        history.pop_back();
    ++position;
    count = position;
    history.push_back(std::move(snapshot));
}

// The snapshot before the oldest step kept goes; every later one moves
// down a place.
template <class Snapshot>
void DropOldest(int& count, int& position, std::deque<Snapshot>& history)
{
    if (history.size() <= kMaxUndoSteps + 1)
        return;
    history.pop_front();
    --count;
    --position;
}

template <class Snapshot>
void DropNewest(int& count, int& position, std::deque<Snapshot>& history)
{
    if (history.size() <= 1)
        return;
    history.pop_back();
    count = std::min(count, int(history.size()) - 1);
    position = std::min(position, count);
}

template <class Snapshot>
void RestoreFrom(const std::deque<Snapshot>& history, int position, Snapshot& live)
{
    if (position >= 0 && position < int(history.size()))
        live = history[size_t(position)];
}

CItemList CloneItems(const CItemList& items)
{
    CItemList clones;
    for (int i = 0; i < WalkCount(items); ++i) {
        if (CItemBase* clone = items.m_items[size_t(i)]->Clone())
            clones.Append(clone);
    }
    return clones;
}

void DeleteClones(CItemList& snapshot)
{
    for (CItemBase* clone : snapshot.m_items)
        delete clone;
    snapshot.Clear();
}

} // namespace

void CDiagramHistory::ResetHistory()
{
    ResetTo(m_nPinUndoCount, m_nPinUndoPos, m_PinUndo, m_View.m_Pins);
    DiscardItemSnapshots();
    ResetTo(m_nItemUndoCount, m_nItemUndoPos, m_ItemUndo, CloneItems(m_View.m_Items));
    ResetTo(m_nCommentUndoCount, m_nCommentUndoPos, m_CommentUndo, m_View.m_Comments);
    ResetTo(m_nWireUndoCount, m_nWireUndoPos, m_WireUndo, m_View.m_Wires);
    ResetTo(m_nPageUndoCount, m_nPageUndoPos, m_PagesAcrossUndo, m_View.m_nPagesAcross);
    m_PagesDownUndo.clear();
    m_PagesDownUndo.push_back(m_View.m_nPagesDown);
}

void CDiagramHistory::SaveUndoState()
{
    TakeSnapshot(m_nPinUndoCount, m_nPinUndoPos, m_PinUndo, m_View.m_Pins);

    for (size_t undone = size_t(m_nItemUndoPos) + 1; undone < m_ItemUndo.size(); ++undone)
        DeleteClones(m_ItemUndo[undone]);
    TakeSnapshot(m_nItemUndoCount, m_nItemUndoPos, m_ItemUndo, CloneItems(m_View.m_Items));

    TakeSnapshot(m_nCommentUndoCount, m_nCommentUndoPos, m_CommentUndo, m_View.m_Comments);
    TakeSnapshot(m_nWireUndoCount, m_nWireUndoPos, m_WireUndo, m_View.m_Wires);

    int acrossCount = m_nPageUndoCount;
    int acrossPosition = m_nPageUndoPos;
    TakeSnapshot(acrossCount, acrossPosition, m_PagesAcrossUndo, m_View.m_nPagesAcross);
    TakeSnapshot(m_nPageUndoCount, m_nPageUndoPos, m_PagesDownUndo, m_View.m_nPagesDown);

    DropOldestUndoStep();
    m_View.ShowFreeFunctionBlocks();
}

// The snapshot keeps its own clones, so the same step can be restored again.
void CDiagramHistory::RestoreUndoState(int step)
{
    const int position = m_nItemUndoPos + step;
    if (position < 0 || position > m_nItemUndoCount || position >= int(m_ItemUndo.size()))
        return;
    m_nItemUndoPos = position;
    ReplaceItemsWithClones(m_ItemUndo[size_t(position)]);
    m_View.m_Resources.RebuildResourceUsage();
    m_nCommentUndoPos = position;
    RestoreFrom(m_CommentUndo, position, m_View.m_Comments);
    m_nWireUndoPos = position;
    RestoreFrom(m_WireUndo, position, m_View.m_Wires);
    m_nPinUndoPos = position;
    RestoreFrom(m_PinUndo, position, m_View.m_Pins);
    m_nPageUndoPos = position;
    RestoreFrom(m_PagesDownUndo, position, m_View.m_nPagesDown);
    RestoreFrom(m_PagesAcrossUndo, position, m_View.m_nPagesAcross);

    m_View.ForgetDiagramPlaces();
    m_View.ShowFreeFunctionBlocks();
    m_View.MarkModifiedAndRedraw();
}

// A block made for the armed tool is not the diagram's and stays.
void CDiagramHistory::ReplaceItemsWithClones(const CItemList& snapshot)
{
    m_View.FreeAllBlocks();
    m_View.m_Items = CloneItems(snapshot);
}

void CDiagramHistory::DropOldestUndoStep()
{
    DropOldest(m_nPinUndoCount, m_nPinUndoPos, m_PinUndo);
    if (m_ItemUndo.size() > kMaxUndoSteps + 1)
        DeleteClones(m_ItemUndo.front());
    DropOldest(m_nItemUndoCount, m_nItemUndoPos, m_ItemUndo);
    DropOldest(m_nCommentUndoCount, m_nCommentUndoPos, m_CommentUndo);
    DropOldest(m_nWireUndoCount, m_nWireUndoPos, m_WireUndo);
    int acrossCount = m_nPageUndoCount;
    int acrossPosition = m_nPageUndoPos;
    DropOldest(acrossCount, acrossPosition, m_PagesAcrossUndo);
    DropOldest(m_nPageUndoCount, m_nPageUndoPos, m_PagesDownUndo);
}

void CDiagramHistory::DiscardNewestUndoStep()
{
    DropNewest(m_nPinUndoCount, m_nPinUndoPos, m_PinUndo);
    if (m_ItemUndo.size() > 1)
        DeleteClones(m_ItemUndo.back());
    DropNewest(m_nItemUndoCount, m_nItemUndoPos, m_ItemUndo);
    DropNewest(m_nCommentUndoCount, m_nCommentUndoPos, m_CommentUndo);
    DropNewest(m_nWireUndoCount, m_nWireUndoPos, m_WireUndo);
    int acrossCount = m_nPageUndoCount;
    int acrossPosition = m_nPageUndoPos;
    DropNewest(acrossCount, acrossPosition, m_PagesAcrossUndo);
    DropNewest(m_nPageUndoCount, m_nPageUndoPos, m_PagesDownUndo);
}

void CDiagramHistory::DiscardItemSnapshots()
{
    for (CItemList& snapshot : m_ItemUndo)
        DeleteClones(snapshot);
    m_ItemUndo.clear();
}
