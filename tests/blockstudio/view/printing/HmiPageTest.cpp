// The printed HMI screens: which screens each page names, the characters a
// real print job uses, and what the LCD glyphs leave on the page.
#include "blockstudio/support/ProgramFileFixture.h"

#include "hmi/LcdGlyphCodes.h"
#include "view/printing/HmiPageLayout.h"
#include "view/printing/LcdGlyphText.h"

#include "gdi/CImageDC.h"

#include <cairo.h>

#include <cstring>
#include <vector>

namespace {

// Builds the names in reading order. Rows count from 0 but columns from 1, and HmiScreensInRow
// gives the last column to visit, so a short row ends early and a row of no screens adds nothing.
std::vector<CString> PageNames(int page, bool singleHmiPage)
{
    std::vector<CString> names;
    for (int row = 0; row < kHmiPageRows; ++row)
        for (int column = 1; column <= HmiScreensInRow(page, row, singleHmiPage); ++column)
            names.push_back(HmiScreenName(HmiScreenNumber(page, row, column)));
    return names;
}

// Screen numbers are written in hexadecimal: the tenth name is H0A and the sixteenth H10. Page 2
// goes on at 17 (H11) and stops at 31 (H1F), one short of a full page. With a single HMI page,
// page 1 also stops at 15 (H0F).
TEST(HmiPageLayoutTest, PagesNameTheirScreensInOrder)
{
    const auto first = PageNames(1, false);
    ASSERT_EQ(first.size(), 16u);
    EXPECT_EQ(first.front(), "H01");
    EXPECT_EQ(first[9], "H0A");
    EXPECT_EQ(first.back(), "H10");
    const auto second = PageNames(2, false);
    ASSERT_EQ(second.size(), 15u);
    EXPECT_EQ(second.front(), "H11");
    EXPECT_EQ(second.back(), "H1F");
    const auto single = PageNames(1, true);
    ASSERT_EQ(single.size(), 15u);
    EXPECT_EQ(single.back(), "H0F");
}

// The expected units are whole pixels, because the divisions are integer ones: 3300 / 288 and 2300
// / 201 both give 11. A row of 40 units is then 440 pixels, the row step that the page test below
// relies on.
TEST(HmiPageLayoutTest, GridUnitsFollowThePaper)
{
    const HmiPageLayout a4 = HmiPageLayoutFor(0, CRect(0, 0, 3300, 2300));
    EXPECT_EQ(a4.ux, 3300 / 288);
    EXPECT_EQ(a4.uy, 2300 / 201);
    EXPECT_EQ(a4.rowHeight, 40);
    const HmiPageLayout a5 = HmiPageLayoutFor(2, CRect(0, 0, 2010, 1440));
    EXPECT_EQ(a5.ux, 10);
    EXPECT_EQ(a5.cellStep, 2);
}

// An empty text means that the printer font has no character for the code, as for 341, which the
// stroke test below expects to be drawn from its dots. Codes 469 and 470 are neighbours: the first
// still has a character and a shift, the second has neither.
TEST(LcdGlyphTextTest, CodesMapToThePrinterFontsCharacters)
{
    struct Case {
        int code;
        const wchar_t* text;
        int shiftX;
        int shiftY;
    };
    const Case cases[] = {
        {LcdGlyph::AsciiOffset + 'A', L"A", 0, 0}, {343, L"‵", 0, 0},  {341, L"", 0, 0},
        {413, L"~", 0, 0},  {414, L"ァ", -5, 3},   {469, L"ン", -5, 3},  {264, L"÷", 0, -2},
        {487, L"Φ", 0, 0},  {498, L"√", 0, 0},    {499, L"￡", -5, 0},   {511, L"。", 0, 0},
        {470, L"", 0, 0},   {1000, L"", 0, 0},
    };
    for (const Case& c : cases) {
        const LcdGlyphText glyph = LcdGlyphTextOf(c.code);
        // The wstring makes this a comparison of characters, not of pointers.
        EXPECT_EQ(glyph.text, std::wstring(c.text)) << c.code;
        EXPECT_EQ(glyph.shiftX, c.shiftX) << c.code;
        EXPECT_EQ(glyph.shiftY, c.shiftY) << c.code;
    }
}

class HmiGlyphPrintTest : public ProgramFileFixture {
protected:
    // Counts on the fixture's own page; tests that draw on other sheets use the static form.
    int InkIn(const CRect& area) { return InkIn(m_page, area); }
    // Counts the dark pixels of an area whose right and bottom edges are excluded, so adjoining
    // areas share no pixel. The area is not clipped and must lie within the surface.
    static int InkIn(CImageDC& page, const CRect& area)
    {
        cairo_surface_t* surface = page.GetSurface();
        // Cairo may still hold drawing back, so it has to be flushed before the pixels are read
        // directly.
        cairo_surface_flush(surface);
        int ink = 0;
        for (int y = area.top; y < area.bottom; ++y) {
            // The stride is in bytes and may include padding, so the row is found on the byte
            // pointer before the cast to 32-bit pixels.
            const auto* row = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface) +
                                                                y * cairo_image_surface_get_stride(surface));
            for (int x = area.left; x < area.right; ++x)
                ink += (row[x] & 0xFF) < 128;
        }
        return ink;
    }

    Program m_program;
    CImageDC m_page{200, 100};
};

// The letter printed afterwards is the counter-check: it shows that the same call does leave ink,
// so the zero before it comes from the blank glyph.
TEST_F(HmiGlyphPrintTest, BlankPrintsNothingInEitherForm)
{
    CTamblePCView& view = *m_program.view;
    for (int bitmap : {1, 0}) {
        view.m_bBitmapPrint = bitmap;
        view.m_PrintedPages.PrintLcdGlyph(&m_page, 10, 10, 0, LcdGlyph::Blank, 2.0f);
    }
    // The page is not cleared between the two forms, so one count covers both.
    EXPECT_EQ(InkIn(CRect(0, 0, 200, 100)), 0);
    view.m_bBitmapPrint = 1;
    view.m_PrintedPages.PrintLcdGlyph(&m_page, 10, 10, 0, LcdGlyph::AsciiOffset + 'H', 2.0f);
    // A cell of 8 x 18 dots at scale 2 is 16 x 36 pixels, which from (10, 10) ends at (26, 46).
    EXPECT_GT(InkIn(CRect(10, 10, 26, 46)), 0);
    EXPECT_EQ(InkIn(CRect(26, 0, 200, 100)), 0);
}

// A user character of solid dots fills two character widths but its white
// border of two pixels (scaled).
TEST_F(HmiGlyphPrintTest, WideGlyphSpansTwoCharacterWidths)
{
    CTamblePCView& view = *m_program.view;
    // 32 bytes are 256 bits, one for each dot of a 16 x 16 character. With all of them set, the
    // order of the bits does not matter.
    std::memset(view.m_CharPoints, 0xFF, 32);
    view.m_bBitmapPrint = 0;
    view.m_PrintedPages.PrintLcdGlyph(&m_page, 20, 20, LcdGlyph::UserWide, 0, 2.0f);
    // The border takes 2 x 2 pixels, so the dots start at 20 + 4 = 24 and end at 24 + 16 x 2 = 56.
    // The count equals the whole area, so a single gap would fail.
    EXPECT_EQ(InkIn(CRect(24, 24, 56, 56)), 32 * 32);
    EXPECT_EQ(InkIn(CRect(0, 0, 24, 100)), 0);
    EXPECT_EQ(InkIn(CRect(56, 0, 200, 100)), 0);
}

// On paper a glyph without a printer character is drawn as strokes of the
// glyph's own shape: every dot of its bitmap becomes an s x s square and
// nothing else is inked; the preview shows the same dots as the bitmap.
TEST_F(HmiGlyphPrintTest, StrokeGlyphsFollowTheirBitmapOnPaper)
{
    CTamblePCView& view = *m_program.view;
    const float s = 4.0f;
    for (const int code : {341, 375, 406, 500, 505, 510, 800, 804}) {
        SCOPED_TRACE(code);
        // At scale 4 the cell covers 32 x 72 pixels. The sheet is larger, so strokes that run past
        // the cell are still counted.
        CImageDC preview(40, 80), paper(40, 80);
        view.m_bBitmapPrint = 1;
        view.m_PrintedPages.PrintLcdGlyph(&preview, 0, 0, 0, code, 1.0f);
        view.m_bBitmapPrint = 0;
        view.m_PrintedPages.PrintLcdGlyph(&paper, 0, 0, 0, code, s);
        int dots = 0;
        for (int row = 0; row < 18; ++row) {
            for (int column = 0; column < 8; ++column) {
                const CRect square(int(column * s), int(row * s), int((column + 1) * s), int((row + 1) * s));
                // The preview is drawn at scale 1, where one pixel is one dot, so it serves as the
                // pattern for the paper.
                const bool dot = InkIn(preview, CRect(column, row, column + 1, row + 1)) == 1;
                dots += dot;
                EXPECT_EQ(InkIn(paper, square), dot ? 16 : 0) << column << ", " << row;
            }
        }
        // Without this check, a glyph that left both sheets empty would pass.
        EXPECT_GT(dots, 0);
        // The total catches ink outside the cell, which the squares above do not visit.
        EXPECT_EQ(InkIn(paper, CRect(0, 0, 40, 80)), dots * 16);
    }
}

// A4 of 3300 x 2300 without margins: units of 11 pixels, columns 825
// wide, rows 440 tall; every cell's name is printed even without HMI
// blocks, and page 2 has no sixteenth cell.
TEST_F(HmiGlyphPrintTest, PagesPrintTheirCellNamesWithoutHmiBlocks)
{
    CTamblePCView& view = *m_program.view;
    view.m_nPaperSize = 0;
    view.m_bBitmapPrint = 1;
    for (int page : {1, 2}) {
        // A new sheet for each page, or the sixteenth name of page 1 would still be there on page
        // 2.
        CImageDC sheet(3300, 2300);
        view.m_PrintedPages.PrintHmiPage(&sheet, page, 0, 0, 0, 0, CRect(0, 0, 3300, 2300), 1.0f);
        for (int row = 0; row < kHmiPageRows; ++row) {
            for (int column = 0; column < kHmiPageColumns; ++column) {
                // The name is looked for 6 units right of and 3 units below the cell's corner. For
                // row 1, column 1 that is from 825 + 66 = 891 across and 440 + 33 = 473 down.
                const CRect name(column * 825 + 66, row * 440 + 33, column * 825 + 166, row * 440 + 73);
                const bool printed = !(page == 2 && row == 3 && column == 3);
                EXPECT_EQ(InkIn(sheet, name) > 0, printed) << page << " " << row << " " << column;
            }
        }
    }
}

}  // namespace
