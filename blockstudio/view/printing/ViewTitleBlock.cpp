// The frame of every printed page and the title block at its foot.
#include "view/CTamblePCView.h"

#include "fbd_print_ids.h"
#include "gdi/CDC.h"
#include "gdi/CFont.h"

namespace {
// The band at the foot is kTitleRows times this height, 4 * 7 = 28 units. PrintTitleBlock writes
// its inner lines as 21, 14 and 7 units, so a new row height has to be carried over there too.
const int kTitleRowUnits = 7;
const int kTitleRows = 4;

struct TitleCell {
    int column;     // 0 label, 1 value, 2 second label, 3 second value
    int row;        // 0 top row
    UINT labelId;   // 0: a value
    int textIndex;  // value: entry of the title texts; -1 the page number
};

// A label's textIndex of 0 is not used, because the label id is tested first. The bottom row has
// no second pair, so its value may run on to the right edge of the frame.
const TitleCell kTitleCells[] = {
    {0, 0, IDS_PRINT_TITLE, 0},     {1, 0, 0, 0}, {2, 0, IDS_PRINT_TITLE + 4, 0}, {3, 0, 0, 4},
    {0, 1, IDS_PRINT_TITLE + 1, 0}, {1, 1, 0, 1}, {2, 1, IDS_PRINT_TITLE + 5, 0}, {3, 1, 0, 5},
    {0, 2, IDS_PRINT_TITLE + 2, 0}, {1, 2, 0, 2}, {2, 2, IDS_PRINT_PAGE, 0},      {3, 2, 0, -1},
    {0, 3, IDS_PRINT_TITLE + 3, 0}, {1, 3, 0, 3},
};
}

// OnPrint calls this after the diagram content, which the white bands trim, and before the
// parameter list and HMI content, which they would otherwise cover.
void CTamblePCView::PrintTitleBlock(CDC* pDC, int mxRight, int mxLeft, int myTop, int myBottom, CRect rect,
                                    float s, int page)
{
    const PaperLayout& paper = PaperLayoutFor(m_nPaperSize);
    const int R = rect.right;
    const int B = rect.bottom;
    const int T = rect.top;
    // Whole-number division: 1000 device units over 300 layout units gives 3, and the remainder is
    // dropped.
    const int ux = R / paper.dx;
    const int uy = B / paper.dy;
    CFont font;
    font.CreatePointFont(int(float(paper.fontTenths) * s), "Courier New");
    CFont* oldFont = pDC->SelectObject(&font);

    // White out what the page content drew outside the frame.
    const int bandTop = (B - myTop) - kTitleRows * kTitleRowUnits * uy;
    // With no pen, the white fills leave no outline of their own.
    pDC->SelectStockObject(WHITE_BRUSH);
    pDC->SelectStockObject(NULL_PEN);
    pDC->Rectangle(int(-3.333f * s), 0, mxLeft, B);
    pDC->Rectangle(0, int(-1.667f * s), R, T + myTop);
    pDC->Rectangle(R - mxRight, T - myTop, R + 100, B);
    pDC->Rectangle(0, bandTop, int(float(mxRight) * s) + R, B + myBottom);

    pDC->SelectStockObject(BLACK_PEN);
    // An empty brush keeps the frame from painting over the page content inside it.
    pDC->SelectStockObject(NULL_BRUSH);
    if (!m_bPrintTitleBlock) {
        // Without a title block the frame closes at the top of the band, which stays white.
        pDC->Rectangle(mxLeft, myTop, R - mxRight, bandTop);
    } else {
        pDC->Rectangle(mxLeft, myTop, R - mxRight, B - myBottom);
        const int columns[] = {mxLeft, mxLeft + paper.titleC1 * ux, mxLeft + paper.titleC2 * ux,
                               mxLeft + paper.titleC3 * ux};
        const int rowLines[] = {bandTop, (B - myTop) - 21 * uy, (B - myTop) - 14 * uy, (B - myTop) - 7 * uy};
        pDC->MoveTo(columns[1], bandTop);
        pDC->LineTo(columns[1], B - myTop);
        // These two dividers stop at the last row line, so the bottom row has only a label and one
        // wide value.
        for (int c = 2; c <= 3; ++c) {
            pDC->MoveTo(columns[c], bandTop);
            pDC->LineTo(columns[c], rowLines[3]);
        }
        for (int line : rowLines) {
            pDC->MoveTo(mxLeft, line);
            pDC->LineTo(R - mxRight, line);
        }
        const int dy = int(3.333f * s);
        for (const TitleCell& cell : kTitleCells) {
            CString text;
            if (cell.labelId)
                text.LoadString(cell.labelId);
            else if (cell.textIndex < 0)
                text.Format("%d", page);
            else
                text = m_strTitle[cell.textIndex];
            pDC->TextOut(columns[cell.column] + ux, rowLines[cell.row] + dy, text);
        }
    }
    pDC->SelectStockObject(NULL_BRUSH);
    // The old font goes back before the local one is destroyed, as a font must not be deleted
    // while selected.
    pDC->SelectObject(oldFont);
}
