// The Select key: value editing begins with the digits each page shows, a
// block page's field is selected and then steps its source form, and a data
// register is chosen from the list.
#include "blockstudio/view/panel/BlockPagesFixture.h"
#include "view/panel/CBlockRelayPanel.h"

#include "blocks/BlockTypes.h"
#include "blocks/function/CAR.h"
#include "blocks/function/CDR.h"
#include "blocks/function/CLink.h"
#include "blocks/function/CTimer.h"
#include "diagram/PanelSetupSettings.h"
#include "document/CTamblePCDoc.h"
#include "protocol/CRelayProtocol.h"
#include "blockstudio/view/panel/PanelCodes.h"

namespace {

// Each test puts the panel into a state by hand (page, cursor and edit state), presses Select
// through PanelKeySelect and reads back the edit digits, the display cells and the cursor. Edit
// state 0 is the starting point for a first press. On block pages 2 means a field is selected, and
// a second press from there steps it.
class SelectKey : public BlockPagesFixture {
protected:
    // The clock test leaves the view linked, so the flag is dropped before the base class takes
    // the view down. The check covers a setup that ended without a view.
    void TearDown() override
    {
        if (m_view)
            m_view->m_bLinked = 0;
        BlockPagesFixture::TearDown();
    }
    // The cursor is set before its glyph is saved, because the saved glyph has to be the one in
    // the cell the cursor now stands on. A page drawn after this call can change that cell.
    void Menu(int state, int cursor)
    {
        Panel().DisplayMode() = 2;
        Panel().MenuState() = state;
        Panel().LcdCursor() = cursor;
        Panel().m_nCursorSavedGlyph = Panel().LcdCell(cursor);
    }
    int Digit(int cell) { return Panel().HmiEditDigit(cell); }
    // Keeps the order in which the cells are given, so a whole value or page can be compared with
    // one vector.
    std::vector<int> Digits(std::initializer_list<int> cells)
    {
        std::vector<int> digits;
        for (int c : cells)
            digits.push_back(Digit(c));
        return digits;
    }
};

TEST_F(SelectKey, RuleModeCyclesAndLoadsItsGroup)
{
    CSysSettings& settings = m_view->m_SysSettings;
    // Each value names its place, group times ten plus position, so a value from the wrong group
    // or slot shows at once: 23 is the third value of mode 2, the start hour.
    const int groups[3][5] = {{11, 12, 13, 14, 15}, {21, 22, 23, 24, 25}, {31, 32, 33, 34, 35}};
    for (int g = 0; g < 3; ++g)
        for (int v = 0; v < 5; ++v)
            settings.m_nSummerTimeRule[g][v] = groups[g][v];
    // Starting from mode 0, the first press only opens editing. Each press in the loop then steps
    // the mode by one, to 1, 2 and 3.
    settings.m_nSummerTimeMode = 0;
    Menu(9, 0);
    m_view->Panel().ShowSummerTimeScreen();
    m_view->Panel().PanelKeySelect();   // the summer-time page's editing begins
    ASSERT_EQ(m_view->Panel().m_nPanelEditState, kValueEditing);
    ASSERT_EQ(Panel().LcdCursor(), 16);
    // Each mode brings its group's values under the labels the page shows
    // them with: start month, week and hour, end month and week.
    for (int mode = 1; mode <= 3; ++mode) {
        m_view->Panel().PanelKeySelect();
        const int* g = groups[mode - 1];
        EXPECT_EQ(Digit(16), mode);
        // Each value takes two cells, tens first: mode 2 must give 2 1, 2 2, 2 3, 2 4, 2 5.
        EXPECT_EQ(Digits({30, 31, 41, 42, 46, 47, 57, 58, 62, 63}),
                  (std::vector<int>{g[0] / 10, g[0] % 10, g[1] / 10, g[1] % 10, g[2] / 10, g[2] % 10,
                                    g[3] / 10, g[3] % 10, g[4] / 10, g[4] % 10}))
            << "mode " << mode;
    }
    // The fourth step wraps from mode 3 back to 0. Mode 0 has no group to load, so cells 30 and 31
    // still hold the 31 that mode 3 brought.
    m_view->Panel().PanelKeySelect();
    EXPECT_EQ(Digit(16), 0);
    EXPECT_EQ(Digits({30, 31}), (std::vector<int>{3, 1})) << "mode 0 keeps the digits shown";
}

TEST_F(SelectKey, ClockPageLoadsTheRelayClockOnlyWhileLinked)
{
    // The values all differ, so a register filled from the wrong part of the clock cannot pass by
    // chance.
    g_nRtcYear = 27;
    g_nRtcMonth = 11;
    g_nRtcDay = 5;
    g_nRtcHour = 8;
    g_nRtcMinute = 45;
    g_nRtcWeekday = 3;
    Menu(9, 0);
    m_view->Panel().ShowClockScreen();
    m_view->Panel().PanelKeySelect();
    EXPECT_NE(m_view->Panel().m_nPanelEditState, kValueEditing) << "not linked: nothing";

    // Nothing but the link flag changes between the two presses, so the flag alone decides whether
    // editing begins.
    m_view->m_bLinked = 1;
    m_view->Panel().PanelKeySelect();
    EXPECT_EQ(m_view->Panel().m_nPanelEditState, kValueEditing);
    // The clock keeps the year as 27 and the page edits it with the century, as 2 0 2 7.
    EXPECT_EQ(Digits({18, 19, 20, 21}), (std::vector<int>{2, 0, 2, 7}));
    // The registers do not follow the order of the date: 3 is the month, 5 the day, 1 the hour, 2
    // the minute and 0 the weekday.
    EXPECT_EQ(Panel().HmiEditRegister(3), 11);
    EXPECT_EQ(Panel().HmiEditRegister(5), 5);
    EXPECT_EQ(Panel().HmiEditRegister(1), 8);
    EXPECT_EQ(Panel().HmiEditRegister(2), 45);
    EXPECT_EQ(Panel().HmiEditRegister(0), 3);
    EXPECT_EQ(Panel().LcdCursor(), 21);
    // The cursor has moved to the year's last digit, so the saved glyph must be taken again from
    // that cell.
    EXPECT_EQ(Panel().m_nCursorSavedGlyph, Panel().LcdCell(21));
}

TEST_F(SelectKey, SetupPagesStartFromTheirStoredValues)
{
    // The station number fills two cells on page 1, so 47 must come out as 4 in cell 13 and 7 in
    // cell 14.
    m_view->GetDocument()->m_nStationId = 47;
    int* setup = m_view->m_nPanelSetup;
    setup[SETUP_FLAG10] = 2;
    setup[SETUP_FLAG11] = 1;
    setup[SETUP_FLAG9] = 1;
    setup[SETUP_EXTENSION_UNITS] = 3;
    setup[SETUP_EXTENSION_FLAG] = 1;
    setup[SETUP_COUNTER_RETAIN] = 1;
    setup[SETUP_KEYS_AS_INPUTS] = 0;
    setup[SETUP_MARKER_SCAN] = 1;
    int* values = m_view->m_SysSettings.m_nValues;
    values[SWM_SETTING_A] = 6;
    values[SWM_SETTING_B] = 9;
    values[SWM_SIGNED_VALUES] = 1;
    struct Case {
        int page;
        std::vector<int> digits;   // cells 13, 14, 30, 46, 62
    };
    // Page 2 shows the 3 extension units with a leading zero, as 0 3, while page 3 puts two
    // separate settings, 6 and 9, into the same two cells.
    const Case cases[] = {{1, {4, 7, 2, 1, 1}}, {2, {0, 3, 1, 1, 0}}, {3, {6, 9, 1, 1, 0}}};
    for (const Case& c : cases) {
        // All digits are cleared between pages, so that one left by the page before cannot stand
        // in for one this page failed to load.
        for (int cell = 0; cell < 64; ++cell)
            Panel().HmiEditDigit(cell) = 0;
        // Back to no editing, so that the press is again the one that opens the page's values.
        m_view->Panel().m_nPanelEditState = 0;
        m_view->Panel().m_nPanelSetupPage = c.page;
        Menu(8, 13);
        m_view->Panel().PanelKeySelect();
        EXPECT_EQ(m_view->Panel().m_nPanelEditState, kValueEditing);
        EXPECT_EQ(Digits({13, 14, 30, 46, 62}), c.digits) << "page " << c.page;
    }
}

TEST_F(SelectKey, TheLanguagePageOfTheRunModeMenuTakesNoSetupDigits)
{
    // Menu state 8 and cell 13 are the same as on the setup pages above, so only the run mode
    // tells the key that this page has nothing to edit.
    Panel().RunMode() = 1;
    m_view->Panel().m_nPanelEditState = 0;
    Menu(8, 13);
    m_view->Panel().PanelKeySelect();
    EXPECT_EQ(m_view->Panel().m_nPanelEditState, 0);
    Panel().RunMode() = 0;
}

TEST_F(SelectKey, AnalogPageLoadsThePairShown)
{
    // Channels are counted from one on the page and from zero in the arrays, so channels 5 and 6
    // are elements 4 and 5.
    m_view->m_nAnalogGain[4] = 123;
    m_view->m_nAnalogGain[5] = 45;
    m_view->m_nAnalogOffset[4] = -7;
    m_view->m_nAnalogOffset[5] = 38;
    m_view->m_nAnalogSign[4] = 0;
    m_view->m_nAnalogSign[5] = 1;
    Panel().AnalogSetupPage(1) = 1;   // channels 5 and 6
    Menu(10, 13);
    m_view->Panel().PanelKeySelect();
    EXPECT_EQ(m_view->Panel().m_nPanelEditState, kValueEditing);
    // Gain and offset fill three cells each, padded with zeros. The offset of -7 gives 0 0 7,
    // because these cells hold its size without the sign.
    EXPECT_EQ(Digits({11, 12, 13, 27, 28, 29}), (std::vector<int>{1, 2, 3, 0, 0, 7}));
    // The second channel stands two lines lower, 32 cells on: the gain moves from cell 11 to 43
    // and the offset from 27 to 59.
    EXPECT_EQ(Digits({43, 44, 45, 59, 60, 61}), (std::vector<int>{0, 4, 5, 1, 3, 8}));
    Panel().AnalogSetupPage(1) = 0;
}

TEST_F(SelectKey, PasswordPromptClearsTheDigitsItTakes)
{
    Panel().DisplayMode() = 1;
    m_view->Panel().m_bPanelPasswordPrompt = 1;
    // The cells start at 9, so a 0 found afterwards can only have been written by the key.
    for (int cell = 0; cell < 48; ++cell)
        Panel().HmiEditDigit(cell) = 9;
    m_view->Panel().PanelKeySelect();
    EXPECT_EQ(m_view->Panel().m_nPanelEditState, kValueEditing);
    EXPECT_EQ(Digits({4, 5, 6, 7, 47}), (std::vector<int>{0, 0, 0, 0, 0}));
    m_view->Panel().m_bPanelPasswordPrompt = 0;
}

TEST_F(SelectKey, FirstSelectOnABlockPageSelectsTheFieldUnderTheCursor)
{
    struct Case {
        int type;
        int cursorAfter;
    };
    // All three start on cell 28. DataLink keeps the cursor there, while Timer and DataRegister
    // move it on to 29.
    const Case cases[] = {{BlockType::DataLink, 28}, {BlockType::Timer, 29}, {BlockType::DataRegister, 29}};
    int n = 0;
    for (const Case& c : cases) {
        CString name;
        name.Format("B%03d", ++n);
        CItemBase& block = Add<CItemBase>(c.type, name.c_str());
        Show(block);
        // With no edit state set, this press selects the field; with state 2 it would step the
        // field instead.
        m_view->Panel().m_nPanelEditState = 0;
        Panel().LcdCursor() = 28;
        Panel().m_nCursorSavedGlyph = Panel().LcdCell(28);
        m_view->Panel().PanelKeySelect();
        EXPECT_EQ(m_view->Panel().m_nPanelEditState, 2) << "type " << c.type;
        EXPECT_EQ(Panel().LcdCursor(), c.cursorAfter) << "type " << c.type;
        // The value kept for the field must belong to the cell where the cursor ended, which for
        // Timer is 29 and not the 28 it started from.
        EXPECT_EQ(m_view->Panel().m_nPanelCellValue, m_view->Panel().GetPanelFieldValue(&block, c.cursorAfter)) << "type " << c.type;
    }
}

TEST_F(SelectKey, SecondSelectStepsTheFieldOfTheBlocksType)
{
    // The field's first cell shows a digit: its next form is " V01", the
    // cursor on its last digit.
    struct Case {
        int type;
        int cursor;
        int first;   // -1: no field steps
    };
    // Neighbouring fields differ by type: Timer steps cells 36 to 39 from cursor 38, but has no
    // field at 41, where DataRegister steps cells 39 to 42.
    const Case cases[] = {
        {BlockType::Timer, 38, 36},     {BlockType::Timer, 41, -1},       {BlockType::AnalogCompare, 23, 20},
        {BlockType::DataRegister, 41, 39}, {BlockType::AddSubtract, 40, 37}, {BlockType::Shift, 38, -1},
    };
    int n = 0;
    for (const Case& c : cases) {
        CString name;
        name.Format("B%03d", ++n);
        CItemBase& block = Add<CItemBase>(c.type, name.c_str());
        Show(block);
        // Integer division drops the column, giving the first cell of the cursor's line: 38 / 16 *
        // 16 = 32.
        const int line = c.cursor / 16 * 16;
        // The whole line is filled with digits, so the outcome rests on the block type and the
        // cursor and not on what the page happened to draw.
        for (int cell = line; cell < line + 16; ++cell)
            Panel().LcdCell(cell) = CharToGlyph('0');
        m_view->Panel().m_nPanelEditState = 2;
        Panel().LcdCursor() = c.cursor;
        Panel().m_nCursorSavedGlyph = Panel().LcdCell(c.cursor);
        m_view->Panel().PanelKeySelect();
        // Without a field the press must leave both the cursor and the line's first cell as they
        // were.
        if (c.first < 0) {
            EXPECT_EQ(Panel().LcdCursor(), c.cursor) << "type " << c.type;
            EXPECT_EQ(Panel().LcdCell(line), CharToGlyph('0')) << "type " << c.type;
            continue;
        }
        EXPECT_EQ(CellsOf(c.first, " V01"), Glyphs(" V01")) << "type " << c.type;
        // The form is four cells long, so its last digit is three past the first: for Timer, 36 +
        // 3 = 39.
        EXPECT_EQ(Panel().LcdCursor(), c.first + 3) << "type " << c.type;
        EXPECT_EQ(m_view->Panel().m_nPanelEditState, 2);
    }
}

TEST_F(SelectKey, CounterFieldIsSixWideUnlessItHasAPoint)
{
    CItemBase& counter = Add<CItemBase>(BlockType::Counter, "B001");
    for (bool point : {false, true}) {
        // The press of the first round rewrites part of this line, so the page is shown and the
        // line filled again for the second.
        Show(counter);
        for (int cell = 32; cell < 48; ++cell)
            Panel().LcdCell(cell) = CharToGlyph('0');
        Panel().LcdCell(39) = CharToGlyph('A');   // the sixth cell of a six-wide field
        if (point)
            Panel().LcdCell(39) = LcdGlyph::Point;
        m_view->Panel().m_nPanelEditState = 2;
        Panel().LcdCursor() = 37;
        Panel().m_nCursorSavedGlyph = Panel().LcdCell(37);
        m_view->Panel().PanelKeySelect();
        // Cell 41 tells the two widths apart. Without a point the wide field reaches it and blanks
        // it; with a point in cell 39 the field ends before it and the 0 stays.
        EXPECT_EQ(Panel().LcdCell(41), point ? CharToGlyph('0') : LcdGlyph::Blank) << "point " << point;
    }
}

TEST_F(SelectKey, RampSecondPageLastLineStepsItsWideField)
{
    auto& ramp = Add<CAR>(BlockType::Ramp, "B001");
    ramp.m_nMode = 2;
    Show(ramp);
    Panel().LcdCell(63) = 297;
    // The fill stops at cell 62 so that the glyph just put into cell 63 is kept.
    for (int cell = 48; cell < 63; ++cell)
        Panel().LcdCell(cell) = CharToGlyph('0');
    m_view->Panel().m_nPanelEditState = 2;
    Panel().LcdCursor() = 55;
    Panel().m_nCursorSavedGlyph = Panel().LcdCell(55);
    m_view->Panel().PanelKeySelect();
    // The field begins at cell 53, so the cursor goes to its fourth cell, 53 + 3 = 56.
    EXPECT_EQ(Panel().LcdCursor(), 56);
    EXPECT_EQ(CellsOf(53, " V01"), Glyphs(" V01"));
}

TEST_F(SelectKey, ModbusFieldSwitchesBetweenRegisterAndConstant)
{
    CItemBase& mu = Add<CItemBase>(BlockType::Modbus, "B001");
    Show(mu);
    // The two forms differ only in their first two cells. The last two are the same, so switching
    // must leave the number as it stands.
    const std::vector<int> registerForm{315, 329, 295, 296};
    const std::vector<int> constantForm{295, 295, 295, 296};
    for (int k = 0; k < 4; ++k)
        Panel().LcdCell(36 + k) = constantForm[k];
    m_view->Panel().m_nPanelEditState = 2;
    Panel().LcdCursor() = 37;
    Panel().m_nCursorSavedGlyph = Panel().LcdCell(37);
    m_view->Panel().PanelKeySelect();
    EXPECT_EQ(Cells(36, 39), registerForm);
    // The first press moves the cursor from 37 to the field's last cell. The second press starts
    // from there and must still find the same field.
    EXPECT_EQ(Panel().LcdCursor(), 39);
    m_view->Panel().PanelKeySelect();
    EXPECT_EQ(Cells(36, 39), constantForm);
    EXPECT_EQ(Panel().LcdCursor(), 39);
}

TEST_F(SelectKey, BlockPageTakesNoSelectWhileSimulating)
{
    CItemBase& timer = Add<CItemBase>(BlockType::Timer, "B001");
    Show(timer);
    // Cell 38 lies in a field that Select does step on a timer page, so it is the simulation flag
    // that holds the key back here.
    m_view->m_bSimulating = 1;
    m_view->Panel().m_nPanelEditState = 0;
    Panel().LcdCursor() = 38;
    m_view->Panel().PanelKeySelect();
    EXPECT_EQ(m_view->Panel().m_nPanelEditState, 0);
}

TEST_F(SelectKey, DataRegisterListChoosesTheRegisterOfTheLine)
{
    // A second register with another number is added first, so taking the first one found would
    // pick the wrong block.
    auto& other = Add<CDR>(BlockType::DataRegister, "B001");
    other.m_nNumber = 4;
    auto& fifth = Add<CDR>(BlockType::DataRegister, "B002");
    fifth.m_nNumber = 5;
    m_view->m_SysSettings.m_nValues[SWM_SIGNED_VALUES] = 0;
    Menu(4, 4 * 16 + 5);   // DR05's line, column 5 is not a digit yet
    m_view->Panel().m_nPanelEditState = 0;
    m_view->Panel().PanelKeySelect();
    EXPECT_EQ(m_view->Panel().m_nPanelEditState, 0);
    // Columns 6 to 10 get digits and the cursor goes to column 8 among them. The first press, on
    // column 5, must have chosen nothing.
    for (int cell = 4 * 16 + 6; cell <= 4 * 16 + 10; ++cell)
        Panel().LcdCell(cell) = CharToGlyph('0');
    Panel().LcdCursor() = 4 * 16 + 8;
    m_view->Panel().PanelKeySelect();
    // The line has index 4 and the register number 5: the block is found by its number and not by
    // its place among the blocks. The list uses edit state 1, where a block page uses 2.
    EXPECT_EQ(m_view->Panel().m_pPanelItem, &fifth);
    EXPECT_EQ(m_view->Panel().m_nPanelEditState, 1);
    m_view->Panel().PanelKeySelect();   // the value's next source form
    EXPECT_EQ(CellsOf(4 * 16 + 6, " V01"), Glyphs(" V01"));
}

} // namespace
