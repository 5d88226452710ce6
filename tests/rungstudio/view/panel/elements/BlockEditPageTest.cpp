// The labelled element pages: each kind's settings and running values as
// whole pages, the two pages of PI, AR and MX in turn, the notice of an
// element without parameters, and what a page without one keeps.
#include "ElementPageFixture.h"

#include "view/panel/LadderPanelWords.h"

#include <functional>
#include <string>

namespace {

// Build draws one element's page into the glyph cells, and the tests compare Page(), the four rows
// joined by slashes, or single rows and cells. Settings come from the element's table record and
// running values from its state entry, chosen by m_bSimulating. Two-page elements leave their page
// digit in cell 63, and the next build reads it there, so the order of builds matters.
class BlockEditPage : public ElementPageFixture {
protected:
    void Build(char prefix, char kind, int number) { m_panel->BuildBlockEditPage(prefix, kind, number); }
    // Row 2 of a page of an element without parameters.
    static std::string NoticeRow() { return std::string(" ") + LadderPanelWords::kFixedLabel + "   "; }
};

TEST_F(BlockEditPage, EveryKindLabelsItsSettingsAndItsRunningValues)
{
    const PageCase cases[] = {
        {"timer, tenths, preset 012.3",
         [](CQM5LADDERView& v) {
             // The low half of r[1] sets the scale: 2 shows the digits 0123 as 012.3 seconds, and
             // the 3 of the next case shows them whole, with the minute unit.
             BYTE* r = v.m_TimerTable.Record(1);
             r[1] = 0x22, r[2] = 0x01, r[3] = 0x23, r[6] = 0;
         },
         ' ', 'T', 1, false, "             T01/                / T =012.3Sec    /                ", 13},
        {"timer, seconds: the minute unit",
         [](CQM5LADDERView& v) {
             BYTE* r = v.m_TimerTable.Record(2);
             r[1] = 0x23, r[2] = 0x01, r[3] = 0x23, r[6] = 0;
         },
         ' ', 'T', 2, false, "             T02/                / T =0123 Min    /                ", 13},
        {"timer running: the current value without a unit",
         [](CQM5LADDERView& v) {
             v.m_TimerTable.Record(1)[1] = 0x22;
             v.m_TimerState[0].nValue = 45;
             v.m_TimerState[0].nPreset = 123;
         },
         ' ', 'T', 1, true, "             T01/    004.5       / T =012.3Sec    /                ", 13},
        {"counter preset naming T01",
         [](CQM5LADDERView& v) {
             // 0xB1 names timer T01 as the source of the preset, so the page shows the element's
             // name in place of digits.
             BYTE* r = v.m_CounterTable.Record(1);
             r[1] = 0x10, r[2] = 0xB1, r[3] = 0, r[8] = 0;
         },
         ' ', 'C', 1, false, "             C01/                / C = T01        /                ", -1},
        {"counter with gate time",
         [](CQM5LADDERView& v) {
             // The gate time is the digit pairs 12 and 34, in hundredths of a second. Of the
             // six-digit thresholds, r[3] holds the middle pair of 000500 and r[5] that of 000100.
             BYTE* r = v.m_CounterTable.Record(2);
             r[1] = 0x80, r[8] = 0x12, r[9] = 0x34;
             r[2] = 0, r[3] = 0x05, r[6] = 0, r[4] = 0, r[5] = 0x01, r[7] = 0;
             v.m_CounterExtra[1] = 0;
         },
         ' ', 'C', 2, false, "             C02/ T =12.34Sec    / C>=000500      / C<=000100      ", -1},
        {"counter with gate time, running",
         [](CQM5LADDERView& v) {
             v.m_CounterTable.Record(2)[1] = 0x80;
             SCounterState& s = v.m_CounterState[1];
             s.nGateElapsed = 1234, s.nOnThreshold = 500, s.nOffThreshold = 100;
         },
         ' ', 'C', 2, true, "             C02/ T =12.34       / C>=000500      / C<=000100      ", -1},
        {"comparator: an operand and a constant source",
         [](CQM5LADDERView& v) {
             // The first value names the operand A01, while the second is a constant split over
             // two bytes that are not neighbours: r[7] has 05 and r[5] has 50, for 05.50.
             BYTE* r = v.m_CompareTable.Record(3);
             r[1] = 0x10, r[6] = 0xF3, r[4] = 0x01, r[7] = 0x05, r[5] = 0x50;
             r[2] = 0x01, r[3] = 0x25, r[8] = 0;
         },
         ' ', 'G', 3, false, "             G03/ Ax= A01 V      / Ay=05.50V      / G =01.25V      ", -1},
        {"comparator running, reference 2.50 in the first value's columns",
         [](CQM5LADDERView& v) {
             v.m_CompareTable.Record(3)[1] = 0x10;
             SCompareState& s = v.m_CompareState[2];
             s.nAx = 512, s.nAy = 3, s.nReference = 250;
         },
         ' ', 'G', 3, true, "             G03/ Ax=05.12V      / Ay=00.03V      / G =02.50V      ", -1},
        {"comparator of one value has no second row",
         [](CQM5LADDERView& v) {
             // Kind 0x40 compares a single value, so the second row stays empty even though nAy is
             // set.
             v.m_CompareTable.Record(3)[1] = 0x40;
             SCompareState& s = v.m_CompareState[2];
             s.nAx = 512, s.nAy = 3, s.nReference = 250;
         },
         ' ', 'G', 3, true, "             G03/ Ax=05.12V      /                / G =02.50V      ", -1},
        {"clock by date",
         [](CQM5LADDERView& v) {
             BYTE* r = v.m_RtcTable.Record(4);
             // The ON and OFF settings are interleaved: ON 12.08.30 comes from r[2], r[4] and
             // r[5], and OFF 25.17.45 from r[3], r[6] and r[7].
             r[1] = 0x30, r[2] = 0x12, r[3] = 0x25, r[4] = 0x08, r[5] = 0x30, r[6] = 0x17, r[7] = 0x45;
         },
         ' ', 'R', 4, false, "             R04/                /ON  12.08.30    /OFF 25.17.45    ", 13},
        {"clock by date, running: the PC's date",
         [](CQM5LADDERView& v) {
             BYTE* r = v.m_RtcTable.Record(4);
             r[1] = 0x30, r[2] = 0x12, r[3] = 0x25, r[4] = 0x08, r[5] = 0x30, r[6] = 0x17, r[7] = 0x45;
         },
         ' ', 'R', 4, true, "             R04/    24.05.07    /ON  12.08.30    /OFF 25.17.45    ", 13},
        {"add/subtract",
         [](CQM5LADDERView& v) {
             BYTE* r = v.m_AddSubTable.Record(1);
             for (int i = 1; i <= 9; ++i)
                 r[i] = 0;
             // The 1 in the high half of r[4] is the sign of V2, whose digits end in r[6]. The
             // dump prints the minus as an underscore.
             r[3] = 0x12, r[4] = 0x10, r[6] = 0x01;
         },
         'A', 'S', 1, false, "            AS01/ V1= 00012      / V2=_00001      / V3= 00000      ", -1},
        {"multiply/divide running",
         [](CQM5LADDERView& v) {
             SMulDivState& s = v.m_MulDivState[0];
             s.nResult = 5, s.nValue1 = -3, s.nValue2 = 2, s.nDivisor = 0;
         },
         'M', 'D', 1, true, "     00005  MD01/ V1=_00003      / V2= 00002      / V3= 00000      ", -1},
        {"MODBUS exchange to a data register",
         [](CQM5LADDERView& v) {
             BYTE* r = v.m_ModbusTable.Record(1) + 1;
             // The station number is stored as decimal digits and shown in hex: 17 appears as 11.
             // The 0x80 in r[1] makes V1 a data register, so r[2] is read as its number.
             r[1] = 0x80, r[2] = 0x12, r[5] = 0x34, r[7] = 0, r[8] = 0x17;
         },
         'M', 'U', 1, false, "            MU01/ ID=11          / V1=DR12        / V2=DR34        ", -1},
        {"MODBUS exchange to an address",
         [](CQM5LADDERView& v) {
             BYTE* r = v.m_ModbusTable.Record(2) + 1;
             // Both numbers are again decimal digits shown in hex: r[1] to r[3] are 010203, and
             // 10203 is 27DB; r[7] and r[8] are 0105, and 105 is 69.
             r[1] = 0x01, r[2] = 0x02, r[3] = 0x03, r[5] = 0x01, r[7] = 1, r[8] = 0x05;
         },
         'M', 'U', 2, false, "            MU02/ ID=69          / V1=27DB        / V2=DR01        ", -1},
    };
    for (const PageCase& c : cases) {
        // A page digit left here would count as a first page already shown, so the cell is cleared
        // before each case.
        m_view->m_anLcdGlyph[63] = LcdGlyph::Blank;
        c.setUp(*m_view);
        m_view->m_bSimulating = c.live;
        // 50 is a place these pages do not choose, so a cursor still there afterwards shows that
        // the page left it alone. A cursor of -1 in the table stands for that.
        m_view->m_nLcdCursor = 50;
        Build(c.prefix, c.kind, c.number);
        EXPECT_EQ(Page(), c.page) << c.name;
        EXPECT_EQ(m_view->m_nLcdCursor, c.cursor < 0 ? 50 : c.cursor) << c.name;
    }
}

TEST_F(BlockEditPage, TwoPageElementsShowTheirPagesInTurn)
{
    BYTE* pid = m_view->m_PidTable.Record(1);
    for (int i = 2; i <= 19; ++i)
        pid[i] = 0;
    // Each value ends in the byte set here: Kp in pid[4], PV in pid[16] and Ts in pid[19]. The
    // same digits 0123 read 0012.3 for PV and 001.23 for Ts, so the decimal point belongs to the
    // field.
    pid[4] = 0x23, pid[15] = 0x01, pid[16] = 0x23, pid[18] = 0x01, pid[19] = 0x23;
    const char* first = "            PI01/ Kp= 00023      / Ti= 00000      / Td= 000.00Sec 1";
    const char* second = "            PI01/ SV= 00000      / PV= 0012.3Sec  / Ts= 001.23Sec 2";
    for (const char* expected : {first, second, first}) {
        Build(' ', 'I', 1);
        EXPECT_EQ(Page(), expected);
        // 296 and 297 are the digits 1 and 2 in the last cell, by which the next build picks the
        // other page.
        EXPECT_EQ(Cell(63), expected == first ? 296 : 297);
    }
    // Any other page before starts on the first.
    Build(' ', 'T', 1);
    Build(' ', 'I', 1);
    EXPECT_EQ(Page(), first);

    // The ramp's second page: mode 1 from row 0, mode 2 a row lower.
    BYTE* ramp = m_view->m_RampTable.Record(1);
    for (int i = 2; i <= 22; ++i)
        ramp[i] = 0;
    // In mode 1 the last pair of S is ramp[13] and that of R is ramp[16], and ramp[17] and
    // ramp[18] make A, 01.25.
    ramp[13] = 0x05, ramp[16] = 0x07, ramp[17] = 0x01, ramp[18] = 0x25;
    ramp[1] = 0x10;
    Build(' ', 'T', 1);
    Build('A', 'R', 1);
    EXPECT_EQ(Page(), "            AR01/ L1= 00000      / L2= 00000      / ML= 00000     1");
    Build('A', 'R', 1);
    EXPECT_EQ(Page(), " S = 00005  AR01/ R = 00007      / A = 01.25      / B = 00000     2");
    // Mode 2 reads the same bytes under other names: ramp[13] is now L3, ramp[16] is ML, and
    // ramp[18] and ramp[19] make Ta, 0012.5. The page digit is 2 at this point, so the next build
    // starts again on the first page.
    ramp[1] = 0x20, ramp[17] = 0x00, ramp[18] = 0x01, ramp[19] = 0x25;
    Build('A', 'R', 1);
    EXPECT_EQ(Page(), "            AR01/ L0= 00000      / L1= 00000      / L2= 00000     1");
    Build('A', 'R', 1);
    EXPECT_EQ(Page(), "            AR01/ L3= 00005      / ML= 00007      / Ta= 0012.5    2");

    // Running: the multiplexer's chosen value and its four values, the
    // ramp's scale.
    m_view->m_bSimulating = TRUE;
    SMuxState& mux = m_view->m_MuxState[0];
    mux.nResult = 7;
    for (int i = 0; i < 4; ++i)
        mux.nValues[i] = i + 1;
    // The ramp left its second page up; the timer page clears the digit so that the multiplexer
    // starts from a known state.
    Build(' ', 'T', 1);
    Build('M', 'X', 1);
    EXPECT_EQ(Page(), "     00007  MX01/ V0= 00001      / V1= 00002      /               1");
    Build('M', 'X', 1);
    EXPECT_EQ(Page(), "            MX01/ V2= 00003      / V3= 00004      /               2");
    m_view->m_RampState[0].fScale = 12.5f;
    m_view->m_RampState[0].nP4 = 4;
    m_view->m_RampState[0].nP5 = 5;
    // The multiplexer's 2 is still in the last cell, so this build draws the ramp's first page and
    // the next one its second. The record is still in mode 2, hence L3, ML and Ta.
    Build('A', 'R', 1);
    Build('A', 'R', 1);
    EXPECT_EQ(Page(), "            AR01/ L3= 00004      / ML= 00005      / Ta= 0012.5    2");
}

TEST_F(BlockEditPage, AClockOfSecondsShowsItsOwnTimeAndTheRunningClock)
{
    BYTE* r = m_view->m_RtcTable.Record(1);
    // r[3] is the weekday, 2 for Tuesday, and the time is in r[4], r[5] and r[7]; r[6] has no part
    // in it.
    r[1] = 0x40, r[3] = 2, r[4] = 0x12, r[5] = 0x34, r[7] = 0x56;
    m_view->m_nLcdCursor = 50;
    Build(' ', 'R', 1);
    int tuesday[2];
    // The weekday has page glyphs of its own, so its two cells are compared by glyph and the row
    // checks leave them out. An assertion stops the test here because the array would otherwise be
    // read unset.
    ASSERT_TRUE(LadderPanelWords::PageWeekdayGlyphs(m_view->m_nPanelLanguage, 2, tuesday));
    EXPECT_EQ(Row(0).substr(12), " R01");
    EXPECT_EQ(Cell(8), tuesday[0]);
    EXPECT_EQ(Cell(9), tuesday[1]);
    EXPECT_EQ(Row(2), "ON              ");
    EXPECT_EQ(Row(3), "     12:34:56   ");
    EXPECT_EQ(m_view->m_nLcdCursor, 13);

    // Running, the second row takes weekday and time from the test's clock. That is a Tuesday too,
    // so the same glyphs serve for both checks.
    m_view->m_bSimulating = TRUE;
    Build(' ', 'R', 1);
    EXPECT_EQ(Row(1).substr(4), " 09:05:00   ");
    EXPECT_EQ(Cell(16 + 2), tuesday[0]);
    EXPECT_EQ(Cell(16 + 3), tuesday[1]);
}

TEST_F(BlockEditPage, ElementsWithoutParametersShowTheNotice)
{
    // A timer has no parameters when the high half of r[1] is 0; the low half alone, here 2, does
    // not bring up the settings.
    m_view->m_TimerTable.Record(1)[1] = 0x02;
    m_view->m_CounterTable.Record(1)[1] = 0x00;
    m_view->m_CompareTable.Record(1)[1] = 0x00;
    m_view->m_RtcTable.Record(1)[1] = 0x00;
    for (const char kind : {'C', 'G', 'T', 'R'}) {
        m_view->m_nLcdCursor = 50;
        Build(' ', kind, 1);
        EXPECT_EQ(Row(0), std::string("             ") + kind + "01") << kind;
        EXPECT_EQ(Row(2), NoticeRow()) << kind;
        // The notice puts the cursor on the kind letter for C and G as well, whose settings pages
        // leave the cursor where it was.
        EXPECT_EQ(m_view->m_nLcdCursor, 13) << kind;
    }
}

TEST_F(BlockEditPage, KindsWithoutAPageAndNumbersOutsideTheTableLeaveItBlank)
{
    struct Case {
        char prefix;
        char kind;
        int number;
    };
    // The first four are kinds without a page. The others have one, but their numbers lie outside
    // the table: 0, 32, which is one past the last timer 1F, and 99.
    for (const Case& c : {Case{' ', 'H', 1}, Case{' ', 'L', 1}, Case{' ', 'P', 1}, Case{' ', 'Q', 1},
                          Case{' ', 'T', 0}, Case{' ', 'T', 32}, Case{'A', 'R', 99}}) {
        // Old text and a page digit are put in first, so the blank page expected below shows that
        // the cells are cleared even when nothing is drawn.
        Put(0, "XXXXXXXXXXXXXXXX");
        m_view->m_anLcdGlyph[63] = 296;
        m_view->m_nLcdCursor = 7;
        Build(c.prefix, c.kind, c.number);
        EXPECT_EQ(Page(), std::string(16, ' ') + "/" + std::string(16, ' ') + "/" + std::string(16, ' ') + "/" +
                              std::string(16, ' '))
            << c.prefix << c.kind << c.number;
        EXPECT_EQ(m_view->m_nLcdCursor, 7);
    }
}

TEST_F(BlockEditPage, MainMenuLineTwoOpensTheFirstTimersPage)
{
    m_view->m_TimerTable.Record(1)[1] = 0x23;
    m_view->m_nLcdCursor = 40;
    m_panel->OpenParamEditPage();
    EXPECT_EQ(m_view->m_nPanelEdit, 3);
    EXPECT_EQ(m_view->m_nLcdCursor, 13);
    // The cursor stands on the kind letter in cell 13, and the glyph under it is kept in
    // m_nCursorGlyph.
    EXPECT_EQ(m_view->m_nCursorGlyph, CharToGlyph('T'));
    EXPECT_EQ(Row(0), "             T01");
    EXPECT_EQ(Row(2).substr(0, 4), " T =");
}

} // namespace
