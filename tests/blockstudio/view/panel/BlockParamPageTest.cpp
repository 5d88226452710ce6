// The block parameter pages of timers, counters, clocks, comparators and the
// value blocks: their fields, a pending time base, the sources that replace
// a value while stopped, the running values and the two-page blocks.
#include "BlockPagesFixture.h"
#include "view/panel/CBlockRelayPanel.h"

#include "blocks/BlockTypes.h"
#include "blocks/function/CAR.h"
#include "blocks/function/CArithmeticBlock.h"
#include "blocks/function/CCounter.h"
#include "blocks/function/CMU.h"
#include "blocks/function/CMX.h"
#include "blocks/function/CPID.h"
#include "blocks/function/CRTC.h"
#include "blocks/function/CTimer.h"
#include "protocol/CRelayProtocol.h"
#include "view/panel/CHmiClock.h"
#include "view/panel/blockpages/BlockPageMarks.h"

namespace {

// Builds parameter pages from blocks with known values and compares the display cells with the
// expected text. BuildBlockParamPage takes the block, the cursor cell and a pending value; -1 for
// both means that nothing is being edited. What a page shows also depends on the view's simulating
// and monitoring flags, on the blocks linked to an input and, for blocks with several pages, on
// the digit already in cell 63. The last tests take the same pages through a start and end of the
// simulation and through the Escape key.
const int kPage1 = LcdGlyph::FirstDigit + 1;
const int kPage2 = LcdGlyph::FirstDigit + 2;

class BlockParamPage : public BlockPagesFixture {
protected:
    // The preset and base 0 give the text 12.34Sec, which the timer tests start from.
    CTimer& Timer(int mode)
    {
        auto& timer = Add<CTimer>(BlockType::Timer, "B001");
        timer.m_nMode = mode;
        timer.m_nNumber = 1;
        timer.m_nTimeBase1 = 0;
        timer.m_fPreset1 = 12.34f;
        return timer;
    }
};

// Stands in for the PC's clock so that the expected text is constant. Hour and minute keep the
// defaults of LcdClockTime, and the expected time 00:00 relies on that.
class FixedClock : public CHmiClock {
public:
    LcdClockTime Now() const override
    {
        LcdClockTime time;
        time.year = 26;
        time.month = 3;
        time.day = 7;
        time.weekday = 1;
        return time;
    }
};

TEST_F(BlockParamPage, TimerShowsItsPresetInThePendingTimeBase)
{
    CTimer& timer = Timer(0);
    struct Case {
        int cursor, base;
        const char* preset;   // cells 36-43
    };
    // A new base keeps the four digits of the preset and moves the decimal point: 12.34 becomes
    // 123.4 in base 1 and 1234 in base 3. Cell 41 is where the first base is edited; a base
    // pending at 57 has no effect on this single timer.
    const Case cases[] = {
        {-1, -1, "12.34Sec"},
        {41, 1, "123.4Sec"},
        {41, 3, "1234 Min"},
        {57, 3, "12.34Sec"},   // the second base belongs to mode 6
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.cursor * 10 + row.base);
        m_view->Panel().BuildBlockParamPage(&timer, row.cursor, row.base);
        ExpectCells({{0, "B001"}, {13, "T01"}, {33, "T ="}, {36, row.preset}});
    }
    // The pending base is only drawn; building the page must not write to the block.
    EXPECT_EQ(timer.m_nTimeBase1, 0);
    EXPECT_FLOAT_EQ(timer.m_fPreset1, 12.34f);
}

TEST_F(BlockParamPage, ASourceReplacesThePresetOnlyWhileStopped)
{
    CTimer& timer = Timer(0);
    Add<CItemBase>(BlockType::VInput, "V01");
    // The source is linked to input 2, the one that supplies the preset. The unit from cell 41 on
    // stays, since the name takes only the five cells of the number.
    Feed("B001", 2, "V01");
    Show(timer);
    ExpectCells({{36, " V01 "}, {41, "Sec"}});
    // Running turns the page round: the preset's number returns in place of the source's name, and
    // the current time appears at cell 20.
    m_view->m_bSimulating = 1;
    timer.m_fCurrent1 = 3.5f;
    m_view->Panel().BuildBlockParamPage(&timer, -1, -1);
    ExpectCells({{20, "03.50"}, {36, "12.34"}});
}

TEST_F(BlockParamPage, TwinTimerShowsBothTimesWithTheirMarks)
{
    CTimer& timer = Timer(6);
    timer.m_nNumber2 = 2;
    // Each time is drawn in its own base: 12.34 with two decimals in base 0, and 5.5 as 005.5 with
    // one decimal in base 1.
    timer.m_nTimeBase2 = 1;
    timer.m_fPreset2 = 5.5f;
    timer.m_fCurrent1 = 1.25f;
    timer.m_fCurrent2 = 2.5f;
    m_view->m_bSimulating = 1;
    // The block's value selects the running time. At 0 the page shows the second one, 2.5 as
    // 002.5, and at 1 the first one, 1.25 as 01.25.
    timer.m_nValue = 0;
    m_view->Panel().BuildBlockParamPage(&timer, -1, -1);
    ExpectCells({{10, "T01T02"}, {20, "002.5"}, {35, "=12.34Sec"}, {51, "=005.5Sec"}});
    // The marks are special glyphs, so they are compared as cell values and not as text.
    EXPECT_EQ(Cells(33, 34), (std::vector<int>{BlockPageMark::OnTimeLead, BlockPageMark::OnTimeTail}));
    EXPECT_EQ(Cells(49, 50), (std::vector<int>{BlockPageMark::OffTimeLead, BlockPageMark::OffTimeTail}));
    timer.m_nValue = 1;
    m_view->Panel().BuildBlockParamPage(&timer, -1, -1);
    ExpectCells({{20, "01.25"}});
}

TEST_F(BlockParamPage, IntervalCounterShowsItsTimeAndLimitsAlone)
{
    auto& counter = Add<CCounter>(BlockType::Counter, "B002");
    counter.m_nMode = CCounter::kIntervalMode;
    counter.m_nNumber = 3;
    counter.m_fFixedTime = 1.5f;
    counter.m_nUpper = 120;
    counter.m_nLower = 7;
    // In interval mode this count must not appear, neither stopped nor running. After the change
    // to mode 1 it shows at cell 20 as 000055.
    counter.m_nCurrent = 55;
    Show(counter);
    const std::vector<CellText> page = {{13, "C03"}, {17, "T =01.50Sec"}, {36, "000120"}, {52, "000007"}};
    ExpectCells(page);
    EXPECT_EQ(Cells(33, 35), (std::vector<int>{CharToGlyph('C'), LcdGlyph::UpperLimit, LcdGlyph::Equals}));
    EXPECT_EQ(Cells(49, 51), (std::vector<int>{CharToGlyph('C'), LcdGlyph::LowerLimit, LcdGlyph::Equals}));
    // Compares the page with itself: setting the running flag may not change a single cell in this
    // mode.
    const std::vector<int> stopped = Cells(0, 63);
    m_view->m_bSimulating = 1;
    m_view->Panel().BuildBlockParamPage(&counter, -1, -1);
    EXPECT_EQ(Cells(0, 63), stopped);

    counter.m_nMode = 1;
    counter.m_nPreset = 42;
    m_view->Panel().BuildBlockParamPage(&counter, -1, -1);
    ExpectCells({{20, "000055"}, {33, "C =000042"}});
}

TEST_F(BlockParamPage, ValueRowsRightAlignTheirNumbers)
{
    auto& as = Add<CArithmeticBlock>(BlockType::AddSubtract, "B003");
    as.m_nNumber = 2;
    // Numbers fill five digits with leading zeros behind a cell for the sign, so -1 becomes -00001
    // and 12 becomes a blank and 00012. The result at cell 5 has no sign cell.
    as.m_nV1 = -1;
    as.m_nV2 = 12;
    as.m_nV3 = 99999;
    as.m_nResult = 300;
    m_view->m_bSimulating = 1;
    Show(as);
    ExpectCells({{0, "B003"}, {5, "00300"}, {12, "AS02"}, {17, "V1=-00001"}, {33, "V2= 00012"}, {49, "V3= 99999"}});
}

TEST_F(BlockParamPage, ClockShowsTheRelayOrThePcClockWhileRunning)
{
    auto& clock = Add<CRTC>(BlockType::Rtc, "B004");
    clock.m_nNumber = 1;
    clock.m_nMode = CRTC::kSecondsMode;
    clock.m_nOnWeekday = 5;
    clock.m_nOnHour = 7;
    clock.m_nOnMinute = 30;
    // In seconds mode the page takes the seconds of the switching time from this field, hence the
    // 09 at the end of 07:30:09.
    clock.m_nOffMinute = 9;
    // While monitoring, the clock line comes from these globals; with only the simulation on, it
    // comes from m_pPcClock.
    g_nRtcWeekday = 2;
    g_nRtcHour = 9;
    g_nRtcMinute = 5;
    g_nRtcSecond = 7;
    m_view->m_bMonitoring = 1;
    Show(clock);
    ExpectCells({{13, "R01"}, {17, "TU 09:05:07"}, {32, "ON"}, {49, "FR 07:30:09"}});

    FixedClock pc;
    m_view->Panel().m_pPcClock = &pc;
    m_view->m_bMonitoring = 0;
    m_view->m_bSimulating = 1;
    clock.m_nMode = CRTC::kDateMode;
    // A year of one digit is padded, so 5 reads as 05 in the date.
    clock.m_strOnYear = "5";
    clock.m_nOnMonth = 12;
    clock.m_nOnDay = 31;
    m_view->Panel().BuildBlockParamPage(&clock, -1, -1);
    ExpectCells({{20, "26 03:07"}, {32, "ON  05.12.31"}, {48, "OFF"}});
    clock.m_nMode = 0;
    m_view->Panel().BuildBlockParamPage(&clock, -1, -1);
    ExpectCells({{20, "Mo 00:00"}, {32, "ON  FR 07:30"}});
    // The clock is local to this test while the view belongs to the fixture, so the pointer is
    // cleared before the object goes away.
    m_view->Panel().m_pPcClock = nullptr;
    // The globals outlive the test, so they are set back for whatever runs next.
    g_nRtcWeekday = g_nRtcHour = g_nRtcMinute = g_nRtcSecond = 0;
}

TEST_F(BlockParamPage, TwoPageBlocksKeepTheirPageInTheLastCell)
{
    auto& pid = Add<CPID>(BlockType::Pid, "B005");
    pid.m_nNumber = 1;
    // The sample time counts hundredths of a second and the integral time tenths: 150 reads 001.50
    // and 25 reads 0002.5.
    pid.m_nSampleTime = 150;
    pid.m_nIntegralTime = 25;
    Show(pid);
    ExpectCells({{12, "PI01"}, {17, "SP="}, {49, "Ts= 001.50Sec"}});
    EXPECT_EQ(Panel().LcdCell(63), kPage1);
    // The cell is both display and state: the builder reads the digit to choose the page, and
    // writes it again after clearing. Show starts at page 1.
    Panel().LcdCell(63) = kPage2;
    m_view->Panel().BuildBlockParamPage(&pid, -1, -1);
    ExpectCells({{17, "Kp="}, {33, "Ti= 0002.5Sec"}});
    EXPECT_EQ(Panel().LcdCell(63), kPage2);

    auto& mx = Add<CMX>(BlockType::Multiplexer, "B006");
    // A multiplexer accepts a 3 here, and its page then has V2 and V3 on the middle lines.
    Panel().LcdCell(63) = LcdGlyph::FirstDigit + 3;
    m_view->Panel().BuildBlockParamPage(&mx, -1, -1);
    ExpectCells({{17, "V2="}, {33, "V3="}});
    EXPECT_EQ(Panel().LcdCell(63), LcdGlyph::FirstDigit + 3);

    // Any other block leaves the cell blank.
    m_view->Panel().BuildBlockParamPage(&Timer(0), -1, -1);
    EXPECT_EQ(Panel().LcdCell(63), LcdGlyph::Blank);
}

TEST_F(BlockParamPage, RampSecondPages)
{
    auto& ramp = Add<CAR>(BlockType::Ramp, "B007");
    ramp.m_nNumber = 1;
    ramp.m_nMode = CAR::kRateMode;
    ramp.m_nLevel4 = 3;
    ramp.m_fGain = 1.5f;
    // Has to be set before the build, as the builder takes the page from this cell. It still holds
    // the 2 when the mode changes below.
    Panel().LcdCell(63) = kPage2;
    m_view->Panel().BuildBlockParamPage(&ramp, -1, -1);
    ExpectCells({{0, " S ="}, {5, "00003"}, {12, "AR01"}, {17, "R ="}, {33, "A = 01.50"}, {49, "B ="}});

    ramp.m_nMode = 2;
    Panel().LcdCursor() = 0;
    m_view->Panel().BuildBlockParamPage(&ramp, -1, -1);
    ExpectCells({{0, "B007"}, {17, "L3="}, {33, "ML="}, {49, "Ta= 0001.5"}});
    EXPECT_EQ(Panel().LcdCursor(), 0);
    Add<CItemBase>(BlockType::VInput, "V02");
    // With a source on input 9 the name takes the number's place and the builder moves the cursor
    // to its last digit: the line starts at 49, V02 lies in 54 to 56. Without a source the cursor
    // stays where it was.
    Feed("B007", 9, "V02");
    m_view->Panel().BuildBlockParamPage(&ramp, -1, -1);
    ExpectCells({{49, "Ta=  V02   "}});
    EXPECT_EQ(Panel().LcdCursor(), 56);
}

TEST_F(BlockParamPage, ModbusShowsARegisterOrAConstant)
{
    auto& mu = Add<CMU>(BlockType::Modbus, "B008");
    mu.m_nNumber = 1;
    mu.m_nSlaveId = 0x1F;
    // Register 0 means that the constant is used, so the line reads AB12. With 5 it becomes DR05.
    // All numbers on this page are hexadecimal.
    mu.m_nOperandReg = 0;
    mu.m_nOperandConst = 0xAB12;
    mu.m_nRegister = 0x20;
    Show(mu);
    ExpectCells({{12, "MU01"}, {17, "ID=1F"}, {33, "V1=AB12"}, {49, "V2=DR20"}});
    mu.m_nOperandReg = 5;
    m_view->Panel().BuildBlockParamPage(&mu, -1, -1);
    ExpectCells({{33, "V1=DR05"}});
}

TEST_F(BlockParamPage, NoBlockLeavesThePageBlank)
{
    // Leaves something on the display, so the test shows that a null block clears the page and
    // does not just skip it.
    Panel().LcdCell(5) = CharToGlyph('X');
    m_view->Panel().BuildBlockParamPage(nullptr, -1, -1);
    EXPECT_EQ(Cells(0, 63), std::vector<int>(64, LcdGlyph::Blank));
}

TEST_F(BlockParamPage, StartingAndEndingTheRunShowsTheRunningValues)
{
    CTimer& timer = Timer(0);
    m_view->m_bKeyPadMode = 1;
    Show(timer);
    m_view->Panel().m_nPanelEditState = 0;
    ExpectCells({{20, "     "}});
    // Stops the poll first, so the interval of 400 found afterwards proves that OnSimulator armed
    // it. The same is done before the second call, which ends the run.
    m_view->KillTimer(CTamblePCView::TIMER_MONITOR_POLL);
    m_view->OnSimulator();
    ExpectCells({{20, "00.00"}, {36, "12.34"}});
    EXPECT_EQ(m_backend.GetTimerInterval(m_view, CTamblePCView::TIMER_MONITOR_POLL), 400u);
    m_view->KillTimer(CTamblePCView::TIMER_MONITOR_POLL);
    m_view->OnSimulator();
    ExpectCells({{20, "     "}, {36, "12.34"}});
    EXPECT_EQ(m_backend.GetTimerInterval(m_view, CTamblePCView::TIMER_MONITOR_POLL), 400u);
}

TEST_F(BlockParamPage, EscapeDropsAPendingValueThenLeavesForTheMenu)
{
    CTimer& timer = Timer(0);
    m_view->m_bKeyPadMode = 1;
    Show(timer);
    // Sets up an edit of the time base by hand: cursor on its cell, a nonzero edit state and base
    // 3 pending.
    Panel().LcdCursor() = 41;
    m_view->Panel().m_nPanelEditState = 10;
    m_view->Panel().m_nPanelCellValue = 3;
    m_view->Panel().ShowPanelBlockPage(41, 3);
    ExpectCells({{36, "1234 Min"}});
    // The first Escape only ends the edit: the page is drawn with the block's own base and the
    // menu state stays 2. The saved glyph must follow, as cell 41 now holds the S of Sec again.
    m_view->Panel().PanelEscapeKey();
    EXPECT_EQ(m_view->Panel().m_nPanelEditState, 0);
    ExpectCells({{36, "12.34Sec"}});
    EXPECT_EQ(Panel().MenuState(), 2);
    EXPECT_EQ(Panel().m_nCursorSavedGlyph, CharToGlyph('S'));

    m_view->KillTimer(CTamblePCView::TIMER_MONITOR_POLL);
    // With no edit open, the same key leaves the page for the menu, puts the cursor on cell 16 and
    // arms the poll again.
    m_view->Panel().PanelEscapeKey();
    EXPECT_EQ(Panel().MenuState(), 0);
    EXPECT_EQ(Panel().LcdCursor(), 16);
    EXPECT_EQ(Panel().LcdCell(16), 309);
    EXPECT_EQ(Panel().m_nCursorSavedGlyph, 309);
    EXPECT_EQ(m_backend.GetTimerInterval(m_view, CTamblePCView::TIMER_MONITOR_POLL), 400u);
}

} // namespace
