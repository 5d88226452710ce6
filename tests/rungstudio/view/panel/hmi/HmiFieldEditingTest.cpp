// Editing the HMI screen's fields on the panel: the marks where values
// start, the setting shown for editing, stepping, the source change, the
// cursor inside a field, the commits into the program; and the steppers of
// the menu's clock and summer-time pages.
#include "rungstudio/view/panel/RunDisplayFixture.h"

#include "grid/HmiScreenFields.h"
#include "protocol/RelayCalendar.h"

#include <string>

namespace {

// Calls the panel's HMI field methods directly on a prepared screen and LCD, then checks the
// cells, the cursor and the records they leave. HmiFieldEditing lays a field down twice: its bytes
// in screen 1 through Field, and the text a user would see through Show. CursorOn copies the glyph
// under the cursor, so it has to follow the Show it belongs to. Stepping changes the shown cells,
// and a commit carries them into the element tables. ClockSteppers needs no screen text: it sets
// the cursor cell and steps the values in the view's edit members.
class HmiFieldEditing : public RunDisplayFixture {
protected:
    void SetUp() override
    {
        RunDisplayFixture::SetUp();
        m_view->m_nPanelMode = 1;
        m_view->m_nHmiScreen = 1;
    }
    // Line `line` of screen 1 holds a field: its marker byte, kind letter,
    // number digits and sub-field.
    void Field(int line, BYTE marker, const char* kindAndNumber, char subField = '1')
    {
        std::string bytes(16, ' ');
        bytes[0] = char(marker);
        // The text has to be exactly three characters, since it takes the place of bytes 1 to 3
        // and any other length would shift the sub-field out of byte 5. Byte 4 stays blank.
        bytes.replace(1, 3, kindAndNumber);
        bytes[5] = subField;
        PutScreen(1, 16 * line, bytes);
    }
    // LCD text from the cell on.
    void Show(int cell, const char* text)
    {
        // Cells after the text's end keep what they held, so a shorter text does not erase a
        // longer one.
        for (int k = 0; text[k]; ++k)
            m_view->m_anLcdGlyph[cell + k] = CharToGlyph(text[k]);
    }
    // The range has to stay within the row that holds the first cell, since the text is cut from
    // that row alone.
    std::string Cells(int first, int count) const { return Line(first / 16).substr(size_t(first % 16), size_t(count)); }
    void CursorOn(int cell)
    {
        m_view->m_nLcdCursor = cell;
        m_view->m_nCursorGlyph = m_view->m_anLcdGlyph[cell];
    }
    BYTE* Timer(int n) { return m_view->m_TimerTable.Record(n); }
};

// A plain number is marked at its first digit, a reference at the last digit of its number: from
// column 5, "  12" gives column 7, " T02" column 8 and " DR02" column 9. A clock's mark follows
// its mode even over blank cells, and the marker field gets one only while the run menu is on.
TEST_F(HmiFieldEditing, MarksStartWhereAFieldsValueOrOperandNumberIs)
{
    struct Case {
        const char* field;
        const char* shown;   // from column 5
        int clockMode;
        int runMenu;
        int mark;            // -1 none
    } cases[] = {
        {"T01", "12.34", 0, 0, 5}, {"T01", " T02", 0, 0, 8}, {"D01", "  12", 0, 0, 7}, {"D01", " DR02", 0, 0, 9},
        {"O01", " 10.00", 0, 0, 6}, {"O01", " DR02", 0, 0, 9}, {"R01", "", 3, 0, 5}, {"R01", "", 1, 0, 6},
        {"M05", "ON", 0, 0, -1}, {"M05", "ON", 0, 1, 5},
    };
    for (const Case& c : cases) {
        Field(1, 0xF0, c.field);
        // Blanked first, so that nothing of the previous case shows behind a shorter text or the
        // clocks' empty one.
        Show(16, "                ");
        Show(21, c.shown);
        // The mode is the high nibble of byte 1, so mode 3 is stored as 0x30.
        m_view->m_RtcTable.Record(1)[1] = BYTE(c.clockMode << 4);
        m_view->m_bRunMenu = c.runMenu;
        m_panel->MarkHmiValueFields();
        // Ends as the highest marked cell, or -1 with no mark. The field is on row 1, hence the 16
        // added to the expected column.
        int marked = -1;
        for (int cell = 0; cell < 64; ++cell)
            if (m_view->m_HmiFieldStart[cell])
                marked = cell;
        EXPECT_EQ(marked, c.mark < 0 ? -1 : 16 + c.mark) << c.field << " '" << c.shown << "'";
    }
}

// The preset is BCD, 12 34, and the low nibble 1 of byte 1 sets the point after two digits, which
// gives 12.34. The equals sign and the unused placeholder cells turn blank, while the text from
// cell 29 on stays.
TEST_F(HmiFieldEditing, ATimersPresetIsShownWithItsPointForEditing)
{
    Timer(1)[1] = 0x01;
    Timer(1)[2] = 0x12;
    Timer(1)[3] = 0x34;
    Field(1, 0xF0, "T01");
    Show(16, " T01=####### XYZ");
    CursorOn(21);
    m_panel->StoreHmiFieldDigit();
    EXPECT_EQ(Cells(16, 16), " T01 12.34   XYZ");
    EXPECT_EQ(m_view->m_nLcdCursor, 21);
    // A unit stays.
    Show(26, "S");
    CursorOn(21);
    m_panel->StoreHmiFieldDigit();
    EXPECT_EQ(Cells(26, 1), "S");
}

TEST_F(HmiFieldEditing, UpTurnsOnIntoOffAndOkClearsTheMarker)
{
    // The table counts from 0 and operands from 1, so M05 is entry 4.
    m_view->m_MState[4] = 1;
    Field(1, 0xF1, "M05");
    Show(21, "ON ");
    CursorOn(21);
    m_view->m_bHmiValueEdit = 1;
    // The step leaves the choice in m_nHmiMarkerValue; the commit then takes it into the M table
    // and ends the edit.
    m_panel->StepHmiFieldValue(1);
    EXPECT_EQ(Cells(21, 3), "OFF");
    EXPECT_EQ(m_view->m_nHmiMarkerValue, 0);
    m_panel->CommitHmiField();
    EXPECT_EQ(m_view->m_MState[4], 0);
    EXPECT_EQ(m_view->m_bHmiValueEdit, 0);
    CursorOn(21);
    Show(21, "OFF");
    // Repeated after Show, because the call before it copied the glyph that stood there before OFF
    // was written.
    CursorOn(21);
    m_panel->StepHmiFieldValue(0);
    EXPECT_EQ(Cells(21, 3), "ON ");
    EXPECT_EQ(m_view->m_nHmiMarkerValue, 1);
}

// The digits are hexadecimal and count from 1: I0C is the last of 12 entries and M3F the last of
// 63. I0D and Z00 would be entries 12 and -1, outside their tables, so for them every entry has to
// stay 0.
TEST_F(HmiFieldEditing, BitFieldsWriteTheirOwnEntryOnlyWithinTheTable)
{
    struct Case {
        const char* field;
        int* table;
        int count;
    } cases[] = {
        {"I0C", m_view->m_IState, 12}, {"Z04", m_view->m_ZState, 4}, {"X01", m_view->m_XState, 12},
        {"M3F", m_view->m_MState, 63}, {"I0D", m_view->m_IState, 12}, {"Z00", m_view->m_ZState, 4},
    };
    for (const Case& c : cases) {
        std::fill(c.table, c.table + c.count, 0);
        Field(0, 0xF1, c.field);
        CursorOn(5);
        m_view->m_nHmiMarkerValue = 1;
        m_panel->CommitHmiField();
        const int number = CharDigitValue(c.field[1]) * 16 + CharDigitValue(c.field[2]);
        for (int k = 0; k < c.count; ++k)
            EXPECT_EQ(c.table[k], k == number - 1 ? 1 : 0) << c.field << " entry " << k;
    }
}

TEST_F(HmiFieldEditing, ValueFieldsCommitIntoTheElementsRecord)
{
    Timer(1)[1] = 0x01;
    Field(0, 0xF0, "T01");
    Show(0, " T01=12.34Sec   ");
    m_view->m_bHmiValueEdit = 1;
    CursorOn(9);
    m_panel->CommitHmiField();
    EXPECT_EQ(Timer(1)[2], 0x12);
    EXPECT_EQ(Timer(1)[3], 0x34);
    EXPECT_EQ(Timer(1)[6], 0);

    // The element number is hexadecimal: G1A is element 26.
    Field(0, 0xF0, "G1A", '3');
    Show(0, " G1A= T1A      ");
    CursorOn(8);
    m_panel->CommitHmiField();
    EXPECT_EQ(m_view->m_CompareTable.Record(26)[2], 0xEA);
    // Entry 20 is where the digits 1 and A would lead if they were read in base ten, 1 * 10 + 10.
    EXPECT_EQ(m_view->m_CompareTable.Record(20)[2], 0);

    // A number outside the table changes nothing.
    Field(0, 0xF0, "T20");
    Show(0, " T20=99.99Sec   ");
    m_panel->CommitHmiField();
    for (int n = 1; n <= 31; ++n)
        EXPECT_NE(Timer(n)[2], 0x99) << n;
}

// Both cases commit the same 10.00. Range 0 stores it as it is, BCD 00 10 00, with a current value
// of 4095; range 4 stores a quarter of it, 02.50, with 1024.
TEST_F(HmiFieldEditing, AnAnalogOutputsValueIsStoredByItsRange)
{
    struct Case {
        int range;
        BYTE bytes[3];
        int current;
    } cases[] = {{0, {0x00, 0x10, 0x00}, 4095}, {4, {0x00, 0x02, 0x50}, 1024}};
    for (const Case& c : cases) {
        m_view->m_AnalogValues[6][0] = c.range;
        Field(0, 0xF0, "O01");
        Show(0, " AQ01=10.00V    ");
        CursorOn(6);
        m_panel->CommitHmiField();
        const BYTE* record = m_view->m_AnalogOutTable.Record(1);
        EXPECT_EQ(record[1], c.bytes[0]) << c.range;
        EXPECT_EQ(record[2], c.bytes[1]) << c.range;
        EXPECT_EQ(record[3], c.bytes[2]) << c.range;
        EXPECT_EQ(m_view->m_AqValue[0], c.current) << c.range;
    }
}

// With sub-field 2 the month steps as a pair, 12 to 01, and is also kept in m_nEditMonth. With
// sub-field 1 the digit under the cursor steps, 9 to 0.
TEST_F(HmiFieldEditing, ADateClocksMonthAndDigitsWrap)
{
    m_view->m_RtcTable.Record(1)[1] = 0x30;
    Field(0, 0xF0, "R01", '2');
    Show(0, " R01=12-31      ");
    CursorOn(6);
    m_panel->StepHmiFieldValue(1);
    EXPECT_EQ(Cells(5, 2), "01");
    EXPECT_EQ(m_view->m_nEditMonth, 1);
    Field(0, 0xF0, "R01", '1');
    Show(0, " R01=29-02      ");
    CursorOn(6);
    m_panel->StepHmiFieldValue(1);
    EXPECT_EQ(Cells(6, 1), "0");
    // The field has no year: February's day wraps after the 29th, by the
    // month shown, not the one edited last.
    m_view->m_nEditMonth = 1;
    Field(0, 0xF0, "R01", '2');
    Show(0, " R01=02-28      ");
    CursorOn(9);
    m_panel->StepHmiFieldValue(1);
    EXPECT_EQ(Cells(8, 2), "29");
    // With January's 31 days this step would show 30; the wrap to 01 proves that the month was
    // read from the cells.
    m_panel->StepHmiFieldValue(1);
    EXPECT_EQ(Cells(8, 2), "01");
}

// The low nibble 1 of byte 1 calls for two decimals, so the four cells of AR01 become the five of
// 00.00.
TEST_F(HmiFieldEditing, TheSourceChangeFromARampGivesZerosInTheTimersForm)
{
    Timer(1)[1] = 0x01;
    Field(0, 0xF0, "T01");
    Show(0, " T01=AR01 Sec   ");
    CursorOn(8);
    m_panel->ApplyHmiFieldEdit();
    EXPECT_EQ(Cells(5, 5), "00.00");
}

// The digits are in cells 5, 6, 8 and 9 and the point in 7. The last stop of each list is repeated
// because a key at either end leaves the cursor where it is.
TEST_F(HmiFieldEditing, TheCursorStaysOnAFieldsDigitsAndPassesItsPoint)
{
    Field(0, 0xF0, "T01");
    Show(0, " T01=12.34Sec   ");
    CursorOn(5);
    const int rightStops[] = {6, 8, 9, 9};
    for (const int stop : rightStops) {
        m_panel->MoveHmiFieldCursor(1);
        EXPECT_EQ(m_view->m_nLcdCursor, stop);
    }
    const int leftStops[] = {8, 6, 5, 5};
    for (const int stop : leftStops) {
        m_panel->MoveHmiFieldCursor(0);
        EXPECT_EQ(m_view->m_nLcdCursor, stop);
    }
}

class ClockSteppers : public RunDisplayFixture {
protected:
    void Step(int cell, int up)
    {
        m_view->m_nLcdCursor = cell;
        m_panel->StepDateTimeField(up);
    }
    void Year(int tens, int ones)
    {
        m_view->m_anEditDigit[20] = tens;
        m_view->m_anEditDigit[21] = ones;
    }
};

// Year 24 is a leap year, so 28 February steps up to 29 and the 1st steps down to 29; in year 23
// the 28th goes straight to 1.
TEST_F(ClockSteppers, TheDayWrapsByTheMonthsLengthAndTheWeekdayFollows)
{
    struct Case {
        int tens, ones, month, day, up, day2;
    } cases[] = {{2, 4, 2, 28, 1, 29}, {2, 3, 2, 28, 1, 1}, {2, 4, 2, 1, 0, 29}, {2, 4, 4, 30, 1, 1}, {2, 4, 1, 31, 1, 1}};
    for (const Case& c : cases) {
        Year(c.tens, c.ones);
        m_view->m_nEditMonth = c.month;
        m_view->m_nEditDay = c.day;
        Step(27, c.up);
        EXPECT_EQ(m_view->m_nEditDay, c.day2) << c.tens << c.ones << " " << c.month << "-" << c.day;
        EXPECT_EQ(m_view->m_nEditWeekday, DayOfWeek(10 * c.tens + c.ones, c.month, c.day2));
    }
    // The loop takes its weekdays from DayOfWeek itself, so one known date pins the scale: 29
    // February 2024 was a Thursday, 4 when Sunday is 0.
    EXPECT_EQ(DayOfWeek(24, 2, 29), 4);
    // A month change keeps the day within the new month.
    m_view->m_nEditMonth = 1;
    m_view->m_nEditDay = 31;
    // The year is still 24 from the loop's last case, which is why 31 January becomes 29 February
    // here and not 28.
    Step(24, 1);
    EXPECT_EQ(m_view->m_nEditMonth, 2);
    EXPECT_EQ(m_view->m_nEditDay, 29);
    EXPECT_EQ(m_view->m_nEditWeekday, 4);
}

TEST_F(ClockSteppers, EachFieldWrapsAtBothEnds)
{
    Year(2, 4);
    m_view->m_nEditMonth = 12;
    Step(24, 1);
    EXPECT_EQ(m_view->m_nEditMonth, 1);
    Step(24, 0);
    EXPECT_EQ(m_view->m_nEditMonth, 12);
    m_view->m_nEditHour = 23;
    Step(40, 1);
    EXPECT_EQ(m_view->m_nEditHour, 0);
    // The minute is not set in this test; 59 relies on it starting at 0.
    Step(43, 0);
    EXPECT_EQ(m_view->m_nEditMinute, 59);
    Year(2, 9);
    // Only the year's ones digit steps: 29 becomes 20, with no carry into the tens.
    Step(21, 1);
    EXPECT_EQ(m_view->m_anEditDigit[21], 0);
    EXPECT_EQ(m_view->m_anEditDigit[20], 2);
}

// The cursor's cell indexes the ones digit and the entry before it the tens, and a step works on
// the pair: 23 at cell 31 goes up to 0 0. Cell 31 runs from 0 to 23, cells 42 and 58 from 1 to 12,
// cells 47 and 63 from 0 to 5.
TEST_F(ClockSteppers, TheSummerTimeRulesValuesWrapInTheirRanges)
{
    struct Case {
        int cell, value, up, result;
    } cases[] = {{31, 23, 1, 0}, {31, 0, 0, 23}, {42, 12, 1, 1}, {58, 1, 0, 12}, {47, 5, 1, 0}, {63, 0, 0, 5}, {47, 2, 1, 3}};
    for (const Case& c : cases) {
        m_view->m_anEditDigit[c.cell - 1] = c.value / 10;
        m_view->m_anEditDigit[c.cell] = c.value % 10;
        m_view->m_nLcdCursor = c.cell;
        m_panel->StepClockRuleField(c.up);
        EXPECT_EQ(10 * m_view->m_anEditDigit[c.cell - 1] + m_view->m_anEditDigit[c.cell], c.result) << c.cell;
    }
}

} // namespace
