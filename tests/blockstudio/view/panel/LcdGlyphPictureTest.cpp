// Every glyph code the glyph table, the editor's character palette and the
// HMI rendering can put into an LCD cell has its picture in the resource
// library; the whole character set is left as a picture for a person to
// look at.
#include "hmi/LcdGlyphCodes.h"
#include "view/panel/blockpages/BlockPageMarks.h"

#include "core/CResourceLibrary.h"
#include "gdi/CBitmap.h"
#include "gdi/CImageDC.h"
#include "support/TestPictures.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

const int kGlyphWidth = 8;
const int kGlyphHeight = 18;

// Codes the rendering writes itself, the palette's own codes for the
// device codes 16, 17 and 160, and the pieces of the pages' pictures.
const int kDirectCodes[] = {LcdGlyph::Blank, LcdGlyph::Placeholder, LcdGlyph::Minus,
                            LcdGlyph::Point, LcdGlyph::Colon, LcdGlyph::Equals,
                            LcdGlyph::Degree, LcdGlyph::UpperLimit, LcdGlyph::LowerLimit,
                            263, 264, 413,
                            // the block pages' marks
                            BlockPageMark::OnTimeLead, BlockPageMark::OnTimeTail,
                            BlockPageMark::OffTimeLead, BlockPageMark::OffTimeTail,
                            BlockPageMark::Slash, BlockPageMark::Range,
                            BlockPageMark::LinkToLocal, BlockPageMark::LinkToWords,
                            // the program editing page's frames and symbols
                            371, 372, 373, 374, 407, 408, 472, 474, 476, 477, 263, 264,
                            265, 266, 267, 268, 269, 270, 289, 290, 294, 307, 308, 309,
                            339, 342, 486, 494, 495, 496, 497, 509, 510, 512, 805, 806,
                            930, 965, 966};

std::set<int> EveryCellGlyph()
{
    std::set<int> codes(std::begin(kDirectCodes), std::end(kDirectCodes));
    for (int d = 0; d < 10; ++d)
        codes.insert(LcdGlyph::FirstDigit + d);
    int table[kGlyphTableSize];
    for (bool newer : {false, true}) {
        for (int language : {0, 1}) {
            FillLcdGlyphTable(table, newer, language, kBlockGlyphLibrary);
            codes.insert(std::begin(table), std::end(table));
        }
    }
    return codes;
}

class LcdGlyphPictures : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_library.Load(SUITE_BIN_DIR "/FBDsrc"));
        CResourceLibrary::SetCurrent(&m_library);
    }
    void TearDown() override { CResourceLibrary::SetCurrent(nullptr); }

    CResourceLibrary m_library;
};

bool SamePixels(CBitmap& a, CBitmap& b)
{
    CImageDC left(kGlyphWidth, kGlyphHeight), right(kGlyphWidth, kGlyphHeight);
    CDC source;
    source.CreateCompatibleDC(&left);
    source.SelectObject(&a);
    left.BitBlt(0, 0, kGlyphWidth, kGlyphHeight, &source, 0, 0, SRCCOPY);
    source.SelectObject(&b);
    right.BitBlt(0, 0, kGlyphWidth, kGlyphHeight, &source, 0, 0, SRCCOPY);
    for (int y = 0; y < kGlyphHeight; ++y)
        for (int x = 0; x < kGlyphWidth; ++x)
            if (left.GetPixel(x, y) != right.GetPixel(x, y))
                return false;
    return true;
}

TEST_F(LcdGlyphPictures, EveryCellGlyphHasAPictureOfTheLcdSize)
{
    const std::set<int> codes = EveryCellGlyph();
    const int perRow = 32, scale = 2, pitchX = kGlyphWidth * scale + 4, pitchY = kGlyphHeight * scale + 4;
    const int rows = (int(codes.size()) + perRow - 1) / perRow;
    CImageDC grid(perRow * pitchX + 4, rows * pitchY + 4);
    grid.FillSolidRect(0, 0, grid.GetWidth(), grid.GetHeight(), RGB(160, 160, 160));
    CDC source;
    ASSERT_TRUE(source.CreateCompatibleDC(&grid));
    int index = 0;
    for (int code : codes) {
        CBitmap bitmap;
        ASSERT_TRUE(bitmap.LoadBitmap(UINT(code))) << "glyph " << code;
        EXPECT_EQ(bitmap.GetWidth(), kGlyphWidth) << code;
        EXPECT_EQ(bitmap.GetHeight(), kGlyphHeight) << code;
        source.SelectObject(&bitmap);
        grid.StretchBlt(4 + index % perRow * pitchX, 4 + index / perRow * pitchY,
                        kGlyphWidth * scale, kGlyphHeight * scale, &source, 0, 0, kGlyphWidth,
                        kGlyphHeight, SRCCOPY);
        ++index;
    }
    SaveTestPicture(grid, "lcd-glyphs.png");
}

// The editor's palette shows device code 160 as 413 and the LCD as 423.
TEST_F(LcdGlyphPictures, BothGlyphsOfCode160ShowTheSameCharacter)
{
    CBitmap palette, lcd;
    ASSERT_TRUE(palette.LoadBitmap(413));
    ASSERT_TRUE(lcd.LoadBitmap(423));
    EXPECT_TRUE(SamePixels(palette, lcd));
}

} // namespace
