// HMI screens on the relay's LCD: which screen the run display shows as
// the H coils and the Up and Down steps choose it, and each field kind's
// live value, with the placeholders offline.
#include "RunDisplayFixture.h"

#include <vector>

namespace {

// Marker bytes put before a field's kind letter and number in a screen's text. A setting field
// shows the preset, a current field the live value, both after the name and '=', and an inline
// field covers its own text with the value.
const std::string kSetting = "\xF0";
const std::string kCurrent = "\xF1";
const std::string kInline = "\xF2";
// Fills cells that a call must leave alone, so that a stray write shows up.
const int kSentinel = 1;

// Screens are put into the HMI table as text, the element states are set directly, and the
// rendered LCD is then compared as text or as glyph numbers. The glyph checks cover units and
// arrows, where the exact glyph matters as well as the letter it reads as.
class HmiPanel : public RunDisplayFixture {
protected:
    // Sets the H states together with the count and limits that SelectHmiMessage works from. The
    // numbers must be given in ascending order, because the first is taken as the lowest and the
    // last as the highest. Screen n has its state at index n - 1.
    void Active(std::initializer_list<int> screens)
    {
        std::fill(std::begin(m_view->m_HState), std::end(m_view->m_HState), 0);
        for (int n : screens)
            m_view->m_HState[n - 1] = 1;
        m_view->m_nActiveHmiCount = int(screens.size());
        m_view->m_nHmiLowest = screens.size() ? *screens.begin() : 0;
        m_view->m_nHmiHighest = screens.size() ? *(screens.end() - 1) : 0;
    }
    void FillLcd(int glyph) { std::fill(m_view->m_anLcdGlyph, m_view->m_anLcdGlyph + 64, glyph); }
    std::vector<int> Cells(int first, int count) const
    {
        return std::vector<int>(m_view->m_anLcdGlyph + first, m_view->m_anLcdGlyph + first + count);
    }
    // Sets the flag without starting the simulator, so the states a test has written stay as they
    // are when the screen is rendered.
    void Run() { m_view->m_bSimulating = TRUE; }
    // Records count from one and the state arrays from zero: T01 is Record(1) and m_TimerState[0].
    BYTE* Timer(int n) { return m_view->m_TimerTable.Record(n); }
    BYTE* Counter(int n) { return m_view->m_CounterTable.Record(n); }
};

TEST_F(HmiPanel, WithNoActiveScreenTheNearestPlainScreenIsTakenWithoutShowingIt)
{
    // This bit makes screen 3 one that can be shown without its H coil being on.
    m_view->m_HmiTable.Record(3)[1] = 0x10;
    PutScreen(3, 0, "THREE");
    FillLcd(kSentinel);
    // A second argument of 1 steps to higher numbers and 0 to lower ones. Screen 3 lies below 5,
    // so it is noted as the current screen but not drawn; from 2 it lies ahead and is drawn too.
    m_panel->SelectHmiMessage(5, 1);
    EXPECT_EQ(m_view->m_nHmiScreen, 3);
    EXPECT_EQ(Cell(0), kSentinel) << "nothing rendered";
    m_panel->SelectHmiMessage(2, 1);
    EXPECT_EQ(m_view->m_nHmiScreen, 3);
    EXPECT_EQ(Line(0), "THREE           ");
}

TEST_F(HmiPanel, StepsPastTheActiveScreensShowTheStatusPages)
{
    Active({2, 5});
    PutScreen(5, 0, "FIVE");
    m_panel->SelectHmiMessage(3, 1);
    EXPECT_EQ(m_view->m_nHmiScreen, 5);
    EXPECT_EQ(Line(0), "FIVE            ");
    // 6 is above the highest active screen, 5, so the step enters the status pages at 32. Going
    // down past screen 2 enters them from the other end, at 45. The page is 45 less the number: 32
    // gives 13 and 40 gives 5.
    m_panel->SelectHmiMessage(6, 1);
    EXPECT_EQ(m_view->m_nHmiScreen, 32);
    EXPECT_EQ(m_view->m_nStatusPage, 13);
    m_panel->SelectHmiMessage(1, 0);
    EXPECT_EQ(m_view->m_nHmiScreen, 45);
    EXPECT_EQ(m_view->m_nStatusPage, 0);
    EXPECT_EQ(Line(0), "I.123456789ABC  ");
    // Numbers 32 to 45 are the status pages themselves.
    m_panel->SelectHmiMessage(40, 0);
    EXPECT_EQ(m_view->m_nStatusPage, 5);
    m_panel->SelectHmiMessage(4, 0);
    EXPECT_EQ(m_view->m_nHmiScreen, 2);
}

// The scan timer's recount shows the highest active screen; Up then steps
// down to the next active one.
TEST_F(HmiPanel, TheRecountShowsTheHighestAndUpStepsToTheNextActiveBelow)
{
    // The view takes ownership of this panel so that its timer handler works with it. The raw
    // pointer stays usable for the later step as long as the view keeps the panel.
    auto owned = std::make_unique<CLadderRelayPanel>(*m_view);
    CLadderRelayPanel* panel = owned.get();
    m_view->SetPanel(std::move(owned));
    m_view->m_bPanelMode = TRUE;
    m_view->m_nPanelMode = 1;
    m_view->m_bSimulating = TRUE;
    PutScreen(2, 0, "TWO");
    PutScreen(5, 0, "FIVE");
    m_view->m_HState[1] = m_view->m_HState[4] = 1;
    m_view->OnTimer(1);
    EXPECT_EQ(m_view->m_nActiveHmiCount, 2);
    EXPECT_EQ(m_view->m_nHmiScreen, 5);
    EXPECT_EQ(Line(0), "FIVE            ");
    // The states are set again so that the step does not depend on what the timer's scan left in
    // the H coils.
    m_view->m_HState[1] = m_view->m_HState[4] = 1;
    // The search starts at 4, just below the screen shown, and goes down past the inactive 4 and 3
    // to 2.
    panel->SelectHmiMessage(m_view->m_nHmiScreen - 1, 0);
    EXPECT_EQ(m_view->m_nHmiScreen, 2);
    EXPECT_EQ(Line(0), "TWO             ");
    m_view->m_bSimulating = FALSE;
}

TEST_F(HmiPanel, TimerFieldPlacesItsPointAndUnitByTheTimeBase)
{
    PutScreen(1, 0, kCurrent + "T01");
    Run();
    m_view->m_TimerState[0].nValue = 1234;
    m_panel->RenderHmiScreen(1);
    EXPECT_EQ(Line(0), " T01=12.34Sec   ");
    EXPECT_EQ(Cells(10, 3), (std::vector<int>{330, 348, 346}));
    // Changes the time base in the timer's mode byte: the same count of 1234 loses its point and
    // the unit becomes Min.
    Timer(1)[1] = 0x14;
    m_panel->RenderHmiScreen(1);
    EXPECT_EQ(Line(0), " T01=1234 Min   ");
    EXPECT_EQ(Cells(10, 3), (std::vector<int>{324, 352, 357}));
    // The setting field shows the preset while running.
    PutScreen(1, 16, kSetting + "T01");
    m_view->m_TimerState[0].nPreset = 50;
    m_panel->RenderHmiScreen(1);
    EXPECT_EQ(Line(1), " T01=0050 Min   ");
}

TEST_F(HmiPanel, CurrentValueFieldsOfflineShowPlaceholdersInEveryDigitCell)
{
    PutScreen(1, 0, kCurrent + "T01");
    PutScreen(1, 16, kCurrent + "C01");
    PutScreen(1, 32, kCurrent + "A01");
    PutScreen(1, 48, kCurrent + "W01");
    // The simulation flag is not set here, so digits become '#', while the points and units stay
    // where the live value would have them.
    m_panel->RenderHmiScreen(1);
    EXPECT_EQ(Line(0), " T01=##.##Sec   ");
    EXPECT_EQ(Line(1), " C01=######     ");
    EXPECT_EQ(Line(2), " A01=##.##V     ");
    EXPECT_EQ(Line(3), " AT01=#####.#?C ");
}

TEST_F(HmiPanel, GateTimeCounterSettingsByTheirSelector)
{
    // Makes C01 a counter with a gate time. The digit after the name then picks the setting: 1 the
    // gate time in hundredths of a second, 2 the on threshold, 3 the off threshold.
    Counter(1)[1] = 0x80;
    PutScreen(1, 0, kSetting + "C01 1");
    PutScreen(1, 16, kSetting + "C01 2");
    PutScreen(1, 32, kSetting + "C01 3");
    Run();
    m_view->m_CounterState[0].nGateTime = 150;
    m_view->m_CounterState[0].nOnThreshold = 1000;
    m_view->m_CounterState[0].nOffThreshold = 20;
    m_panel->RenderHmiScreen(1);
    EXPECT_EQ(Line(0), " C01=01.50Sec   ");
    EXPECT_EQ(Line(1), " C01=001000 ^   ");
    EXPECT_EQ(Line(2), " C01=000020 v   ");
    EXPECT_EQ(Cell(16 + 12), 496);
    EXPECT_EQ(Cell(32 + 12), 497);
}

TEST_F(HmiPanel, PhoneScreenNamesItselfWhileRunning)
{
    // The literal is split because a hex escape takes in every hex digit that follows, so the
    // phone number would become part of the marker.
    PutScreen(1, 0, "\xF3" "0123456789");
    PutScreen(1, 16, "CALL ME");
    m_panel->RenderHmiScreen(1);
    EXPECT_EQ(Line(0), " 0123456789     ");
    Run();
    m_panel->RenderHmiScreen(1);
    // While running, glyphs of a fixed word cover the start of the number's line, and the next
    // line keeps its text.
    EXPECT_EQ(Cells(0, 5), (std::vector<int>{327, 319, 326, 325, 316}));
    EXPECT_EQ(Line(1), "CALL ME         ");
}

TEST_F(HmiPanel, TemperatureAndBitFieldsWhileRunning)
{
    PutScreen(1, 0, kCurrent + "W01");
    PutScreen(1, 16, kCurrent + "M02");
    PutScreen(1, 32, kCurrent + "I01");
    Run();
    // The raw temperature is in tenths of a degree, so -123 reads -0012.3.
    m_view->m_anTempRaw[0] = -123;
    m_view->m_MState[1] = 1;
    m_panel->RenderHmiScreen(1);
    EXPECT_EQ(Line(0), " AT01=-0012.3?C ");
    EXPECT_EQ(Cell(11), LcdGlyph::Point);
    EXPECT_EQ(Line(1), " M02=ON         ");
    EXPECT_EQ(Line(2), " I01=OFF        ");
    // For a bit field the entry at its first value cell, column 5, holds the state shown: 1 for ON
    // and 0 for OFF.
    EXPECT_EQ(m_view->m_HmiFieldStart[16 + 5], 1);
    EXPECT_EQ(m_view->m_HmiFieldStart[32 + 5], 0);
}

TEST_F(HmiPanel, ClockCompareAndOutputFieldsWhileRunning)
{
    PutScreen(1, 0, kCurrent + "R01");
    PutScreen(1, 16, kSetting + "G01 1");
    PutScreen(1, 32, kCurrent + "O01");
    m_panel->RenderHmiScreen(1);
    EXPECT_EQ(Line(0), " R01=## ##:##   ");
    Run();
    m_view->m_CompareState[0].nAx = 250;
    // The third decimal is dropped, not rounded, so 5.005 shows as 05.00.
    m_view->m_fAqShown[0] = 5.005f;
    m_panel->RenderHmiScreen(1);
    // The PC's clock while simulating: Tuesday 09:05.
    EXPECT_EQ(Line(0), " R01=TU 09:05   ");
    EXPECT_EQ(Line(1), " G01=02.50V x   ");
    EXPECT_EQ(Line(2), " AQ01=05.00V    ");
    // This mode makes the clock field show the date as year, month and day in place of the weekday
    // and time.
    m_view->m_RtcTable.Record(1)[1] = 0x30;
    m_panel->RenderHmiScreen(1);
    EXPECT_EQ(Line(0), " R01=24.05.07   ");
}

TEST_F(HmiPanel, InlineFieldsShowTheirValuesOverTheirOwnCells)
{
    // The marker, the name and each '#' together give the value's width. The marker, T01 and one
    // '#' make five cells for 00.75, and D05 with two makes six for -00042, so AB and X keep their
    // places.
    PutScreen(1, 0, "T=" + kInline + "T01#AB");
    PutScreen(1, 16, kInline + "D05##X");
    m_panel->RenderHmiScreen(1);
    EXPECT_EQ(Line(0), "T=#T01#AB       ");
    Run();
    m_view->m_TimerState[0].nValue = 75;
    m_view->m_DRValues[4][0] = -42;
    m_panel->RenderHmiScreen(1);
    EXPECT_EQ(Line(0), "T=00.75AB       ");
    EXPECT_EQ(Line(1), "-00042X         ");
}

// A field naming a number outside its table shows its name and no value.
TEST_F(HmiPanel, FieldNumbersOutsideTheirTablesIndexNothing)
{
    PutScreen(1, 0, kCurrent + "TFF");
    PutScreen(1, 16, kCurrent + "DFF");
    PutScreen(1, 32, kInline + "W09#");
    Run();
    // FF is 255, beyond both tables. The third line has no expected text; it only has to render
    // without reading outside its table.
    m_panel->RenderHmiScreen(1);
    EXPECT_EQ(Line(0), " TFF=           ");
    EXPECT_EQ(Line(1), " DRFF=          ");
    m_panel->RenderHmiScreen(0);
    m_panel->RenderHmiScreen(32);
}

TEST_F(HmiPanel, FormatHmiDigitsByKind)
{
    struct Case {
        int kind, width;
        float value;
        std::vector<int> digits;
    };
    // Values are rounded to the digits shown: 12.95 gives 0013. Kind 8 with width 8 writes just
    // four cells, the last four digits, while width 6 writes six. Kind 28 counts hundredths, so
    // 2.5 gives 0250, and an unknown kind gives zeros whatever the value.
    const Case cases[] = {
        {7, 4, 12.95f, {Digit(0), Digit(0), Digit(1), Digit(3)}},
        {8, 8, 123456.0f, {Digit(3), Digit(4), Digit(5), Digit(6)}},
        {8, 6, 123456.0f, {Digit(1), Digit(2), Digit(3), Digit(4), Digit(5), Digit(6)}},
        {28, 4, 2.5f, {Digit(0), Digit(2), Digit(5), Digit(0)}},
        {31, 6, -7.0f, {CharToGlyph('-'), Digit(0), Digit(0), Digit(0), Digit(0), Digit(7)}},
        {29, 6, 7.0f, {LcdGlyph::Blank, Digit(0), Digit(0), Digit(0), Digit(0), Digit(7)}},
        {99, 4, 55.0f, {Digit(0), Digit(0), Digit(0), Digit(0)}},
    };
    Run();
    for (const Case& c : cases) {
        // One cell more than the expected digits, to catch a write beyond them.
        std::vector<int> glyphs(c.digits.size() + 1, kSentinel);
        m_panel->FormatHmiDigits(c.kind, c.width, 1, glyphs.data(), c.value);
        EXPECT_EQ(std::vector<int>(glyphs.begin(), glyphs.end() - 1), c.digits) << c.kind;
        EXPECT_EQ(glyphs.back(), kSentinel) << c.kind << ": writes past its digits";
    }
}

} // namespace
