// The field steppers of the panel's pages and the LCD program editor's
// writers: the operand kind cycle, signed and unsigned digits within their
// ranges, the cursor off fixed cells, dd.dd values with their limits, the
// data register list's live values, the PI and AR values in two halves,
// the row notice and the questions.
#include "RunDisplayFixture.h"

#include <vector>

namespace {

// Sign-and-digit fields are tested on a separate six-cell buffer that Field builds and Text reads
// back. The other tests write the LCD cells with Put and read them with Line and Cell.
class FieldSteppers : public RunDisplayFixture {
protected:
    void Put(int cell, const char* text)
    {
        // The terminator is not written and cells after the text keep their old glyphs, so a test
        // that needs an empty surrounding fills the LCD with blanks first.
        for (int i = 0; text[i]; ++i)
            m_view->m_anLcdGlyph[cell + i] = CharToGlyph(text[i]);
    }
    // A sign-and-five-digits field from text such as "-09999".
    std::vector<int> Field(const char* text)
    {
        std::vector<int> cells;
        // A first character other than '-' gives a blank sign, so the text must carry a leading
        // space for a positive value. Five digits must follow it, because the loop reads them
        // without looking for the end.
        cells.push_back(text[0] == '-' ? 523 : LcdGlyph::Blank);
        for (int i = 1; i <= 5; ++i)
            cells.push_back(Digit(text[i] - '0'));
        return cells;
    }
    std::string Text(const std::vector<int>& cells)
    {
        std::string text(1, cells[0] == 523 ? '-' : ' ');
        // Relies on the digit glyphs being consecutive from FirstDigit, the reverse of what Field
        // writes.
        for (int i = 1; i <= 5; ++i)
            text += char('0' + cells[i] - LcdGlyph::FirstDigit);
        return text;
    }
    std::string Step(const char* value, int pos, bool up, bool isSigned)
    {
        // The step changes a local copy, but its range can still depend on the view's page, cursor
        // and LCD cells, which the ramp test sets up.
        std::vector<int> cells = Field(value);
        m_panel->StepSignedDigit(cells.data(), pos, up, isSigned);
        return Text(cells);
    }
};

TEST_F(FieldSteppers, OperandPrefixCyclesThroughEveryKindBackToANumber)
{
    std::fill(m_view->m_anLcdGlyph, m_view->m_anLcdGlyph + 64, LcdGlyph::Blank);
    Put(4, "1234");
    // The entries stand in call order, each stepping from the result of the one before. The last
    // shows that a number comes back as zeros, not as the 1234 it started from.
    const char* const expected[] = {" V01", " A01", " T01", " C01", "AT01", "AQ01", "DR01",
                                    "AS01", "MD01", "PI01", "MX01", "AR01", "0000"};
    for (const char* shown : expected) {
        m_panel->CycleOperandPrefix(4, 4);
        EXPECT_EQ(Line(0).substr(4, 4), shown);
    }
    EXPECT_EQ(m_view->m_nLcdCursor, 4);
    m_panel->CycleOperandPrefix(4, 6);
    EXPECT_EQ(Line(0).substr(4, 6), " V01  ");
    // The field starts at cell 4, so " V01  " has its last digit in cell 7. With six cells the
    // cursor goes there, while with four it stayed on the first cell.
    EXPECT_EQ(m_view->m_nLcdCursor, 7);
    EXPECT_EQ(m_view->m_nCursorGlyph, Digit(1));
    // The reduced model has no analog elements: C returns to a number.
    m_view->m_nCapacityMode = 1;
    Put(4, " C01");
    m_panel->CycleOperandPrefix(4, 4);
    EXPECT_EQ(Line(0).substr(4, 4), "0000");
    Put(4, "XY01");
    // A prefix outside the cycle blanks the four cells instead of starting a new kind.
    m_panel->CycleOperandPrefix(4, 4);
    EXPECT_EQ(Line(0).substr(4, 4), "    ");
}

TEST_F(FieldSteppers, SignedDigitStaysWithinTheFieldsRange)
{
    struct Case {
        const char* value;
        int pos;
        bool up;
        bool isSigned;
        const char* expected;
    };
    // A step that would leave the range goes on in the same direction until the value fits, with
    // no carry. Stepping the first 0 of 09999 down tries 9, 8, 7 and 6, since 69999 is still above
    // 65535, and stops at 59999. With signed values 32767 stepped up at its end wraps to 32760.
    // Position 0 is the sign, which changes in signed mode alone.
    const Case cases[] = {
        {" 65535", 5, true, false, " 65530"},
        {" 09999", 1, false, false, " 59999"},
        {" 00000", 1, false, false, " 60000"},
        {" 12345", 3, true, false, " 12445"},
        {" 32767", 5, true, true, " 32760"},
        {"-32768", 5, false, true, "-32767"},
        {" 01234", 0, true, true, "-01234"},
        {" 01234", 0, true, false, " 01234"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Step(c.value, c.pos, c.up, c.isSigned), c.expected) << c.value << " at " << c.pos;
}

TEST_F(FieldSteppers, RampValuesTakeTheRangeOfTheirModeAndHalf)
{
    // These cells and fields make the same stepper use ramp limits: the mode digit in cell 2, the
    // R of an AR name in cell 45 and the half number in cell 63.
    m_view->m_nPanelPage = 1;
    m_view->m_bFieldSelect = 1;
    Put(2, "1");
    Put(45, "R");
    m_view->m_anLcdGlyph[63] = Digit(1);
    // Mode 1, first half: -10000 to 20000.
    EXPECT_EQ(Step(" 00000", 1, false, false), " 20000");
    // 9 down to 2 would give at least 29999, above 20000, so the digit lands on 1.
    EXPECT_EQ(Step(" 09999", 1, false, true), " 19999");
    // 20001 to 20009 are out of range, so the digit comes round to 0 and the value is unchanged.
    EXPECT_EQ(Step(" 20000", 5, true, false), " 20000");
    EXPECT_EQ(Step("-09999", 1, true, true), "-09999");
    // Mode 1, second half, by the cursor's place.
    m_view->m_anLcdGlyph[63] = Digit(2);
    m_view->m_nLcdCursor = 38;
    // Even 01999 is refused with the cursor at cell 38, so the thousands digit returns to 0.
    EXPECT_EQ(Step(" 00999", 2, true, false), " 00999");
    m_view->m_nLcdCursor = 22;
    EXPECT_EQ(Step(" 00000", 5, false, false), " 00009");
    // Other modes: 0 to 32767.
    Put(2, "2");
    EXPECT_EQ(Step(" 39999", 1, false, true), " 29999");
}

TEST_F(FieldSteppers, SkipFixedCellsStopsOnTheFirstEditableGlyphBothWays)
{
    std::fill(m_view->m_anLcdGlyph, m_view->m_anLcdGlyph + 64, LcdGlyph::Blank);
    Put(16, "  . 12 =  34 .  ");
    m_view->m_nLcdCursor = 16;
    m_view->m_nCursorGlyph = LcdGlyph::Blank;
    // From the left end of the line the cursor moves right past the blanks and the point to the 1
    // in column 4. From the right end it moves left to the 4 in column 11.
    m_panel->SkipFixedCells();
    EXPECT_EQ(m_view->m_nLcdCursor, 20);
    EXPECT_EQ(m_view->m_nCursorGlyph, Digit(1));
    m_view->m_nLcdCursor = 31;
    m_view->m_nCursorGlyph = LcdGlyph::Blank;
    m_panel->SkipFixedCells();
    EXPECT_EQ(m_view->m_nLcdCursor, 27);
    m_view->m_nLcdCursor = 13;
    m_panel->SkipFixedCells();
    EXPECT_EQ(m_view->m_nLcdCursor, 13) << "cell 13 stays";
}

TEST_F(FieldSteppers, TimeDigitKeepsTheOutputsLimit)
{
    std::fill(m_view->m_anLcdGlyph, m_view->m_anLcdGlyph + 64, LcdGlyph::Blank);
    // " AQ01=" takes six columns, so dd.dd fills columns 6 to 10 with the point in column 8. The
    // line is rewritten for each call, so no result feeds the next one.
    const auto value = [this](const char* text, int cursorColumn, bool up) {
        Put(0, text);
        m_view->m_nLcdCursor = cursorColumn;
        EXPECT_TRUE(m_panel->StepTimeDigit(up));
        return Line(0).substr(6, 5);
    };
    // AQ01 in voltage mode: at most 10.00.
    EXPECT_EQ(value(" AQ01=09.99", 7, true), "00.99");
    EXPECT_EQ(value(" AQ01=10.00", 6, true), "00.00");
    // 10.50 would pass the limit of 10.00, so the tens digit comes back to 0. From 00.00 the same
    // step can reach 10.00 exactly.
    EXPECT_EQ(value(" AQ01=00.50", 6, false), "00.50");
    EXPECT_EQ(value(" AQ01=00.00", 6, false), "10.00");
    // AQ01 in current mode: at most 20.00; column 6 keeps the value within it.
    m_view->m_AnalogValues[0xD0 - 0xCA][0] = 1;
    EXPECT_EQ(value(" AQ01=19.99", 10, true), "19.90");
    // 20.50 is too high here, but 10.50 fits, so the step down from 0 ends on 1.
    EXPECT_EQ(value(" AQ01=00.50", 6, false), "10.50");
    EXPECT_EQ(value(" AQ01=00.00", 6, false), "20.00");
    // An operand instead of a value: the operand step's.
    Put(0, " AQ01= A01 ");
    EXPECT_FALSE(m_panel->StepTimeDigit(TRUE));
}

TEST_F(FieldSteppers, RegisterListShowsLiveValuesAndATypedRegister)
{
    m_view->m_bSimulating = TRUE;
    m_view->m_nParamTopLine = 2;
    // The value array counts from zero, so index 2 is DR03 and index 0x0F is register 10, whose
    // number is read as hexadecimal sixteen.
    m_view->m_DRValues[2][0] = 12;
    m_view->m_DRValues[3][0] = -7;
    m_view->m_DRValues[0x0F][0] = 99;
    m_panel->PanelShowParamPage();
    const auto line = [this](int l) { return DumpHmiCells(m_view->m_anLcdGlyph + 16 * l).substr(0, 16); };
    EXPECT_EQ(line(2).substr(5, 6), " 00012");
    EXPECT_EQ(line(3).substr(5, 6), "-00007");
    // The cursor on a typed number: only its line shows that register.
    Put(16 * 3 + 2, "10");
    m_view->m_nPanelEdit = 1;
    m_view->m_nLcdCursor = 16 * 3 + 3;
    m_panel->PanelShowParamPage();
    EXPECT_EQ(line(3).substr(5, 6), " 00099");
    EXPECT_EQ(line(2).substr(5, 6), " 00012");
    Put(16 * 3 + 2, "00");
    m_panel->PanelShowParamPage();
    EXPECT_EQ(line(3).substr(5, 6), "      ") << "register 00 is no register";
    m_view->m_bSimulating = FALSE;
}

TEST_F(FieldSteppers, PidAndRampValuesInTwoHalves)
{
    std::fill(m_view->m_anLcdGlyph, m_view->m_anLcdGlyph + 64, LcdGlyph::Blank);
    Put(32 + 12, "PI01");
    m_view->m_bSimulating = TRUE;
    SPidState& pid = m_view->m_PidState[0];
    // The sample time is held in hundredths, so 12345 is shown as 123.45.
    pid.nResult = -5, pid.nSetValue = 100, pid.nProcessValue = 200, pid.nSampleTime = 12345;
    // Each call shows the other half, and cell 63 holds the number of the half shown. The second
    // call below therefore moves on to half 2, and the ramp screen after it starts again at half
    // 1.
    m_panel->PanelRenderScreen(22);
    EXPECT_EQ(Cell(63), Digit(1));
    EXPECT_EQ(Cell(4), 523);
    EXPECT_EQ(Line(0).substr(5, 5), "00005");
    EXPECT_EQ(Line(3).substr(4, 7), " 123.45");
    EXPECT_EQ(m_view->m_nLcdCursor, 48 + 5);
    m_panel->PanelRenderScreen(22);
    EXPECT_EQ(Cell(63), Digit(2));
    EXPECT_EQ(Line(0).substr(4, 7), "       ");
    // The ramp's rate in mode 1.
    Put(32 + 12, "AR01");
    // The high four bits of this byte give the mode digit shown in cell 2.
    m_view->m_RampTable.Record(1)[1] = 0x10;
    m_view->m_RampState[0].fScale = 2.5f;
    m_panel->PanelRenderScreen(24);
    EXPECT_EQ(Cell(63), Digit(1));
    m_panel->PanelRenderScreen(24);
    EXPECT_EQ(Cell(2), Digit(1));
    EXPECT_EQ(Line(2).substr(5, 5), "02.50");
    // An element number outside the table shows nothing.
    Put(32 + 14, "FF");
    m_panel->PanelRenderScreen(24);
    EXPECT_EQ(Line(1).substr(4, 7), "       ");
    m_view->m_bSimulating = FALSE;
}

TEST_F(FieldSteppers, RowNoticeAndQuestionsWithTheirAnswers)
{
    std::fill(m_view->m_anLcdGlyph, m_view->m_anLcdGlyph + 64, LcdGlyph::Blank);
    // The row is counted from zero, so 41 is shown as 042.
    m_view->m_nEditorRow = 41;
    m_view->m_bRunMenu = 1;
    m_panel->ShowEditorRowLine();
    EXPECT_EQ(Line(3), "RUN ROW 042     ");
    m_view->m_bRunMenu = 0;
    m_panel->ShowEditorRowLine();
    EXPECT_EQ(Line(3), "STOPROW  042    ");
    m_view->m_nLcdCursor = 16 * 6 + 3;
    m_panel->ShowRowQuestion();
    EXPECT_EQ(Line(2), "DEL. ROW 007    ");
    EXPECT_EQ(Line(3), "YES ?   NO ?    ");
    m_panel->ShowClearQuestion();
    EXPECT_EQ(Line(2), "RESET PARAM.    ");
}

} // namespace
