// The vector symbols a real print job draws over the blocks' bitmaps, which
// would print coarse: a yellow box with a blue face, the block's letters,
// pin stubs and a small pictogram for some kinds; split points become
// arrow-shaped connectors.
#include "view/CTamblePCView.h"

#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "blocks/CSplitBlock.h"
#include "view/printing/BlockSymbolShape.h"

#include "gdi/CBrush.h"
#include "gdi/CDC.h"
#include "gdi/CFont.h"
#include "gdi/CPen.h"

#include <initializer_list>
#include <vector>

namespace {
const COLORREF kYellow = RGB(255, 255, 0);
const COLORREF kBlue = RGB(0, 0, 255);
const COLORREF kBlack = RGB(0, 0, 0);

struct Point {
    float a;
    float b;
};

// Draws in units from a symbol's corner on paper.
class SymbolPainter {
public:
    // Corner and unit fix the coordinate scale for one symbol; pen widths handed to WithPen arrive
    // already scaled and are not multiplied by the unit.
    SymbolPainter(CDC& dc, float x, float y, float unit) : m_dc(dc), m_x(x), m_y(y), m_unit(unit) {}

    // Truncates to whole device units after adding the corner: with corner 100 and unit 2.5, an a
    // of 9 gives 122.
    CPoint At(float a, float b) const { return CPoint(int(m_x + a * m_unit), int(m_y + b * m_unit)); }
    void Rectangle(float a1, float b1, float a2, float b2)
    {
        const CPoint from = At(a1, b1);
        const CPoint to = At(a2, b2);
        m_dc.Rectangle(from.x, from.y, to.x, to.y);
    }
    void Ellipse(float a1, float b1, float a2, float b2)
    {
        const CPoint from = At(a1, b1);
        const CPoint to = At(a2, b2);
        m_dc.Ellipse(from.x, from.y, to.x, to.y);
    }
    void Line(std::initializer_list<Point> points)
    {
        std::vector<POINT> path;
        for (const Point& p : points) {
            const CPoint at = At(p.a, p.b);
            path.push_back(POINT{at.x, at.y});
        }
        // An open path: a closed shape has to repeat its first point, and the inside stays
        // unfilled.
        m_dc.Polyline(path.data(), int(path.size()));
    }
    // Draws with a solid pen of `width` units of the print scale.
    template <class Draw>
    void WithPen(COLORREF colour, float width, Draw draw)
    {
        // The pen must outlive the drawing and be deselected before it is destroyed at the end of
        // this scope; a scaled width below 1 becomes 0, which GDI draws one pixel wide.
        CPen pen(PS_SOLID, int(width), colour);
        CPen* previous = m_dc.SelectObject(&pen);
        draw();
        m_dc.SelectObject(previous);
    }
    template <class Draw>
    void WithBrush(COLORREF colour, Draw draw)
    {
        CBrush brush(colour);
        CBrush* previous = m_dc.SelectObject(&brush);
        draw();
        m_dc.SelectObject(previous);
    }

private:
    CDC& m_dc;
    float m_x;
    float m_y;
    float m_unit;
};

// Coordinates share the block face's units, where the blue area runs from 12 to 37 across and 3 to
// 45 down, and b grows downwards. Kinds without a case get no pictogram.
void DrawPictogram(SymbolPainter& paint, int type, float s)
{
    switch (type) {
    case BlockType::Pulse:
        paint.WithPen(kYellow, 1.667f * s, [&] {
            paint.Line({{14, 21}, {18, 21}, {18, 16}, {22, 16}, {22, 21}, {26, 21}, {26, 16}, {30, 16}, {30, 21},
                        {35, 21}});
            paint.Line({{14, 29}, {18, 29}, {18, 24}, {26, 24}, {26, 29}, {35, 29}});
        });
        break;
    case BlockType::Rtc:
        // The circle comes before the hands because Ellipse also fills its inside and would cover
        // them.
        paint.WithPen(kYellow, 2.5f * s, [&] { paint.Ellipse(15, 15, 33, 33); });
        paint.WithPen(kYellow, s, [&] {
            paint.Line({{24, 24}, {24, 18}});
            paint.Line({{22, 20}, {24, 18}, {26, 20}});
            paint.Line({{24, 24}, {30, 24}});
            paint.Line({{28, 22}, {30, 24}, {28, 26}});
        });
        break;
    case BlockType::AndEdge:
        paint.WithPen(kYellow, s, [&] {
            paint.Line({{28, 38}, {28, 30}});
            paint.Line({{26, 32}, {28, 30}, {30, 32}});
        });
        break;
    case BlockType::NandEdge:
        paint.WithPen(kYellow, s, [&] {
            paint.Line({{28, 30}, {28, 38}});
            paint.Line({{26, 36}, {28, 38}, {30, 36}});
        });
        break;
    default:
        break;
    }
}

// The first point of a pair: an arrow pointing right, its wire on the left.
void DrawSplitArrow(SymbolPainter& paint, float pen)
{
    // Layers go from the outside in, black edge, yellow, black, then blue, each painting over part
    // of the one before.
    paint.WithPen(kBlack, pen, [&] {
        paint.Line({{0, 13}, {10, 13}});
        paint.Line({{0, 14}, {10, 14}});
        paint.Line({{11, 2}, {11, 23}, {38, 23}, {48, 13}, {38, 2}, {11, 2}});
    });
    paint.WithPen(kYellow, pen, [&] {
        paint.WithBrush(kYellow, [&] { paint.Rectangle(12, 3, 38, 22); });
        // Fills the tapering tip with ever shorter strokes, since a rectangle can't: the first
        // runs from 4 to 22 and the tenth shrinks to the point at 13.
        for (int i = 0; i <= 9; ++i)
            paint.Line({{38.0f + i, 4.0f + i}, {37.0f + i, 22.0f - i}});
    });
    paint.WithPen(kBlack, pen, [&] { paint.Line({{14, 5}, {14, 20}, {37, 20}, {44, 13}, {37, 5}, {14, 5}}); });
    paint.WithPen(kBlue, pen, [&] {
        paint.WithBrush(kBlue, [&] { paint.Rectangle(15, 6, 36, 19); });
        const struct { float x, top, bottom; } columns[] = {{36, 6, 19}, {37, 6, 19}, {38, 7, 18}, {39, 8, 17},
                                                            {40, 10, 16}, {41, 11, 15}, {42, 12, 14}, {43, 13, 13}};
        for (const auto& c : columns)
            paint.Line({{c.x, c.top}, {c.x, c.bottom}});
    });
}

// Its partner: a band with a notched left end, its wire on the right.
void DrawSplitBand(SymbolPainter& paint, float pen)
{
    paint.WithPen(kBlack, pen, [&] {
        paint.Line({{40, 13}, {48, 13}});
        paint.Line({{40, 14}, {48, 14}});
        paint.Line({{0, 2}, {40, 2}, {40, 23}, {0, 23}, {11, 13}, {11, 12}, {0, 2}});
        paint.Line({{7, 5}, {37, 5}, {37, 20}, {7, 20}, {14, 13}, {14, 12}, {7, 5}});
    });
    paint.WithPen(kYellow, pen, [&] {
        paint.Line({{3, 3}, {39, 3}, {39, 22}, {3, 22}, {12, 13}, {12, 12}, {3, 3}});
        paint.Line({{4, 4}, {38, 4}, {38, 21}, {4, 21}, {13, 13}, {13, 12}, {4, 4}});
    });
    paint.WithPen(kBlue, pen, [&] {
        // Left ends of the 14 rows from 6 to 19; they move right to 15 at rows 12 and 13,
        // following the notch, and back to 9.
        const float starts[] = {9, 10, 11, 12, 13, 14, 15, 15, 14, 13, 12, 11, 10, 9};
        for (int row = 0; row < 14; ++row)
            paint.Line({{starts[row], 6.0f + row}, {36, 6.0f + row}});
    });
}

void DrawBlockFace(CDC& dc, SymbolPainter& paint, const CItemBase& block, float s)
{
    paint.WithPen(kBlack, 1.333f * s, [&] {
        // The smaller blue box must come second; what stays visible of the yellow one is a rim 3
        // units wide.
        paint.WithBrush(kYellow, [&] { paint.Rectangle(9, 0, 40, 48); });
        paint.WithBrush(kBlue, [&] { paint.Rectangle(12, 3, 37, 45); });
    });
    const BlockSymbolShape shape = BlockSymbolShapeOf(block);
    paint.WithPen(kBlack, 2.5f * s, [&] {
        CFont font;
        // A negative height asks GDI for character height without internal leading; the font
        // scales with s, not with the painter's larger unit.
        font.CreateFont(int(-shape.fontHeight * s), int(shape.fontWidth * s), 0, 0, 900, 0, 0, 0, ANSI_CHARSET, 0,
                        0, 0, FF_SWISS, "Courier New");
        CFont* previousFont = dc.SelectObject(&font);
        dc.SetMapMode(MM_TEXT);
        dc.SetTextColor(kYellow);
        dc.SetBkMode(TRANSPARENT);
        if (shape.outputStub)
            paint.Rectangle(40, 24, 48, 25);
        for (int b : shape.inputStubs)
            paint.Rectangle(0, float(b), 9, float(b + 1));
        if (!shape.letters.IsEmpty()) {
            const CPoint at = paint.At(float(shape.lettersX), 15);
            dc.TextOut(at.x, at.y, shape.letters);
        }
        dc.SelectObject(previousFont);
    });
    DrawPictogram(paint, block.m_nType, s);
    // Leaves the context with black text again, as yellow was set for the letters.
    dc.SetTextColor(kBlack);
}
} // namespace

void CPrintedPages::PrintBlockSymbols(CDC* pDC, int page, int, int, int, int, float mx, float s)
{
    const CPoint cell = DiagramPageCell(page, m_View.m_nPagesDown);
    // Block faces are drawn 1.25 times larger than split points, so 50 units cover 62.5 times s.
    const float k = 1.25f * s;
    for (int i = 0; i < m_View.m_Items.m_nCount && i < int(m_View.m_Items.m_items.size()); ++i) {
        CItemBase* block = m_View.m_Items.m_items[size_t(i)];
        // A block can belong to two pages and is then drawn once on each, shifted by that page's
        // own cell.
        if (block->m_nPage != page && block->m_nPageBelow != page)
            continue;
        block->m_nPrintPage = page;
        // With cell width 1000, cell column 1, s 2 and mx 50, a block at 1200 lands at 450.
        const float x = s * float(block->m_nX - cell.x * m_View.m_nPageCellWidth) + mx;
        const float y = s * float(block->m_nY - cell.y * m_View.m_nPageCellHeight);
        const bool split = block->m_nType == BlockType::SplitPoint;
        SymbolPainter paint(*pDC, x, y, split ? s : k);
        // Blanks the area first, without an outline, so the bitmap underneath doesn't show
        // through. Stock objects need no deselecting, and they are what WithPen and WithBrush
        // return to.
        pDC->SelectStockObject(NULL_PEN);
        pDC->SelectStockObject(WHITE_BRUSH);
        paint.Rectangle(0, 0, split ? 48 : 50, split ? 24 : 50);
        // m_nKind is read only after the type test, which is what makes the downcast valid.
        if (!split)
            DrawBlockFace(*pDC, paint, *block, s);
        else if (static_cast<CSplitBlock*>(block)->m_nKind == 0)
            DrawSplitArrow(paint, 1.333f * s);
        else
            DrawSplitBand(paint, 1.333f * s);
    }
}
