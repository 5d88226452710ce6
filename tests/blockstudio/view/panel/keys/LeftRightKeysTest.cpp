// Left and Right: the parameter list's block selector, two-page pages in
// cursor mode, the cursor on the menu's value pages and in an HMI field,
// and program editing's walk down to a feeding block and back.
#include "blockstudio/view/panel/BlockPagesFixture.h"
#include "view/panel/CBlockRelayPanel.h"

#include "blocks/BlockTypes.h"
#include "blocks/CHMI.h"
#include "blocks/function/CRTC.h"
#include "diagram/PanelSetupSettings.h"
#include "blockstudio/view/panel/PanelCodes.h"

namespace {

// These tests press Left and Right on the panel's pages and check where the cursor goes, which
// block is shown and which operand was read. LeftRightKeys sets up a menu state by hand and
// records the cursor after each press. ProgramWalk adds a drawn program page, on which Left
// follows an input to the block feeding it and Right returns by way of a stack of visited blocks.
// FieldMoves writes a page line as text, so that the cells the cursor must skip can be seen in the
// test. Line and column follow from a cell number by dividing by 16.
class LeftRightKeys : public BlockPagesFixture {
protected:
    // Sets the state without opening the menu or drawing a page, and leaves the edit state alone.
    // Cells must therefore be filled before the call if the saved glyph is to match them.
    void Menu(int state, int cursor)
    {
        Panel().DisplayMode() = 2;
        Panel().MenuState() = state;
        Panel().LcdCursor() = cursor;
        Panel().m_nCursorSavedGlyph = Panel().LcdCell(cursor);
    }
    void Press(int right)
    {
        if (right)
            m_view->Panel().PanelKeyRight();
        else
            m_view->Panel().PanelKeyLeft();
    }
    // The cursors a row of presses visits.
    std::vector<int> Walk(int right, int presses)
    {
        std::vector<int> cursors;
        for (int k = 0; k < presses; ++k) {
            Press(right);
            // The cursor is recorded after the press, so the start is not in the list, and a
            // repeated last value shows that the cursor has stopped.
            cursors.push_back(Panel().LcdCursor());
        }
        return cursors;
    }
    CItemBase& Block(int type, const char* name) { return Add<CItemBase>(type, name); }
};

TEST_F(LeftRightKeys, BlockSelectorWrapsAroundTheList)
{
    Block(BlockType::Timer, "B001");
    Block(BlockType::Counter, "B002");
    CItemBase& last = Block(BlockType::DataRegister, "B003");
    // The entries are positions in m_Items.m_items, and m_nParamBlockPos is a position in this
    // list. The selected block is set to match, since the test bypasses the code that opens the
    // page.
    m_view->Panel().m_anParamBlocks = {0, 1, 2};
    m_view->Panel().m_nParamBlockPos = 0;
    m_view->Panel().m_pPanelItem = m_view->m_Items.m_items[0];
    Menu(2, 0);
    m_view->Panel().m_nPanelEditState = 0;
    // Left from position 0 wraps to 2, and Right from there wraps back to 0.
    m_view->Panel().PanelKeyLeft();
    EXPECT_EQ(m_view->Panel().m_pPanelItem, &last);
    EXPECT_EQ(m_view->Panel().m_nParamBlockPos, 2);
    // A glyph is planted in the last cell to show that changing the block clears it.
    Panel().LcdCell(63) = 297;
    m_view->Panel().PanelKeyRight();
    EXPECT_EQ(m_view->Panel().m_pPanelItem, m_view->m_Items.m_items[0]);
    EXPECT_EQ(m_view->Panel().m_nParamBlockPos, 0);
    EXPECT_EQ(Panel().LcdCell(63), LcdGlyph::Blank);
}

TEST_F(LeftRightKeys, CursorModeTurnsAPidPageOver)
{
    CItemBase& pid = Block(BlockType::Pid, "B001");
    for (int right : {0, 1}) {
        Show(pid);
        Panel().LcdCell(63) = 297;
        m_view->Panel().ShowPanelBlockPage(-1, -1);
        m_view->Panel().m_bPanelCursorMode = 1;
        m_view->Panel().m_nPanelEditState = 0;
        Panel().LcdCursor() = 5;
        Press(right);
        EXPECT_EQ(Panel().LcdCell(63), 296) << "right " << right;
        if (right)
            EXPECT_EQ(Panel().LcdCursor() / 16, 1) << "Right goes to line 1";
        else
            EXPECT_EQ(Panel().LcdCursor(), 0);
    }
    m_view->Panel().m_bPanelCursorMode = 0;
}

TEST_F(LeftRightKeys, CounterAndComparatorKeepTheSelectorCursor)
{
    for (int type : {BlockType::Counter, BlockType::AnalogCompare}) {
        CItemBase& block = Block(type, type == BlockType::Counter ? "B001" : "B002");
        Show(block);
        m_view->Panel().m_bParamFromProgram = 1;
        // At cell 0 the cursor is on the block selector, and a Left followed by a Right must bring
        // it back there.
        Panel().LcdCursor() = 0;
        Walk(0, 1);
        Walk(1, 1);
        EXPECT_EQ(Panel().LcdCursor(), 0) << "type " << type;
    }
    m_view->Panel().m_bParamFromProgram = 0;
}

TEST_F(LeftRightKeys, ValuePagesKeepTheCursorOnTheirFields)
{
    struct Case {
        int state;
        int start;
        int right;
        std::vector<int> visited;
    };
    // In states 10 and 11 the cursor stops at the end of its field, so the last cell appears
    // twice. State 9 is a ring over the cells 20, 21, 24, 27, 40 and 43: Right from 43 goes to 20,
    // and Left from 20 goes to 43.
    const Case cases[] = {
        {10, 13, 0, {12, 11, 11}},
        {10, 27, 1, {28, 29, 29}},
        {11, 36, 1, {37, 38, 39, 39}},
        {11, 39, 0, {38, 37, 36, 36}},
        {9, 20, 1, {21, 24, 27, 40, 43, 20}},
        {9, 20, 0, {43, 40, 27, 24, 21, 20}},
    };
    for (const Case& c : cases) {
        m_view->Panel().m_nPanelEditState = kValueEditing;
        Menu(c.state, c.start);
        // State 9 has more than one page, and this glyph in cell 12 marks the one with the clock
        // fields. It is written after Menu, which does not draw anything.
        if (c.state == 9)
            Panel().LcdCell(12) = 333;
        EXPECT_EQ(Walk(c.right, int(c.visited.size())), c.visited) << "state " << c.state << " from " << c.start;
    }
}

TEST_F(LeftRightKeys, RunModeClockStopsAtItsFirstField)
{
    m_view->m_bMonitoring = 1;
    m_view->Panel().m_nPanelEditState = kValueEditing;
    Menu(6, 27);
    // Unlike state 9, this clock does not wrap to 43 on Left but stays at 20.
    EXPECT_EQ(Walk(0, 4), (std::vector<int>{24, 21, 20, 20}));
    EXPECT_EQ(Walk(1, 1), (std::vector<int>{21}));
}

TEST_F(LeftRightKeys, RightSkipsTheHmiFieldsPoint)
{
    auto& hmi = Block(BlockType::Hmi, "H01");
    auto* screen = dynamic_cast<CHMI*>(&hmi);
    // Ends the test here if the block is not a CHMI, before the pointer is used.
    ASSERT_NE(screen, nullptr);
    const int r = 16;
    screen->m_chText[r] = char(0xF0);
    screen->m_chText[r + 1] = 'T';
    Panel().DisplayMode() = 1;
    Panel().HmiMessageNumber() = 1;
    Panel().HmiCursorShown() = 1;
    // The line is filled with digits apart from a point in column 7. Right from column 6 must land
    // on 8, and Left must jump back over the point to 6.
    for (int c = r; c < r + 16; ++c)
        Panel().LcdCell(c) = CharToGlyph('0');
    Panel().LcdCell(r + 7) = LcdGlyph::Point;
    Panel().LcdCursor() = r + 6;
    Panel().m_nCursorSavedGlyph = Panel().LcdCell(r + 6);
    m_view->Panel().PanelKeyRight();
    EXPECT_EQ(Panel().LcdCursor(), r + 8);
    m_view->Panel().PanelKeyLeft();
    EXPECT_EQ(Panel().LcdCursor(), r + 6);
    Panel().HmiCursorShown() = 0;
}

TEST_F(LeftRightKeys, RtcCursorFollowsThePageOfItsMode)
{
    auto& clock = Add<CRTC>(BlockType::Rtc, "B001");
    struct Case {
        int mode;
        int start;
        std::vector<int> right;
    };
    // The mode decides which fields the cursor can reach. Mode 0 holds it at 37, mode 1 moves by
    // whole fields from 37 to 40 and 43, and mode 2 also stops at 36. In seconds mode the fields
    // are three cells apart, from 50 to 59.
    const Case cases[] = {
        {0, 37, {37}},
        {1, 37, {40, 43, 43}},
        {2, 36, {37, 40, 43}},
        {CRTC::kSecondsMode, 50, {53, 56, 59}},
    };
    for (const Case& c : cases) {
        // The mode must be set before Show, so that the page is drawn for it.
        clock.m_nMode = c.mode;
        Show(clock);
        Panel().LcdCursor() = c.start;
        EXPECT_EQ(Walk(1, int(c.right.size())), c.right) << "mode " << c.mode;
    }
}

class ProgramWalk : public LeftRightKeys {
protected:
    void Editing(CItemBase& block, int cursor)
    {
        m_view->Panel().m_pPanelItem = &block;
        // The page is drawn before Menu is called, because Menu saves the glyph under the cursor
        // from the drawn cells.
        m_view->Panel().BuildBlockProgramPage(&block);
        m_view->Panel().m_nPanelEditState = 0;
        Menu(1, cursor);
    }
};

TEST_F(ProgramWalk, LeftGoesDownToTheFeedingBlockAndRightComesBack)
{
    CItemBase& q01 = Block(BlockType::Output, "Q01");
    CItemBase& b003 = Block(BlockType::Timer, "B003");
    Feed("Q01", 1, "B003");
    // The stack is emptied first, so that the sizes checked below count only this walk.
    m_view->Panel().m_lstPanelBrowse.clear();
    Editing(q01, 33);
    m_view->Panel().PanelKeyLeft();
    EXPECT_EQ(m_view->Panel().m_pPanelItem, &b003);
    // The cursor goes to cell 12 of the new page, or to 13 if 12 is blank.
    EXPECT_EQ(Panel().LcdCursor(), Panel().LcdCell(12) == LcdGlyph::Blank ? 13 : 12);
    EXPECT_EQ(m_view->Panel().m_lstPanelBrowse.size(), 1u);
    Panel().LcdCursor() = 12;
    m_view->Panel().PanelKeyRight();
    // Right takes Q01 off the stack, shows it again and puts the cursor on cell 38, not on cell 33
    // where the walk began.
    EXPECT_EQ(m_view->Panel().m_pPanelItem, &q01);
    EXPECT_EQ(Panel().LcdCursor(), 38);
    EXPECT_TRUE(m_view->Panel().m_lstPanelBrowse.empty());
    m_view->Panel().PanelKeyRight();   // an empty stack: nothing
    EXPECT_EQ(m_view->Panel().m_pPanelItem, &q01);
}

TEST_F(ProgramWalk, OperandsStopTheWalkAndSplitPointsLeadToTheirBlock)
{
    CItemBase& q01 = Block(BlockType::Output, "Q01");
    Feed("Q01", 1, "I01");
    m_view->Panel().m_lstPanelBrowse.clear();
    Editing(q01, 33);
    // I01 is an operand and not a block with a page of its own, so Q01 stays on show and nothing
    // is stacked. Only the name of the source is noted.
    m_view->Panel().PanelKeyLeft();
    EXPECT_EQ(m_view->Panel().m_pPanelItem, &q01);
    EXPECT_EQ(m_view->Panel().m_strPanelSource, CString("I01"));
    EXPECT_TRUE(m_view->Panel().m_lstPanelBrowse.empty());

    CItemBase& b003 = Block(BlockType::Timer, "B003");
    CItemBase& q02 = Block(BlockType::Output, "Q02");
    CItemBase& split = Block(BlockType::SplitPoint, "1001");
    // The split point has no page either, but its label names the block behind it. The part before
    // the slash, B003, is where Left must go.
    split.m_strLabel = "B003/1";
    Feed("Q02", 1, "1001");
    Editing(q02, 32);
    m_view->Panel().PanelKeyLeft();
    EXPECT_EQ(m_view->Panel().m_pPanelItem, &b003);
    EXPECT_EQ(m_view->Panel().m_lstPanelBrowse.size(), 1u);
}

TEST_F(ProgramWalk, NameAndInputCursorMoves)
{
    CItemBase& q01 = Block(BlockType::Output, "Q01");
    Feed("Q01", 1, "I01");
    Editing(q01, 38);
    m_view->Panel().PanelKeyLeft();
    EXPECT_EQ(Panel().LcdCursor() / 16, 2) << "to the input line";
    m_view->Panel().PanelKeyRight();
    EXPECT_EQ(Panel().LcdCursor(), 38);
    EXPECT_EQ(m_view->Panel().m_nPanelOutputKind, 0);   // Q
    // Moving on to the digits of Q01 also reads them, so the operand number becomes 1.
    EXPECT_EQ(Walk(1, 2), (std::vector<int>{39, 40}));
    EXPECT_EQ(m_view->Panel().m_nPanelOperandNumber, 1);

    // Choosing an operand: from its letter to its number and back.
    m_view->Panel().m_nPanelEditState = 2;
    // With "I0A" in cells 32 to 34, Right jumps from the letter straight to the last digit and
    // reads the number as hexadecimal, giving 10. Left returns to the letter and reads the kind
    // again.
    Panel().LcdCell(32) = CharToGlyph('I');
    Panel().LcdCell(33) = CharToGlyph('0');
    Panel().LcdCell(34) = CharToGlyph('A');
    Panel().LcdCursor() = 32;
    m_view->Panel().m_nPanelInputKind = 0;
    m_view->Panel().PanelKeyRight();
    EXPECT_EQ(Panel().LcdCursor(), 34);
    EXPECT_EQ(m_view->Panel().m_nPanelOperandNumber, 10);
    m_view->Panel().PanelKeyLeft();
    EXPECT_EQ(Panel().LcdCursor(), 32);
    EXPECT_EQ(m_view->Panel().m_nPanelInputKind, 0);
}

TEST_F(ProgramWalk, ReadOperandAtCursorDecodesLettersAndNumbers)
{
    CPanelState& panel = Panel();
    // The letter N alone does not settle the kind, so the cell after it is read too: "No" gives 8
    // and "N0" gives 5.
    panel.LcdCell(16) = CharToGlyph('N');
    panel.LcdCell(17) = CharToGlyph('o');
    m_view->Panel().ReadOperandAtCursor(panel.LcdCell(16), 16);
    EXPECT_EQ(m_view->Panel().m_nPanelInputKind, 8);
    panel.LcdCell(17) = CharToGlyph('0');
    m_view->Panel().ReadOperandAtCursor(panel.LcdCell(16), 16);
    EXPECT_EQ(m_view->Panel().m_nPanelInputKind, 5);
    // The cell decides which field is set: a letter at 38 sets the output kind, while one at 16
    // sets the input kind.
    panel.LcdCell(38) = CharToGlyph('P');
    m_view->Panel().ReadOperandAtCursor(panel.LcdCell(38), 38);
    EXPECT_EQ(m_view->Panel().m_nPanelOutputKind, 6);
    panel.LcdCell(38) = CharToGlyph('?');
    m_view->Panel().ReadOperandAtCursor(panel.LcdCell(38), 38);
    EXPECT_EQ(m_view->Panel().m_nPanelOutputKind, 6) << "another letter leaves it";
    panel.LcdCell(49) = CharToGlyph('1');
    panel.LcdCell(50) = CharToGlyph('F');
    // The cursor is on the second digit, and the cell before it supplies the first: "1F" is 31.
    m_view->Panel().ReadOperandAtCursor(panel.LcdCell(50), 50);
    EXPECT_EQ(m_view->Panel().m_nPanelOperandNumber, 31);
}

} // namespace

namespace {

// Field moves on pages spelt cell by cell: the page's line as text ('.' the
// point, ' ' blank), the cursor's start and the cells a row of presses visits.
class FieldMoves : public LeftRightKeys {
protected:
    // `text` must have at least 16 characters, since the loop reads a full line without looking
    // for the end of the string.
    void Line(int line, const char* text)
    {
        for (int c = 0; c < 16; ++c) {
            const char ch = text[c];
            Panel().LcdCell(16 * line + c) = ch == '.' ? int(LcdGlyph::Point) : CharToGlyph(ch);
        }
    }
    void At(int cursor)
    {
        Panel().LcdCursor() = cursor;
        Panel().m_nCursorSavedGlyph = Panel().LcdCell(cursor);
    }
};

TEST_F(FieldMoves, TimerDigitsSkipThePointAndReachTheUnit)
{
    CItemBase& timer = Block(BlockType::Timer, "B001");
    Show(timer);
    m_view->Panel().m_nPanelEditState = 0;
    // The digits are in cells 36, 37, 39 and 40, the point in 38 and the unit starts at 41. Right
    // skips 38 and stops at 41. The walk back starts where the first one ended.
    Line(2, " T= 12.34SEC    ");
    At(36);
    EXPECT_EQ(Walk(1, 5), (std::vector<int>{37, 39, 40, 41, 41}));
    EXPECT_EQ(Walk(0, 5), (std::vector<int>{40, 39, 37, 36, 36}));
}

TEST_F(FieldMoves, DataRegisterListMovesWithinTheValue)
{
    m_view->m_SysSettings.m_nValues[SWM_SIGNED_VALUES] = 0;
    m_view->Panel().m_nPanelEditState = 0;
    // The value is in cells 6 to 10. From 3, in the register's name, Right goes straight to 6,
    // passing over the sign cell 5 while signed values are off. It stops at 10 and does not enter
    // the text after the value.
    Line(0, "DR01  00012 ABC ");
    Menu(4, 3);
    EXPECT_EQ(Walk(1, 6), (std::vector<int>{6, 7, 8, 9, 10, 10}));
    EXPECT_EQ(Walk(0, 6), (std::vector<int>{9, 8, 7, 6, 3, 3}));
}

TEST_F(FieldMoves, ModbusFieldsFollowTheirForm)
{
    CItemBase& mu = Block(BlockType::Modbus, "B001");
    Show(mu);
    Line(2, "    0001        ");
    At(36);
    EXPECT_EQ(Walk(1, 4), (std::vector<int>{37, 38, 39, 39}));
    EXPECT_EQ(Walk(0, 2), (std::vector<int>{38, 38})) << "the constant's digits stop at 38";
    // The cursor is on 38 by now, so changing cell 36 does not affect the saved glyph. With this
    // glyph in front, Left may go on from 38 to 37 and 36.
    Panel().LcdCell(36) = 315;   // the register form DR01
    EXPECT_EQ(Walk(0, 2), (std::vector<int>{37, 36}));
}

} // namespace
