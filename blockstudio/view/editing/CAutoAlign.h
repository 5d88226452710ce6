#pragma once
// The automatic alignment of a program's diagram: every block placed in a
// grid of slots, columns of blocks from the outputs back to their sources,
// loops opened for the layout and closed again, and the wires made anew.
// Works on the diagram of the view it lays out.
#include "diagram/CItemList.h"
#include "diagram/CPinList.h"
#include "diagram/CWireList.h"

#include "core/CPoint.h"
#include "core/Types.h"

#include <deque>
#include <utility>

class CItemBase;
class CTamblePCView;

class CAutoAlign {
public:
    explicit CAutoAlign(CTamblePCView& view);
    CAutoAlign(const CAutoAlign&) = delete;
    CAutoAlign& operator=(const CAutoAlign&) = delete;

    // TRUE when the layout fits 8 x 8 pages; FALSE when it was refused
    // (message 62246) and the diagram restored as it was.
    BOOL AutoAlign();
    void BuildAlignLayout();
    std::deque<int> PlaceAlignColumn(const std::deque<int>& list, int column, int row);
    void FillAlignGrid();
    std::deque<int> CollectAlignStartBlocks();
    std::deque<std::pair<int, int>> SourceLinks() const;
    void RecountLinksFromSources();
    int FirstLoopOpeningCoil() const;
    // The first block no slot was given yet, a coil before any other; -1
    // when every block has its slot.
    int FirstUnplacedAlignBlock() const;
    void CutAlignOutputLinks(const CItemBase& coil);
    void RestoreAlignCutLinks();
    void QueueAlignSources(const CItemBase& block, std::deque<int>& next, int& r);
    void TakeAlignRow(int& r);
    void DropNewestUndoPosition();
    void RebuildAllWires();
    void ShowAlignRefusal();
    static constexpr int kAlignRows = 100;
    static constexpr int kAlignColumns = 8;
    CPoint m_AlignGrid[kAlignRows][kAlignColumns];   // slot positions
    int m_nAlignNextRow = 0;        // first row below every row used
    int m_bAlignOverflow = 0;       // the layout ran past the grid
    std::deque<int> m_AlignPlaced;  // per block index: given a slot in this alignment
    // Every link cut to open a loop, (output, input), put back afterwards.
    std::deque<std::pair<CPin, CPin>> m_AlignCutLinks;

private:
    CTamblePCView& m_View;
    CItemList& m_Items;
    CPinList& m_Pins;
    CWireList& m_Wires;
};
