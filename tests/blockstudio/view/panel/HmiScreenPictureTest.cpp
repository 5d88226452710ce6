// A few rendered screens drawn cell by cell from the LCD glyphs, left as a
// picture for a person to look at.
#include "HmiScreenBench.h"
#include "view/panel/CBlockRelayPanel.h"

#include "blocks/CAT.h"
#include "blocks/function/CCounter.h"
#include "blocks/function/CDR.h"
#include "blocks/function/CRTC.h"
#include "blocks/function/CTimer.h"

#include "core/CResourceLibrary.h"
#include "gdi/CBitmap.h"
#include "gdi/CImageDC.h"
#include "support/TestPictures.h"

namespace {

// The LCD glyphs are 8 by 18 pixels. At this scale, with a gap of 2, a cell measures 18 by 38, and
// a screen with its margins 304 by 168.
const int kScreenScale = 2;
const int kCellWidth = 8 * kScreenScale + 2;
const int kCellHeight = 18 * kScreenScale + 2;
const int kScreenWidth = 16 * kCellWidth + 16;
const int kScreenHeight = 4 * kCellHeight + 16;

// Treats each cell's value as the resource number of a bitmap, so the resource library must be
// current before this is called. A failed assertion here leaves only this function: the test is
// marked as failed, but it carries on and still saves the picture.
void DrawScreen(CImageDC& picture, const std::array<int, 64>& cells, int left, int top)
{
    picture.FillSolidRect(left, top, kScreenWidth - 8, kScreenHeight - 8, RGB(255, 255, 255));
    CDC source;
    ASSERT_TRUE(source.CreateCompatibleDC(&picture));
    for (int c = 0; c < 64; ++c) {
        CBitmap glyph;
        ASSERT_TRUE(glyph.LoadBitmap(UINT(cells[size_t(c)]))) << cells[size_t(c)];
        source.SelectObject(&glyph);
        // The column is the cell modulo 16 and the row the cell divided by 16. Cell 17 is
        // therefore column 1 of row 1 and is drawn 22 pixels right of and 42 below the screen's
        // corner.
        picture.StretchBlt(left + 4 + c % 16 * kCellWidth, top + 4 + c / 16 * kCellHeight, 8 * kScreenScale,
                           18 * kScreenScale, &source, 0, 0, 8, 18, SRCCOPY);
    }
}

TEST(HmiScreenPicture, RenderedScreensForAPersonToLookAt)
{
    CResourceLibrary library;
    ASSERT_TRUE(library.Load(SUITE_BIN_DIR "/FBDsrc"));
    // The library is a local object, so the current pointer is reset at the end of the test before
    // the object goes out of scope.
    CResourceLibrary::SetCurrent(&library);

    HmiScreenBench bench;
    auto& timer = bench.Add<CTimer>(BlockType::Timer, "B001", 3);
    timer.m_nNumber = 1;
    timer.m_nTimeBase1 = 1;
    timer.m_fPreset1 = 12.5f;
    timer.m_fCurrent1 = 3.7f;
    auto& counter = bench.Add<CCounter>(BlockType::Counter, "B002", 5);
    counter.m_nNumber = 1;
    // Mode 7 makes this an interval counter, which the upper limit row on screen 1 needs.
    counter.m_nMode = 7;
    counter.m_nUpper = 800;
    auto& dr = bench.Add<CDR>(BlockType::DataRegister, "B003", 2);
    dr.m_nNumber = 1;
    dr.m_nCurrent = -1234;
    bench.Add<CAT>(BlockType::AtInput, "AT01").m_nCurrent = 215;
    auto& clock = bench.Add<CRTC>(BlockType::Rtc, "B004");
    clock.m_nNumber = 1;
    clock.m_nOnWeekday = 1;
    clock.m_nOffWeekday = 5;
    clock.m_nOnHour = 7;
    clock.m_nOffHour = 18;
    bench.Add(BlockType::Marker, "M01").m_nValue = 1;
    bench.Screen(1, {RowField(kParameter, "T01"), RowField(kCurrent, "T01"), RowField(kParameter, "C01", '2'),
                     "Pump " + kField + "M01 " + kField + "D01##"});
    bench.Screen(2, {RowField(kParameter, "R01", '1'), RowField(kParameter, "R01", '2'),
                     RowField(kParameter, "R01", '3'), "Oil  " + kField + "W01##x"});
    bench.m_clock.m_time = {26, 12, 12, 6, 22, 15};

    // The picture is a grid of two by two: screens 1 and 2 from top to bottom, not live on the
    // left and live on the right, so the two states of a screen can be compared side by side.
    CImageDC picture(2 * kScreenWidth, 2 * kScreenHeight);
    picture.FillSolidRect(0, 0, picture.GetWidth(), picture.GetHeight(), RGB(90, 110, 90));
    for (int live = 0; live <= 1; ++live) {
        bench.m_view.m_bSimulating = live;
        bench.m_view.Panel().m_bHmiLive = live;
        for (int screen = 1; screen <= 2; ++screen) {
            // Rendering comes after both flags are set and before the cells are read, since
            // DrawScreen works on a copy of what the LCD holds at that moment.
            bench.m_view.Panel().RenderHmiScreen(screen);
            DrawScreen(picture, bench.Cells(), 4 + live * kScreenWidth, 4 + (screen - 1) * kScreenHeight);
        }
    }
    SaveTestPicture(picture, "hmi-screens.png");
    CResourceLibrary::SetCurrent(nullptr);
}

} // namespace
