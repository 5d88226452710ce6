/*
 * Works out print pages from diagram coordinates and the page cell size. SettleSheetPages fills in
 * pages still at 0, using SheetPageAt for blocks, and then hands the wires their turn.
 */
#include "diagram/SheetPages.h"

#include "blocks/CItemBase.h"
#include "diagram/CProgramDiagram.h"

#include <algorithm>
#include <climits>

void SettleSheetPages(CProgramDiagram& diagram)
{
    // Page 0 marks a block without a page yet; any other number is kept.
    for (CItemBase* block : diagram.m_Items.m_items) {
        if (block->m_nPage == 0)
            block->m_nPage = SheetPageAt(diagram, block->m_nX, block->m_nY);
    }
    for (CComment& comment : diagram.m_Comments.m_comments) {
        if (comment.m_nPage == 0)
            comment.m_nPage = comment.PageOfCorner(diagram);
    }
    diagram.m_Wires.CalcPrintPages(diagram.m_Pins, diagram);
}

int SheetPagesDown(const CProgramDiagram& diagram)
{
    return std::max(diagram.m_nPagesDown, 1);
}

// A damaged file can give any number of pages down; the page number is
// worked out wide and kept within an int rather than overflowing.
int SheetPageAt(const CProgramDiagram& diagram, int x, int y)
{
    // With 3 pages down and cells of 800 x 1000, the point (1700, 1200) is on page 2 * 3 + 1 + 1 =
    // 8. Neither cell size may be zero.
    const long long page = static_cast<long long>(x / diagram.m_nPageCellWidth) * SheetPagesDown(diagram)
        + y / diagram.m_nPageCellHeight + 1;
    return int(std::clamp<long long>(page, INT_MIN, INT_MAX));
}

CDiagramMapping MappingOnPageCell(const CDiagramMapping& map, int row, int column,
                                  const CProgramDiagram& diagram)
{
    CDiagramMapping shifted = map;
    shifted.m_nScrollY =
        int(float(row * diagram.m_nPageCellHeight) * map.m_fZoom + float(map.m_nScrollY));
    shifted.m_nScrollX =
        int(float(column * diagram.m_nPageCellWidth) * map.m_fZoom + float(map.m_nScrollX));
    return shifted;
}
