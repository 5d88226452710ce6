// The Up and Down keys on the status display and the menu's pages: status
// pages and the option word that hides some, HMI browsing and the field
// cursor, the main menu, the choice, language and password pages, the
// data-register list, the clock pages, the setup and analog pages.
#include "blockstudio/support/NewProgramFixture.h"
#include "view/panel/CBlockRelayPanel.h"

#include "blocks/BlockTypes.h"
#include "blocks/CHMI.h"
#include "blockstudio/support/DiagramParts.h"
#include "diagram/PanelSetupSettings.h"
#include "document/CTamblePCDoc.h"
#include "hmi/LcdGlyphCodes.h"
#include "hmi/LcdGlyphConversions.h"
#include "PanelCodes.h"

#include <string>

namespace {

const int kOptionMaskEntry = 15;

class UpDownKeys : public NewProgramFixture {
protected:
    void SetUp() override
    {
        // The base set-up has to come first because the next lines use m_view. A failed ASSERT
        // here also keeps the test body from running, so the tests can use m_view without checking
        // it.
        NewProgramFixture::SetUp();
        ASSERT_NE(m_view, nullptr);
        m_view->m_bKeyPadMode = 1;
    }
    void TearDown() override
    {
        // TearDown runs even when SetUp failed its assertion, so m_view may still be null. A test
        // that switched simulation on relies on this line to switch it off before the base class
        // tears down.
        if (m_view)
            m_view->m_bSimulating = 0;
        NewProgramFixture::TearDown();
    }

    CPanelState& Panel() { return m_view->Panel().m_Panel; }
    // Goes through the same entry points as a real key press. Tests that need to know whether the
    // key was handled call StepPanelKey directly, since this returns nothing.
    void Key(int up) { up ? m_view->Panel().PanelKeyUp() : m_view->Panel().PanelKeyDown(); }

    void OnStatusPage(int page)
    {
        Panel().DisplayMode() = 1;
        Panel().StatusPage() = page;
    }
    // The order matters: the menu is opened first, then its state and cursor are overwritten, and
    // the glyph under the cursor is saved from the final cell. The page belonging to `state` is
    // not drawn, so a test that needs its contents fills the cells afterwards. If that changes the
    // cursor's own cell, m_nCursorSavedGlyph must be taken again.
    void OnMenu(int state, int cursor, int edit = 0)
    {
        m_view->Panel().OpenMainMenu();
        Panel().MenuState() = state;
        Panel().LcdCursor() = cursor;
        Panel().m_nCursorSavedGlyph = Panel().LcdCell(cursor);
        m_view->Panel().m_nPanelEditState = edit;
    }
    // Five digit cells from `first` spelt as text, the sign cell before.
    void PutRegister(int line, const char* sign, const char* digits)
    {
        // Blanking the whole line first keeps leftovers of an earlier page or case out of the
        // columns that are not written below.
        for (int c = 0; c < 16; ++c)
            Panel().LcdCell(16 * line + c) = LcdGlyph::Blank;
        Panel().LcdCell(16 * line) = CharToGlyph('D');
        // The sign is in column 5 and the digits in columns 6 to 10. Anything other than '-' gives
        // a blank sign cell. `digits` must hold at least five characters.
        Panel().LcdCell(16 * line + 5) = *sign == '-' ? int(LcdGlyph::Minus) : int(LcdGlyph::Blank);
        for (int d = 0; d < 5; ++d)
            Panel().LcdCell(16 * line + 6 + d) = CharToGlyph(digits[d]);
    }
    std::string Text(int first, int count)
    {
        std::string text;
        for (int c = first; c < first + count; ++c)
            text += GlyphToChar(Panel().LcdCell(c));
        return text;
    }
    CItemBase& AddHmi(const char* name, int active)
    {
        CItemBase* block = NewDiagramBlock(*m_view, BlockType::Hmi);
        block->m_nType = BlockType::Hmi;
        block->m_strName = name;
        block->m_nValue = active;
        // The list and its separate count are updated by hand and must stay in step.
        m_view->m_Items.m_items.push_back(block);
        ++m_view->m_Items.m_nCount;
        return *block;
    }
};

TEST_F(UpDownKeys, StatusPagesWrapAndSkipThePagesTheOptionWordHides)
{
    struct Case {
        int mask;
        int page;
        int up;
        int expected;
    };
    // The pages form a ring from 0 to 9, and a hidden page is passed over in the direction of the
    // key. With bit 13 set, Down from 0 wraps to 9, finds it hidden and ends on 8. With 0x3FFF all
    // the other pages are hidden, so the search has to come back round to page 0 and stop there.
    const Case cases[] = {
        {0, 9, kUp, 0},
        {0, 0, kDown, 9},
        {0, 4, kUp, 5},
        {1 << 12, 9, kDown, 7},        // page 8 uses bit 12
        {1 << 12, 7, kUp, 9},
        {1 << 5 | 1 << 10, 4, kUp, 7}, // pages 5 and 6
        {1 << 5 | 1 << 10, 7, kDown, 4},
        {0x3FFF, 0, kUp, 0},           // page 0 is never hidden
        {0x3FFF, 0, kDown, 0},
        {1 << 13, 0, kDown, 8},
    };
    for (const Case& c : cases) {
        m_view->m_nDeviceData[kOptionMaskEntry] = c.mask;
        OnStatusPage(c.page);
        Key(c.up);
        EXPECT_EQ(Panel().StatusPage(), c.expected) << "mask " << c.mask << " page " << c.page << " up " << c.up;
    }
}

// With this setting on, page 0 takes the key without moving, and page 3 refuses it. The return
// value of StepPanelKey tells the two apart, since the page number stays the same in both.
TEST_F(UpDownKeys, KeysAsInputsHoldPageZeroAndIgnoreOtherPages)
{
    m_view->m_nPanelSetup[SETUP_KEYS_AS_INPUTS] = 1;
    for (int up : {kUp, kDown}) {
        OnStatusPage(0);
        EXPECT_TRUE(m_view->Panel().StepPanelKey(up));
        EXPECT_EQ(Panel().StatusPage(), 0);
        OnStatusPage(3);
        EXPECT_FALSE(m_view->Panel().StepPanelKey(up));
        EXPECT_EQ(Panel().StatusPage(), 3);
    }
    // Cursor mode gives the keys back their page-turning role although the setting is still on.
    m_view->Panel().m_bPanelCursorMode = 1;
    OnStatusPage(3);
    Key(kUp);
    EXPECT_EQ(Panel().StatusPage(), 4);
    m_view->Panel().m_bPanelCursorMode = 0;
}

// Down raises the message number here, the reverse of the status pages, where Up raises the page.
// The numbers wrap between 1 and 40, so Up from 1 gives 40 even though only H01 and H02 were
// added.
TEST_F(UpDownKeys, BrowsingActiveMessagesWrapsThroughTheStatusNumbers)
{
    AddHmi("H01", 1);
    AddHmi("H02", 1);
    m_view->m_bSimulating = 1;
    Panel().RunMode() = 1;
    OnStatusPage(0);
    // The active count is written by hand, to match the two blocks added above.
    Panel().ActiveHmiCount() = 2;
    Panel().HmiDisplay() = 1;
    Panel().HmiMessageNumber() = 40;
    Key(kDown);
    EXPECT_EQ(Panel().HmiMessageNumber(), 1);
    EXPECT_EQ(Panel().HmiBrowsing(), 1);
    Key(kDown);
    EXPECT_EQ(Panel().HmiMessageNumber(), 2);
    Panel().HmiMessageNumber() = 1;
    Key(kUp);
    EXPECT_EQ(Panel().HmiMessageNumber(), 40);
    EXPECT_EQ(Panel().StatusPage(), 0) << "the status page stays while messages are active";
}

// The messages are all inactive here, and the number stops at 1 and at 31 instead of wrapping.
TEST_F(UpDownKeys, HeldMessageStepsWithoutWrap)
{
    for (int n = 1; n <= 31; ++n) {
        CString name;
        // The names count in hexadecimal: block 10 is H0A and block 31 is H1F.
        name.Format("H%.2X", n);
        AddHmi(name.c_str(), 0);
    }
    OnStatusPage(0);
    Panel().HmiDisplay() = 1;
    Panel().HmiMessageNumber() = 1;
    Key(kUp);
    EXPECT_EQ(Panel().HmiMessageNumber(), 1);
    Panel().HmiMessageNumber() = 31;
    Key(kDown);
    EXPECT_EQ(Panel().HmiMessageNumber(), 31);
    Key(kUp);
    EXPECT_EQ(Panel().HmiMessageNumber(), 30);
}

TEST_F(UpDownKeys, FieldCursorGoesToTheFirstFlaggedCellOfTheNextLineWithOne)
{
    OnStatusPage(0);
    Panel().HmiDisplay() = 1;
    Panel().HmiCursorShown() = 1;
    Panel().ActiveHmiCount() = 1;
    Panel().HmiCellFlag(5) = 1;
    Panel().HmiCellFlag(40) = 1;
    Panel().HmiCellFlag(37) = 1;
    Panel().LcdCursor() = 5;
    Panel().m_nCursorSavedGlyph = Panel().LcdCell(5);
    Key(kDown);
    EXPECT_EQ(Panel().LcdCursor(), 37);
    Key(kDown);
    EXPECT_EQ(Panel().LcdCursor(), 37) << "no flagged line below";
    Key(kUp);
    EXPECT_EQ(Panel().LcdCursor(), 5);
}

// The prompt on the status display uses decimal digits, so 9 steps to 0. The menu's password page,
// tested further down, uses hexadecimal ones. With the cursor on cell 29, the digit being edited
// is number 5.
TEST_F(UpDownKeys, PromptDigitsStepInTheDecimalRing)
{
    OnStatusPage(0);
    Panel().ActiveHmiCount() = 1;
    m_view->Panel().m_bPanelPasswordPrompt = 1;
    m_view->Panel().m_nPanelEditState = kValueEditing;
    Panel().LcdCursor() = 29;
    Panel().HmiEditDigit(5) = 9;
    Key(kUp);
    EXPECT_EQ(Panel().HmiEditDigit(5), 0);
    Key(kDown);
    EXPECT_EQ(Panel().HmiEditDigit(5), 9);
    m_view->Panel().m_bPanelPasswordPrompt = 0;
}

TEST_F(UpDownKeys, MainMenuStopsAtItsEndsAndScrolls)
{
    OnMenu(0, 16 * 12);
    Panel().MainMenuFirstLine() = 9;
    Key(kDown);
    EXPECT_EQ(Panel().LcdCursor(), 16 * 12);
    OnMenu(0, 0);
    Key(kUp);
    EXPECT_EQ(Panel().LcdCursor(), 0);
    for (int k = 0; k < 4; ++k)
        Key(kDown);
    EXPECT_EQ(Panel().LcdCursor(), 64);
    EXPECT_EQ(Panel().MainMenuFirstLine(), 1);
    for (int k = 0; k < 4; ++k)
        Key(kUp);
    EXPECT_EQ(Panel().MainMenuFirstLine(), 0);

    Panel().RunMode() = 1;
    OnMenu(0, 16 * 7);
    Key(kDown);
    EXPECT_EQ(Panel().LcdCursor(), 16 * 7);
    m_view->Panel().m_bPanelCursorMode = 1;
    // In cursor mode the main menu refuses the key, so StepPanelKey returns false.
    EXPECT_FALSE(m_view->Panel().StepPanelKey(kUp));
    m_view->Panel().m_bPanelCursorMode = 0;
}

TEST_F(UpDownKeys, ChoicePagesBlankTheOldMarker)
{
    for (int state : {3, 5, 13}) {
        OnMenu(state, 48);
        Panel().LcdCell(48) = LcdGlyph::CursorBar;
        Key(kUp);
        EXPECT_EQ(Panel().LcdCursor(), 32) << state;
        EXPECT_EQ(Panel().LcdCell(48), LcdGlyph::Blank) << state;
        Key(kUp);
        EXPECT_EQ(Panel().LcdCursor(), 32) << state;
        Key(kDown);
        EXPECT_EQ(Panel().LcdCursor(), 48) << state;
    }
}

TEST_F(UpDownKeys, LanguagePageEndsByTheMenuVariant)
{
    OnMenu(12, 16 * 9);
    Key(kDown);
    EXPECT_EQ(Panel().LcdCursor(), 16 * 9);
    Panel().RunMode() = 1;
    OnMenu(8, 16 * 5);
    Panel().LanguageFirstLine() = 2;
    Key(kDown);
    Key(kDown);
    EXPECT_EQ(Panel().LcdCursor(), 16 * 6);
    EXPECT_EQ(Panel().LanguageFirstLine(), 3);
}

TEST_F(UpDownKeys, PasswordDigitsWrapInValueEditingOnly)
{
    OnMenu(11, 37, kValueEditing);
    // Cell 37 edits digit 5, and digits run from 0 to 15. The cell is checked as well as the
    // stored digit, since both must change together.
    Panel().HmiEditDigit(5) = 15;
    Key(kUp);
    EXPECT_EQ(Panel().HmiEditDigit(5), 0);
    Key(kDown);
    EXPECT_EQ(Panel().HmiEditDigit(5), 15);
    EXPECT_EQ(Panel().LcdCell(37), HexDigitToGlyph(15));
    // Outside value editing the key leaves the digit alone, so it is still 15.
    m_view->Panel().m_nPanelEditState = 0;
    Key(kUp);
    EXPECT_EQ(Panel().HmiEditDigit(5), 15);
}

TEST_F(UpDownKeys, RegisterDigitsStayInTheirRange)
{
    struct Case {
        int isSigned;
        const char* sign;
        const char* before;
        int column;
        int up;
        const char* after;
    };
    // A digit steps through 0 to 9 without carrying, but only to values that keep the whole number
    // in range. Up on the first digit of 65535 would give 75535, so it goes to 0. Down from 0
    // takes the largest digit that fits: 05535 becomes 65535, but 05536 becomes 55536. Signed
    // values are held to 32767, or to 32768 after a minus, so 02768 becomes 22768 without the sign
    // and 32768 with it.
    const Case cases[] = {
        {0, " ", "65535", 6, kUp, "05535"},
        {0, " ", "05535", 6, kDown, "65535"},
        {0, " ", "05536", 6, kDown, "55536"},
        {1, " ", "02767", 6, kDown, "32767"},
        {1, " ", "02768", 6, kDown, "22768"},
        {1, "-", "02768", 6, kDown, "32768"},
        {1, "-", "02769", 6, kDown, "22769"},
        {1, " ", "32760", 10, kUp, "32761"},
        {1, " ", "32767", 10, kUp, "32760"},
        {0, " ", "00009", 10, kUp, "00000"},
    };
    for (const Case& c : cases) {
        m_view->m_SysSettings.m_nValues[SWM_SIGNED_VALUES] = c.isSigned;
        OnMenu(4, 16 + c.column, kValueEditing);
        PutRegister(1, c.sign, c.before);
        // PutRegister has just rewritten the cell under the cursor, so the glyph saved by OnMenu
        // is out of date.
        Panel().m_nCursorSavedGlyph = Panel().LcdCell(16 + c.column);
        Key(c.up);
        EXPECT_EQ(Text(22, 5), c.after) << c.before << " column " << c.column << " up " << c.up;
    }
}

TEST_F(UpDownKeys, RegisterSignTogglesOnlyWhenSigned)
{
    m_view->m_SysSettings.m_nValues[SWM_SIGNED_VALUES] = 0;
    OnMenu(4, 21, kValueEditing);
    PutRegister(1, " ", "01234");
    Panel().m_nCursorSavedGlyph = Panel().LcdCell(21);
    Key(kUp);
    EXPECT_EQ(Panel().LcdCell(21), LcdGlyph::Blank);
    m_view->m_SysSettings.m_nValues[SWM_SIGNED_VALUES] = 1;
    // Turning the sign to minus also resets the digits to 00000. The opposite step, tested below,
    // keeps 01234.
    Key(kUp);
    EXPECT_EQ(Panel().LcdCell(21), LcdGlyph::Minus);
    EXPECT_EQ(Text(22, 5), "00000");
    PutRegister(1, "-", "01234");
    Panel().m_nCursorSavedGlyph = Panel().LcdCell(21);
    Key(kDown);
    EXPECT_EQ(Panel().LcdCell(21), LcdGlyph::Blank);
    EXPECT_EQ(Text(22, 5), "01234");
}

TEST_F(UpDownKeys, RegisterListPagesByFourInCursorMode)
{
    OnMenu(4, 16 * 235 + 3);
    for (int line = 0; line < 240; ++line)
        PutRegister(line, " ", "00000");
    m_view->Panel().m_nDataRegFirstLine = 232;
    m_view->Panel().m_bPanelCursorMode = 1;
    Key(kDown);
    EXPECT_EQ(Panel().LcdCursor(), 3827);
    EXPECT_EQ(m_view->Panel().m_nDataRegFirstLine, 236);
    Key(kDown);
    EXPECT_EQ(Panel().LcdCursor(), 3827);
    EXPECT_EQ(m_view->Panel().m_nDataRegFirstLine, 236);
    Key(kUp);
    EXPECT_EQ(Panel().LcdCursor(), 3827 - 64);
    // Going up, the top line becomes 235, the cursor's own line, and not the 232 it was at before.
    EXPECT_EQ(m_view->Panel().m_nDataRegFirstLine, 235);
    m_view->Panel().m_bPanelCursorMode = 0;

    // Line by line, onto the value, and no further than the last line.
    Panel().LcdCursor() = 16 * 239 + 7;
    Panel().m_nCursorSavedGlyph = Panel().LcdCell(16 * 239 + 7);
    Key(kDown);
    EXPECT_EQ(Panel().LcdCursor(), 16 * 239 + 7);
    // Column 12 of the line above is blank, so the cursor cannot keep its column and lands on
    // column 9, inside the value.
    Panel().LcdCell(16 * 238 + 12) = LcdGlyph::Blank;
    Panel().LcdCursor() = 16 * 239 + 12;
    Panel().m_nCursorSavedGlyph = Panel().LcdCell(16 * 239 + 12);
    Key(kUp);
    EXPECT_EQ(Panel().LcdCursor(), 16 * 238 + 9);
}

TEST_F(UpDownKeys, ClockFieldsStepAndTheDateStaysValid)
{
    OnMenu(9, 24, kValueEditing);
    m_view->Panel().ShowClockScreen();
    // The date is filled in after ShowClockScreen, so that drawing the page cannot replace it.
    // Digits 20 and 21 hold the year 26; registers 3 and 5 hold the month and day, and 1 and 2 the
    // hour and minute.
    Panel().HmiEditDigit(20) = 2;
    Panel().HmiEditDigit(21) = 6;
    Panel().HmiEditRegister(3) = 3;
    Panel().HmiEditRegister(5) = 31;
    Panel().HmiEditRegister(1) = 23;
    Panel().HmiEditRegister(2) = 0;
    // Moving from March 31 to April also cuts the day to 30 and works out the weekday again for
    // the new date.
    Key(kUp);
    EXPECT_EQ(Panel().HmiEditRegister(3), 4);
    EXPECT_EQ(Panel().HmiEditRegister(5), 30);
    EXPECT_EQ(Panel().HmiEditRegister(0), CTamblePCView::DayOfWeek(26, 4, 30));
    Panel().LcdCursor() = 40;
    Key(kUp);
    EXPECT_EQ(Panel().HmiEditRegister(1), 0);
    Panel().LcdCursor() = 43;
    Key(kDown);
    EXPECT_EQ(Panel().HmiEditRegister(2), 59);
    Panel().LcdCursor() = 27;
    Key(kUp);
    EXPECT_EQ(Panel().HmiEditRegister(5), 1) << "past the month's length";
    // The day is 1 at this point, so Down wraps to the last day of the month. The year 26 is not a
    // leap year, which makes that 28.
    Panel().HmiEditRegister(3) = 2;
    Key(kDown);
    EXPECT_EQ(Panel().HmiEditRegister(5), 28) << "February of 26";
}

TEST_F(UpDownKeys, ClockPagesTurnOutsideEditingAndSummerPairsRing)
{
    OnMenu(9, 31);
    m_view->Panel().ShowClockScreen();
    // Outside editing, the keys turn the page. The glyph 333 in cell 12 tells the clock page from
    // the other one.
    Key(kDown);
    EXPECT_NE(Panel().LcdCell(12), 333);
    Key(kUp);
    EXPECT_EQ(Panel().LcdCell(12), 333);

    struct Case {
        int cursor;
        int value;
        int up;
        int expected;
    };
    // The cursor is on the second cell of a two-digit number, and both digits step as one value.
    // At cell 31, 23 is stored as 2 and 3 and goes to 00. The rings differ: 0 to 23 at cell 31, 1
    // to 12 at 42 and 58, and 0 to 5 at 47 and 63.
    const Case cases[] = {{31, 23, kUp, 0}, {31, 0, kDown, 23}, {42, 12, kUp, 1}, {42, 1, kDown, 12},
                          {47, 5, kUp, 0},  {58, 1, kDown, 12}, {63, 0, kDown, 5}};
    m_view->Panel().ShowSummerTimeScreen();
    m_view->Panel().m_nPanelEditState = kValueEditing;
    for (const Case& c : cases) {
        Panel().LcdCursor() = c.cursor;
        Panel().HmiEditDigit(c.cursor - 1) = c.value / 10;
        Panel().HmiEditDigit(c.cursor) = c.value % 10;
        Key(c.up);
        EXPECT_EQ(10 * Panel().HmiEditDigit(c.cursor - 1) + Panel().HmiEditDigit(c.cursor), c.expected)
            << c.cursor << " from " << c.value;
    }
}

TEST_F(UpDownKeys, SetupRingsAndPageChanges)
{
    struct Ring {
        int page;
        int cell;
        int value;
        int up;
        int expected;
    };
    // Each cell has its own ring, and the page is needed to pick it: cell 13 wraps after 9 on page
    // 1 but after 2 on page 3. Cell 30 of page 1 runs from 1 to 3 and has no 0.
    const Ring rings[] = {{1, 13, 9, kUp, 0}, {1, 30, 3, kUp, 1},  {1, 30, 1, kDown, 3}, {1, 46, 1, kUp, 0},
                          {2, 14, 0, kDown, 3}, {2, 62, 0, kDown, 1}, {3, 13, 2, kUp, 0}, {3, 14, 0, kDown, 5},
                          {3, 46, 8, kUp, 0}};
    for (const Ring& r : rings) {
        OnMenu(8, r.cell, kValueEditing);
        m_view->Panel().m_nPanelSetupPage = r.page;
        Panel().HmiEditDigit(r.cell) = r.value;
        Key(r.up);
        EXPECT_EQ(Panel().HmiEditDigit(r.cell), r.expected) << "page " << r.page << " cell " << r.cell;
    }
    struct Move {
        int page;
        int cell;
        int up;
        int page2;
        int cell2;
    };
    // Without editing, the keys move between fields and turn the page at its edge. Both directions
    // enter the new page at cell 14, so Up from page 2 lands at the top of page 1, not the bottom.
    // Page 3 ends at cell 46.
    const Move moves[] = {{1, 62, kDown, 2, 14}, {1, 13, kDown, 1, 30}, {1, 14, kUp, 1, 13}, {2, 14, kUp, 1, 14},
                          {2, 62, kDown, 3, 14}, {3, 14, kUp, 2, 14},   {3, 46, kDown, 3, 46}, {2, 30, kUp, 2, 14}};
    for (const Move& m : moves) {
        OnMenu(8, m.cell);
        m_view->Panel().m_nPanelSetupPage = m.page;
        Key(m.up);
        EXPECT_EQ(m_view->Panel().m_nPanelSetupPage, m.page2) << "page " << m.page << " cell " << m.cell;
        EXPECT_EQ(Panel().LcdCursor(), m.cell2) << "page " << m.page << " cell " << m.cell;
    }
}

TEST_F(UpDownKeys, AnalogOffsetStaysWithinFifty)
{
    OnMenu(10, 28, kValueEditing);
    // Cells 28 and 29 are the tens and units of an offset of at most 50. From 49, a tens digit of
    // 5 would give 59, so it goes to 0; from 40 it may become 5. At 50 the units digit cannot
    // leave 0.
    Panel().HmiEditDigit(28) = 4;
    Panel().HmiEditDigit(29) = 9;
    Key(kUp);
    EXPECT_EQ(Panel().HmiEditDigit(28), 0);
    Panel().HmiEditDigit(29) = 0;
    Panel().HmiEditDigit(28) = 4;
    Key(kUp);
    EXPECT_EQ(Panel().HmiEditDigit(28), 5);
    Panel().LcdCursor() = 29;
    Key(kUp);
    EXPECT_EQ(Panel().HmiEditDigit(29), 0);
    Panel().LcdCursor() = 60;
    Panel().HmiEditDigit(61) = 0;
    Panel().HmiEditDigit(60) = 0;
    Key(kDown);
    EXPECT_EQ(Panel().HmiEditDigit(60), 5);
    Panel().LcdCursor() = 43;
    Panel().HmiEditDigit(43) = 0;
    Key(kDown);
    EXPECT_EQ(Panel().HmiEditDigit(43), 9);
}

TEST_F(UpDownKeys, AnalogGroupsStepByTheModelsInputs)
{
    CModelType& model = *m_view->GetDocument()->m_pModel;
    // Eight inputs make four groups of two channels. `model` is a reference into the document, so
    // the key handler sees the new count at once.
    model.m_nAnalogInput = 8;
    OnMenu(10, 59);
    Key(kDown);
    EXPECT_EQ(Panel().AnalogSetupPage(0), 1);
    EXPECT_EQ(Panel().LcdCursor(), 11);
    // Flag 0 is cleared before flag 2 is set, so that flag 2 alone selects the group. Down moves
    // the cursor to the same column of the top line, 61 to 13, while Up at the top line changes
    // the group and leaves the cursor at 13.
    Panel().AnalogSetupPage(0) = 0;
    Panel().AnalogSetupPage(2) = 1;
    Panel().LcdCursor() = 61;
    Key(kDown);
    EXPECT_EQ(m_view->Panel().FirstAnalogSetChannel(), 0) << "group 4 wraps to group 1";
    EXPECT_EQ(Panel().LcdCursor(), 13);
    Key(kUp);
    EXPECT_EQ(Panel().AnalogSetupPage(2), 1);
    EXPECT_EQ(Panel().LcdCursor(), 13);

    // Two inputs make a single group, so neither key changes the group or the cursor.
    model.m_nAnalogInput = 2;
    Panel().AnalogSetupPage(2) = 0;
    Panel().LcdCursor() = 11;
    Key(kUp);
    EXPECT_EQ(m_view->Panel().FirstAnalogSetChannel(), 0);
    EXPECT_EQ(Panel().LcdCursor(), 11);
    Panel().LcdCursor() = 59;
    Key(kDown);
    EXPECT_EQ(m_view->Panel().FirstAnalogSetChannel(), 0);
    EXPECT_EQ(Panel().LcdCursor(), 59);
}

} // namespace
