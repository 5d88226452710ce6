// One block parameter page of every kind as the panel's LCD draws it, left
// as a picture for a person to look at.
#include "BlockPagesFixture.h"
#include "view/panel/CBlockRelayPanel.h"

#include "blocks/BlockTypes.h"
#include "blocks/CHMI.h"
#include "blocks/function/CAR.h"
#include "blocks/function/CAnalogCompare.h"
#include "blocks/function/CArithmeticBlock.h"
#include "blocks/function/CCounter.h"
#include "blocks/function/CDR.h"
#include "blocks/function/CLink.h"
#include "blocks/function/CMU.h"
#include "blocks/function/CMX.h"
#include "blocks/function/CPID.h"
#include "blocks/function/CPWM.h"
#include "blocks/function/CRTC.h"
#include "blocks/function/CShift.h"
#include "blocks/function/CTimer.h"
#include "document/CTamblePCDoc.h"
#include "support/TestPictures.h"

#include "gdi/CDC.h"
#include "gdi/CImageDC.h"

#include <functional>

namespace {

// Each LCD pixel is drawn kScale times as wide and high; the pages stand kColumns to a row with
// kMargin pixels between them.
const int kScale = 2;
const int kColumns = 3;
const int kMargin = 6;

// Lays the panel out with its keypad and finds the LCD's rectangle on it, so that the test can cut
// just the display out of a drawn panel.
class BlockPagePicture : public BlockPagesFixture {
protected:
    void SetUp() override
    {
        // A fatal failure in the base set-up returns only from that function. Without this check
        // the lines below would go on with a view that may not exist.
        ASSERT_NO_FATAL_FAILURE(BlockPagesFixture::SetUp());
        // The mode is set before the layout is computed, as LcdArea reads the cell rectangles that
        // the layout leaves behind.
        m_view->m_bKeyPadMode = 1;
        m_view->Panel().LayoutPanel();
    }

    // The four visible lines of the LCD: the rectangle around their cells.
    CRect LcdArea() const
    {
        const auto& cells = m_view->Panel().m_PanelLayout.m_dqLcdCellRect;
        // The union starts from the first cell, so the layout must already have filled the list:
        // front() of an empty one is undefined.
        CRect area = cells.front();
        // Both limits are needed: cells beyond the visible ones would stretch the rectangle, and a
        // shorter list must not be read past its end.
        for (size_t c = 0; c < size_t(CPanelState::kVisibleCells) && c < cells.size(); ++c)
            area.UnionRect(CRect(area), cells[c]);
        return area;
    }
};

// Gives one block of each kind enough values to fill its page, then draws the pages one after
// another into a single picture. The test compares nothing on them itself.
TEST_F(BlockPagePicture, EveryKindOfPageForAPersonToLookAt)
{
    m_view->GetDocument()->m_nStationId = 13;
    auto& timer = Add<CTimer>(BlockType::Timer, "B001");
    timer.m_nMode = 6;
    timer.m_nNumber = 1;
    timer.m_nNumber2 = 2;
    timer.m_fPreset1 = 12.34f;
    timer.m_nTimeBase2 = 3;
    timer.m_fPreset2 = 90.0f;
    auto& counter = Add<CCounter>(BlockType::Counter, "B002");
    counter.m_nMode = CCounter::kIntervalMode;
    counter.m_nNumber = 1;
    counter.m_fFixedTime = 2.5f;
    counter.m_nUpper = 500;
    counter.m_nLower = 20;
    auto& clock = Add<CRTC>(BlockType::Rtc, "B003");
    clock.m_nNumber = 1;
    clock.m_nOnWeekday = 1;
    clock.m_nOnHour = 7;
    clock.m_nOffWeekday = 5;
    clock.m_nOffHour = 18;
    clock.m_nOffMinute = 30;
    auto& comparator = Add<CAnalogCompare>(BlockType::AnalogCompare, "B004");
    comparator.m_nNumber = 1;
    comparator.m_fAxValue = 1.5f;
    comparator.m_fAyValue = 3.25f;
    comparator.m_fReference = 0.5f;
    // V01 gets no page of its own; it is there so that the comparator's page has one wired input
    // beside its constants.
    Add<CItemBase>(BlockType::VInput, "V01");
    Feed("B004", 2, "V01");
    auto& dr = Add<CDR>(BlockType::DataRegister, "B005");
    dr.m_nNumber = 1;
    dr.m_nPreset = -120;
    auto& as = Add<CArithmeticBlock>(BlockType::AddSubtract, "B006");
    as.m_nNumber = 1;
    as.m_nV1 = 100;
    as.m_nV2 = -1;
    auto& pid = Add<CPID>(BlockType::Pid, "B007");
    pid.m_nNumber = 1;
    pid.m_nSetValue = 500;
    pid.m_nSampleTime = 50;
    auto& mx = Add<CMX>(BlockType::Multiplexer, "B008");
    mx.m_nNumber = 1;
    mx.m_nPreset1 = 10;
    mx.m_nPreset2 = 20;
    auto& ramp = Add<CAR>(BlockType::Ramp, "B009");
    ramp.m_nNumber = 1;
    ramp.m_nMode = CAR::kRateMode;
    ramp.m_nLevel1 = 100;
    auto& mu = Add<CMU>(BlockType::Modbus, "B010");
    mu.m_nNumber = 1;
    mu.m_nSlaveId = 0x11;
    mu.m_nOperandConst = 0xBEEF;
    mu.m_nRegister = 3;
    auto& hmi = Add<CHMI>(BlockType::Hmi, "H01");
    auto& pwm = Add<CPWM>(BlockType::Pwm, "P01");
    pwm.m_nPeriod[0] = 1000;
    pwm.m_nWidth[0] = 250;
    auto& shift = Add<CShift>(BlockType::Shift, "S01");
    shift.m_nFirst = 1;
    shift.m_nBits = 8;
    auto& link = Add<CLink>(BlockType::DataLink, "L01");
    link.m_nFirst = 1;
    link.m_nCount = 8;
    // The order here is the order in the picture, from left to right and then down. A page added
    // to the list enlarges the picture by itself, since the count and the rows are derived from
    // it.
    CItemBase* const pages[] = {&timer, &counter, &clock, &comparator, &dr, &as, &pid,
                                &mx, &ramp, &mu, &hmi, &pwm, &shift, &link};
    const int count = int(std::size(pages));

    const CRect lcd = LcdArea();
    const int width = lcd.Width() * kScale + kMargin;
    const int height = lcd.Height() * kScale + kMargin;
    // Rounded up, so that a row that is not full still gets its space: 14 pages in 3 columns give
    // 16 / 3 = 5 rows, the last holding two.
    const int rows = (count + kColumns - 1) / kColumns;
    // Each tile already includes the margin on its right and below; the extra one is for the left
    // and top edges.
    CImageDC picture(kColumns * width + kMargin, rows * height + kMargin);
    picture.FillSolidRect(0, 0, picture.GetWidth(), picture.GetHeight(), RGB(90, 90, 90));
    Panel().LcdCursor() = CPanelState::kBufferCells;   // no cursor on the pictures
    for (int k = 0; k < count; ++k) {
        Show(*pages[k]);
        // Every page gets a new canvas, so nothing of the page before can show through.
        CImageDC panel(m_view->Panel().m_nPanelCx + 1, m_view->Panel().m_nPanelCy + 38);
        panel.FillSolidRect(0, 0, panel.GetWidth(), panel.GetHeight(), RGB(255, 255, 255));
        m_view->Panel().DrawPanelBitmap(&panel);
        // Copies only the LCD's rectangle, enlarged. The remainder gives the column and the
        // quotient the row: page 4 lands in column 1 of row 1, both counted from zero.
        picture.StretchBlt(kMargin + k % kColumns * width, kMargin + k / kColumns * height,
                           lcd.Width() * kScale, lcd.Height() * kScale, &panel, lcd.left, lcd.top, lcd.Width(),
                           lcd.Height(), SRCCOPY);
    }
    SaveTestPicture(picture, "block-pages.png");
}

} // namespace
