// A picture of the timer, counter, clock, comparator, PWM, register,
// multiplexer and MODBUS blocks with their summaries, at zoom 1, for a person
// to look at.
#include "blocks/function/CAnalogCompare.h"
#include "blocks/function/CCounter.h"
#include "blocks/function/CDR.h"
#include "blocks/function/CMU.h"
#include "blocks/function/CMX.h"
#include "blocks/function/CPWM.h"
#include "blocks/function/CRTC.h"
#include "blocks/function/CTimer.h"
#include "blockstudio/BlockDrawingFixture.h"

#include "gdi/CImageDC.h"
#include "support/TestPictures.h"

using TimerPicture = BlockDrawingFixture;

namespace {

// Lays out 17 blocks in a grid, gives some of them modes and run values, and saves one picture of
// them all. Nothing about the look is asserted. The place lambda puts a block into the view's item
// list and returns it, so the fields set afterwards are in effect when DrawAll runs at the end.
const int kColumns = 6;
const int kCellWidth = 190;
const int kCellHeight = 260;

} // namespace

TEST_F(TimerPicture, BlocksWithTheirSummariesAtZoomOne)
{
    int placed = 0;
    // Returns the pointer with its own class, not as a base pointer, so the caller can set fields
    // such as m_nTimeBase1 directly. The block is in the list from here on.
    auto place = [&](int type, auto* block) {
        block->m_nType = type;
        block->m_strName = m_view.MakeItemName("B");
        // Cells fill from left to right, then down. With placed at 7 the column is 1 and the row
        // is 1, so the block stands at x 220, y 310.
        block->m_nX = 30 + (placed % kColumns) * kCellWidth;
        block->m_nY = 50 + (placed / kColumns) * kCellHeight;
        m_view.m_Items.m_items.push_back(block);
        // The list keeps its count apart from the vector, so both must be brought into step after
        // each addition.
        m_view.m_Items.m_nCount = int(m_view.m_Items.m_items.size());
        ++placed;
        return block;
    };

    place(20, new CTimer);
    auto* twin = place(20, new CTimer);
    twin->m_nMode = 6;
    twin->m_nNumber = 3;
    twin->m_nNumber2 = 4;
    twin->m_nTimeBase1 = 1;
    twin->m_fPreset1 = 2.5f;
    twin->m_nTimeBase2 = 3;
    twin->m_fPreset2 = 5.0f;
    // A value of 1 with the simulation flag makes this timer show its simulation picture.
    twin->m_nValue = 1;
    twin->m_bSimShow = 1;
    place(20, new CTimer)->m_nMode = 7;
    auto* counter = place(21, new CCounter);
    counter->m_nPreset = 100;
    counter->m_nCurrent = 42;
    auto* interval = place(21, new CCounter);
    interval->m_nMode = 7;
    interval->m_fFixedTime = 2.0f;
    interval->m_fCurFixedTime = 0.5f;
    interval->m_nUpper = 900;
    interval->m_nLower = 100;
    interval->m_bSimShow = 1;
    place(21, new CCounter)->m_nMode = 8;

    auto* clock = place(22, new CRTC);
    clock->m_nOnWeekday = 1;
    clock->m_nOffWeekday = 5;
    clock->m_nOnHour = 7;
    clock->m_nOffHour = 18;
    clock->m_nOffMinute = 30;
    place(22, new CRTC)->m_nMode = 2;
    auto* seconds = place(22, new CRTC);
    seconds->m_nMode = 3;
    seconds->m_nOnWeekday = 6;
    seconds->m_nOnHour = 23;
    seconds->m_nOnMinute = 59;
    seconds->m_nOffMinute = 7;
    auto* comparator = place(23, new CAnalogCompare);
    comparator->m_fCurrent1 = 1.25f;
    comparator->m_fReference = 0.5f;
    comparator->m_nValue = 1;
    place(23, new CAnalogCompare)->m_nMode = 3;
    place(23, new CAnalogCompare)->m_nMode = 5;

    auto* pwm = place(11, new CPWM);
    pwm->m_nStage = 2;
    pwm->m_nCurPeriod = 100;
    pwm->m_nCurWidth = 40;
    auto* train = place(11, new CPWM);
    train->m_nKind = 2;
    train->m_nCurWidth = 5;
    train->m_nCurPeriod = 9;
    auto* dr = place(39, new CDR);
    dr->m_nNumber = 1;
    dr->m_nCurrent = 12;
    dr->m_nPreset = 100;
    auto* mx = place(53, new CMX);
    mx->m_nNumber = 1;
    mx->m_nPreset1 = 10;
    mx->m_nPreset2 = 20;
    mx->m_nPreset3 = 30;
    mx->m_nPreset4 = 40;
    mx->m_bSelected = 1;
    auto* mu = place(57, new CMU);
    mu->m_nNumber = 10;
    mu->m_nFunction = 3;
    mu->m_nOperandShown = 0x1A2B;

    m_view.m_bRunDisplay = 1;
    // Rounds up so that a part-filled last row still gets its space: 17 blocks in 6 columns give
    // 22 / 6 = 3 rows, and a surface of 1160 by 810.
    const int rows = (placed + kColumns - 1) / kColumns;
    CImageDC dc(kColumns * kCellWidth + 20, rows * kCellHeight + 30);
    m_view.m_Items.DrawAll(&dc, -1, 0, 0, 0, 0, 1.0f, m_view);
    SaveTestPicture(dc, "timer-blocks-zoom-1.png");
}
