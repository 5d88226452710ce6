// A printed parameter-list page: a three-column table of the blocks' names,
// kinds and parameters, with each block's label below its own lines.
#include "view/CTamblePCView.h"

#include "blocks/CItemBase.h"
#include "view/printing/ParamListEntry.h"
#include "view/printing/ParamListOrder.h"

#include "fbd_print_ids.h"
#include "gdi/CDC.h"
#include "gdi/CFont.h"

namespace {
const int kHeaderFunctionUnits = 60;
const int kHeaderParametersOffset = 5;

// The page's grid: units, columns and line positions in device pixels.
struct ParamListGrid {
    float ux;
    float uy;
    int x0;
    int y0;
    int xr;
    int t;
    // A reference is enough because PaperLayoutFor returns entries of a static table.
    const PaperLayout& paper;

    int X(float units) const { return int(float(x0) + units * ux); }
    int LineY(int n) const { return int(float(y0 + t) + float(n * paper.listLineHeight) * uy); }
    int RuleY(int n) const { return int(float(y0) + float((n + 1) * paper.listLineHeight) * uy); }
    int ColumnX(ParamListColumn column, int offset) const
    {
        const int base = column == ParamListColumn::Name       ? 0
                         : column == ParamListColumn::Function ? paper.listC1
                                                               : paper.listC2;
        return X(float(base + offset));
    }
};

// The rule under line n and the two separators down to it.
void CloseBand(CDC* pDC, const ParamListGrid& grid, int n)
{
    const int y = grid.RuleY(n);
    pDC->MoveTo(grid.x0, y);
    pDC->LineTo(grid.xr, y);
    // The separators start at the top each time, so a later, lower band redraws and extends them,
    // and they end at the last rule.
    for (int separator : {grid.paper.listC1, grid.paper.listC2}) {
        pDC->MoveTo(grid.X(float(separator)), grid.y0);
        pDC->LineTo(grid.X(float(separator)), y);
    }
}

void PrintHeader(CDC* pDC, const ParamListGrid& grid)
{
    CloseBand(pDC, grid, 0);
    CString label, function, parameters;
    label.LoadString(IDS_PRINT_LABEL);
    function.LoadString(IDS_PRINT_FUNCTION);
    parameters.LoadString(IDS_PRINT_PARAMETERS);
    pDC->TextOut(grid.X(2), grid.y0 + grid.t, label);
    pDC->TextOut(grid.X(kHeaderFunctionUnits), grid.y0 + grid.t, function);
    pDC->TextOut(grid.X(float(grid.paper.listC2 + kHeaderParametersOffset)), grid.y0 + grid.t, parameters);
}
}

void CPrintedPages::PrintParamListPage(CDC* pDC, int rightMargin, int leftMargin, int topMargin, int,
                                       CRect page, float scale)
{
    const PaperLayout& paper = PaperLayoutFor(m_View.m_nPaperSize);
    // page.right / dx is a whole-number division before the cast: 3000 / 288 gives 10, so columns
    // fall on whole pixels.
    const ParamListGrid grid{float(page.right / paper.dx), float(page.bottom / paper.dy),
                             leftMargin, topMargin + page.top, page.right - rightMargin,
                             int(scale * 10.0f / 3.0f), paper};
    CFont font;
    font.CreatePointFont(int(scale * float(paper.fontTenths)), "Courier New");
    CFont* oldFont = pDC->SelectObject(&font);
    PrintHeader(pDC, grid);

    int listLine = 0;   // line of the whole list
    int n = 0;          // line on this page
    for (int index : m_ParamListOrder) {
        // Entries before this page still have to be built, as their line counts give the position;
        // those behind it can be skipped.
        if (listLine >= m_nParamPageEnd)
            break;
        const std::vector<ParamListLine> lines = ParamListEntryLines(*m_View.m_Items.m_items[size_t(index)]);
        for (size_t j = 0; j < lines.size(); ++j, ++listLine) {
            if (listLine < m_nParamPageFirst || listLine >= m_nParamPageEnd)
                continue;
            ++n;
            for (const ParamListPiece& piece : lines[j].pieces)
                pDC->TextOut(grid.ColumnX(piece.column, piece.offset), grid.LineY(n), piece.text);
            // Closes the band after a block's last line, or at the page end when the entry goes on
            // to the next page.
            if (j + 1 == lines.size() || listLine + 1 == m_nParamPageEnd)
                CloseBand(pDC, grid, n);
        }
    }
    pDC->SelectObject(oldFont);
}

void CPrintedPages::BuildParamListOrder()
{
    // The :: picks the free function; without it the name would find this method.
    m_ParamListOrder = ::BuildParamListOrder(m_View.m_Items);
}

void CPrintedPages::PaginateParamList()
{
    // Needs m_ParamListOrder built first. Counting with the same ParamListEntryLines that printing
    // uses keeps the page ranges in step with the lines on paper.
    std::vector<int> lines;
    for (int index : m_ParamListOrder)
        lines.push_back(int(ParamListEntryLines(*m_View.m_Items.m_items[size_t(index)]).size()));
    m_ParamListPageRanges = ::PaginateParamList(lines);
}
