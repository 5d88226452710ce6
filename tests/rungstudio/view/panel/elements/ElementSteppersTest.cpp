// The element pages' entries and editors: the parameter list's first page,
// the data register list, the steppers of element numbers, operand digits
// and contact letters, the operand read back from its cells, a mode's
// default cells and record bytes, and the data links' base words.
#include "ElementPageFixture.h"

#include <cstring>

namespace {

// Drives the panel's steppers and editors directly and checks the cells or record bytes they
// leave. The helpers write four characters into the page, put the cursor on one of them, make one
// step and read the same four cells back. Numbers on the screen are hexadecimal for named elements
// and decimal for constants, which decides where a step wraps. Later tests go the other way, from
// a chosen mode to its default cells and record bytes, filling records with a marker value first
// so that untouched bytes show.
class ElementSteppers : public ElementPageFixture {
protected:
    void SetUp() override
    {
        ElementPageFixture::SetUp();
        // StepDigit, StepNumber and CycleLetter write four cells and build no page, so the rest of
        // the page must start blank.
        std::fill(m_view->m_anLcdGlyph, m_view->m_anLcdGlyph + 64, LcdGlyph::Blank);
    }
    // The four cells from 16 after a step with the cursor on cell 16 + at.
    std::string StepDigit(const char* shown, int at, bool up)
    {
        Put(16, shown);
        m_view->m_nLcdCursor = 16 + at;
        m_panel->StepOperandDigit(up);
        return Row(1).substr(0, 4);
    }
    std::string StepNumber(const char* shown, bool up)
    {
        // Cell 44 is row 2, column 12, where a page shows its element's name; the cursor on 45 is
        // on the letter of a one-letter kind.
        Put(44, shown);
        m_view->m_nLcdCursor = 45;
        m_panel->StepElementNumber(up);
        return Row(2).substr(12, 4);
    }
    std::string CycleLetter(const char* shown, bool up)
    {
        Put(16, shown);
        // Cell 17 is the letter of a name such as " I05", whose first cell is blank.
        m_view->m_nLcdCursor = 17;
        m_panel->CycleContactLetter(up);
        return Row(1).substr(0, 4);
    }
};

TEST_F(ElementSteppers, TheParameterListOpensOnTheFirstTimer)
{
    // The three values differ from what the list page needs, so the checks prove that opening it
    // sets them.
    m_view->m_bListPage = 0;
    m_view->m_nLcdTopLine = 3;
    m_view->m_nLcdCursor = 70;
    // Cleared first because opening the list is itself expected to mark the document as modified.
    m_doc->SetModifiedFlag(FALSE);
    m_panel->OpenParamListPage();
    EXPECT_EQ(Row(2).substr(12), "[T01");
    EXPECT_EQ(m_view->m_nLcdCursor, 45);
    EXPECT_EQ(m_view->m_nCursorGlyph, CharToGlyph('T'));
    EXPECT_EQ(m_view->m_bListPage, 1);
    EXPECT_EQ(m_view->m_nPanelEdit, 3);
    EXPECT_TRUE(m_doc->IsModified());
}

TEST_F(ElementSteppers, TheDataRegisterListShowsEveryRegisterWithItsSign)
{
    BYTE* r = m_view->m_DataRegTable.Record(5);
    r[1] = 0x00, r[2] = 0x12, r[3] = 0x34;
    BYTE* last = m_view->m_DataRegTable.Record(240);
    last[1] = 0x80, last[2] = 0x07;
    m_panel->ShowDataRegisterList();
    EXPECT_EQ(Row(0, 64), "DR05= 01234     ");
    EXPECT_EQ(Row(0, 16 * 239), "DRF0= DR07      ");
    EXPECT_EQ(Row(0, 16 * 240), "                ");
    r[1] = 0x10;
    m_panel->ShowDataRegisterList();
    // The list draws its minus with another glyph than the element page, so it reads '-' here and
    // not '_'.
    EXPECT_EQ(Row(0, 64), "DR05=-01234     ");
    EXPECT_EQ(Row(0, 0), "DR01= 00000     ");
}

TEST_F(ElementSteppers, ElementNumbersWrapWithinTheirKindsRange)
{
    m_view->m_nPanelPage = 2;
    // Numbers are hexadecimal and run from 01: T1F is timer 31, and the step up goes back to T01,
    // not to T00.
    EXPECT_EQ(StepNumber(" T1F", true), " T01");
    EXPECT_EQ(StepNumber(" T05", false), " T04");
    EXPECT_EQ(StepNumber(" P01", false), " P02");
    EXPECT_EQ(StepNumber(" P02", true), " P01");
    // Stepping down from the first register reaches the last, DRF0, which is 240.
    EXPECT_EQ(StepNumber("DR01", false), "DRF0");
    EXPECT_EQ(StepNumber("MU0F", true), "MU01");
    EXPECT_EQ(StepNumber(" L08", true), " L01");
    // Kinds without a numbered page keep their number.
    EXPECT_EQ(StepNumber(" S01", false), " S01");
    EXPECT_EQ(StepNumber(" Q03", true), " Q03");
    EXPECT_EQ(StepNumber(" Lo ", true), " Lo ");

    m_view->m_nCapacityMode = 1;
    // Capacity mode 1 shortens the ranges: timers end at 0F, and P01 has no second number to step
    // to.
    EXPECT_EQ(StepNumber(" T0F", true), " T01");
    EXPECT_EQ(StepNumber(" T01", false), " T0F");
    EXPECT_EQ(StepNumber(" P01", false), " P01");

    // On the list page only the name's letter steps the number.
    Put(44, " T03");
    // Cell 46 is the first digit, not the letter, so the number must stay.
    m_view->m_nLcdCursor = 46;
    m_panel->StepElementNumber(1);
    EXPECT_EQ(Row(2).substr(12, 4), " T03");
}

TEST_F(ElementSteppers, OperandDigitsStepByTheirKindsRanges)
{
    struct Case {
        const char* shown;
        int at;    // the cursor's cell among the four
        bool up;
        const char* expected;
    };
    // The digit under the cursor steps and the result is kept in the kind's range: I01 down gives
    // I0C, and DR05 with its tens stepped down would be DRF5, so it stops at DRF0. Where a range
    // has no other tens digit, as with I05, nothing changes. Plain digits are decimal and may
    // reach zero: 09 up gives 00.
    const Case cases[] = {
        {" M3A", 2, true, " M0A"},   {"DR05", 2, false, "DRF0"}, {"DR00", 2, false, "DR01"},
        {"DRFF", 3, true, "DRF0"},   {"DR01", 3, false, "DR0F"}, {"DRF0", 3, false, "DRF0"},
        {" Y0C", 3, true, " Y01"},   {" Z04", 3, true, " Z01"},  {" P02", 3, true, " P01"},
        {" T1F", 2, true, " T0F"},   {" T05", 2, false, " T15"}, {" I01", 3, false, " I0C"},
        {" M01", 2, false, " M31"},  {"AQ04", 3, true, "AQ01"},  {" C10", 3, false, " C1F"},
        {" C01", 3, false, " C0F"},  {"DRE0", 2, true, "DRF0"},  {"DRF5", 2, true, "DR01"},
        {"  95", 2, true, "  05"},   {"  09", 3, true, "  00"},  {"  05", 2, false, "  95"},
        {" I05", 2, true, " I05"},   {" i0C", 3, true, " i01"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StepDigit(c.shown, c.at, c.up), c.expected) << c.shown << " at " << c.at << (c.up ? " up" : " down");
}

TEST_F(ElementSteppers, OperandsReadBackAsProgramCodes)
{
    struct Case {
        const char* shown;
        int count;
        int code;
        int parsed;    // m_nParsedNumber after it, -1 untouched
    };
    // A short operand is packed into the first byte: T05 is 0xB5, and from 10 hexadecimal on the
    // high nibble changes, so T1A is 0xEA. Names of two letters take three bytes, as AT05 does
    // with A0 01 05. Constants keep their digits from the left, so 12.34 with count 4 is 0x123400,
    // while count 5 gives 0.
    const Case cases[] = {
        {" T1A", 4, 0xEA0000, 26}, {" T05", 4, 0xB50000, 5},   {"AT05", 4, 0xA00105, 5},
        {"12.34", 4, 0x123400, -1}, {"123456", 6, 0x123456, -1}, {"12.34", 5, 0, -1},
        {" V03", 4, 0xD30000, -1}, {" A07", 4, 0xA70000, -1},  {" C1F", 6, 0xFF0000, 31},
        {"DR10", 4, 0xA00310, 16}, {"AR0F", 4, 0xA0080F, 15},  {" Q01", 4, 0, -1},
    };
    for (const Case& c : cases) {
        // The texts differ in length, so cells left from a longer one could be read as part of the
        // next.
        std::fill(m_view->m_anLcdGlyph, m_view->m_anLcdGlyph + 16, LcdGlyph::Blank);
        Put(0, c.shown);
        // With -1 set beforehand, an operand that stores no number, such as V03 or a constant, can
        // be told from one that does.
        m_view->m_nParsedNumber = -1;
        EXPECT_EQ(m_panel->ParseLcdOperand(0, c.count), c.code) << c.shown;
        EXPECT_EQ(m_view->m_nParsedNumber, c.parsed) << c.shown;
    }
}

TEST_F(ElementSteppers, ContactLettersCycleAndRestartTheirNumber)
{
    // The number goes back to 01 with a new letter, since the old one may lie outside the new
    // kind's range: I05 becomes G01, not G05.
    EXPECT_EQ(CycleLetter(" I05", true), " G01");
    EXPECT_EQ(CycleLetter(" I05", false), " X01");
    // A small letter stays within the small letters: i goes down to x, not X.
    EXPECT_EQ(CycleLetter(" i05", false), " x01");
    EXPECT_EQ(CycleLetter(" T03", true), " N01");
    EXPECT_EQ(CycleLetter(" Lo ", true), " Lo ");
    m_view->m_nCapacityMode = 1;
    // In capacity mode 1 the cycle leaves out N, so T and M are neighbours in both directions.
    EXPECT_EQ(CycleLetter(" T03", true), " M01");
    EXPECT_EQ(CycleLetter(" M03", false), " T01");
}

TEST_F(ElementSteppers, AConfirmedModeGivesTheRecordItsDefaults)
{
    BYTE* g = m_view->m_CompareTable.Record(2);
    std::memset(g + 2, 0x55, 8);
    // The arguments are kind, mode and an index from 0, so index 1 writes Record(2).
    m_panel->ResetElementParams('G', 1, 1);
    // The defaults are reference 00.00 and the sources A01 and A02, whose numbers lie in bytes 4
    // and 5 and whose 0xF3 marks lie in 6 and 7. Byte 8 keeps the marker.
    EXPECT_EQ(std::vector<int>(g + 2, g + 9), (std::vector<int>{0, 0, 1, 2, 0xF3, 0xF3, 0x55}));

    BYTE* clock = m_view->m_RtcTable.Record(1);
    std::memset(clock + 2, 0x55, 8);
    m_panel->ResetElementParams('R', 4, 0);
    EXPECT_EQ(std::vector<int>(clock + 2, clock + 9), (std::vector<int>{0, 7, 0, 0, 0, 0, 0x55}));

    BYTE* pwm = m_view->m_PwmTable.Record(2);
    std::memset(pwm + 1, 0x55, 99);
    m_panel->ResetElementParams('P', 1, 1);
    // The high nibble is the mode and the low nibble the selected set, both 1 after the reset.
    EXPECT_EQ(pwm[1], 0x11);
    // All eight sets get their defaults, not just the selected one. Set 1 starts at byte 2 and set
    // 8 at 44, so the last one ends at 49, right before the select inputs.
    for (int set = 1; set <= 8; ++set)
        EXPECT_EQ(std::vector<int>(pwm + 6 * set - 4, pwm + 6 * set + 2), (std::vector<int>{0, 0, 1, 0, 0, 0}))
            << set;
    EXPECT_EQ(pwm[56], 1);
    EXPECT_EQ(pwm[50], 0x55) << "the select inputs stay";

    BYTE* ramp = m_view->m_RampTable.Record(3);
    for (int mode : {2, 1}) {
        std::memset(ramp + 2, 0x55, 28);
        m_panel->ResetElementParams('A', mode, 2);
        EXPECT_EQ(ramp[19], 0);
        // Bytes 20 and 22 are cleared in mode 1 alone; mode 2 must leave them as they were.
        EXPECT_EQ(ramp[20], mode == 1 ? 0 : 0x55) << mode;
        EXPECT_EQ(ramp[22], mode == 1 ? 0 : 0x55) << mode;
        EXPECT_EQ(std::string(reinterpret_cast<char*>(ramp + 23), 4), "LoLo");
    }

    BYTE* counter = m_view->m_CounterTable.Record(1);
    m_panel->ResetElementParams('C', 7, 0);
    // Mode 7 blanks the input in bytes 4 and 5 and sets the one in 6 and 7 to Lo; mode 8 below
    // clears all four to zero.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(counter + 4), 4), "  Lo");
    m_panel->ResetElementParams('C', 8, 0);
    EXPECT_EQ(std::vector<int>(counter + 4, counter + 8), (std::vector<int>{0, 0, 0, 0}));

    BYTE* link = m_view->m_LinkTable.Record(1);
    link[1] = 0x41;
    m_panel->ResetElementParams('L', 2, 0);
    // The mode replaces the low nibble alone, so the four points in the high nibble survive.
    EXPECT_EQ(link[1], 0x42);
    // A number outside the table writes nothing.
    m_panel->ResetElementParams('T', 1, 31);
}

TEST_F(ElementSteppers, AStepToANewModeShowsItsDefaultCells)
{
    m_view->m_CounterTable.Record(1)[1] = 0x10;
    Build(' ', 'C', 1);
    m_panel->ShowModeTemplate('C', 8);
    // The template fills in cells without touching the mode digit, which still shows the 1 the
    // page was built with.
    EXPECT_EQ(Page(), "   +1       +   /I01] 00.00  |   /   | 000000 [C01/   + 000000 +   ");

    m_view->m_TimerTable.Record(1)[1] = 0x32;
    Build(' ', 'T', 1);
    m_panel->ShowModeTemplate('T', 0);
    // Mode 0 has no times, so the unit, the preset and their cells go blank and the frame with the
    // name stays.
    EXPECT_EQ(Page(), "   +3       +   /   |        |   /   |        [T01/   +        +   ");

    m_view->GetDocument()->m_nStationNo = 10;
    m_view->m_LinkTable.Record(1)[1] = 0x42;
    Build(' ', 'L', 1);
    m_panel->ShowModeTemplate('L', 1);
    // The mode shown decides the words: as a sender the link gets station 10's block W17~20, as a
    // receiver it starts at W01, with four points in both cases.
    EXPECT_EQ(Row(3), "   +W17~20  +   ");
    EXPECT_EQ(Row(2), "   | <  <   [L01");
    m_panel->ShowModeTemplate('L', 2);
    EXPECT_EQ(Row(3), "   +W01~04  +   ");

    m_view->m_CompareTable.Record(1)[1] = 0x00;
    Build(' ', 'G', 1);
    m_panel->ShowModeTemplate('G', 4);
    // Mode 4 compares one source with the reference, so the second source's cells are empty.
    EXPECT_EQ(Page(), "   +0       +   /   |  A01 V |   /   |        [G01/   + 00.00V +   ");
}

TEST_F(ElementSteppers, SendingLinksTakeTheStationsBlockOfWords)
{
    m_view->GetDocument()->m_nStationNo = 10;
    m_view->GetDocument()->m_nModelCode = 0x20;
    for (int n = 1; n <= 9; ++n) {
        BYTE* r = m_view->m_LinkTable.Record(n);
        // Link 2 receives while the others send, and link 9 lies past the last link, L08; both
        // must keep 0x99.
        r[1] = n == 2 ? 0x42 : 0x41;
        r[4] = 0x99;
    }
    m_view->UpdateLinkBaseAddresses();
    // Packed decimal 17, the first word of station 10's block.
    EXPECT_EQ(m_view->m_LinkTable.Record(1)[4], 0x17);
    EXPECT_EQ(m_view->m_LinkTable.Record(8)[4], 0x17);
    EXPECT_EQ(m_view->m_LinkTable.Record(2)[4], 0x99);
    EXPECT_EQ(m_view->m_LinkTable.Record(9)[4], 0x99);

    m_view->m_LinkTable.Record(1)[4] = 0x99;
    // The update applies from model code 0x20 but not at 0x1F, so the marker put back above must
    // stay.
    m_view->GetDocument()->m_nModelCode = 0x1F;
    m_view->UpdateLinkBaseAddresses();
    EXPECT_EQ(m_view->m_LinkTable.Record(1)[4], 0x99);
}

} // namespace
