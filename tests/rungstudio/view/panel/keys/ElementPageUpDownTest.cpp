// Up and Down on the element pages: choosing the element, moving round its
// fields and stepping the field under the cursor, on the block pages of
// the parameter list and the labelled element edit page.
#include "rungstudio/view/panel/elements/ElementPageFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// Sends Up and Down to ElementPageKeyUpDown on pages built from prepared element records and
// compares the rows, cursor and flags that result. A test fills a record, has Show build the page
// from it, then presses through Key or Steps, which place the cursor anew, or through Press, which
// goes on from where the last key left it. The edit state picks the job: moving between fields,
// stepping a field, or stepping the element's name. Steps work on the page as it stands, so calls
// in a row build on each other until Show rebuilds it.
constexpr int kBrowse = 3;
constexpr int kEdit = 4;
constexpr int kChoose = 5;

class ElementPageKeys : public ElementPageFixture {
protected:
    // The element's page on menu page 2 (block) or 3 (labelled).
    void Show(int page, char prefix, char kind, int number)
    {
        m_view->m_nPanelPage = page;
        m_view->m_bListPage = page == 2;
        // Cell 63 tells which half of a two-page element is shown, and building again over a first
        // half brings up the second. Blanking the LCD makes Show start on the first half whatever
        // was there before.
        std::fill(m_view->m_anLcdGlyph, m_view->m_anLcdGlyph + 64, LcdGlyph::Blank);
        if (page == 3)
            m_panel->BuildBlockEditPage(prefix, kind, number);
        else
            m_panel->BuildBlockParamPage(prefix, kind, number);
        // Taken from the new page, since the glyph kept from the page before would no longer
        // belong to the cursor's cell.
        m_view->m_nCursorGlyph = m_view->m_anLcdGlyph[m_view->m_nLcdCursor];
    }
    void CursorOn(int row, int column)
    {
        m_view->m_nLcdCursor = 16 * row + column;
        m_view->m_nCursorGlyph = m_view->m_anLcdGlyph[m_view->m_nLcdCursor];
    }
    // The key in the edit state with the cursor on (row, column), the
    // cursor glyph shown in its cell as the blinking shows it.
    void Key(bool up, int state, int row, int column)
    {
        CursorOn(row, column);
        Press(up, state);
    }
    void Press(bool up, int state)
    {
        m_view->m_nPanelEdit = state;
        // The blink overwrites the cell, so its real content is only in m_nCursorGlyph. A step
        // that read the cell itself would work on glyph 600 and fail here.
        m_view->m_anLcdGlyph[m_view->m_nLcdCursor] = 600;
        EXPECT_TRUE(m_panel->ElementPageKeyUpDown(up));
        // After the key the cell and the kept glyph have to agree, wherever the cursor went;
        // otherwise the next blink would bring back an old character.
        EXPECT_EQ(m_view->m_nCursorGlyph, m_view->m_anLcdGlyph[m_view->m_nLcdCursor]);
    }
    // The texts of a field after each of `presses` keys in edit state 4.
    std::vector<std::string> Steps(bool up, int row, int column, int first, int count, int presses)
    {
        std::vector<std::string> shown;
        // The cursor goes back to the same cell before each press, so the texts show one cell
        // stepped repeatedly even where the key moves the cursor.
        for (int i = 0; i < presses; ++i) {
            Key(up, kEdit, row, column);
            shown.push_back(Row(row).substr(first, count));
        }
        return shown;
    }
    // The element's name, a blank before a one-letter kind.
    std::string Name(int page) const
    {
        // The name is in columns 12 to 15, on the top row of the labelled page and on the third
        // row of the block page.
        std::string name = Row(page == 3 ? 0 : 2).substr(12, 4);
        // A bracket can stand in the column before a one-letter kind; turned into a blank, it lets
        // both pages be compared with names such as " T01".
        if (name[0] == '[')
            name[0] = ' ';
        return name;
    }
};

// The ring depends on the model. In these cases model code bit 0x20 brings in L and 0x04 brings in
// P, while capacity mode 1 leaves out S and the two-letter kinds, so that H or P leads back to T.
// On page 3 G is followed directly by AS.
TEST_F(ElementPageKeys, TheKindLetterGoesRoundThePagesKindsForTheModel)
{
    struct Case {
        int capacity;
        int modelCode;
        int page;
        const char* from;
        bool up;
        const char* expected;
    };
    const Case cases[] = {
        {1, 0x00, 2, " H01", true, " T01"},  {0, 0x20, 2, " H01", true, " L01"}, {0, 0x04, 2, " H01", true, " P01"},
        {0, 0x24, 2, " L01", true, " P01"},  {0, 0x00, 2, " H01", true, " S01"}, {0, 0x00, 2, "MU01", true, " T01"},
        {0, 0x00, 2, " T01", false, "MU01"}, {1, 0x04, 2, " T01", false, " P01"}, {0, 0x00, 3, " G01", true, "AS01"},
        {1, 0x00, 3, " G01", true, " T01"},  {0, 0x00, 3, " T01", false, "MU01"}, {0, 0x00, 2, "AS01", false, " S01"},
    };
    for (const Case& c : cases) {
        m_view->m_nCapacityMode = c.capacity;
        m_doc->m_nModelCode = c.modelCode;
        Show(c.page, c.from[0], c.from[1], 1);
        Key(c.up, kChoose, c.page == 3 ? 0 : 2, 13);
        EXPECT_EQ(Name(c.page), c.expected) << c.from << (c.up ? " up" : " down") << " on page " << c.page;
        // The cursor stays on the kind letter, column 13 of the name's row, so the key can be
        // pressed again.
        EXPECT_EQ(m_view->m_nLcdCursor, c.page == 3 ? 13 : 45);
    }
}

// Numbers are hexadecimal and start at 1, so each wrap shows a table's size: 15 for MU (0F), 31
// for T and AS (1F), 8 for L, 2 for P. S has a single element and stays on 01.
TEST_F(ElementPageKeys, TheNumberWrapsWithinTheKindsTable)
{
    struct Case {
        const char* from;
        bool up;
        const char* expected;
    };
    const Case cases[] = {
        {"MU0F", true, "MU01"}, {" T01", false, " T1F"}, {" S01", false, " S01"}, {" L08", true, " L01"},
        {" P01", false, " P02"}, {"AS1F", true, "AS01"},
    };
    for (const Case& c : cases) {
        Show(2, c.from[0], c.from[1], std::stoi(std::string(c.from + 2), nullptr, 16));
        Key(c.up, kChoose, 2, 15);
        EXPECT_EQ(Name(2), c.expected) << c.from;
        EXPECT_EQ(m_view->m_nLcdCursor, 47);
    }
    // Capacity mode 1 shortens the timers to 15, so 01 steps down to 0F instead of 1F.
    m_view->m_nCapacityMode = 1;
    Show(2, ' ', 'T', 1);
    Key(false, kChoose, 2, 15);
    EXPECT_EQ(Name(2), " T0F");
}

TEST_F(ElementPageKeys, ChoosingAKindSetsTheSecondPageFlagAndStartsOnTheFirstPage)
{
    // Page 2: the block itself sets the flag for PI and AR only.
    Show(2, 'P', 'I', 1);
    EXPECT_EQ(m_view->m_bAltField, 1);
    Key(true, kChoose, 2, 13);
    EXPECT_EQ(Name(2), "MX01");
    EXPECT_EQ(m_view->m_bAltField, 0);
    Show(2, 'A', 'R', 1);
    Key(true, kChoose, 2, 13);
    EXPECT_EQ(Name(2), "MU01");
    EXPECT_EQ(m_view->m_bAltField, 0);

    // Page 3: MD to PI and T back to MU set it; AR to MX clears it and MX
    // starts on its first page although AR showed its first.
    Show(3, 'M', 'D', 1);
    Key(true, kChoose, 0, 13);
    EXPECT_EQ(Name(3), "PI01");
    EXPECT_EQ(m_view->m_bAltField, 1);
    Show(3, ' ', 'T', 1);
    Key(false, kChoose, 0, 13);
    EXPECT_EQ(m_view->m_bAltField, 1);
    Show(3, 'A', 'R', 1);
    // 296 marks a first page and 297 a second. This mark is still on the LCD when the key builds
    // MX, and would bring up MX's second page if it were not cleared first.
    EXPECT_EQ(Cell(63), 296);
    Key(false, kChoose, 0, 13);
    EXPECT_EQ(Name(3), "MX01");
    EXPECT_EQ(Cell(63), 296);
    EXPECT_EQ(m_view->m_bAltField, 0);
}

TEST_F(ElementPageKeys, TheSecondFunctionStepsTheElementFromAnyField)
{
    Show(3, ' ', 'T', 5);
    // A page mark put in by hand: the timer's page has none, so a blank cell afterwards shows that
    // the LCD was cleared before T06 was built.
    m_view->m_anLcdGlyph[63] = 296;
    m_view->m_bPanelShift = 1;
    Key(true, kBrowse, 2, 5);
    EXPECT_EQ(Name(3), " T06");
    EXPECT_EQ(Cell(63), LcdGlyph::Blank);
    EXPECT_EQ(m_view->m_nLcdCursor, 13);

    Show(2, ' ', 'C', 1);
    // The shift flag is still set from above. Without it this key, in the edit state on row 1,
    // would step the counter's input and not its number.
    Key(false, kEdit, 1, 0);
    EXPECT_EQ(Name(2), " C1F");
    EXPECT_EQ(m_view->m_nLcdCursor, 45);
}

TEST_F(ElementPageKeys, ModeDigitsWrapAndMarkTheModeChanged)
{
    // The high nibble is the mode, 8, the last of the counter's modes: Up wraps to 0 and Down from
    // there returns to 8.
    m_view->m_CounterTable.Record(1)[1] = 0x82;
    Show(2, ' ', 'C', 1);
    m_view->m_bModeChanged = 0;
    Key(true, kEdit, 0, 4);
    EXPECT_EQ(Row(0).substr(4, 1), "0");
    EXPECT_EQ(m_view->m_bModeChanged, 1);
    m_view->m_bModeChanged = 0;
    Key(false, kEdit, 0, 4);
    EXPECT_EQ(Row(0).substr(4, 1), "8");
    EXPECT_EQ(m_view->m_bModeChanged, 1);
    // The page shows the mode's template, as the template writer gives it.
    const std::string stepped = Page();
    Show(2, ' ', 'C', 1);
    m_panel->ShowModeTemplate('C', 8);
    EXPECT_EQ(Page(), stepped);

    // H toggles 1 and 2 and keeps its page; PI's choice is no mode.
    m_view->m_HmiTable.Record(1)[1] = 0x10;
    Show(2, ' ', 'H', 1);
    const std::string hmi = Page();
    m_view->m_bModeChanged = 0;
    EXPECT_EQ(Steps(true, 0, 4, 4, 1, 2), (std::vector<std::string>{"2", "1"}));
    EXPECT_EQ(Page(), hmi);
    EXPECT_EQ(m_view->m_bModeChanged, 1);
    Show(2, 'P', 'I', 1);
    // PI's digit is set by hand and goes round 0 to 3. The flag stays 0, since only a real mode
    // change may set it.
    Put(2, "0");
    m_view->m_bModeChanged = 0;
    EXPECT_EQ(Steps(true, 0, 2, 2, 1, 4), (std::vector<std::string>{"1", "2", "3", "0"}));
    EXPECT_EQ(m_view->m_bModeChanged, 0);
}

// The four digits stay the same while the base moves the point: 12.34 and 123.4 seconds, then 1234
// seconds, then 1234 minutes, and round again. The block page steps the base digit in row 1; the
// labelled page has no such digit and steps the unit after the preset.
TEST_F(ElementPageKeys, TheTimeBaseMovesThePresetsPointAndUnitOnBothLayouts)
{
    BYTE* r = m_view->m_TimerTable.Record(1);
    r[1] = 0x11, r[2] = 0x12, r[3] = 0x34, r[6] = 0;
    const std::vector<std::string> cycle{"123.4Sec", "1234 Sec", "1234 Min", "12.34Sec"};
    Show(2, ' ', 'T', 1);
    EXPECT_EQ(Row(2).substr(4, 8), "12.34Sec");
    EXPECT_EQ(Steps(true, 1, 2, 2, 1, 4), (std::vector<std::string>{"2", "3", "4", "1"}));
    // Built afresh for a second round over the same key, this time watching the preset's row
    // instead of the base digit.
    Show(2, ' ', 'T', 1);
    std::vector<std::string> block;
    for (int i = 0; i < 4; ++i) {
        Key(true, kEdit, 1, 2);
        block.push_back(Row(2).substr(4, 8));
    }
    EXPECT_EQ(block, cycle);

    Show(3, ' ', 'T', 1);
    EXPECT_EQ(Row(2).substr(4, 8), "12.34Sec");
    EXPECT_EQ(Steps(true, 2, 9, 4, 8, 4), cycle);
    // The four steps up have come back to 12.34Sec, so one step down goes to the last base,
    // minutes.
    EXPECT_EQ(Steps(false, 2, 9, 4, 8, 1), std::vector<std::string>{"1234 Min"});
}

// A digit skips values that would take the number past 32767. From 29999 the first digit goes to
// 0, as 39999 is too large; from 30800 the second digit goes 1 and then back to 0, and downwards
// straight to 1, as 39800 and even 32800 are too large. The first digit of 00000 steps down to 3.
// Column 4 is the sign, which both keys toggle; 0x10 in the first byte stores a minus.
TEST_F(ElementPageKeys, DigitsOfCappedValuesStayWithin32767)
{
    struct Case {
        BYTE bytes[3];
        int column;
        bool up;
        int presses;
        const char* expected;
    };
    const Case cases[] = {
        {{0x03, 0x27, 0x67}, 5, true, 1, " 02767"},  {{0x02, 0x99, 0x99}, 5, true, 1, " 09999"},
        {{0x03, 0x08, 0x00}, 6, true, 1, " 31800"},  {{0x03, 0x08, 0x00}, 6, true, 2, " 30800"},
        {{0x03, 0x08, 0x00}, 6, false, 1, " 31800"}, {{0x00, 0x00, 0x00}, 5, false, 1, " 30000"},
        {{0x03, 0x27, 0x60}, 9, true, 7, " 32767"},  {{0x03, 0x27, 0x60}, 9, true, 8, " 32760"},
        {{0x10, 0x12, 0x34}, 4, true, 1, " 01234"},  {{0x00, 0x12, 0x34}, 4, false, 1, "_01234"},
    };
    for (const Case& c : cases) {
        BYTE* r = m_view->m_AddSubTable.Record(1);
        std::copy(c.bytes, c.bytes + 3, r + 1);
        Show(2, 'A', 'S', 1);
        for (int i = 0; i < c.presses; ++i)
            Key(c.up, kEdit, 1, c.column);
        EXPECT_EQ(Row(1).substr(4, 6), c.expected) << int(c.bytes[0]) << " at " << c.column;
    }
}

TEST_F(ElementPageKeys, DataLinkAndShiftRegisterRangesStayInTheirFamily)
{
    BYTE* link = m_view->m_LinkTable.Record(1);
    // The high nibble of byte 1 is the number of points, here 1. Starting at M3A, six points end
    // on M3F, the last marker, so the count can reach 6 before it wraps to 1.
    link[1] = 0x12, link[2] = 'M', link[3] = 0x3A, link[4] = 0x01;
    Show(2, ' ', 'L', 1);
    EXPECT_EQ(Steps(true, 1, 2, 2, 8, 6),
              (std::vector<std::string>{"2]M3A~3B", "3]M3A~3C", "4]M3A~3D", "5]M3A~3E", "6]M3A~3F", "1]M3A~3A"}));
    EXPECT_EQ(Row(3).substr(4, 6), "W01~01");

    link[1] = 0x42, link[2] = 'I', link[3] = 0x01;
    m_view->m_nCapacityMode = 1;
    Show(2, ' ', 'L', 1);
    EXPECT_EQ(Steps(true, 1, 4, 4, 6, 5),
              (std::vector<std::string>{"M01~04", "Y01~04", "Q01~04", "X01~04", "I01~04"}));
    m_view->m_nCapacityMode = 0;
    EXPECT_EQ(Steps(false, 1, 4, 4, 1, 2), (std::vector<std::string>{"X", "Q"}));
    // The first word of the remote range steps by eight; its end follows.
    Show(2, ' ', 'L', 1);
    // 1 less 8 wraps round 64 words to 57, and with four points the range ends on 60.
    EXPECT_EQ(Steps(false, 3, 5, 4, 6, 2), (std::vector<std::string>{"W57~60", "W49~52"}));

    BYTE* shift = m_view->m_ShiftRecord.Record(1);
    // Four outputs from Q05 end on Q08. One more output or a start one later would pass that, so
    // the count wraps to 1 and the start to Q01 in the steps below.
    shift[1] = 4, shift[2] = 'Q', shift[3] = 0x05, shift[4] = 'I', shift[5] = 1;
    Show(2, ' ', 'S', 1);
    EXPECT_EQ(Row(2).substr(4, 7), "Q05_Q08");
    EXPECT_EQ(Steps(true, 1, 2, 2, 1, 1), std::vector<std::string>{"1"});
    Show(2, ' ', 'S', 1);
    // A new letter starts its range at 01 again and keeps the count of four.
    EXPECT_EQ(Steps(false, 2, 4, 4, 7, 2), (std::vector<std::string>{"Y01_Y04", "M01_M04"}));
    Show(2, ' ', 'S', 1);
    EXPECT_EQ(Steps(true, 2, 6, 4, 7, 1), std::vector<std::string>{"Q01_Q04"});
}

TEST_F(ElementPageKeys, InputLettersCycleByTheElementsOrderAndLowStays)
{
    BYTE* counter = m_view->m_CounterTable.Record(1);
    // The second input holds the letters "Lo", which the page shows as Low; it has no operand to
    // step, so the loop below expects both keys to leave all three of its cells alone.
    counter[1] = 0x10, counter[4] = 'I', counter[5] = 1, counter[6] = 'L', counter[7] = 'o';
    Show(2, ' ', 'C', 1);
    std::string letters;
    for (int i = 0; i < 11; ++i) {
        Key(true, kEdit, 1, 0);
        letters += Row(1).substr(0, 1);
    }
    EXPECT_EQ(letters, "XZQYMNTCRGI");
    for (const int column : {0, 1, 2})
        for (const bool up : {true, false}) {
            Key(up, kEdit, 3, column);
            EXPECT_EQ(Row(3).substr(0, 3), "Low");
        }

    BYTE* timer = m_view->m_TimerTable.Record(1);
    timer[1] = 0x21, timer[4] = 'I', timer[5] = 5;
    Show(2, ' ', 'T', 1);
    letters.clear();
    for (int i = 0; i < 11; ++i) {
        Key(true, kEdit, 3, 0);
        letters += Row(3).substr(0, 1);
    }
    // The timer runs through the same eleven letters as the counter, in the opposite direction.
    EXPECT_EQ(letters, "GRCTNMYQZXI");
    // The input began as I05. Changing the letter puts the number back to 01, and it is still 01
    // when the ring returns to I.
    EXPECT_EQ(Row(3).substr(0, 3), "I01");
    // The inputs end at 0C, so 01 steps down to 12.
    EXPECT_EQ(Steps(false, 3, 2, 0, 3, 1), std::vector<std::string>{"I0C"});

    // The high-speed input of modes 7 and 8 toggles 1 and 2 only.
    counter[1] = 0x71;
    Show(2, ' ', 'C', 1);
    EXPECT_EQ(Steps(true, 1, 2, 0, 3, 2), (std::vector<std::string>{"I02", "I01"}));
    EXPECT_EQ(Steps(true, 1, 0, 0, 3, 1), std::vector<std::string>{"I01"});
}

TEST_F(ElementPageKeys, ClockDatesKeepToTheMonthAndWeekdaysWrap)
{
    BYTE* clock = m_view->m_RtcTable.Record(1);
    clock[1] = 0x30, clock[2] = 0x24, clock[3] = 0x25;
    clock[4] = 0x12, clock[5] = 0x31, clock[6] = 0x02, clock[7] = 0x28;
    Show(2, ' ', 'R', 1);
    EXPECT_EQ(Row(2).substr(5, 5), "12.31");
    // 31 is no day of February, so the month step also cuts the day, to 29 because the year in
    // byte 2 is 24.
    EXPECT_EQ(Steps(true, 2, 6, 5, 5, 2), (std::vector<std::string>{"01.31", "02.29"}));
    Show(2, ' ', 'R', 1);
    EXPECT_EQ(Steps(true, 3, 9, 5, 5, 2), (std::vector<std::string>{"02.29", "02.01"}));
    clock[2] = 0x23;
    Show(2, ' ', 'R', 1);
    // February's length follows byte 2: with 24 the 28th stepped to 29, with 23 it wraps to 01,
    // and Down from there gives 28.
    EXPECT_EQ(Steps(true, 3, 9, 5, 5, 1), std::vector<std::string>{"02.01"});
    EXPECT_EQ(Steps(false, 3, 9, 5, 5, 1), std::vector<std::string>{"02.28"});
    // The labelled page takes its year from its first two date digits.
    clock[2] = 0x24;
    Show(3, ' ', 'R', 1);
    EXPECT_EQ(Row(3).substr(4, 8), "25.02.28");
    EXPECT_EQ(Steps(true, 3, 11, 4, 8, 1), std::vector<std::string>{"25.02.29"});

    // Weekdays in the panel language's pair, Saturday to Sunday; hours wrap.
    clock[1] = 0x10, clock[2] = 6, clock[4] = 0x23;
    Show(2, ' ', 'R', 1);
    Key(true, kEdit, 0, 6);
    // Cells 100 and 101 are past the 64 shown, so Sunday's glyphs can be written there for
    // comparison without touching the page. Code 6 has stepped up to 0.
    m_panel->WriteLangGlyphPair(0, 100, 101);
    EXPECT_EQ(Cell(5), Cell(100));
    EXPECT_EQ(Cell(6), Cell(101));
    EXPECT_EQ(m_panel->LangGlyphPairCode(5, 6), 0);
    EXPECT_EQ(Steps(true, 2, 6, 5, 2, 1), std::vector<std::string>{"00"});
}

TEST_F(ElementPageKeys, ChoicesHexDigitsAndRampRanges)
{
    BYTE* modbus = m_view->m_ModbusTable.Record(1);
    // The station is stored as BCD 15 and shown in hexadecimal, 0F.
    modbus[1] = 0x10, modbus[8] = 0, modbus[9] = 0x15;
    Show(2, 'M', 'U', 1);
    EXPECT_EQ(Row(1).substr(7, 2), "0F");
    m_view->m_bModeChanged = 0;
    // F wraps to 0 without a carry, so 0F becomes 00 and not 10.
    EXPECT_EQ(Steps(true, 1, 8, 7, 2, 1), std::vector<std::string>{"00"});
    EXPECT_EQ(m_view->m_bModeChanged, 0);
    // The high digit only runs from 0 to 7, so 0 steps down to 7. Unlike the low digit, it also
    // sets the mode-changed flag.
    EXPECT_EQ(Steps(false, 1, 7, 7, 2, 1), std::vector<std::string>{"70"});
    EXPECT_EQ(m_view->m_bModeChanged, 1);

    // The ramp's second page in mode 1: its second row holds 1 to 10000.
    m_view->m_RampTable.Record(1)[1] = 0x10;
    Show(2, 'A', 'R', 1);
    EXPECT_EQ(m_view->m_bAltField, 1);
    // The second page is set up by hand through its mark in cell 63, as the step takes its limits
    // from the page shown.
    m_view->m_anLcdGlyph[63] = 297;
    Put(20, " 10000");
    // 10001 would pass the upper limit and no other last digit fits, so the value stays.
    EXPECT_EQ(Steps(true, 1, 9, 4, 6, 1), std::vector<std::string>{" 10000"});
    Put(20, " 00001");
    // 00000 is below the lower limit of 1, so the digit skips 0 and goes to 9.
    EXPECT_EQ(Steps(false, 1, 9, 4, 6, 1), std::vector<std::string>{" 00009"});
}

TEST_F(ElementPageKeys, PwmSetsLoadTheirValuesAndRegistersKeepTheirSign)
{
    BYTE* pwm = m_view->m_PwmTable.Record(1);
    pwm[1] = 0x11, pwm[56] = 1;
    const BYTE second[6] = {0x00, 0x01, 0x23, 0x00, 0x04, 0x56};
    // The second set of values starts at byte 8. Its first three bytes, 00 01 23, appear on row 3
    // and the next three, 00 04 56, on row 2.
    std::copy(second, second + 6, pwm + 8);
    Show(2, ' ', 'P', 1);
    Key(true, kEdit, 0, 11);
    EXPECT_EQ(Row(0).substr(11, 1), "2");
    EXPECT_EQ(Row(2).substr(5, 5) + "/" + Row(3).substr(5, 5), "00456/00123");
    EXPECT_EQ(Steps(true, 1, 15, 13, 3, 2), (std::vector<std::string>{"Q02", "Q01"}));
    // A select input the mode does not show stays blank.
    pwm[1] = 0x21;
    // Built again in mode 2, where the select input's cells are empty; the key must not put an
    // operand into them.
    Show(2, ' ', 'P', 1);
    EXPECT_EQ(Steps(true, 1, 0, 0, 3, 1), std::vector<std::string>{"   "});

    BYTE* r = m_view->m_DataRegTable.Record(5);
    r[1] = 0x00, r[2] = 0x12, r[3] = 0x34;
    m_view->m_nPanelPage = 1;
    m_view->m_bListPage = 0;
    m_view->m_nLcdTopLine = 0;
    m_panel->BuildBlockParamPage('D', 'R', 5);
    EXPECT_EQ(Row(2).substr(0, 11), "DR05= 01234");
    EXPECT_EQ(Steps(true, 2, 6, 5, 6, 1), std::vector<std::string>{" 11234"});
    // With unsigned values the sign cell ignores the key. Once m_bSignedValues is set, the same
    // key turns the minus on.
    EXPECT_EQ(Steps(true, 2, 5, 5, 6, 1), std::vector<std::string>{" 11234"});
    m_view->m_bSignedValues = 1;
    EXPECT_EQ(Steps(true, 2, 5, 5, 6, 1), std::vector<std::string>{"_11234"});
    EXPECT_EQ(Steps(true, 2, 6, 5, 6, 2), (std::vector<std::string>{"_21234", "_31234"}));
    // After 31234 the first digit goes back to 0, since 41234 would pass 32767, and the minus
    // stays.
    EXPECT_EQ(Steps(true, 2, 6, 5, 6, 1), std::vector<std::string>{"_01234"});
}

TEST_F(ElementPageKeys, LabelledPagesStepTheirOwnCells)
{
    BYTE* pid = m_view->m_PidTable.Record(1);
    pid[2] = 0x00, pid[3] = 0x12, pid[4] = 0x34;
    pid[11] = 0x00, pid[12] = 0x05, pid[13] = 0x67;
    Show(3, 'P', 'I', 1);
    EXPECT_EQ(Row(1).substr(4, 6), " 01234");
    EXPECT_EQ(Steps(true, 1, 4, 4, 6, 1), std::vector<std::string>{"_01234"});
    EXPECT_EQ(Steps(true, 1, 9, 4, 6, 1), std::vector<std::string>{"_01235"});
    // The second page's values have no sign.
    m_panel->BuildBlockEditPage('P', 'I', 1);
    EXPECT_EQ(Cell(63), 297);
    EXPECT_EQ(Row(1).substr(4, 6), " 00567");
    EXPECT_EQ(Steps(true, 1, 4, 4, 6, 1), std::vector<std::string>{" 00567"});
    // The leading 0 steps down to 6, so this field is not held to 32767 as the signed values are.
    EXPECT_EQ(Steps(false, 1, 5, 4, 6, 1), std::vector<std::string>{" 60567"});

    BYTE* modbus = m_view->m_ModbusTable.Record(1);
    // 0x80 before the number makes the address a data register, so the page shows DR12 in place of
    // a plain address.
    modbus[1] = 0x10, modbus[2] = 0x80, modbus[3] = 0x12, modbus[8] = 0, modbus[9] = 0x15;
    Show(3, 'M', 'U', 1);
    EXPECT_EQ(Row(1).substr(4, 2) + "/" + Row(2).substr(4, 4), "0F/DR12");
    EXPECT_EQ(Steps(true, 1, 5, 4, 2, 1), std::vector<std::string>{"00"});
    EXPECT_EQ(Steps(false, 1, 4, 4, 2, 1), std::vector<std::string>{"70"});
    EXPECT_EQ(Steps(true, 2, 7, 4, 4, 1), std::vector<std::string>{"DR13"});

    BYTE* compare = m_view->m_CompareTable.Record(1);
    // 0xF3 in byte 6 makes the source an operand whose number is in byte 4, here A01, and not a
    // constant.
    compare[1] = 0x10, compare[6] = 0xF3, compare[4] = 0x01;
    Show(3, ' ', 'G', 1);
    EXPECT_EQ(Row(1).substr(4, 4), " A01");
    EXPECT_EQ(Steps(true, 1, 7, 4, 4, 1), std::vector<std::string>{" A02"});
    // The cursor is on the letter A, which has no alternatives here, so the text stays as it is.
    EXPECT_EQ(Steps(true, 1, 5, 4, 4, 1), std::vector<std::string>{" A02"});
}

// In mode 2 the timer's ring is mode (4), time base (18), preset (36), name (45) and input (48).
// Press is used instead of Key so that each move starts from the cell the last one reached.
TEST_F(ElementPageKeys, BrowsingGoesRoundTheFieldsThePageShows)
{
    BYTE* timer = m_view->m_TimerTable.Record(1);
    timer[1] = 0x21, timer[2] = 0x12, timer[3] = 0x34, timer[4] = 'I', timer[5] = 5;
    Show(2, ' ', 'T', 1);
    CursorOn(0, 4);
    std::vector<int> cells;
    for (int i = 0; i < 5; ++i) {
        Press(false, kBrowse);
        cells.push_back(m_view->m_nLcdCursor);
    }
    EXPECT_EQ(cells, (std::vector<int>{18, 36, 45, 48, 4}));
    Press(true, kBrowse);
    EXPECT_EQ(m_view->m_nLcdCursor, 48);

    // An operand lands on its letter; a counter in mode 0 keeps the cursor.
    BYTE* counter = m_view->m_CounterTable.Record(1);
    // Byte 2 holds an encoded operand in place of a constant, and the cursor therefore goes to
    // cell 38, row 2 column 6.
    counter[1] = 0x10, counter[2] = 0xB1, counter[3] = 0, counter[8] = 0, counter[4] = 'I', counter[5] = 1;
    Show(2, ' ', 'C', 1);
    Key(false, kBrowse, 1, 0);
    EXPECT_EQ(m_view->m_nLcdCursor, 38);
    counter[1] = 0x00;
    Show(2, ' ', 'C', 1);
    for (const bool up : {true, false}) {
        Key(up, kBrowse, 0, 4);
        EXPECT_EQ(m_view->m_nLcdCursor, 4);
    }

    // The labelled page's mode-0 notice has no fields.
    timer[1] = 0x01;
    Show(3, ' ', 'T', 1);
    Key(false, kBrowse, 0, 13);
    EXPECT_EQ(m_view->m_nLcdCursor, 13);
}

TEST_F(ElementPageKeys, EveryKindsRingClosesOnCellsThatShowSomething)
{
    struct Kind {
        int page;
        const char* name;
    };
    const Kind kinds[] = {
        {2, " T"}, {2, " C"}, {2, " R"}, {2, " G"}, {2, " H"}, {2, " L"}, {2, " P"}, {2, " S"}, {2, "AS"},
        {2, "MD"}, {2, "PI"}, {2, "MX"}, {2, "AR"}, {2, "MU"}, {3, " T"}, {3, " C"}, {3, " R"}, {3, " G"},
        {3, "AS"}, {3, "MD"}, {3, "PI"}, {3, "MX"}, {3, "AR"}, {3, "MU"},
    };
    // These kinds need a mode other than 0, since a page in mode 0 may have no fields to go round.
    m_view->m_TimerTable.Record(1)[1] = 0x21;
    m_view->m_CounterTable.Record(1)[1] = 0x10;
    m_view->m_CompareTable.Record(1)[1] = 0x10;
    m_view->m_RtcTable.Record(1)[1] = 0x10;
    for (const Kind& k : kinds) {
        Show(k.page, k.name[0], k.name[1], 1);
        const int nameCell = k.page == 3 ? 13 : 45;
        CursorOn(nameCell / 16, nameCell % 16);
        std::vector<int> cells;
        // Twenty presses are the limit, so a ring that never returns to the name fails the check
        // below instead of looping for ever.
        for (int i = 0; i < 20 && (cells.empty() || cells.back() != nameCell); ++i) {
            Press(false, kBrowse);
            cells.push_back(m_view->m_nLcdCursor);
        }
        EXPECT_EQ(cells.back(), nameCell) << k.name << " on page " << k.page;
        // A key that left the cursor on the name would end the loop after one press; the ring has
        // to pass at least one other field.
        EXPECT_GT(cells.size(), 1u) << k.name << " on page " << k.page;
        for (const int cell : cells)
            EXPECT_NE(Cell(cell), LcdGlyph::Blank) << k.name << " on page " << k.page << " at " << cell;
    }
}

// The false result tells the caller that the key was not used, so that it can be handled
// elsewhere. It is called directly because Press expects true.
TEST_F(ElementPageKeys, OtherPagesAndStatesAreLeftToTheirOwnKeys)
{
    Show(2, ' ', 'T', 1);
    m_view->m_nPanelEdit = 0;
    EXPECT_FALSE(m_panel->ElementPageKeyUpDown(true));
    m_view->m_nPanelPage = 5;
    m_view->m_nPanelEdit = kEdit;
    EXPECT_FALSE(m_panel->ElementPageKeyUpDown(true));
    m_view->m_nPanelPage = 1;
    m_view->m_nPanelEdit = 1;
    EXPECT_FALSE(m_panel->ElementPageKeyUpDown(false));
}

} // namespace
