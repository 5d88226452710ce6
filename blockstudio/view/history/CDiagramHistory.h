#pragma once
// The undo history of a program's diagram: five parallel histories
// (comments, wires, blocks, pins, page layout), each an index of its newest
// snapshot, the index of the snapshot shown, and the snapshots from index 0,
// the baseline. Block snapshots hold clones that the history owns.
#include "diagram/CCommentList.h"
#include "diagram/CItemList.h"
#include "diagram/CPinList.h"
#include "diagram/CWireList.h"

#include <deque>

class CTamblePCView;

class CDiagramHistory {
public:
    explicit CDiagramHistory(CTamblePCView& view) : m_View(view) {}
    CDiagramHistory(const CDiagramHistory&) = delete;
    CDiagramHistory& operator=(const CDiagramHistory&) = delete;

    // Empties the history and makes the current diagram its baseline.
    void ResetHistory();
    // Records the diagram as the newest snapshot after an edit, dropping
    // the steps that were undone; each editing command calls it once.
    // Shows the free function blocks in the status bar.
    void SaveUndoState();
    // Frees the block clones of every block snapshot and empties the block
    // history.
    void DiscardItemSnapshots();
    // Past the bound of the history the oldest snapshot of every history
    // goes (its block clones freed).
    void DropOldestUndoStep();
    // The newest snapshot of every history goes, as if it was never
    // taken (an edit that was refused after its snapshot).
    void DiscardNewestUndoStep();
    // Moves every history's position by step (-1 or 1) and copies that
    // snapshot into the diagram; a step with nothing to go to does nothing.
    void RestoreUndoState(int step);
    int m_nCommentUndoCount = 0;
    int m_nCommentUndoPos = 0;
    std::deque<CCommentList> m_CommentUndo;
    int m_nWireUndoCount = 0;
    int m_nWireUndoPos = 0;
    std::deque<CWireList> m_WireUndo;
    int m_nItemUndoCount = 0;
    int m_nItemUndoPos = 0;
    std::deque<CItemList> m_ItemUndo;
    int m_nPinUndoCount = 0;
    int m_nPinUndoPos = 0;
    std::deque<CPinList> m_PinUndo;
    int m_nPageUndoCount = 0;
    int m_nPageUndoPos = 0;
    std::deque<int> m_PagesDownUndo;
    std::deque<int> m_PagesAcrossUndo;

private:
    // The view's blocks become clones of the snapshot's; the old ones are
    // freed.
    void ReplaceItemsWithClones(const CItemList& snapshot);

    CTamblePCView& m_View;
};
