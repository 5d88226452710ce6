// The mode pictures of the element pages are in the resource library at the
// size the pages stretch them from; each is left as a picture for a person
// to look at.
#include "rungstudio_element_ids.h"

#include "core/CResourceLibrary.h"
#include "gdi/CBitmap.h"
#include "gdi/CImageDC.h"
#include "support/TestPictures.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const int kModePictures[] = {IDB_ELEMENT_MODE_PASS,      IDB_COUNTER_MODE_FIRST,     IDB_COUNTER_MODE_FIRST + 1,
                             IDB_COUNTER_MODE_FIRST + 2, IDB_COUNTER_MODE_FIRST + 3, IDB_COUNTER_MODE_FIRST + 4,
                             IDB_COUNTER_MODE_FIRST + 5, IDB_COUNTER_MODE_FIRST + 6, IDB_COUNTER_MODE_FIRST + 7,
                             IDB_TIMER_ON_DELAY,         IDB_TIMER_ACCUMULATING,     IDB_TIMER_OFF_DELAY,
                             IDB_TIMER_PULSE,            IDB_TIMER_FLASHER,          IDB_TIMER_FLASHER_RESET,
                             IDB_TIMER_PAIR,             IDB_RTC_UNUSED,             IDB_RTC_DAILY,
                             IDB_RTC_WEEKLY,             IDB_RTC_DATES,              IDB_RTC_MOMENT};

class ElementPagePictures : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_library.Load(SUITE_BIN_DIR "/RungStudiodll"));
        CResourceLibrary::SetCurrent(&m_library);
    }
    void TearDown() override { CResourceLibrary::SetCurrent(nullptr); }

    CResourceLibrary m_library;
};

TEST_F(ElementPagePictures, EveryModePictureIs302By115WithInkOnWhite)
{
    for (int id : kModePictures) {
        CBitmap bitmap;
        ASSERT_TRUE(bitmap.LoadBitmap(UINT(id))) << id;
        EXPECT_EQ(bitmap.GetWidth(), 302) << id;
        EXPECT_EQ(bitmap.GetHeight(), 115) << id;
        CImageDC dc(302, 115);
        CDC source;
        ASSERT_TRUE(source.CreateCompatibleDC(&dc));
        source.SelectObject(&bitmap);
        dc.BitBlt(0, 0, 302, 115, &source, 0, 0, SRCCOPY);
        // White ground, so painting with AND keeps the dialog's colour.
        EXPECT_EQ(dc.GetPixel(301, 114), RGB(255, 255, 255)) << id;
        int ink = 0;
        for (int y = 0; y < 115; ++y)
            for (int x = 0; x < 302; ++x)
                ink += dc.GetPixel(x, y) != RGB(255, 255, 255);
        EXPECT_GT(ink, 300) << id;
        SaveTestPicture(dc, ("element-mode-" + std::to_string(id) + ".png").c_str());
    }
}

} // namespace
