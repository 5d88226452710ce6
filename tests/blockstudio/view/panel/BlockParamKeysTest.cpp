// Up and Down on the block parameter page and the steppers they share with
// the other pages: the operand at the cursor, a digit of a six-cell field,
// the cursor's moves between a page's fields and the values it edits.
#include "BlockPagesFixture.h"
#include "view/panel/CBlockRelayPanel.h"

#include "blocks/BlockTypes.h"
#include "blocks/function/CAR.h"
#include "blocks/function/CDR.h"
#include "blocks/function/CLink.h"
#include "blocks/function/CPWM.h"
#include "blocks/function/CRTC.h"
#include "blocks/function/CTimer.h"
#include "diagram/PanelSetupSettings.h"
#include "document/CTamblePCDoc.h"
#include "PanelCodes.h"

#include <string>

namespace {

// Drives the Up and Down keys of the relay panel and checks the result in its display cells,
// numbered 0 to 63 in four rows of sixteen. Some tests call a stepper directly on text written
// into the cells; the others build a block's page, place the cursor and send the key through
// StepPanelKey. With edit state 0 the key moves the cursor, with kValueEditing it changes the
// field under it. The glyph at the cursor has a second copy in m_nCursorSavedGlyph, so several
// tests put that copy back before they read the page.
const int kPageTwoMark = 297;

class BlockParamKeys : public BlockPagesFixture {
protected:
    // Spaces go in as the Blank glyph, which Text reads back as a space, so the expected strings
    // can keep their leading blank.
    void Write(int first, const char* text)
    {
        for (int k = 0; text[k]; ++k)
            Panel().LcdCell(first + k) = text[k] == ' ' ? int(LcdGlyph::Blank) : CharToGlyph(text[k]);
    }
    std::string Text(int first, int count)
    {
        std::string text;
        for (int c = first; c < first + count; ++c)
            text += GlyphToChar(Panel().LcdCell(c));
        return text;
    }
    // Call this after the page is shown or written: it copies the glyph now in the cell, and a
    // later Write would leave the old digit in m_nCursorSavedGlyph.
    void PutCursor(int cell, int edit)
    {
        Panel().LcdCursor() = cell;
        Panel().m_nCursorSavedGlyph = Panel().LcdCell(cell);
        m_view->Panel().m_nPanelEditState = edit;
    }
    // The result is false when the key is ignored or the step is refused, and true when the panel
    // acted on it.
    bool Key(int up) { return m_view->Panel().StepPanelKey(up); }
};

TEST_F(BlockParamKeys, OperandAtTheCursorStepsByItsFamily)
{
    struct Case {
        const char* before;
        int cursor;   // offset into the text
        int up;
        const char* after;
    };
    // The ranges are hexadecimal and skip number 00. T0F goes up to T01 because T00 does not
    // exist, while AS1F goes up to AS10 because 10 does. A tens step may also have to correct the
    // units: T10 would become T00 and ends at T01, and DRE5 would become DRF5, past the last
    // register F0, and ends at DRF0. PI0F has no second tens digit, so it stays.
    const Case cases[] = {
        {" M3F", 3, kUp, " M30"},   {" T01", 3, kDown, " T0F"}, {" T0F", 3, kUp, " T01"},
        {" T1F", 2, kUp, " T0F"},   {" T10", 2, kUp, " T01"},   {"DRF0", 2, kDown, "DRE0"},
        {"DRF0", 2, kUp, "DR01"},   {"DRE5", 2, kUp, "DRF0"},   {"DR05", 2, kDown, "DRF0"},
        {"DRF0", 3, kUp, "DRF0"},   {" I0C", 3, kUp, " I01"},   {" I01", 3, kDown, " I0C"},
        {"AQ04", 3, kUp, "AQ01"},   {" M05", 2, kUp, " M15"},   {" M35", 2, kUp, " M05"},
        {" M05", 2, kDown, " M35"}, {"AR0F", 3, kUp, "AR01"},   {" C1A", 2, kDown, " C0A"},
        {" C1A", 3, kUp, " C1B"},   {" P02", 3, kUp, " P01"},   {"AS1F", 3, kUp, "AS10"},
        {"PI0F", 2, kUp, "PI0F"},   {" x0C", 3, kUp, " x01"},
    };
    for (const Case& c : cases) {
        Write(32, c.before);
        // Only the cursor is set here, without a saved glyph or edit state, because the stepper is
        // called directly and its result is read from the cells.
        Panel().LcdCursor() = 32 + c.cursor;
        EXPECT_EQ(m_view->Panel().StepOperandAtCursor(c.up), 0);
        EXPECT_EQ(Text(32, 4), c.after) << c.before << " cursor " << c.cursor << " up " << c.up;
    }
}

TEST_F(BlockParamKeys, BlockReferencesStepThroughTheSourceBlocks)
{
    // The order of this list is the order of the steps, and both ends wrap: Up from B010 gives
    // B002. B005 is not in the list, so there is no position to step from and the text stays.
    m_view->Panel().m_astrPanelSourceBlocks = {"B002", "B007", "B010"};
    struct Case {
        const char* before;
        int up;
        const char* after;
    };
    const Case cases[] = {{"B007", kUp, "B010"}, {"B010", kUp, "B002"}, {"B002", kDown, "B010"}, {"B005", kUp, "B005"}};
    for (const Case& c : cases) {
        // Cells 49 to 51 are the three digits behind the B. The reference steps as a whole,
        // whichever of them holds the cursor.
        for (int cursor = 49; cursor <= 51; ++cursor) {
            Write(48, c.before);
            Panel().LcdCursor() = cursor;
            m_view->Panel().StepOperandAtCursor(c.up);
            EXPECT_EQ(Text(48, 4), c.after) << c.before << " cursor " << cursor;
        }
    }
}

TEST_F(BlockParamKeys, FieldDigitStaysInItsRange)
{
    // Cell 36 is the sign and 37 to 41 are the five digits, so the stepper's second argument
    // counts from the sign: 0 is the sign, 1 the ten-thousands and 5 the units.
    Write(36, " 32760");
    std::vector<std::string> seen;
    // Eight steps close the circle. After 32767 the digits 8 and 9 would exceed the signed limit,
    // so the units go on to 0.
    for (int k = 0; k < 8; ++k) {
        m_view->Panel().StepFieldDigit(&Panel().LcdCell(36), 5, kUp, 1);
        seen.push_back(Text(37, 5));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"32761", "32762", "32763", "32764", "32765", "32766", "32767",
                                              "32760"}));
    m_view->Panel().StepFieldDigit(&Panel().LcdCell(36), 0, kUp, 1);
    EXPECT_EQ(Panel().LcdCell(36), 931) << "the sign of a signed field";
    Write(36, " 00000");
    m_view->Panel().StepFieldDigit(&Panel().LcdCell(36), 0, kUp, 0);
    EXPECT_EQ(Panel().LcdCell(36), LcdGlyph::Blank) << "an unsigned field has no sign";
    // Unsigned fields end at 65535. Down from 0 tries 9, 8 and 7 in the ten-thousands, but 95535,
    // 85535 and 75535 are too large, so 6 is the first digit that fits.
    Write(36, " 05535");
    m_view->Panel().StepFieldDigit(&Panel().LcdCell(36), 1, kDown, 0);
    EXPECT_EQ(Text(37, 5), "65535");
}

TEST_F(BlockParamKeys, RampPagesLimitTheirFields)
{
    CAR& ramp = Add<CAR>(BlockType::Ramp, "AR01");
    ramp.m_nMode = 1;
    Show(ramp);
    // The last cell tells which page of the ramp is showing, and the limits of a line depend on
    // it, so the mark must be there before a digit is stepped.
    Panel().LcdCell(63) = kPageTwoMark;
    // 0..1000 holding 2000: no units digit brings it in range, so it stays.
    Write(36, " 02000");
    m_view->Panel().StepFieldDigit(&Panel().LcdCell(36), 5, kDown, 1);
    EXPECT_EQ(Text(37, 5), "02000");
    // In the thousands 2 goes down to 1, and 1000 is just inside the range.
    m_view->Panel().StepFieldDigit(&Panel().LcdCell(36), 2, kDown, 1);
    EXPECT_EQ(Text(37, 5), "01000");
    m_view->Panel().StepFieldDigit(&Panel().LcdCell(36), 0, kUp, 1);
    EXPECT_EQ(Panel().LcdCell(36), LcdGlyph::Blank) << "no negative values on that line";
    Write(20, " 00001");
    m_view->Panel().StepFieldDigit(&Panel().LcdCell(20), 5, kDown, 0);
    EXPECT_EQ(Text(21, 5), "00009") << "1..10000";
    Write(52, " 10000");
    m_view->Panel().StepFieldDigit(&Panel().LcdCell(52), 0, kUp, 0);
    EXPECT_EQ(Panel().LcdCell(52), 931) << "-10000..10000";

    // The page is not shown again, so the stepper has to take the mode from the block itself. The
    // same cells that accepted -10000 in mode 1 now refuse 0, and 1 goes down to 9.
    ramp.m_nMode = 2;
    Write(52, " 00001");
    m_view->Panel().StepFieldDigit(&Panel().LcdCell(52), 5, kDown, 0);
    EXPECT_EQ(Text(53, 5), "00009") << "line 3 starts at 1";
}

TEST_F(BlockParamKeys, CursorMovesBetweenTheFieldsOfThePage)
{
    CTimer& timer = Add<CTimer>(BlockType::Timer, "T01");
    timer.m_nMode = 6;
    Show(timer);
    // This flag decides where the cursor may go. With it set, Up from 37 lands on the other time,
    // 37 + 16 = 53; with it cleared, the same key goes to the block name in cell 0.
    m_view->Panel().m_bParamFromProgram = 1;
    PutCursor(37, 0);
    EXPECT_TRUE(Key(kUp));
    EXPECT_EQ(Panel().LcdCursor(), 53) << "the same column of line 3";
    m_view->Panel().m_bParamFromProgram = 0;
    PutCursor(37, 0);
    Key(kUp);
    EXPECT_EQ(Panel().LcdCursor(), 0);
    // Starts from cell 0, where the Up before it left the cursor, and enters the first time at its
    // first cell, 36.
    Key(kDown);
    EXPECT_EQ(Panel().LcdCursor(), 36);

    CPWM& pwm = Add<CPWM>(BlockType::Pwm, "P01");
    pwm.m_nKind = 2;
    Show(pwm);
    Write(37, "00100");
    Write(53, "00200");
    // The two number fields form a ring of their own here: Down from the lower one reaches the
    // upper one, and Up returns.
    PutCursor(53, 0);
    Key(kDown);
    EXPECT_EQ(Panel().LcdCursor(), 37);
    Key(kUp);
    EXPECT_EQ(Panel().LcdCursor(), 53);

    CDR& reg = Add<CDR>(BlockType::DataRegister, "DR01");
    Show(reg);
    // The register page has two stops, the block name and the value at 42, so Down twice comes
    // back to the start.
    PutCursor(0, 0);
    Key(kDown);
    EXPECT_EQ(Panel().LcdCursor(), 42);
    Key(kDown);
    EXPECT_EQ(Panel().LcdCursor(), 0);
}

TEST_F(BlockParamKeys, KeysAreIgnoredWhileRunningOutsideCursorMode)
{
    CDR& reg = Add<CDR>(BlockType::DataRegister, "DR01");
    Show(reg);
    PutCursor(0, 0);
    // Down from cell 0 of this page would go to 42, as the test above shows. The running flag
    // alone makes the key return false and leaves the cursor.
    m_view->m_bSimulating = 1;
    EXPECT_FALSE(Key(kDown));
    EXPECT_EQ(Panel().LcdCursor(), 0);
}

TEST_F(BlockParamKeys, CursorModeStepsThroughTheParameterListOnTheSelector)
{
    Add<CTimer>(BlockType::Timer, "B001");
    Add<CDR>(BlockType::DataRegister, "B002");
    CPWM& last = Add<CPWM>(BlockType::Pwm, "B003");
    // The entries are indexes into the view's items, in the order the blocks were added, and
    // m_nParamBlockPos is a position in this list.
    m_view->Panel().m_anParamBlocks = {0, 1, 2};
    m_view->Panel().m_nParamBlockPos = 0;
    Show(*m_view->m_Items.m_items[0]);
    m_view->Panel().m_bPanelCursorMode = 1;
    m_view->m_bSimulating = 1;
    PutCursor(0, 0);
    // The directions run opposite to what one may expect: Down goes back through the list and Up
    // goes forward. From position 0 Down wraps to 2, then Up wraps to 0 and the next Up reaches 1.
    EXPECT_TRUE(Key(kDown));
    EXPECT_EQ(m_view->Panel().m_pPanelItem, &last) << "Down on the first block shows the last";
    EXPECT_TRUE(Key(kUp));
    EXPECT_EQ(m_view->Panel().m_pPanelItem, m_view->m_Items.m_items[0]) << "Up on the last shows the first";
    EXPECT_TRUE(Key(kUp));
    EXPECT_EQ(m_view->Panel().m_nParamBlockPos, 1);
    PutCursor(16, 0);
    EXPECT_TRUE(Key(kUp)) << "elsewhere the key only repaints";
    EXPECT_EQ(m_view->Panel().m_nParamBlockPos, 1);
}

TEST_F(BlockParamKeys, PwmNumberAboveTheLimitIsRefused)
{
    CPWM& pwm = Add<CPWM>(BlockType::Pwm, "P01");
    pwm.m_nKind = 1;
    Show(pwm);
    Write(37, "32767");
    // Unlike StepFieldDigit, which passes over digits that do not fit, this field refuses the key:
    // 7 to 8 would give 32768, so nothing changes. The leading 3 to 4 would give 42767 and is
    // refused as well.
    PutCursor(41, kValueEditing);
    EXPECT_FALSE(Key(kUp));
    EXPECT_EQ(Text(37, 5), "32767");
    PutCursor(37, kValueEditing);
    EXPECT_FALSE(Key(kUp));
    Write(37, "22767");
    // The cursor is placed again because the digit below it was rewritten from 3 to 2; the saved
    // glyph would otherwise still be the 3.
    PutCursor(37, kValueEditing);
    EXPECT_TRUE(Key(kUp));
    EXPECT_EQ(Text(37, 5), "32767");
    EXPECT_EQ(m_view->Panel().m_nPanelCellValue, 3);
}

TEST_F(BlockParamKeys, TimeBaseRedrawsWithThePendingBase)
{
    CTimer& timer = Add<CTimer>(BlockType::Timer, "T01");
    timer.m_nMode = 0;
    timer.m_nTimeBase1 = 0;
    Show(timer);
    // Keeps the glyphs of base 0 as the page itself draws them, so the comparison below needs no
    // list of unit glyphs.
    const std::vector<int> baseZero = Cells(41, 43);
    timer.m_nTimeBase1 = 3;
    Show(timer);
    m_view->Panel().m_nPanelCellValue = 3;
    PutCursor(41, kValueEditing);
    // Base 3 is the last one, so Up wraps the pending value to 0.
    EXPECT_TRUE(Key(kUp));
    EXPECT_EQ(m_view->Panel().m_nPanelCellValue, 0);
    // Cell 41 is under the cursor, so its glyph is taken from the saved copy and the comparison
    // does not depend on how the cursor is drawn.
    Panel().LcdCell(41) = Panel().m_nCursorSavedGlyph;
    EXPECT_EQ(Cells(41, 43), baseZero);
    EXPECT_EQ(timer.m_nTimeBase1, 3) << "OK applies it";
}

TEST_F(BlockParamKeys, RegisterAndArithmeticDigits)
{
    m_view->m_SysSettings.m_nValues[SWM_SIGNED_VALUES] = 1;
    CDR& reg = Add<CDR>(BlockType::DataRegister, "DR01");
    Show(reg);
    Write(38, " 32760");
    PutCursor(43, kValueEditing);
    // The units run from 0 to 7 behind 3276, so eight keys return to the 0 they started from.
    for (int k = 0; k < 8; ++k)
        Key(kUp);
    EXPECT_EQ(Text(39, 5), "32760");
    // Must come before the cursor moves on: PutCursor overwrites the saved glyph with that of the
    // new cell.
    Panel().LcdCell(43) = Panel().m_nCursorSavedGlyph;
    PutCursor(39, kValueEditing);
    Key(kDown);
    EXPECT_EQ(Text(39, 5), "22760");

    CItemBase& as = Add<CItemBase>(BlockType::AddSubtract, "AS01");
    Show(as);
    Write(20, " 32767");
    PutCursor(22, kValueEditing);
    // The 2 would become 3 and give 33767, above 32767, so the digit starts again at 0.
    Key(kUp);
    EXPECT_EQ(Text(21, 5), "30767") << "behind a leading 3 the next digit ends at 2";
    PutCursor(20, kValueEditing);
    Key(kUp);
    EXPECT_EQ(Panel().m_nCursorSavedGlyph, 931);
}

TEST_F(BlockParamKeys, ClockFieldsFollowTheModesPage)
{
    CRTC& clock = Add<CRTC>(BlockType::Rtc, "R01");
    clock.m_nMode = 0;
    clock.m_nOnWeekday = 6;
    clock.m_nOnHour = 23;
    Show(clock);
    // Cells 36 and 37 hold the two letters of the weekday, 39 and 40 the hour. The cursor stands
    // on the second cell of each, and the key steps the whole value: hour 23 goes to 00.
    PutCursor(37, kValueEditing);
    Key(kUp);
    Panel().LcdCell(37) = Panel().m_nCursorSavedGlyph;
    EXPECT_EQ(m_view->Panel().WeekdayFromGlyphs(36, 37), 0) << "Saturday wraps to Sunday";
    PutCursor(40, kValueEditing);
    Key(kUp);
    Panel().LcdCell(40) = Panel().m_nCursorSavedGlyph;
    EXPECT_EQ(Text(39, 2), "00");

    clock.m_nMode = 2;
    // The date reads 24.02.29 in cells 36 to 43. Raising the year to 25 leaves February with 28
    // days, so the day is cut to 28. From there Up on the day wraps to 01, and Down on the month
    // gives 01.
    clock.m_strOnYear = "24";
    clock.m_nOnMonth = 2;
    clock.m_nOnDay = 29;
    Show(clock);
    PutCursor(37, kValueEditing);
    Key(kUp);
    Panel().LcdCell(37) = Panel().m_nCursorSavedGlyph;
    EXPECT_EQ(Text(36, 8), "25.02.28") << "29 February is gone in 25";
    PutCursor(43, kValueEditing);
    Key(kUp);
    Panel().LcdCell(43) = Panel().m_nCursorSavedGlyph;
    EXPECT_EQ(Text(42, 2), "01");
    PutCursor(40, kValueEditing);
    Key(kDown);
    Panel().LcdCell(40) = Panel().m_nCursorSavedGlyph;
    EXPECT_EQ(Text(39, 2), "01");
}

TEST_F(BlockParamKeys, DataLinkFieldsStepWithinTheirRuns)
{
    // Twelve inputs set the limits of a run. From I07 on there are 12 - 7 + 1 = 6 left, so the
    // count at cell 28 wraps between 6 and 1; from I01 on the count ends at 8.
    m_view->GetDocument()->m_pModel->m_nInput = 12;
    CLink& link = Add<CLink>(BlockType::DataLink, "L01");
    struct Case {
        int cell;
        int first;
        int count;
        int before;
        int up;
        int after;
        const char* shown;   // the pending value as the page shows it at the cell
    };
    // Cell 40 moves in steps of eight, so 9 goes to 17 and the last start, 57, goes back to 1.
    // Cell 35 runs through six kinds, shown as letters.
    const Case cases[] = {
        {22, 7, 4, 1, kUp, 2, "2"},    {22, 7, 4, 2, kUp, 1, "1"},
        {28, 7, 4, 6, kUp, 1, "1"},    {28, 7, 4, 1, kDown, 6, "6"},    // I07 on: six inputs left
        {28, 1, 4, 8, kUp, 1, "1"},    {35, 7, 4, 6, kUp, 1, "I"},
        {35, 7, 4, 1, kDown, 6, "N"},  {37, 7, 8, 5, kUp, 1, "01"},     // eight from I05 end at I0C
        {37, 7, 8, 1, kDown, 5, "05"}, {40, 7, 4, 57, kUp, 1, "01"},
        {40, 7, 4, 1, kDown, 57, "57"}, {40, 7, 4, 9, kUp, 17, "17"},
    };
    for (const Case& c : cases) {
        // All fields are set anew for each case, since the step at cell 35 writes the block and
        // would otherwise carry its first operand into the next case.
        link.m_nMode = 1;
        link.m_nFamily = 0;
        link.m_nFirst = c.first;
        link.m_nCount = c.count;
        link.m_nLinkBit = 9;
        Show(link);
        m_view->Panel().m_nPanelCellValue = c.before;
        // The cursor of the first operand is on its second digit, so its two-digit text begins one
        // cell earlier, at 36.
        const int shownFirst = c.cell == 37 ? 36 : c.cell;
        PutCursor(c.cell, kValueEditing);
        // Cleared right before the key, so that a modified document can only come from the key
        // itself. Just the change of kind at cell 35 marks it; the other values stay pending.
        m_view->GetDocument()->SetModifiedFlag(FALSE);
        EXPECT_TRUE(Key(c.up));
        EXPECT_EQ(m_view->Panel().m_nPanelCellValue, c.after) << c.cell << " from " << c.before;
        EXPECT_EQ(Text(shownFirst, int(std::string(c.shown).size())), c.shown) << c.cell << " from " << c.before;
        EXPECT_EQ(link.m_nFirst, c.cell == 35 ? 1 : c.first) << "a new kind starts its run at 1";
        EXPECT_EQ(m_view->GetDocument()->IsModified(), c.cell == 35) << c.cell << " from " << c.before;
    }
}

} // namespace
