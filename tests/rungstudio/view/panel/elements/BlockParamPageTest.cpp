// The element pages drawn as blocks: each kind's settings and running
// values as whole pages, the inputs, the origin of a page in the editor,
// and what a page without an element keeps.
#include "ElementPageFixture.h"

#include "view/panel/LadderPanelWords.h"

#include <cstring>
#include <functional>

namespace {

// Builds element pages from records and live values set by hand, then compares the cells, read as
// text, with the page expected. The main test walks a table of cases: it initialises the records,
// lets the case change them, chooses stopped or running, builds the page and checks text and
// cursor. Settings in the records are packed decimal digits and numbered from 1, while live values
// are plain integers indexed from 0, so T01 is Record(1) but m_TimerState[0]. The remaining tests
// cover weekday glyphs, two-page elements, numbers out of range and a page placed further down the
// buffer.
class BlockParamPage : public ElementPageFixture {
protected:
    BYTE* Timer(int n) { return m_view->m_TimerTable.Record(n); }
    BYTE* Counter(int n) { return m_view->m_CounterTable.Record(n); }
};

TEST_F(BlockParamPage, EveryKindDrawsItsSettingsAndItsRunningValues)
{
    // The expected text is four rows of 16 cells joined by '/', while the cursor is a cell index
    // without the slashes: 36 is row 2, column 4.
    const PageCase cases[] = {
        {"timer, tenths, preset 01 23, second input Low",
         [](CQM5LADDERView& v) {
             BYTE* r = v.m_TimerTable.Record(1);
             // In r[1] the high nibble is the mode and the low nibble the time unit, so 0x22 shows
             // +2 and, with the digits 01 23, the preset 012.3Sec. Bytes 4 and 5 hold the input
             // drawn in row 3.
             r[1] = 0x22, r[2] = 0x01, r[3] = 0x23, r[6] = 0, r[4] = 'L', r[5] = 'o';
         },
         ' ', 'T', 1, false, "   +2       +   /  2]        |   /   |012.3Sec[T01/Low+        +   ", 36},
        {"timer, minutes",
         [](CQM5LADDERView& v) {
             BYTE* r = v.m_TimerTable.Record(1);
             r[1] = 0x14, r[2] = 0x01, r[3] = 0x23, r[6] = 0;
         },
         ' ', 'T', 1, false, "   +1       +   /  4]        |   /   |0123 Min[T01/   +        +   ", 36},
        {"timer running, seconds named minutes, input Low",
         [](CQM5LADDERView& v) {
             BYTE* r = v.m_TimerTable.Record(1);
             r[1] = 0x23, r[4] = 'L', r[5] = 'o';
             // The running page takes both times from the live state: 45 becomes 0045 in row 1,
             // and the preset 123 becomes 0123 although the case leaves r[2] and r[3] alone.
             v.m_TimerState[0].nValue = 45;
             v.m_TimerState[0].nPreset = 123;
         },
         ' ', 'T', 1, true, "   +2       +   /  3]0045 Min|   /   |0123 Min[T01/Low+        +   ", 36},
        {"timer mode 0", [](CQM5LADDERView& v) { v.m_TimerTable.Record(1)[1] = 0x02; }, ' ', 'T', 1, false,
         "   +0       +   /   |        |   /   |        [T01/   +        +   ", 4},
        {"counter preset naming T01",
         [](CQM5LADDERView& v) {
             BYTE* r = v.m_CounterTable.Record(1);
             // A preset can name another element instead of holding digits: 0xB1 stands for T01,
             // the same code an operand read back from the cells gets. The cursor then moves to
             // 39, the first digit of that number.
             r[1] = 0x10, r[2] = 0xB1, r[3] = 0, r[8] = 0, r[4] = 'I', r[5] = 1, r[6] = 'L', r[7] = 'o';
         },
         ' ', 'C', 1, false, "   +1       +   /I01]        |   /   |  T01   [C01/Low+        +   ", 39},
        {"counter with gate time, output on",
         [](CQM5LADDERView& v) {
             v.m_CounterTable.Record(1)[1] = 0x82;
             SCounterState& s = v.m_CounterState[0];
             // The gate count is drawn with two decimals, 1234 as 12.34, and the two thresholds as
             // six whole digits in rows 2 and 3.
             s.nGateElapsed = 1234, s.nOnThreshold = 500, s.nOffThreshold = 100;
             v.m_COutput[0] = 1;
         },
         ' ', 'C', 1, true, "   +8 ON    +   /I2 12.34    |   /   000500   [C01/   000100   +   ", 36},
        {"counter running: count and preset",
         [](CQM5LADDERView& v) {
             v.m_CounterTable.Record(1)[1] = 0x30;
             // The state is reset first because the previous case filled the same slot with gate
             // values; the count and preset set next are then the sole values on this page.
             v.m_CounterState[0] = SCounterState();
             v.m_CounterState[0].nCount = 42;
             v.m_CounterState[0].nPreset = 100;
         },
         ' ', 'C', 1, true, "   +3       +   /Low]000042  |   /   |000100  [C01/Low+        +   ", 36},
        {"comparator: an operand and a constant source, reference 00.00",
         [](CQM5LADDERView& v) {
             BYTE* r = v.m_CompareTable.Record(3);
             // A source takes two bytes that are not neighbours: r[6] with r[4] for the upper one,
             // r[7] with r[5] for the lower. 0xF3 in the first marks an analog operand, so F3 01
             // is A01, while 05 50 is the constant 05.50V.
             r[1] = 0x10, r[6] = 0xF3, r[4] = 0x01, r[7] = 0x05, r[5] = 0x50;
             r[2] = 0, r[3] = 0, r[8] = 0;
         },
         ' ', 'G', 3, false, "   +1       +   /   |  A01 V |   /   | 05.50V [G03/   + 00.00V +   ", 56},
        {"comparator running",
         [](CQM5LADDERView& v) {
             v.m_CompareTable.Record(3)[1] = 0x40;
             SCompareState& s = v.m_CompareState[2];
             // Live comparator values count hundredths of a volt: 512 reads 05.12V, 3 reads
             // 00.03V.
             s.nAx = 512, s.nAy = 3, s.nReference = 1000;
         },
         ' ', 'G', 3, true, "   +4       +   /   | 05.12V |   /   | 00.03V [G03/   + 10.00V +   ", 56},
        {"data link sending from station 10",
         [](CQM5LADDERView& v) {
             BYTE* r = v.m_LinkTable.Record(1);
             // A link's r[1] is the other way round from a timer's: the low nibble is the mode and
             // the high nibble the number of points. 0x41 is mode 1 with four points, so M01
             // becomes the range M01~04.
             r[1] = 0x41, r[2] = 'M', r[3] = 0x01;
             // The words of a sending link follow from the station number: the case leaves r[4]
             // alone, and station 10 gives W17~20.
             v.GetDocument()->m_nStationNo = 10;
         },
         ' ', 'L', 1, false, "   +1       +   /  4]M01~04  |   /   | <  <   [L01/   +W17~20  +   ", 20},
        {"data link receiving from word 33",
         [](CQM5LADDERView& v) {
             BYTE* r = v.m_LinkTable.Record(2);
             // A receiving link takes its first word from r[4], so 0x33 with two points gives
             // W33~34.
             r[1] = 0x22, r[2] = 'Q', r[3] = 0x03, r[4] = 0x33;
         },
         ' ', 'L', 2, false, "   +2       +   /  2]Q03~04  |   /   | >  >   [L02/   +W33~34  +   ", 20},
        {"second PWM, its own set 3",
         [](CQM5LADDERView& v) {
             BYTE* first = v.m_PwmTable.Record(1);
             // The first PWM gets set 1 so that the page would differ if P02 took its set from the
             // wrong record.
             first[1] = 0x11;
             BYTE* r = v.m_PwmTable.Record(2);
             r[1] = 0x13;
             // Set n starts at byte 6 * n - 4 and holds two values of three bytes, so set 3 lies
             // at 14 to 19. The first value is drawn in row 3, the second in row 2.
             r[14] = 0x00, r[15] = 0x01, r[16] = 0x23;
             r[17] = 0x00, r[18] = 0x04, r[19] = 0x56;
             r[56] = 2;
             // Bytes 50 to 55 are three select inputs of two bytes each, drawn at the left of rows
             // 1 to 3.
             for (int i = 50; i < 56; i += 2)
                 r[i] = 'L', r[i + 1] = 'o';
         },
         ' ', 'P', 2, false, "   +1      3+   /Low]        [Q02/Low] 00456  [P02/Low+ 00123  +   ", 37},
        {"clock by date",
         [](CQM5LADDERView& v) {
             BYTE* r = v.m_RtcTable.Record(4);
             // Mode 3 reads three pairs: years 24-05, then the dates 01.15 and 12.31. Row 0 is
             // taken by the years, so the mode digit moves to row 1.
             r[1] = 0x30, r[2] = 0x24, r[3] = 0x05, r[4] = 0x01, r[5] = 0x15, r[6] = 0x12, r[7] = 0x31;
         },
         ' ', 'R', 4, false, "   + 24-05  +   /  3]        |   /   | 01.15  [R04/   + 12.31  +   ", 38},
        {"negative data register", [](CQM5LADDERView& v) {
             BYTE* r = v.m_DataRegTable.Record(5);
             // The high nibble of the first byte is the sign, 1 for minus; the number itself is
             // padded to five digits.
             r[1] = 0x10, r[2] = 0x12, r[3] = 0x34;
         },
         'D', 'R', 5, false, "                /                /DR05=_01234     /                ", 38},
        {"data register running, its coil on",
         [](CQM5LADDERView& v) {
             v.m_DRValues[4][0] = -1234;
             // Row 1 shows the value going into the register and row 2 the value it holds. With
             // the coil on they agree; the next case switches it off and row 1 falls to 00000
             // while row 2 still shows 77.
             v.m_DataRegState[4].bEnable = 1;
         },
         'D', 'R', 5, true, "                /      _01234    /DR05=_01234     /                ", 38},
        {"data register running, its coil off", [](CQM5LADDERView& v) {
             v.m_DRValues[4][0] = 77;
             v.m_DataRegState[4].bEnable = 0;
         }, 'D', 'R', 5,
         true, "                /       00000    /DR05= 00077     /                ", 38},
        {"add/subtract: error output to M05",
         [](CQM5LADDERView& v) {
             BYTE* r = v.m_AddSubTable.Record(2);
             r[1] = 0x00, r[2] = 0x12, r[3] = 0x34;
             r[4] = 0x10, r[5] = 0x00, r[6] = 0x05;
             // 0x80 in a value's first byte means the next byte is a data register number, here
             // DR07 in place of digits.
             r[7] = 0x80, r[8] = 0x07;
             // r[10] picks the output's letter, 1 for M, and r[11] its number; the multiplier case
             // below has 0 in r[10] and shows Nop.
             r[10] = 1, r[11] = 5;
         },
         'A', 'S', 2, false, "   +       +    /   | 01234 [M05 /   |_00005 [AS02/   + DR07  +    ", 56},
        {"multiplier running",
         [](CQM5LADDERView& v) {
             v.m_MulDivTable.Record(1)[10] = 0;
             SMulDivState& s = v.m_MulDivState[0];
             s.nResult = -5, s.nValue1 = 6, s.nValue2 = 7, s.nDivisor = 8;
         },
         'M', 'D', 1, true, "   +_00005 +    /   | 00006 [Nop /   | 00007 [MD01/   + 00008 +    ", 56},
        {"multiplexer",
         [](CQM5LADDERView& v) {
             BYTE* r = v.m_MuxTable.Record(1);
             // The twelve bytes are four values of three bytes each, so r[4] is the last byte of
             // the first value and makes it 00001.
             std::memset(r + 2, 0, 12);
             r[4] = 0x01;
             r[14] = 'M', r[15] = 0x02, r[16] = 'L', r[17] = 'o';
         },
         'M', 'X', 1, false, "   + 00001 +    /M02] 00000 |    /Low] 00000 [MX01/   + 00000 +    ", 53},
        {"MODBUS: register address 1F40, station 12",
         [](CQM5LADDERView& v) {
             BYTE* r = v.m_ModbusTable.Record(1);
             // Decimal settings are shown in hexadecimal: the digits 00 80 00 are 8000, which is
             // 1F40, and station 12 reads 0C.
             r[1] = 0x20, r[2] = 0x00, r[3] = 0x80, r[4] = 0x00, r[6] = 0x03, r[8] = 0x00, r[9] = 0x12;
         },
         'M', 'U', 1, false, "   +2      +    /   |   0C  |    /   | 1F40  [MU01/   + DR03  +    ", 56},
        {"MODBUS running",
         [](CQM5LADDERView& v) {
             SModbusState& s = v.m_ModbusState[0];
             s.nAddressValue = 17, s.nValue1 = 0x1F40, s.nValue2 = 255;
         },
         'M', 'U', 1, true, "   +       +    /   |   11  |    /   | 1F40  [MU01/   + 00FF  +    ", 56},
        {"shift register of three outputs from Q01",
         [](CQM5LADDERView& v) {
             BYTE* r = v.m_ShiftRecord.Record(1);
             // r[1] counts the outputs from the first one named in r[2] and r[3], so three from
             // Q01 give Q01_Q03. The shift input follows in r[4] and r[5].
             r[1] = 3, r[2] = 'Q', r[3] = 1, r[4] = 'I', r[5] = 2;
         },
         ' ', 'S', 1, false, "   +        +   /  3]        |   /I02]Q01_Q03 [S01/   +        +   ", 18},
        {"shift register running at its second output",
         [](CQM5LADDERView& v) {
             BYTE* r = v.m_ShiftRecord.Record(1);
             r[1] = 3, r[2] = 'Q', r[3] = 1, r[4] = 'L', r[5] = 'o';
             v.m_ShiftState.bEnable = 1;
             // The position counts from 1, so 2 with the first output Q01 shows Q02.
             v.m_ShiftState.nPosition = 2;
         },
         ' ', 'S', 1, true, "   +        +   /  3]Q02     |   /Low]Q01_Q03 [S01/   +        +   ", 18},
        {"HMI screen", [](CQM5LADDERView& v) { v.m_HmiTable.Record(7)[1] = 0x10; }, ' ', 'H', 7, false,
         "   +1       +   /   |        |   /   |        [H07/   +        +   ", 4},
    };
    for (const PageCase& c : cases) {
        // Without this the cases would depend on their order: the counter preset case puts I01
        // into the direction input, and a later counter page expects Low there.
        m_view->InitElementTables();
        c.setUp(*m_view);
        m_view->m_bSimulating = c.live;
        Build(c.prefix, c.kind, c.number);
        EXPECT_EQ(Page(), c.page) << c.name;
        EXPECT_EQ(m_view->m_nLcdCursor, c.cursor) << c.name;
        // The glyph kept for the cursor must equal the cell it stands on, whatever the page drew
        // there.
        EXPECT_EQ(m_view->m_nCursorGlyph, Cell(c.cursor)) << c.name;
        // The flag stays clear for elements that fit on one page; PI and AR set it.
        EXPECT_EQ(m_view->m_bAltField, 0) << c.name;
    }
}

TEST_F(BlockParamPage, ClockWeekdaysTheRunningClockAndSetAndTheHighSpeedInput)
{
    BYTE* clock = m_view->m_RtcTable.Record(1);
    // Mode 1 holds a weekday span, here day 1 to day 5. A weekday takes two cells, so the names
    // fill cells 5, 6 and 8, 9 around the separator in cell 7.
    clock[1] = 0x10, clock[2] = 1, clock[3] = 5;
    Build(' ', 'R', 1);
    int monday[2];
    ASSERT_TRUE(LadderPanelWords::PageWeekdayGlyphs(m_view->m_nPanelLanguage, 1, monday));
    int friday[2];
    ASSERT_TRUE(LadderPanelWords::PageWeekdayGlyphs(m_view->m_nPanelLanguage, 5, friday));
    EXPECT_EQ(Cell(5), monday[0]);
    EXPECT_EQ(Cell(6), monday[1]);
    EXPECT_EQ(Cell(7), 292);
    EXPECT_EQ(Cell(8), friday[0]);
    EXPECT_EQ(Cell(9), friday[1]);

    // By time, running: the PC's time in row 1.
    clock[1] = 0x40, clock[4] = 0x08, clock[5] = 0x30, clock[7] = 0x15;
    m_view->m_bSimulating = TRUE;
    Build(' ', 'R', 1);
    // Row 1 shows the current time and row 2 the record's 08:30, so the two can't be mistaken for
    // each other.
    EXPECT_EQ(Row(1), "  4] 09:05  |   ");
    EXPECT_EQ(Row(2), "   | 08:30  [R01");
    EXPECT_EQ(Row(3), "   +   :15  +   ");
    // Bytes 2 and 3 were not written again, so the span still ends on day 5 after the change of
    // mode.
    EXPECT_EQ(Cell(8), friday[0]);

    // A running PWM shows its set; none while no set runs.
    m_view->m_PwmState[0].nSelectedPair = 3;
    Build(' ', 'P', 1);
    EXPECT_EQ(Cell(16 + 5), Digit(3));
    m_view->m_PwmState[0].nSelectedPair = -1;
    Build(' ', 'P', 1);
    EXPECT_EQ(Cell(16 + 5), LcdGlyph::Blank);

    // The low nibble of r[1] names the input, 3 for I03, and it must read the same stopped and
    // running.
    Counter(2)[1] = 0x73;
    for (const bool live : {false, true}) {
        m_view->m_bSimulating = live;
        Build(' ', 'C', 2);
        EXPECT_EQ(Row(1).substr(0, 4), "I03]") << live;
    }
}

TEST_F(BlockParamPage, TwoPageElementsMarkTheirFirstPage)
{
    for (const char* name : {"PI", "AR"}) {
        // Cleared in each round, so the check proves that this build sets the flag.
        m_view->m_bAltField = 0;
        Build(name[0], name[1], 2);
        EXPECT_EQ(m_view->m_bAltField, 1) << name;
        // Cell 63 is the last of the page, row 3 column 15; it reads as the 1 that ends the full
        // page below.
        EXPECT_EQ(Cell(63), 296) << name;
        EXPECT_EQ(Row(2).substr(12), std::string(name) + "02");
    }
    // The ramp's inputs enter in rows 1 and 2, its mode stands left of them.
    BYTE* ramp = m_view->m_RampTable.Record(1);
    std::memset(ramp + 2, 0, 9);
    // Bytes 27 and 28 are the output's letter code and number: 2 and 9 give N09.
    ramp[1] = 0x20, ramp[23] = 'L', ramp[24] = 'o', ramp[25] = 'I', ramp[26] = 4, ramp[27] = 2, ramp[28] = 9;
    Build('A', 'R', 1);
    EXPECT_EQ(Page(), "  2+       +    /Low] 00000 [N09 /I04] 00000 [AR01/   + 00000 +   1");
    // The PID's third value in hundredths.
    BYTE* pid = m_view->m_PidTable.Record(1);
    // The leading 0 is the sign, and the five digits 12345 with two decimals read 123.45.
    pid[8] = 0x01, pid[9] = 0x23, pid[10] = 0x45;
    Build('P', 'I', 1);
    EXPECT_EQ(Row(3), "   + 123.45+   1");
}

TEST_F(BlockParamPage, APageWithoutAnElementKeepsOnlyItsBoxAndTheCursor)
{
    const std::string box = "   +        +   /   |        |   /   ]        [   /   +        +   ";
    struct Case {
        char prefix;
        char kind;
        int number;
    };
    // Numbers just outside each range, such as T32 after T31 and DR241 after DR240, and a kind
    // that has no page at all.
    for (const Case& c : {Case{' ', 'Q', 1}, Case{' ', 'T', 0}, Case{' ', 'T', 32}, Case{' ', 'P', 3},
                          Case{'M', 'U', 16}, Case{'D', 'R', 241}, Case{' ', 'S', 2}}) {
        m_view->m_nLcdCursor = 7;
        // A value other than blank, so the check below proves the glyph was read again from cell 7
        // although the cursor did not move.
        m_view->m_nCursorGlyph = 0;
        Build(c.prefix, c.kind, c.number);
        EXPECT_EQ(Page(), box) << c.kind << c.number;
        EXPECT_EQ(m_view->m_nLcdCursor, 7);
        EXPECT_EQ(m_view->m_nCursorGlyph, LcdGlyph::Blank);
    }
}

TEST_F(BlockParamPage, AnEditorPageLiesAtItsTopLineAndTouchesNothingElse)
{
    // Filling the buffer with 1 makes a write outside the page visible.
    std::fill(m_view->m_anLcdGlyph, m_view->m_anLcdGlyph + CQM5LADDERView::kLcdCells, 1);
    m_view->m_bListPage = 0;
    m_view->m_nLcdTopLine = 5;
    Timer(1)[1] = 0x00;
    Build(' ', 'T', 1);
    for (int cell = 0; cell < CQM5LADDERView::kLcdCells; ++cell) {
        if (cell < 80 || cell > 143)
            ASSERT_EQ(Cell(cell), 1) << cell;
    }
    EXPECT_EQ(Row(2, 80).substr(12), "[T01");
    // The cursor moves with the page: mode 0 puts it on column 4 of the first row, cell 84 here.
    EXPECT_EQ(m_view->m_nLcdCursor, 80 + 4);
}

} // namespace
