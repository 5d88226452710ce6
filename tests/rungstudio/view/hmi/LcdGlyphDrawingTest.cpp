// LCD cells drawn on an image: glyph pictures laid over what is there at
// any scale, 16 x 16 glyphs dark on white, nothing drawn from outside the
// glyph tables; and pictures of rendered screens and of the glyph set for
// a person to look at.
#include "rungstudio/support/LadderDocFixture.h"
#include "support/TestPictures.h"

#include "view/panel/PanelGlyphs.h"

#include "gdi/CImageDC.h"
#include "hmi/LcdGlyphCodes.h"

#include <cstring>
#include <string>

namespace {

// Draws LCD glyphs on small in-memory images and judges them by the colours of their pixels. The
// ground is painted grey first, so that dark dots, white cells and untouched ground can be told
// apart, and Count sums them over a rectangle. The last test compares no pixels: it fills screens
// and records, renders them and has DrawScreens lay them out in pictures that are saved.
const COLORREF kGrey = RGB(128, 128, 128);
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kBlack = RGB(0, 0, 0);

class LcdGlyphDrawing : public LadderDocFixture {
protected:
    void SetUp() override
    {
        LadderDocFixture::SetUp();
        MakeDocument();
    }
    // Counts of the colours inside the rectangle.
    struct Colours {
        int black = 0, white = 0, grey = 0, other = 0;
    };
    // The right and bottom edges are left out, so a rectangle from 4 to 24 is 20 pixels wide.
    static Colours Count(const CImageDC& dc, const CRect& rect)
    {
        Colours colours;
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x) {
                const COLORREF c = dc.GetPixel(x, y);
                (c == kBlack ? colours.black : c == kWhite ? colours.white : c == kGrey ? colours.grey : colours.other)++;
            }
        return colours;
    }
};

TEST_F(LcdGlyphDrawing, AGlyphPictureIsLaidOverTheTargetAtItsScale)
{
    for (float scale : {1.0f, 1.5f}) {
        SCOPED_TRACE(scale);
        CImageDC dc(40, 40);
        dc.FillSolidRect(0, 0, 40, 40, kGrey);
        m_view->DrawLcdGlyph(&dc, 5, 5, 295, 0, scale);
        // A narrow cell is 8 by 18 pixels times the scale, cut to whole pixels: 12 by 27 at 1.5.
        const CRect cell(5, 5, 5 + int(8 * scale), 5 + int(18 * scale));
        const Colours inside = Count(dc, cell);
        // The '0' is dark where it has dots and leaves the grey elsewhere.
        EXPECT_GT(inside.black, 0);
        EXPECT_GT(inside.grey, inside.black);
        EXPECT_EQ(inside.white, 0);
        const Colours all = Count(dc, CRect(0, 0, 40, 40));
        EXPECT_EQ(all.black + all.other, inside.black + inside.other);   // nothing drawn outside the cell
    }
}

TEST_F(LcdGlyphDrawing, WideGlyphsDrawTheirDotsAndNothingOutsideTheTables)
{
    std::memset(m_view->m_UserGlyphs[0], 0, CLadderGrid::kUserGlyphSize);
    // A row is two bytes with the leftmost dot in the high bit, so dot d of row r is in byte 2r +
    // d/8: row 1, dot 15 is byte 3, mask 0x01.
    m_view->m_UserGlyphs[0][0] = 0x80;    // row 0, dot 0
    m_view->m_UserGlyphs[0][3] = 0x01;    // row 1, dot 15
    m_view->m_UserGlyphs[0][31] = 0x01;   // row 15, dot 15
    CImageDC dc(60, 30);
    dc.FillSolidRect(0, 0, 60, 30, kGrey);
    m_view->DrawLcdGlyph(&dc, 4, 6, LcdGlyph::UserWide, 0, 1.0f);
    // The 16 by 16 dots stand 2 pixels in from each edge of a 20 by 20 cell.
    for (auto [b, r] : {std::pair{0, 0}, {15, 1}, {15, 15}})
        EXPECT_EQ(dc.GetPixel(4 + 2 + b, 6 + 2 + r), kBlack) << b << "," << r;
    const Colours cell = Count(dc, CRect(4, 6, 24, 26));
    EXPECT_EQ(cell.black, 3);
    EXPECT_EQ(cell.white, 400 - 3);

    // The built-in table's entry 4 (the table is the program's; put it back).
    BYTE saved[kPanelGlyphBytes];
    BYTE* entry = g_PanelGlyphs + 4 * kPanelGlyphBytes;
    std::memcpy(saved, entry, sizeof saved);
    // Nothing that could leave the test early may come between this and the copy back, or later
    // tests would draw the altered entry; the pixel check therefore waits until the table is
    // restored.
    std::memset(entry, 0xFF, kPanelGlyphBytes);
    m_view->DrawLcdGlyph(&dc, 30, 6, LcdGlyph::BuiltInWide, 4, 1.0f);
    std::memcpy(entry, saved, sizeof saved);
    EXPECT_EQ(Count(dc, CRect(32, 8, 48, 24)).black, 256);

    // Numbers outside either table, and a code without a picture: white.
    for (auto [glyph, number] : {std::pair{LcdGlyph::BuiltInWide, kPanelGlyphCount}, {LcdGlyph::BuiltInWide, -1},
                                 {LcdGlyph::UserWide, -3}, {LcdGlyph::UserWide, 60}}) {
        // Grey again before each draw, so that the white counted comes from this one.
        // kPanelGlyphCount is the first number past the table.
        dc.FillSolidRect(0, 0, 60, 30, kGrey);
        m_view->DrawLcdGlyph(&dc, 4, 6, glyph, number, 1.0f);
        EXPECT_EQ(Count(dc, CRect(4, 6, 24, 26)).white, 400) << glyph << " " << number;
    }
    dc.FillSolidRect(0, 0, 60, 30, kGrey);
    m_view->DrawLcdGlyph(&dc, 4, 6, 20000, 0, 1.0f);
    // A code without a picture paints its narrow cell white, where the '0' above leaves the ground
    // showing.
    EXPECT_EQ(Count(dc, CRect(4, 6, 12, 24)).white, 8 * 18);
}

// Draws each rendered screen as the printout does, one LCD a screen.
void DrawScreens(CQM5LADDERView& view, CImageDC& dc, int screens, float scale)
{
    // At scale 2 an LCD is 268 by 172, so two columns and two rows end at 544 by 352 and fit the
    // 600 by 400 images.
    const int width = int(16 * 8 * scale) + 12, height = int(4 * 20 * scale) + 12;
    for (int s = 0; s < screens; ++s) {
        const int x0 = 6 + (s % 2) * (width + 6), y0 = 6 + (s / 2) * (height + 6);
        dc.FillSolidRect(x0 - 4, y0 - 4, width, height, RGB(190, 214, 160));
        for (int cell = 0; cell < 64; ++cell) {
            const int glyph = view.m_HmiGlyphs[s][cell];
            const int x = x0 + int((cell % 16) * 8 * scale), y = y0 + int((cell / 16) * 20 * scale);
            const bool wide = glyph == LcdGlyph::BuiltInWide || glyph == LcdGlyph::UserWide;
            // The cell after a wide code holds the glyph's number, not a code, so it is passed
            // along here and then skipped by the loop. The check against 63 keeps that read inside
            // the screen. The factor 0.8 brings the 20 pixel wide cell to 16, the width of two
            // narrow ones.
            view.DrawLcdGlyph(&dc, x, y, glyph, wide && cell < 63 ? view.m_HmiGlyphs[s][cell + 1] : 0,
                              wide ? scale * 0.8f : scale);
            if (wide)
                ++cell;
        }
    }
}

TEST_F(LcdGlyphDrawing, PicturesOfRenderedScreensAndOfTheGlyphSet)
{
    CQM5LADDERView& v = *m_view;
    v.BuildGlyphTable();
    for (auto& screen : v.m_HmiScreens)
        std::memset(screen, ' ', CLadderGrid::kHmiScreenTextSize);
    auto put = [&](int screen, int cell, const std::string& bytes) {
        std::memcpy(v.m_HmiScreens[screen - 1] + cell, bytes.data(), bytes.size());
    };
    put(1, 0, "\xF0T01 1");
    put(1, 16, "\xF1" "C02 1");
    put(1, 32, "\xF0" "D03 1");
    put(1, 48, "Temp\xF2W01##x ok");
    put(2, 0, "\xF0R01 1");
    put(2, 48, "\xF2T01# \xF2I02 \xFF\x04");
    put(3, 0, "\xF0G01 1");
    put(3, 16, "\xF0O01 1");
    put(3, 32, "\xF1" "A02");
    put(3, 48, "\xFE\x05 Level \xF2" "D01##");
    put(4, 0, "\xF3" "0123456789");
    put(4, 16, "CALL SERVICE");
    v.m_TimerTable.Record(1)[1] = 0x11;
    v.m_TimerTable.Record(1)[2] = 0x12;
    v.m_TimerTable.Record(1)[3] = 0x34;
    v.m_RtcTable.Record(1)[1] = 0x10;
    for (int r = 3; r <= 8; ++r)
        v.m_RtcTable.Record(1)[r - 1] = BYTE(std::vector<int>{1, 5, 0x08, 0x30, 0x17, 0x45}[size_t(r - 3)]);
    // Index 6 is byte 7, the high digits, and index 4 is byte 5, the low ones: 02.50V.
    v.m_CompareTable.Record(1)[6] = 0x02;
    v.m_CompareTable.Record(1)[4] = 0x50;
    v.m_DataRegTable.Record(3)[1] = 0x12;
    v.m_DataRegTable.Record(3)[2] = 0x34;
    v.m_DataRegTable.Record(3)[3] = 0x56;
    v.m_AnalogOutTable.Record(1)[2] = 0x02;
    // Each row becomes F0 0F, dots 0 to 3 and 12 to 15, so the glyph is two upright bars. Screen 3
    // asks for it with byte 5, which is number 0.
    for (int i = 0; i < CLadderGrid::kUserGlyphSize; ++i)
        v.m_UserGlyphs[0][i] = BYTE(i % 2 ? 0x0F : 0xF0);
    for (auto& screen : v.m_HmiGlyphs)
        std::fill(std::begin(screen), std::end(screen), LcdGlyph::Blank);
    v.RenderHmiScreensForPrint();
    {
        CImageDC dc(600, 400);
        dc.FillSolidRect(0, 0, 600, 400, kWhite);
        DrawScreens(v, dc, 4, 2.0f);
        SaveTestPicture(dc, "ladder_hmi_screens.png");
    }
    // The running view: the phone screen named by the run menu.
    v.m_bSimulating = TRUE;
    v.m_bRunMenu = 1;
    // The glyphs of the first render are not cleared, so screens 1 to 3 appear as before and only
    // screen 4 is rendered anew.
    v.m_nHmiScreen = 4;
    v.RenderHmiScreensForPrint();
    {
        CImageDC dc(600, 400);
        dc.FillSolidRect(0, 0, 600, 400, kWhite);
        DrawScreens(v, dc, 4, 2.0f);
        SaveTestPicture(dc, "ladder_hmi_screens_running.png");
    }
    // Every code from 240 to 1000, 40 a row, at scale 2.
    CImageDC dc(40 * 20 + 10, 20 * 40 + 10);
    dc.FillSolidRect(0, 0, 40 * 20 + 10, 20 * 40 + 10, kWhite);
    for (int code = 240; code < 1000; ++code) {
        // Code 295 has i = 55, which is column 15 of row 1, drawn at x 305, y 45. The 760 codes
        // take 19 rows.
        const int i = code - 240;
        v.DrawLcdGlyph(&dc, 5 + (i % 40) * 20, 5 + (i / 40) * 40, code, 0, 2.0f);
    }
    SaveTestPicture(dc, "ladder_lcd_glyph_set.png");
}

} // namespace
