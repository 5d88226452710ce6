// What the emulated relay shows outside its menu: the ten status pages, the
// clock pages, and which HMI message the scan picks, compared cell by cell.
#include "HmiScreenBench.h"
#include "view/panel/CBlockRelayPanel.h"

#include "blocks/CAQ.h"
#include "diagram/PanelSetupSettings.h"
#include "protocol/CRelayProtocol.h"
#include "protocol/RelayCalendar.h"

#include <map>

namespace {

// Far above the glyph numbers used here, so a plain glyph can't be mistaken for a marked one, and
// subtracting it gives the glyph back.
const int kLit = 100000;   // spelt screens: a highlighted cell's marker

// Rows spelt as in HmiScreenBench; then the cells listed take the glyphs
// given (kLit + glyph: that glyph highlighted).
std::array<int, 64> Expected(const std::vector<std::string>& rows, const std::map<int, int>& cells = {})
{
    // The listed cells win over the spelt rows, which lets a test name glyphs that a row's text
    // can't spell.
    std::array<int, 64> screen = SpeltScreen(rows);
    for (const auto& [cell, glyph] : cells) {
        if (glyph >= kLit) {
            const int plain = glyph - kLit;
            // Highlighted glyphs lie at a fixed distance from the plain ones, with the step
            // changing at 312: 311 becomes 930 and 312 becomes 924.
            screen[size_t(cell)] = plain + (plain >= 312 ? 612 : 619);
        } else {
            screen[size_t(cell)] = glyph;
        }
    }
    return screen;
}

int Lit(char c)
{
    return kLit + CharToGlyph(c);
}

// Draws status pages on the bench's view and compares all 64 cells. The PC's clock and the relay's
// are set to moments that differ in each field, so a page that reads the wrong clock shows it.
class StatusScreens : public HmiScreenBench, public testing::Test {
protected:
    StatusScreens()
    {
        m_clock.m_time = {24, 5, 8, 3, 9, 5};   // Wednesday 8 May 2024, 09:05
        g_nRtcYear = 23;
        g_nRtcMonth = 12;
        g_nRtcDay = 31;
        // Week days count from Sunday as 0, so the PC clock's 3 is Wednesday.
        g_nRtcWeekday = 0;
        g_nRtcHour = 23;
        g_nRtcMinute = 59;
    }
    // Draws the page directly, with no scan, and returns a copy of the cells that later drawing
    // doesn't change.
    std::array<int, 64> Page(int page)
    {
        m_view.Panel().m_Panel.StatusPage() = page;
        m_view.Panel().ShowStatusScreen();
        return Cells();
    }

    CPanelState& Panel() { return m_view.Panel().m_Panel; }
};

TEST_F(StatusScreens, PageZeroShowsInputsKeysOutputsAndThePcClock)
{
    // The state arrays start at 0 and the names at 1, with hexadecimal digits: index 9 is I0A. The
    // first digit of a row is in column 2, so index 9 lights cell 11, and index 2 of the outputs
    // lights cell 32 + 2 + 2 = 36.
    m_view.m_anInputState[0] = m_view.m_anInputState[9] = 1;   // I01, I0A
    m_view.m_anZState[1] = 1;
    m_view.m_anQState[2] = 1;
    m_view.m_nPanelSetup[SETUP_KEYS_AS_INPUTS] = 1;
    EXPECT_EQ(Page(0), Expected({"I.123456789ABC", "Z.1234", "Q.12345678", "STOP WED. 09 05"},
                              {{2, Lit('1')}, {11, Lit('A')}, {19, Lit('2')}, {30, 482}, {36, Lit('3')}}));
    EXPECT_EQ(Panel().LcdCursor(), 45);
    EXPECT_EQ(Panel().DisplayMode(), 1);

    // Keys not inputs: plain digits whatever their state, and the other mark.
    m_view.m_nPanelSetup[SETUP_KEYS_AS_INPUTS] = 0;
    const auto plain = Page(0);
    // Key 2 is still on here, but without the setting it isn't highlighted.
    EXPECT_EQ(plain[19], CharToGlyph('2'));
    EXPECT_EQ(plain[30], 860);
}

TEST_F(StatusScreens, PageZeroRunningAndLinkedShowsTheRunWordAndTheRelayClock)
{
    m_view.m_bSimulating = 1;
    m_view.m_bLinked = 1;
    m_view.m_nPanelLanguage = 2;
    // Language 2 changes the run word and the week day. The time is 23 59, the relay's, because
    // the view is linked.
    EXPECT_EQ(Page(0), Expected({"I.123456789ABC", "Z.1234", "Q.12345678", "LFT  SO   23 59"}, {{30, 860}}));
    m_view.m_bSimulating = 0;
}

TEST_F(StatusScreens, PageOneShowsExpansionStatesUnitsAndTheDate)
{
    m_view.m_anXState[11] = 1;   // X0C
    m_view.m_anYState[0] = 1;    // Y01
    m_view.m_nPanelSetup[SETUP_EXTENSION_UNITS] = 2;
    // Each of the two extension units adds one glyph after the EXE. label, at cells 36 and 37.
    EXPECT_EQ(Page(1), Expected({"X.123456789ABC", "Y.123456789ABC", "EXE.", "    2024.05.08"},
                              {{13, Lit('C')}, {18, Lit('1')}, {36, 3019}, {37, 3019}}));
    // While monitoring the date is the relay's.
    m_view.m_bMonitoring = 1;
    const auto relayDate = Page(1);
    // The last digits of year, month and day in 2023.12.31. The PC's date would give 4, 5 and 8 in
    // these cells.
    EXPECT_EQ(relayDate[55], CharToGlyph('3'));
    EXPECT_EQ(relayDate[58], CharToGlyph('2'));
    EXPECT_EQ(relayDate[61], CharToGlyph('1'));
    m_view.m_bMonitoring = 0;
}

TEST_F(StatusScreens, MarkerPagesLightTheMarkersThatAreOn)
{
    // A marker's index is its hexadecimal number less one, so M1F is 0x1E and M20 is 0x1F. These
    // two neighbours fall on different pages and catch an error of one at the boundary.
    m_view.m_anMState[0] = 1;          // M01
    m_view.m_anMState[0x1F - 1] = 1;   // M1F
    m_view.m_anMState[0x20 - 1] = 1;   // M20
    m_view.m_anNState[0x3F - 1] = 1;   // N3F
    // There is no M00, so cell 3 is blank here and M01 is at cell 4. On page 3 the same cell 3
    // belongs to M20.
    EXPECT_EQ(Page(2), Expected({"M0. 123456789", " 0.ABCDEF", " 1.0123456789", " 1.ABCDEF"},
                              {{4, Lit('1')}, {56, Lit('F')}}));
    EXPECT_EQ(Page(3), Expected({"M2.0123456789", " 2.ABCDEF", " 3.0123456789", " 3.ABCDEF"},
                              {{3, Lit('0')}}));
    EXPECT_EQ(Page(5), Expected({"N2.0123456789", " 2.ABCDEF", " 3.0123456789", " 3.ABCDEF"},
                              {{56, Lit('F')}}));
}

TEST_F(StatusScreens, AnalogPagesShowVoltsOrScaledMilliamperes)
{
    // Values at the first and last input of page 6 and the first of page 7 check that each page
    // begins at the right channel.
    m_view.m_fAnalogIn[0] = 2.5f;
    m_view.m_fAnalogIn[3] = 10.0f;
    m_view.m_fAnalogIn[4] = 2.5f;
    EXPECT_EQ(Page(6), Expected({" A01=02.50V", " A02=00.00V", " A03=00.00V", " A04=10.00V"}));
    m_view.Panel().m_bStatusAnalogScaled = 1;
    // Scaled, 2.5 is multiplied by 4 and shown as 10.00 mA. The m has a glyph of its own, 356,
    // given cell by cell.
    EXPECT_EQ(Page(7), Expected({" A05=10.00mA", " A06=00.00mA", " A07=00.00mA", " A08=00.00mA"},
                              {{10, 356}, {26, 356}, {42, 356}, {58, 356}}));
}

TEST_F(StatusScreens, TemperaturePageInCelsiusAndFahrenheit)
{
    // The panel keeps each temperature twice, in tenths and as a float. Both are set to agree, so
    // the expected rows hold whichever one a page reads.
    Panel().TemperatureTenths(0) = 253;
    Panel().TemperatureTenths(1) = -400;
    Panel().SetTemperatureCelsius(0, 25.3f);
    Panel().SetTemperatureCelsius(1, -40.0f);
    EXPECT_EQ(Page(8), Expected({" AT01= 0025.3*C", " AT02=-0040.0*C", " AT03= 0000.0*C", " AT04= 0000.0*C"}));
    m_view.Panel().m_bStatusFahrenheit = 1;
    // 25.3 x 1.8 + 32 is 77.54, shown as 77.5. At -40 the two scales meet, and channels left at 0
    // read 32.0.
    EXPECT_EQ(Page(8), Expected({" AT01= 0077.5*F", " AT02=-0040.0*F", " AT03= 0032.0*F", " AT04= 0032.0*F"}));
}

TEST_F(StatusScreens, AnalogOutputPageRunningAndOffLine)
{
    m_view.m_nDeviceData[7] = 1;   // AQ01 current output
    // Running values are in hundredths of a volt: 250 is 02.50V, and 500 on the current output is
    // 5.00 x 4 = 20.00mA.
    Panel().AnalogOutputValue(0) = 500;
    Panel().AnalogOutputValue(1) = 250;
    m_view.m_bSimulating = 1;
    EXPECT_EQ(Page(9), Expected({" AQ01=20.00mA", " AQ02=02.50V", " AQ03=00.00V", " AQ04=00.00V"},
                              {{11, 356}}));
    m_view.m_bSimulating = 0;

    // Off line: a constant, times 4 in current mode, or the source's name.
    Add<CAQ>(BlockType::AqOutput, "AQ01", 1).m_nOutput = 250;
    Add<CAQ>(BlockType::AqOutput, "AQ02", 1).m_nOutput = 250;
    Add<CAQ>(BlockType::AqOutput, "AQ03", 1);
    // AQ03 takes its value from B002 through input 1, so its row shows that block's name where the
    // number would be.
    Add(BlockType::AddSubtract, "B002");
    Link("B002", "AQ03", 1);
    Add<CAQ>(BlockType::AqOutput, "AQ07", 1).m_nOutput = 300;   // no output 7: not shown
    EXPECT_EQ(Page(9), Expected({" AQ01=10.00mA", " AQ02=02.50V", " AQ03=B002 V", " AQ04=00.00V"},
                              {{11, 356}}));
}

// The simulator's temperature and analog output values reach pages 8 and 9
// with the scan that shows them, started by Run! and paged by the keys.
TEST_F(StatusScreens, TheScanShowsTheRunningTemperaturesAndAnalogOutputs)
{
    // From here values enter through the view's own arrays, not the panel's slots, so the test
    // also covers the copying done by the scan.
    m_view.OnRun();   // off line: the simulator
    ASSERT_TRUE(m_view.m_bSimulating);
    m_view.m_nAtValue[0] = 250;    // the temperature tool at 25.0
    m_view.m_nAtValue[1] = -400;
    m_view.m_nAqValue[1] = 250;    // AQ02 at 2.50 V
    m_view.Panel().PanelKeyDown();   // page 0 wraps to 9
    m_view.Panel().PanelKeyDown();
    ASSERT_EQ(Panel().StatusPage(), 8);
    // The timer handler is called by hand, so one call is one scan and no real time passes. The
    // keys have changed the page number; the scan is what draws page 8.
    m_view.OnTimer(CTamblePCView::TIMER_SIM_SCAN);
    EXPECT_EQ(Cells(), Expected({" AT01= 0025.0*C", " AT02=-0040.0*C", " AT03= 0000.0*C", " AT04= 0000.0*C"}));
    // The unit is read anew at the next scan: 25.0 becomes 77.0.
    m_view.Panel().m_bStatusFahrenheit = 1;
    m_view.OnTimer(CTamblePCView::TIMER_SIM_SCAN);
    EXPECT_EQ(Cells(), Expected({" AT01= 0077.0*F", " AT02=-0040.0*F", " AT03= 0032.0*F", " AT04= 0032.0*F"}));
    // Back up from page 8 to 9.
    m_view.Panel().PanelKeyUp();
    m_view.OnTimer(CTamblePCView::TIMER_SIM_SCAN);
    EXPECT_EQ(Cells(), Expected({" AQ01=00.00V", " AQ02=02.50V", " AQ03=00.00V", " AQ04=00.00V"}));
    m_view.OnStop();
    EXPECT_FALSE(m_view.m_bSimulating);
}

TEST_F(StatusScreens, PageOutsideTheTenLeavesTheLcdBlank)
{
    // The numbers just past either end of 0 to 9.
    EXPECT_EQ(Page(10), Expected({}));
    EXPECT_EQ(Page(-1), Expected({}));
}

TEST_F(StatusScreens, ClockPageShowsThePcClockOffLineAndTheRelayClockLinked)
{
    m_view.Panel().ShowClockScreen();
    // With no firmware text, the cells after the V at cell 12 hold fixed glyphs around the point.
    // Once linked with firmware 3.1 they show that version.
    EXPECT_EQ(Cells(), Expected({"CLK SET", "  2024.05.08", "  WED. 09 05"}, {{12, 333}, {13, 367}, {14, LcdGlyph::Point}, {15, 367}}));

    m_view.m_bLinked = 1;
    m_view.m_strFirmware = "3.1";
    m_view.Panel().ShowClockScreen();
    EXPECT_EQ(Cells(), Expected({"CLK SET     V3.1", "  2023.12.31", "  SU   23 59"}, {{12, 333}}));

    // Editing shows the digits being edited.
    m_view.Panel().m_nPanelEditState = 10;
    // The year's first digit, at cell 18, isn't edited; cells 19 to 21 take 1, 2 and 3.
    for (int d = 0; d < 3; ++d)
        Panel().HmiEditDigit(19 + d) = d + 1;   // 2123
    // Registers 0 to 3 are the week day, hour, minute and month, and 5 is the day.
    Panel().HmiEditRegister(0) = 1;
    Panel().HmiEditRegister(1) = 7;
    Panel().HmiEditRegister(2) = 30;
    Panel().HmiEditRegister(3) = 2;
    Panel().HmiEditRegister(5) = 29;
    m_view.Panel().ShowClockScreen();
    // 2123 is no leap year, yet 29 February is drawn as entered: the page shows an edit without
    // correcting it.
    EXPECT_EQ(Cells(), Expected({"CLK SET     V3.1", "  2123.02.29", "  MO   07 30"}, {{12, 333}}));
    m_view.Panel().m_nPanelEditState = -1;
}

TEST_F(StatusScreens, SummerTimePageShowsTheRuleOfItsMode)
{
    m_view.m_SysSettings.m_nSummerTimeMode = 0;
    m_view.Panel().ShowSummerTimeScreen();
    // Mode 0 has no rule, so the labels stay and their numbers are blank.
    EXPECT_EQ(Cells(), Expected({"SUMMER  DST", "NO          M:", "BGN    W:   H:", "END    M:   W:"}));
    m_view.m_SysSettings.m_nSummerTimeMode = 2;
    m_view.Panel().ShowSummerTimeScreen();
    // The start's month is in the second row, its week and hour in the third: the second week of
    // March at 2. The end is the first week of November.
    EXPECT_EQ(Cells(), Expected({"SUMMER  DST", "USA         M:03", "BGN    W:02 H:02", "END    M:11 W:01"}));
}

TEST_F(StatusScreens, ChineseWordsAreBuiltInWideGlyphs)
{
    m_view.m_nPanelLanguage = 7;
    m_view.Panel().ShowClockScreen();
    // A wide character takes two cells, the glyph 1216 and then the character's number, so the
    // four characters of the title fill eight cells.
    const int title[] = {1216, 8, 1216, 9, 1216, 10, 1216, 11};
    for (int c = 0; c < 8; ++c)
        EXPECT_EQ(Panel().LcdCell(c), title[c]) << c;
    EXPECT_EQ(Panel().LcdCell(34), 1216);   // the week day: its glyph and its number
    EXPECT_EQ(Panel().LcdCell(35), 48);
    EXPECT_EQ(Panel().LcdCell(37), 52);     // Wednesday
}

TEST(PanelCalendar, DaysClampAndWrapToTheMonth)
{
    struct Case {
        int year, month, day, mode, expected;
    };
    // The clamp takes a four-digit year and leaves a valid day alone. 29 February stays in 2024
    // and becomes 28 in 2023. The mode column isn't used in this table.
    const Case clamped[] = {{2023, 4, 31, 0, 30}, {2023, 2, 29, 0, 28}, {2024, 2, 30, 0, 29},
                            {2024, 2, 29, 0, 29}, {2023, 1, 32, 0, 30}, {2023, 6, 15, 0, 15}};
    for (const Case& c : clamped)
        EXPECT_EQ(ClampDayOfMonth(c.year, c.month, c.day), c.expected)
            << c.year << "-" << c.month << "-" << c.day;
    // The wrap takes a two-digit year. In mode 1 a day past the end stops at the last one, so 31
    // April gives 30. In mode 0 the same day goes round to 0, and -1 in April gives 30.
    const Case wrapped[] = {{24, 2, 30, 1, 29}, {23, 2, 29, 1, 28}, {24, 1, 31, 1, 31}, {24, 4, 31, 0, 0},
                            {24, 4, -1, 0, 30}, {24, 1, 32, 0, 0},  {24, 2, -1, 0, 29}, {24, 3, -1, 0, 0},
                            {24, 4, 31, 1, 30}};
    for (const Case& c : wrapped)
        EXPECT_EQ(WrapDayOfMonth(c.year, c.month, c.day, c.mode), c.expected)
            << c.year << "-" << c.month << "-" << c.day << " mode " << c.mode;
    struct Length {
        int year, month, expected;
    };
    // Year 0 stands for 2000, a leap year. Months outside 1 to 12 count as 31 days.
    const Length lengths[] = {{0, 2, 29}, {23, 2, 28}, {24, 2, 29}, {0, 4, 30}, {23, 11, 30},
                              {23, 1, 31}, {23, 12, 31}, {23, 0, 31}, {23, 13, 31}};
    for (const Length& l : lengths)
        EXPECT_EQ(MonthLengthOfTwoDigitYear(l.year, l.month), l.expected) << l.year << "-" << l.month;
    // With the full year the century rule applies: 2100 has a 28-day February and 2000 a 29-day
    // one.
    const Length gregorian[] = {{2024, 2, 29}, {2100, 2, 28}, {2000, 2, 29}, {2023, 4, 30}, {2023, 12, 31}, {2023, 13, 31}};
    for (const Length& l : gregorian)
        EXPECT_EQ(MonthLengthOfYear(l.year, l.month), l.expected) << l.year << "-" << l.month;
}

// The HMI messages the scan shows: H03 and H05 stand for their screens.
class HmiSelection : public StatusScreens {
protected:
    // Each screen's text is its own number, so Shown can tell which one is drawn. The gaps at 1, 4
    // and 6 give the search numbers without a screen to pass over.
    HmiSelection()
    {
        for (int n : {2, 3, 5, 7})
            Screen(n, {"H" + std::to_string(n)});
        Panel().RunMode() = 1;
    }

    // One scan with the messages on; each block's previous value is the
    // one it had at the scan before.
    void Scan(std::initializer_list<int> on)
    {
        // The old value is saved before it is cleared; the other order would lose the change from
        // off to on that marks a message as newly come on. The names are built with one leading
        // zero, so this serves single-digit numbers.
        for (CItemBase* item : m_view.m_Items.m_items) {
            item->m_nPrevValue = item->m_nValue;
            item->m_nValue = 0;
            for (int n : on)
                if (item->m_strName == CString(("H0" + std::to_string(n)).c_str()))
                    item->m_nValue = 1;
        }
        m_view.Panel().RefreshStatusDisplay();
    }

    // The message shown, by the screen's text in the first cells.
    std::string Shown()
    {
        // Screens give H and their digit; a status page gives the start of its first row, such as
        // I. for page 0.
        std::string text;
        for (int c = 0; c < 2; ++c)
            text += GlyphToChar(Panel().LcdCell(c));
        return text;
    }
};

TEST_F(HmiSelection, TheHighestActiveMessageShowsAndTheNextOneWhenItGoesOff)
{
    Scan({});
    EXPECT_EQ(Panel().ActiveHmiCount(), 0);
    EXPECT_EQ(Shown(), "I.");   // status page 0
    Scan({3, 5});
    EXPECT_EQ(Panel().ActiveHmiCount(), 2);
    EXPECT_EQ(Shown(), "H5");
    Scan({3});
    EXPECT_EQ(Shown(), "H3");
    Scan({});
    EXPECT_EQ(Shown(), "I.");
}

TEST_F(HmiSelection, BrowsingKeepsTheChoiceUntilAHigherMessageComesOn)
{
    Scan({3, 5});
    // Set by hand, as if the user had moved from H05 down to H03.
    Panel().HmiBrowsing() = 1;
    Panel().HmiMessageNumber() = 3;
    // H05 is higher and active, but it was already on at the scan before, so it doesn't take the
    // display.
    Scan({3, 5});
    EXPECT_EQ(Shown(), "H3");
    Scan({2, 3, 5});
    EXPECT_EQ(Shown(), "H3");   // H02 is lower
    Scan({2, 3, 5, 7});
    EXPECT_EQ(Shown(), "H7");
    // H07 takes over because it has just come on, and browsing goes on from there.
    EXPECT_EQ(Panel().HmiBrowsing(), 1);
    Scan({2, 3, 7});   // H05 went off: the browsing ends, the highest shows
    EXPECT_EQ(Panel().HmiBrowsing(), 0);
    EXPECT_EQ(Shown(), "H7");
}

TEST_F(HmiSelection, NumbersAboveThirtyOneShowStatusPages)
{
    Scan({3});
    Panel().HmiBrowsing() = 1;
    // 32 gives status page 8 and 40 gives page 0.
    m_view.Panel().SelectHmiMessage(32, 1);
    EXPECT_EQ(Panel().HmiMessageNumber(), 32);
    EXPECT_EQ(Shown(), " A");   // page 8, the temperatures
    EXPECT_EQ(Panel().LcdCell(2), CharToGlyph('T'));
    m_view.Panel().SelectHmiMessage(40, 0);
    EXPECT_EQ(Shown(), "I.");   // page 0
}

TEST_F(HmiSelection, SelectionSkipsHiddenScreensAndGivesUpAfterThirtyTwoTries)
{
    // From 1, which has no screen, the search passes the hidden H02 and stops at H03, which need
    // not be active while browsing is off.
    dynamic_cast<CHMI&>(Item("H02")).m_nShowFlag = 1;
    Panel().HmiDisplay() = 1;
    m_view.Panel().SelectHmiMessage(1, 1);
    EXPECT_EQ(Shown(), "H3");
    EXPECT_EQ(Panel().HmiMessageNumber(), 3);
    EXPECT_EQ(Panel().HmiDisplay(), 1);

    // While browsing only active screens may be chosen: none is.
    Panel().HmiBrowsing() = 1;
    m_view.Panel().SelectHmiMessage(1, 1);
    // The search must end even with no candidate; it then clears HmiDisplay instead of going round
    // for ever.
    EXPECT_EQ(Panel().HmiDisplay(), 0);
}

TEST_F(HmiSelection, TheHeldMessageStaysWithNoneActive)
{
    // With HmiDisplay set, the scan keeps drawing the screen in HmiMessageNumber, although no
    // message is on and a status page would otherwise be due.
    Panel().HmiDisplay() = 1;
    Panel().HmiMessageNumber() = 5;
    Scan({});
    EXPECT_EQ(Shown(), "H5");
}

} // namespace
