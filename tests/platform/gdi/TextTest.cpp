#include "gdi/CFont.h"
#include "gdi/CImageDC.h"

#include "GdiTestColours.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The bounding box of the pixels that differ from the background.
CRect InkBox(const CDC& dc, const CRect& area, COLORREF background)
{
    CRect box(area.right, area.bottom, area.left, area.top);
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            if (dc.GetPixel(x, y) != background) {
                box.left = std::min<LONG>(box.left, x);
                box.top = std::min<LONG>(box.top, y);
                box.right = std::max<LONG>(box.right, x + 1);
                box.bottom = std::max<LONG>(box.bottom, y + 1);
            }
    return box;
}

bool HasColorNear(const CDC& dc, const CRect& area, COLORREF color)
{
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            if (dc.GetPixel(x, y) == color)
                return true;
    return false;
}

} // namespace

TEST(Text, CourierNewAtTenPointsIsEightPixelsACharacter)
{
    CImageDC dc(200, 40);
    CFont font;
    ASSERT_TRUE(font.CreatePointFont(100, "Courier New", &dc));
    LOGFONT lf{};
    font.GetLogFont(&lf);
    EXPECT_EQ(lf.lfHeight, -13);
    dc.SelectObject(&font);
    EXPECT_EQ(dc.GetTextExtent("I01").cx, 24);
    EXPECT_EQ(dc.GetTextExtent("ABCDEFGHIJ").cx, 80);
    TEXTMETRIC tm{};
    ASSERT_TRUE(dc.GetTextMetrics(&tm));
    EXPECT_EQ(tm.tmAveCharWidth, 8);
    EXPECT_GE(tm.tmHeight, 13);
    EXPECT_LE(tm.tmHeight, 17);
    EXPECT_EQ(dc.GetTextExtent("I01").cy, tm.tmHeight);

    // Twice the size doubles the width, as zoomed block names need.
    CFont large;
    large.CreatePointFont(200, "Courier New", &dc);
    dc.SelectObject(&large);
    EXPECT_NEAR(dc.GetTextExtent("ABCDEFGHIJ").cx, 160, 4);
}

TEST(Text, ColourAndBackgroundModes)
{
    CImageDC dc(120, 40);
    CFont font;
    font.CreatePointFont(100, "Arial", &dc);
    dc.SelectObject(&font);
    dc.SetTextColor(RGB(0, 0, 250));
    dc.SetBkColor(RGB(255, 255, 0));
    dc.SetBkMode(OPAQUE);
    dc.TextOut(2, 2, "Mix");
    dc.SetBkMode(TRANSPARENT);
    dc.TextOut(60, 2, "Mix");
    const CSize size = dc.GetTextExtent("Mix");
    EXPECT_EQ(dc.GetPixel(2, 2), RGB(255, 255, 0));
    EXPECT_EQ(dc.GetPixel(2 + size.cx - 1, 2 + size.cy - 1), RGB(255, 255, 0));
    EXPECT_EQ(dc.GetPixel(60, 2), kWhite);
    EXPECT_TRUE(HasColorNear(dc, CRect(60, 2, 60 + size.cx, 2 + size.cy), RGB(0, 0, 250)));
}

TEST(Text, AlignmentPlacesTheTextAroundThePoint)
{
    CImageDC dc(200, 60);
    CFont font;
    font.CreatePointFont(100, "Courier New", &dc);
    dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextAlign(TA_CENTER | TA_BASELINE);
    dc.TextOut(100, 30, "HHHH");
    const CRect ink = InkBox(dc, CRect(0, 0, 200, 60), kWhite);
    EXPECT_NEAR(ink.CenterPoint().x, 100, 2);
    EXPECT_EQ(ink.bottom, 30);  // capitals stand on the baseline
    EXPECT_GT(ink.top, 18);
}

TEST(Text, DrawTextMeasuresBreaksAndCentres)
{
    CImageDC dc(200, 100);
    CFont font;
    font.CreatePointFont(90, "Courier New", &dc);
    dc.SelectObject(&font);
    TEXTMETRIC tm{};
    dc.GetTextMetrics(&tm);

    CRect calc(0, 0, 10, 10);
    const int height = dc.DrawText("one\ntwo lines", &calc, DT_CALCRECT);
    EXPECT_EQ(height, 2 * tm.tmHeight);
    EXPECT_EQ(calc.Height(), height);
    EXPECT_EQ(calc.Width(), dc.GetTextExtent("two lines").cx);

    CRect single(0, 0, 10, 10);
    dc.DrawText("one\ntwo", &single, DT_CALCRECT | DT_SINGLELINE);
    EXPECT_EQ(single.Height(), tm.tmHeight);

    CRect wrapped(0, 0, 60, 10);
    dc.DrawText("alpha beta gamma", &wrapped, DT_CALCRECT | DT_WORDBREAK);
    EXPECT_EQ(wrapped.Height(), 3 * tm.tmHeight);
    EXPECT_LE(wrapped.Width(), 60);

    CRect prefixed(0, 0, 10, 10);
    dc.DrawText("&File", &prefixed, DT_CALCRECT);
    EXPECT_EQ(prefixed.Width(), dc.GetTextExtent("File").cx);

    dc.SetBkMode(TRANSPARENT);
    CRect box(0, 50, 200, 100);
    dc.DrawText("HH", &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    const CRect ink = InkBox(dc, box, kWhite);
    EXPECT_NEAR(ink.CenterPoint().x, 100, 2);
    EXPECT_NEAR(ink.CenterPoint().y, 75, 3);
}

TEST(Text, CreateFontHonoursHeightWidthAndWeight)
{
    CImageDC dc(200, 60);
    CFont font;
    ASSERT_TRUE(font.CreateFont(-18, 10, 0, 0, 900, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                                CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SWISS, "Courier New"));
    dc.SelectObject(&font);
    EXPECT_NEAR(dc.GetTextExtent("ABCD").cx, 40, 2);
    TEXTMETRIC tm{};
    dc.GetTextMetrics(&tm);
    EXPECT_EQ(tm.tmWeight, 900);
    EXPECT_GE(tm.tmHeight, 18);

    // Windows faces without an alias of their own still find a sans face.
    CFont dialog;
    dialog.CreatePointFont(80, "MS Sans Serif");
    dc.SelectObject(&dialog);
    EXPECT_GT(dc.GetTextExtent("Dialog").cx, 20);
    // Bytes that are not UTF-8 are still drawn.
    EXPECT_GT(dc.GetTextExtent("\xB0" "C").cx, dc.GetTextExtent("C").cx);
}

// Space after each character: the ladder legend's characters stand one
// pixel further apart than the font's, under the numbers of their header.
TEST(Text, CharacterExtraWidensTheGapsBetweenCharacters)
{
    CImageDC dc(200, 40);
    CFont font;
    ASSERT_TRUE(font.CreateFont(16, 8, 0, 0, 100, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, "Courier New"));
    dc.SelectObject(&font);
    int widths[2] = {};
    const CRect all(0, 0, 200, 40);
    for (int extra : {0, 1}) {
        dc.FillSolidRect(&all, kWhite);
        EXPECT_EQ(dc.SetTextCharacterExtra(extra), 0);   // the last one
        dc.TextOut(10, 10, "IIIIIIIIII");
        widths[extra] = InkBox(dc, all, kWhite).Width();
        dc.SetTextCharacterExtra(0);
    }
    EXPECT_NEAR(widths[1] - widths[0], 9, 1);
    EXPECT_EQ(dc.GetTextCharacterExtra(), 0);
}

namespace {
// The pixels a text leaves, drawn by `draw` on a picture of its own.
template <class Draw>
std::vector<COLORREF> PixelsOf(Draw draw)
{
    const int width = 120, height = 24;
    CImageDC dc(width, height);
    CFont font;
    font.CreatePointFont(100, "Courier New", &dc);
    dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);
    draw(dc);
    std::vector<COLORREF> pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels.push_back(dc.GetPixel(x, y));
    return pixels;
}
} // namespace

// A program's text is drawn as Windows-1252 even where its bytes read as
// UTF-8 ("VÝŠKA" holds DD 8A, a two-byte sequence); a message's file name
// keeps the file system's characters.
TEST(Text, ProgramTextDrawsAsWindows1252AndMessagesKeepFileNames)
{
    const auto program = PixelsOf([](CDC& dc) { dc.TextOut(2, 2, "V\xDD\x8AKA"); });
    EXPECT_EQ(program, PixelsOf([](CDC& dc) { dc.TextOutW(2, 2, L"V\u00DD\u0160KA"); }));
    EXPECT_NE(program, PixelsOf([](CDC& dc) { dc.TextOutW(2, 2, L"V\u074AKA"); }));

    // Each undefined byte shows as the one sign, one character wide.
    EXPECT_EQ(PixelsOf([](CDC& dc) { dc.TextOut(2, 2, "A\x81" "B"); }),
              PixelsOf([](CDC& dc) { dc.TextOut(2, 2, "A\x9D" "B"); }));

    const char fileName[] = "plan\xC5\x82.rng";   // l-stroke in UTF-8
    const auto shownWidth = [&](UINT format) {
        CImageDC dc(1, 1);
        CFont font;
        font.CreatePointFont(100, "Courier New", &dc);
        dc.SelectObject(&font);
        CRect rect(0, 0, 10, 10);
        dc.DrawText(fileName, &rect, DT_CALCRECT | format);
        return rect.Width();
    };
    EXPECT_EQ(shownWidth(DT_WINDOWTEXT), 9 * 8);   // nine characters of eight pixels
    EXPECT_EQ(shownWidth(0), 10 * 8);              // the two bytes of l-stroke as two characters
}
