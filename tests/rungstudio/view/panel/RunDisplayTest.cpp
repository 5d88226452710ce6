// The run display's status pages, the clock and summer-time pages and the
// week-day words as LCD dumps, each page with the states and values that
// change what it shows.
#include "RunDisplayFixture.h"

#include "protocol/CRelayProtocol.h"
#include "view/panel/LadderPanelWords.h"

#include "panel/PanelTextRun.h"

#include <iterator>
#include <vector>

namespace {

// Show picks a page through the view's m_nStatusPage and draws it, and the tests then read the
// glyph cells the panel wrote. The dump prints a question mark for glyphs such as inverted digits,
// so those cells are checked by glyph number. The g_nRtc values are globals that outlive the
// fixture, so what one test sets there is still in place for the next.
class RunDisplay : public RunDisplayFixture {
protected:
    void Show(int page)
    {
        m_view->m_nStatusPage = page;
        m_panel->ShowStatusScreen();
    }
    void SetRelayClock(int year, int month, int day, int weekday, int hour, int minute)
    {
        g_nRtcYear = year, g_nRtcMonth = month, g_nRtcDay = day;
        g_nRtcWeekday = weekday, g_nRtcHour = hour, g_nRtcMinute = minute;
    }
};

TEST_F(RunDisplay, PageZeroShowsInputsKeysOutputsRunWordAndPcClock)
{
    m_view->m_bSimulating = TRUE;
    // State arrays count from 0 and the labels from 1: index 2 is input 3 in cell 4, and index 1
    // is output 2 in cell 35. The 243 expected below is Digit(3) less the 55 of Inverted.
    m_view->m_IState[2] = 1;
    m_view->m_QState[1] = 1;
    Show(0);
    EXPECT_EQ(m_view->m_nPanelMode, 1);
    EXPECT_EQ(Cell(4), 243);
    EXPECT_EQ(Cell(35), Inverted(Digit(2)));
    EXPECT_EQ(Cell(3), Digit(2));
    EXPECT_EQ(Line(0), "I.12?456789ABC  ");
    EXPECT_EQ(Line(1), "Z.1234        ? ");
    // Run word in 48-50, Tuesday, 09:05 (the colon is the drawing's).
    EXPECT_EQ(Line(3), "RUN  TU   09 05 ");
    m_view->m_bSimulating = FALSE;
    Show(0);
    EXPECT_EQ(Line(3), "STOP TU   09 05 ");
}

TEST_F(RunDisplay, KeyInputsAreInvertedOnlyWhileKeysActAsInputs)
{
    m_view->m_ZState[0] = 1;
    m_view->m_bKeysAsInputs = 1;
    Show(0);
    EXPECT_EQ(Cell(18), Inverted(Digit(1)));
    EXPECT_EQ(Cell(30), 482);
    // Key 1's state stays set, so the plain digit below proves that the switch decides, not the
    // state. Cell 30 changes between two glyphs of its own, which do not differ by 55.
    m_view->m_bKeysAsInputs = 0;
    Show(0);
    EXPECT_EQ(Cell(18), Digit(1));
    EXPECT_EQ(Cell(30), 937);
}

TEST_F(RunDisplay, PageZeroTakesTheRelayClockWhileLinked)
{
    m_view->m_bLinked = TRUE;
    // 31 December 2025 is a Wednesday, so the SA expected below shows that the weekday comes from
    // its own value, 6, and is not worked out from the date.
    SetRelayClock(25, 12, 31, 6, 23, 59);
    Show(0);
    EXPECT_EQ(Line(3), "STOP SA   23 59 ");
    m_view->m_bLinked = FALSE;
}

TEST_F(RunDisplay, PageOneMarksConfiguredAndReportedExpansionGroupsAndTheDate)
{
    // Two groups are configured and one is reported: group 1 has both and gets 968, group 2 is
    // only configured and gets 969, and group 3 has neither and stays blank.
    m_view->m_RelaySettings[CLadderGrid::kExpansionSetting] = 2;
    m_view->m_nRelayExpansion = 1;
    m_view->m_XState[11] = 1;
    Show(1);
    EXPECT_EQ(Cell(36), 968);
    EXPECT_EQ(Cell(37), 969);
    EXPECT_EQ(Cell(38), LcdGlyph::Blank);
    EXPECT_EQ(Cell(13), Inverted(314));
    EXPECT_EQ(Line(3), "    2024.05.07  ");
}

TEST_F(RunDisplay, RelayYearOfAHundredOrMoreShowsPlaceholders)
{
    m_view->m_bLinked = TRUE;
    // The relay's year counts from 2000, so 100 does not fit the two digits after the 20. The
    // whole year turns into placeholders while month and day still show.
    SetRelayClock(100, 1, 2, 0, 0, 0);
    Show(1);
    EXPECT_EQ(Line(3), "    ####.01.02  ");
    m_view->m_bLinked = FALSE;
    SetRelayClock(3, 1, 1, 1, 1, 1);
}

TEST_F(RunDisplay, MarkerAndElementPagesShowEachNumberByItsState)
{
    // Markers are numbered in hex from 01, so the index is the number less one. Page 3 starts with
    // 20 in cell 3 and ends with 3F in cell 56.
    m_view->m_MState[0x20 - 1] = 1;
    m_view->m_MState[0x3F - 1] = 1;
    Show(3);
    EXPECT_EQ(Cell(0), 324);
    EXPECT_EQ(Cell(3), Inverted(Digit(0)));
    EXPECT_EQ(Cell(56), Inverted(317));
    EXPECT_EQ(Line(0), "M2.?123456789   ");
    EXPECT_EQ(Line(3), " 3.ABCDE?       ");
    m_view->m_TOutput[0x1F - 1] = 1;
    Show(6);
    EXPECT_EQ(Line(0), "T0. 123456789   ");
    // Numbering starts at 01, so the cell where a T00 would stand is blank.
    EXPECT_EQ(Cell(3), LcdGlyph::Blank);
    EXPECT_EQ(Cell(56), Inverted(317));
}

TEST_F(RunDisplay, AnalogPagesShowVoltsOrCurrent)
{
    // Page 10 starts at index 0 and page 11 at index 4, which is why A05 heads the second page.
    m_view->m_fAnalogIn[0] = 2.5f;
    m_view->m_fAnalogIn[4] = 6.0f;
    Show(10);
    EXPECT_EQ(Line(0), " A01=02.50V     ");
    Show(11);
    EXPECT_EQ(Line(0), " A05=06.00V     ");
    m_view->m_bAnalogAsCurrent = 1;
    Show(11);
    EXPECT_EQ(Line(0), " A05=20.00mA    ");
}

TEST_F(RunDisplay, TemperaturePageInCelsiusAndFahrenheit)
{
    // The raw value is in tenths of a degree Celsius: 215 is 21.5, and in Fahrenheit 21.5 * 1.8 +
    // 32 = 70.7.
    m_view->m_anTempRaw[0] = 215;
    Show(12);
    EXPECT_EQ(Line(0), " AT01=   21.5?C ");
    EXPECT_EQ(Cell(13), 970);
    EXPECT_EQ(Cell(14), CharToGlyph('C'));
    m_view->m_bTempFahrenheit = 1;
    Show(12);
    EXPECT_EQ(Line(0), " AT01=   70.7?F ");
    EXPECT_EQ(Cell(14), CharToGlyph('F'));
}

TEST_F(RunDisplay, AnalogOutputPageShowsRunningValueOrSetValue)
{
    // AQ01 in current mode (the mode entry of register D0 is 1).
    m_view->m_AnalogValues[0xD0 - 0xCA][0] = 1;
    m_view->m_bSimulating = TRUE;
    // A volt counts as 4 mA. Multiplying 2.505 directly would give 10.02, so the expected 10.00
    // needs the voltage cut to 2.50 first.
    m_view->m_fAqShown[0] = 2.5f + 0.005f;
    Show(13);
    EXPECT_EQ(Line(0), " AQ01=10.00mA   ");
    m_view->m_bSimulating = FALSE;
    // Stopped, the page takes the set value from the record: the digit pairs 01 and 25 are 1.25 V,
    // which gives 5.00 mA.
    BYTE* record = m_view->m_AnalogOutTable.Record(1);
    record[1] = 0x00, record[2] = 0x01, record[3] = 0x25;
    Show(13);
    EXPECT_EQ(Line(0), " AQ01=05.00mA   ");
}

TEST_F(RunDisplay, ActiveHmiScreenIsShownInsteadOfThePage)
{
    PutScreen(2, 0, "HELLO");
    m_view->m_nActiveHmiCount = 1;
    m_view->m_nHmiScreen = 2;
    Show(0);
    EXPECT_EQ(Line(0), "HELLO           ");
    // The screens run from 1 to 31, so 45 names none and the status page shows again, although a
    // screen still counts as active.
    m_view->m_nHmiScreen = 45;
    Show(0);
    EXPECT_EQ(Line(0), "I.123456789ABC  ");
}

TEST_F(RunDisplay, ClockPageShowsFirmwareWhileLinkedAndThePcTimeOtherwise)
{
    m_panel->ShowClockScreen();
    EXPECT_EQ(Cell(0), 329);
    EXPECT_EQ(Cell(9), 367);
    EXPECT_EQ(Cell(10), LcdGlyph::Point);
    EXPECT_EQ(Cell(11), 367);
    EXPECT_EQ(Line(1), "  2024.05.07    ");
    EXPECT_EQ(Line(2), "  TU   09 05    ");
    m_view->m_bLinked = TRUE;
    m_view->m_strFirmware = "3.1";
    SetRelayClock(26, 2, 3, 2, 11, 12);
    m_panel->ShowClockScreen();
    EXPECT_EQ(Line(0), "RTC SET V3.1    ");
    EXPECT_EQ(Line(1), "  2026.02.03    ");
    // While the clock is being edited, the edit fields win over the relay's clock even though the
    // link is up.
    m_view->m_nPanelEdit = 10;
    // Digits 20 and 21 hold the last two places of the year, 3 and 1 for 2031, while the other
    // fields are whole numbers.
    m_view->m_anEditDigit[20] = 3, m_view->m_anEditDigit[21] = 1;
    m_view->m_nEditMonth = 12, m_view->m_nEditDay = 24, m_view->m_nEditWeekday = 0;
    m_view->m_nEditHour = 18, m_view->m_nEditMinute = 30;
    m_panel->ShowClockScreen();
    EXPECT_EQ(Line(1), "  2031.12.24    ");
    EXPECT_EQ(Line(2), "  SU   18 30    ");
    m_view->m_bLinked = FALSE;
    SetRelayClock(3, 1, 1, 1, 1, 1);
}

TEST_F(RunDisplay, SummerTimePageShowsTheRuleOfItsMode)
{
    m_view->m_nDstMode = 2;
    // The five values differ so that a swapped pair would show. The rule of mode 2 is at index 1,
    // and its third value, the month, goes on the mode's own line.
    const int rule[5] = {11, 22, 3, 44, 55};
    std::copy(rule, rule + 5, m_view->m_DstRules[1]);
    m_panel->ShowStartScreen();
    EXPECT_NE(Cell(0), 329);
    EXPECT_EQ(Line(1), "USA         M:03");
    EXPECT_EQ(Line(2), "BGN    W:11 H:22");
    EXPECT_EQ(Line(3), "END    M:44 W:55");
    m_view->m_nPanelEdit = 10;
    // During editing the mode comes from its edit copy. Mode 0 has no rule, so the month is blank
    // although m_nDstMode is still 2.
    m_view->m_nDstModeEdit = 0;
    m_panel->ShowStartScreen();
    EXPECT_EQ(Line(1), "NO          M:  ");
}

// Every word of the run screens fills exactly the cells its screen gives it,
// in every language (the menu words only fit theirs: MenuPagesTest).
TEST(LadderPanelWords, EachWordFillsItsCellsInEveryLanguage)
{
    using namespace LadderPanelWords;
    // The widths stand in the order of the Word values, since the index is cast to Word; a word
    // inserted there needs its width at the same place here.
    const int cells[] = {3, 4, 3, 3, 7, 3, 2, 6, 3, 5, 2, 3, 2, 2, 6, 2, 2, 4, 9, 12, 3, 2};
    for (int word = 0; word < int(std::size(cells)); ++word) {
        for (int language = 1; language <= kLanguages; ++language) {
            int lcd[32];
            EXPECT_EQ(PutPanelText(lcd, 0, Text(Word(word), language)), cells[word])
                << "word " << word << " language " << language;
        }
    }
    // Written glyphs: a built-in glyph over two cells, a glyph by its code.
    int lcd[16] = {};
    PutPanelText(lcd, 0, Text(StopWord, 7));
    EXPECT_EQ(std::vector<int>(lcd, lcd + 4), (std::vector<int>{LcdGlyph::BuiltInWide, 2, LcdGlyph::BuiltInWide, 3}));
    PutPanelText(lcd, 0, Text(SummerTitle, 9));
    EXPECT_EQ(std::vector<int>(lcd, lcd + 5), (std::vector<int>{CharToGlyph('V'), CharToGlyph('E'), CharToGlyph('R'), 692,
                                                               CharToGlyph('O')}));
}

TEST_F(RunDisplay, WeekdayWordsOfBothFormsAndTheirInverse)
{
    m_view->m_nPanelLanguage = 1;
    m_panel->WriteLangGlyphPairAlt(1, 0, 1);
    m_panel->WriteLangGlyphPair(1, 2, 3);
    EXPECT_EQ(Line(0).substr(0, 4), "MOMo");
    // The reverse lookup knows the mixed-case form, not the capitals, so MO in cells 0 and 1 gives
    // 0, the answer for no match.
    EXPECT_EQ(m_panel->LangGlyphPairCode(2, 3), 1);
    EXPECT_EQ(m_panel->LangGlyphPairCode(0, 1), 0);
    m_view->m_nPanelLanguage = 7;
    m_panel->WriteLangGlyphPair(6, 4, 5);
    EXPECT_EQ(Cell(4), LcdGlyph::BuiltInWide);
    EXPECT_EQ(m_panel->LangGlyphPairCode(4, 5), 6);
    m_view->m_nPanelLanguage = 2;
    // The words written before are still in these cells, and the blanks expected for weekday 7
    // would otherwise prove nothing.
    std::fill(m_view->m_anLcdGlyph, m_view->m_anLcdGlyph + 16, LcdGlyph::Blank);
    m_panel->WriteLangGlyphPair(3, 6, 7);
    m_panel->WriteLangGlyphPairAlt(7, 8, 9);
    EXPECT_EQ(Line(0).substr(6, 4), "MI  ");
    EXPECT_EQ(m_panel->LangGlyphPairCode(6, 7), 3);
    m_view->m_nPanelLanguage = 11;
    EXPECT_EQ(m_panel->LangGlyphPairCode(6, 7), 0);
    m_view->m_nPanelLanguage = 1;
}

} // namespace
