// A wire's pins, pages and reuse.
#include "diagram/CWire.h"

#include "diagram/CPinList.h"
#include "diagram/CProgramDiagram.h"
#include "diagram/SheetPages.h"

#include <algorithm>
#include <utility>

namespace {

// Division rounding down and up, for a positive divisor.
long long FloorDiv(long long value, long long divisor)
{
    // C++ division rounds toward zero, so a negative value is negated and rounded up first: for -7
    // and 3, (7 + 2) / 3 is 3 and the result -3, where plain division gives -2.
    return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor);
}

long long CeilDiv(long long value, long long divisor)
{
    return -FloorDiv(-value, divisor);
}

} // namespace

CWire::Ends CWire::FindEnds(const CPinList& pins) const
{
    const CPin* source = pins.FindPin(m_nSourcePin);
    const CPin* target = pins.FindPin(m_nTargetPin);
    // Either both pointers are set or neither is, so callers need to test only the source.
    if (!source || !target)
        return {nullptr, nullptr};
    return {source, target};
}

void CWire::UpdateEndPages(const Ends& ends, const CProgramDiagram& diagram)
{
    m_nSourcePage = SheetPageAt(diagram, ends.source->m_nX, ends.source->m_nY);
    m_nTargetPage = SheetPageAt(diagram, ends.target->m_nX, ends.target->m_nY);
}

std::deque<CPoint> CWire::Polyline(const Ends& ends) const
{
    // Works on a copy, so the pins' positions never enter m_points and a moved pin shows at the
    // next call. Four bends give six points, hence five segments; no bends give the straight line
    // between the pins.
    std::deque<CPoint> line = m_points;
    line.emplace_front(ends.source->m_nX, ends.source->m_nY);
    line.emplace_back(ends.target->m_nX, ends.target->m_nY);
    return line;
}

void CWire::Reset()
{
    m_bSelected = 0;
    m_points.clear();
    m_nSourcePin = 0;
    m_nTargetPin = 0;
}

void CWire::MarkPageCells(int x1, int y1, int x2, int y2, const CProgramDiagram& diagram)
{
    int row1 = y1 / diagram.m_nPageCellHeight;
    int row2 = y2 / diagram.m_nPageCellHeight;
    int column1 = x1 / diagram.m_nPageCellWidth;
    int column2 = x2 / diagram.m_nPageCellWidth;
    if (row1 > row2)
        std::swap(row1, row2);
    if (column1 > column2)
        std::swap(column1, column2);

    // Only cells whose page is in the table are visited: a damaged file can
    // put a bend billions of cells away.
    const long long pagesDown = SheetPagesDown(diagram);
    // Cells are numbered down each column first, from 0, as the pages are from 1. With pages of
    // 1090 x 680 and 2 rows, a segment at x 1200 from y 100 to 900 lies in column 1, rows 0 and 1,
    // and marks indices 2 and 3, pages 3 and 4.
    auto markCell = [&](long long row, long long column) {
        const long long index = row + column * pagesDown;
        if (index >= 0 && index < kMaxPages)
            m_bPageUsed[index] = 1;
    };
    if (column1 == column2) {
        // The row limits solve 0 <= row + column1 * pagesDown < kMaxPages for the row; the loop is
        // empty when no row qualifies. A segment within one cell also takes this branch.
        const long long first = std::max<long long>(row1, -column1 * pagesDown);
        const long long last = std::min<long long>(row2, kMaxPages - 1 - column1 * pagesDown);
        for (long long row = first; row <= last; ++row)
            markCell(row, column1);
    } else if (row1 == row2) {
        // The same limits solved for the column need a division, rounded inwards at both ends:
        // with row 1 and 2 rows, the last column is (63 - 1) / 2 = 31, which gives index 63.
        const long long first = std::max<long long>(column1, CeilDiv(-row1, pagesDown));
        const long long last = std::min<long long>(column2, FloorDiv(kMaxPages - 1 - row1, pagesDown));
        for (long long column = first; column <= last; ++column)
            markCell(row1, column);
    }
}

CWire::Ends CWire::PrepareForPrinting(const CPinList& pins, const CProgramDiagram& diagram)
{
    const Ends ends = FindEnds(pins);
    if (!ends.source)
        return ends;
    UpdateEndPages(ends, diagram);
    if (m_points.empty())
        AddDefaultPoints(ends, diagram);
    return ends;
}

void CWire::CalcPrintPages(const CPinList& pins, const CProgramDiagram& diagram)
{
    const Ends ends = PrepareForPrinting(pins, diagram);
    if (!ends.source)
        return;

    // Cleared only after the pins are found, so a wire with a missing pin keeps its earlier marks.
    std::fill(std::begin(m_bPageUsed), std::end(m_bPageUsed), 0);
    // The end pages are marked on their own, since a slanting segment may mark nothing; a page
    // outside 1 to kMaxPages has no entry.
    for (const int page : {m_nSourcePage, m_nTargetPage}) {
        if (page >= 1 && page <= kMaxPages)
            m_bPageUsed[page - 1] = 1;
    }
    const std::deque<CPoint> line = Polyline(ends);
    for (size_t i = 0; i + 1 < line.size(); ++i)
        MarkPageCells(line[i].x, line[i].y, line[i + 1].x, line[i + 1].y, diagram);
}

// Pages are numbered down each column first: page p is in row (p - 1) mod
// rows and column (p - 1) div rows.
CDiagramMapping CWire::MappingOnPrintPage(const CDiagramMapping& map,
                                          const CProgramDiagram& diagram) const
{
    // No print page is set yet (the field starts at 0), so the mapping stays unshifted.
    if (m_nPrintPage < 1)
        return map;
    const int pagesDown = SheetPagesDown(diagram);
    // With 3 rows, page 5 gives row 4 % 3 = 1 and column 4 / 3 = 1.
    const int row = (m_nPrintPage - 1) % pagesDown;
    const int column = (m_nPrintPage - 1) / pagesDown;
    return MappingOnPageCell(map, row, column, diagram);
}
