// The printed HMI screens: each screen's name and its LCD characters in a
// 4 x 4 table, as glyph bitmaps in print preview and as characters of the
// printer font on paper.
#include "view/CTamblePCView.h"
#include "view/panel/CBlockRelayPanel.h"

#include "blocks/SymbolBitmapCache.h"
#include "hmi/LcdGlyphCodes.h"
#include "dialogs/hmi/CLcdPicturePainter.h"
#include "document/CTamblePCDoc.h"
#include "hmi/MenuGlyphs.h"
#include "view/printing/HmiPageLayout.h"
#include "view/printing/LcdGlyphText.h"

#include "gdi/CDC.h"
#include "gdi/CFont.h"

namespace {
const int kSingleHmiPageFamily = 1;
const int kLcdColumns = 16;
const int kLcdCells = 64;
const int kNameIndent = 6;
const int kGlyphWidth = 8;
const int kGlyphHeight = 18;
const int kWideGlyphSize = 20;   // the 16 x 16 dots with two white pixels round them
const int kWideGlyphInset = 2;

// Such a code isn't a character itself: it says which table the next LCD cell's value indexes.
bool IsWideGlyph(int code)
{
    return code == LcdGlyph::BuiltInWide || code == LcdGlyph::UserWide;
}
} // namespace

void CPrintedPages::PrintHmiPage(CDC* pDC, int h, int mxRight, int mxLeft, int myTop, int myBottom, CRect rect,
                                 float s)
{
    const HmiPageLayout layout = HmiPageLayoutFor(m_View.m_nPaperSize, rect);
    // Whole-number division, so a remainder of a few pixels stays unused at the right.
    const int columnWidth = (rect.right - rect.left - mxRight - mxLeft) / kHmiPageColumns;
    CFont font;
    font.CreatePointFont(int(float(layout.nameTenths) * s), "Courier New");
    CFont* previous = pDC->SelectObject(&font);
    const CTamblePCDoc* document = m_View.GetDocument();
    // Without a document the flag is false, and the null pointer is not read.
    const bool single = document && document->m_nModelFamily == kSingleHmiPageFamily;
    for (int i = 0; i < kHmiPageRows; ++i) {
        int left = mxLeft;
        for (int f = 1; f <= HmiScreensInRow(h, i, single); ++f, left += columnWidth) {
            const int n = HmiScreenNumber(h, i, f);
            // Has to run before the cell loop: LcdCell takes no screen number and reads whatever
            // the shared panel last rendered.
            m_View.Panel().RenderHmiScreen(n);
            const int rowTop = i * layout.rowHeight;
            pDC->TextOut(left + kNameIndent * layout.ux, (rowTop + 3) * layout.uy + myBottom, HmiScreenName(n));
            for (int j = 0; j < kLcdCells; ++j) {
                // Cell 18 is column 2 of row 1, so its x is (2 * cellStep + 6) * ux + left.
                const int x = ((j % kLcdColumns) * layout.cellStep + kNameIndent) * layout.ux + left;
                const int y = ((j / kLcdColumns) * layout.rowStep + rowTop + layout.textTop) * layout.uy + myBottom;
                const int code = m_View.Panel().m_Panel.LcdCell(j);
                // A wide glyph uses two cells, the code and its index, hence the extra step of j.
                // In the last cell there is no partner to read, so the code is passed on like a
                // normal character.
                if (IsWideGlyph(code) && j + 1 < kLcdCells) {
                    PrintLcdGlyph(pDC, x, y, code, m_View.Panel().m_Panel.LcdCell(j + 1), s);
                    ++j;
                } else {
                    PrintLcdGlyph(pDC, x, y, 0, code, s);
                }
            }
        }
    }
    const int top = rect.top + myTop;
    const int rowHeight = layout.rowHeight * layout.uy;
    // A rule goes under each row of screens, the last included, while the column lines below stand
    // only between columns.
    for (int q = 1; q <= kHmiPageRows; ++q) {
        pDC->MoveTo(mxLeft, top + q * rowHeight);
        pDC->LineTo(rect.right - mxRight, top + q * rowHeight);
    }
    for (int q = 1; q < kHmiPageColumns; ++q) {
        pDC->MoveTo(mxLeft + q * columnWidth, top);
        pDC->LineTo(mxLeft + q * columnWidth, top + kHmiPageRows * rowHeight);
    }
    // The local font must leave the context before its destructor runs.
    pDC->SelectObject(previous);
}

void CPrintedPages::PrintLcdGlyph(CDC* pDC, int x, int y, int kind, int value, float s)
{
    if (m_View.m_bBitmapPrint)
        PrintLcdGlyphBitmap(pDC, x, y, kind, value, s);
    else
        PrintLcdGlyphText(pDC, x, y, kind, value, s);
}

void CPrintedPages::PrintLcdGlyphBitmap(CDC* pDC, int x, int y, int kind, int value, float s)
{
    if (IsWideGlyph(kind)) {
        PrintWideLcdGlyph(pDC, x, y, kind, value, s);
        return;
    }
    if (value == LcdGlyph::Blank)
        return;
    CDC* glyph = FindSymbolPicture(UINT(value));
    if (!glyph)
        return;
    // SRCAND combines with what is on the page: white dots leave it alone and black dots darken
    // it, so a cell doesn't wipe out its neighbour. At s 2.5 the 8 x 18 dots cover 20 x 45.
    pDC->StretchBlt(x, y, int(kGlyphWidth * s), int(kGlyphHeight * s), glyph, 0, 0, kGlyphWidth, kGlyphHeight,
                    SRCAND);
}

void CPrintedPages::PrintLcdGlyphText(CDC* pDC, int x, int y, int kind, int value, float s)
{
    if (IsWideGlyph(kind)) {
        PrintWideLcdGlyph(pDC, x, y, kind, value, s);
        return;
    }
    // Stroke glyphs are taken out before the text lookup and are rebuilt from their dots instead
    // of a font character.
    if (IsStrokeGlyph(value)) {
        PrintStrokeGlyph(pDC, x, y, value, s);
        return;
    }
    const LcdGlyphText glyph = LcdGlyphTextOf(value);
    if (glyph.text.empty())
        return;
    CFont font;
    font.CreateFont(int(-18 * s), int(10 * s), 0, 0, 900, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, FF_SWISS, "Courier New");
    CFont* previous = pDC->SelectObject(&font);
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(RGB(0, 0, 0));
    pDC->TextOutW(x + int(glyph.shiftX * s), y + int(glyph.shiftY * s), glyph.text);
    pDC->SelectObject(previous);
}

// The strokes follow the glyph's own bitmap: each run of black dots of a
// row becomes one filled rectangle of s units a dot, so the shape prints
// as vectors at the printer's resolution and matches the LCD exactly.
void CPrintedPages::PrintStrokeGlyph(CDC* pDC, int x, int y, int code, float s)
{
    const CDC* dots = FindSymbolPicture(UINT(code));
    if (!dots)
        return;
    // Only pure black counts as a dot; other shades stay blank.
    const auto black = [dots](int column, int row) { return dots->GetPixel(column, row) == RGB(0, 0, 0); };
    for (int row = 0; row < kGlyphHeight; ++row) {
        for (int column = 0; column < kGlyphWidth; ++column) {
            if (!black(column, row))
                continue;
            const int first = column;
            // Moves the outer loop's own counter to the end of the run, so the search resumes
            // behind it.
            while (column + 1 < kGlyphWidth && black(column + 1, row))
                ++column;
            // Dots 2 to 4 at s 3 fill x + 6 to x + 15. Computing the far edge from the next dot's
            // start makes neighbouring rectangles meet without gaps from rounding.
            const CRect run(x + int(first * s), y + int(row * s), x + int((column + 1) * s), y + int((row + 1) * s));
            pDC->FillSolidRect(&run, RGB(0, 0, 0));
        }
    }
}

// A 16 x 16 glyph from the built-in table or the program's own characters;
// an index outside its table prints nothing.
void CPrintedPages::PrintWideLcdGlyph(CDC* pDC, int x, int y, int kind, int value, float s)
{
    const bool builtIn = kind == LcdGlyph::BuiltInWide;
    // Bytes divided by bytes per glyph; sizeof gives the table size only while m_CharPoints is an
    // array in the view and not a pointer.
    const int count = builtIn ? kMenuGlyphBytes / kGlyphBytes : int(sizeof m_View.m_CharPoints) / kGlyphBytes;
    if (value < 0 || value >= count)
        return;
    const BYTE* dots = builtIn ? &g_MenuGlyphs[value * kGlyphBytes] : &m_View.m_CharPoints[value * kGlyphBytes];
    const int size = int(kWideGlyphSize * s);
    CLcdPicturePainter::DrawDots(*pDC, dots, CRect(x, y, x + size, y + size), kWideGlyphInset);
}
