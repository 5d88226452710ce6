// The Escape key: back from every page to the main menu and from there to
// the status screen, the edits it drops on each page, the row notice, the
// password page opened straight from the status screen, and the program's
// password, which it never removes.
#include "rungstudio/view/panel/elements/ElementPageFixture.h"

#include "view/LadderViewTimers.h"
#include "MenuCursorGlyph.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// Presses Escape in the relay's panel and checks which page, edit state, cursor and display
// remain. OnPage sets the mode, page and edit state without drawing, so tests that compare cells
// first have a page built or shown. They then spoil some cells and expect Escape to draw them
// again from the program text, the element tables or a saved copy. Mode 1 is the status screen and
// mode 2 the menu with its pages. Several tests press Escape repeatedly, where each press starts
// from the state the last one left.
constexpr int kMaskedDigit = 289;

class PanelEscapeKey : public ElementPageFixture {
protected:
    void SetUp() override
    {
        // The base fixture has to run first, since the lines below already use its view.
        ElementPageFixture::SetUp();
        m_view->m_bListPage = 0;
        // An empty program of eight 16-cell rows; columns 3, 7 and 11 of a row hold the
        // connectors, which are zero instead of a space.
        std::memset(m_view->m_Text, ' ', 8 * 16);
        for (int row = 0; row < 8; ++row)
            for (int connector = 3; connector < 12; connector += 4)
                m_view->m_Text[16 * row + connector] = 0;
        m_view->m_nRowFormat = 0;
        // A window, for the timers the key starts and stops.
        ASSERT_TRUE(m_view->CreateEx(0, "View", "", WS_OVERLAPPED, CRect(0, 0, 600, 400), nullptr, 0));
    }
    void TearDown() override
    {
        // The window goes before the base fixture takes down the view it belongs to.
        m_view->DestroyWindow();
        ElementPageFixture::TearDown();
    }
    void OnPage(int page, int edit)
    {
        m_view->m_nPanelMode = 2;
        m_view->m_nPanelPage = page;
        m_view->m_nPanelEdit = edit;
    }
    void Escape() { m_panel->PanelEscapeKey(); }
    // Expects the main menu with no edit open and the menu glyph on the given line. The text names
    // the case in a failure, since the checks run in a loop.
    void ExpectMainMenuLine(int line, const std::string& where)
    {
        EXPECT_EQ(m_view->m_nPanelMode, 2) << where;
        EXPECT_EQ(m_view->m_nPanelPage, 0) << where;
        EXPECT_EQ(m_view->m_nPanelEdit, 0) << where;
        EXPECT_EQ(m_view->m_nLcdCursor, 16 * line) << where;
        EXPECT_EQ(m_view->m_nCursorGlyph, kMenuCursor) << where;
    }
};

TEST_F(PanelEscapeKey, EveryPageGoesBackToItsOwnLineOfTheMainMenu)
{
    struct Case {
        int page;
        int edit;
        int line;
    };
    for (const Case& c : {Case{2, 3, 1}, Case{3, 3, 2}, Case{4, 0, 3}, Case{5, 0, 4}, Case{6, 0, 5}, Case{7, 0, 6},
                          Case{8, 0, 7}, Case{9, 0, 8}, Case{10, 0, 9}, Case{11, 0, 10}, Case{12, 0, 11},
                          Case{13, 0, 12}, Case{14, -1, 13}, Case{1, 0, 0}}) {
        const std::string where = "page " + std::to_string(c.page);
        OnPage(c.page, c.edit);
        // These fields start from values other than their defaults, so that a reset shows. Only
        // the page that owns a field may reset it: page 9 puts the sub page back to 1, page 11 the
        // pair back to 0, and pages 2 and 3 clear the list flag.
        m_view->m_bListPage = 1;
        m_view->m_nSystemSubPage = 3;
        m_view->m_nAnalogPair = 2;
        m_view->m_nLcdTopLine = 0;
        Escape();
        ExpectMainMenuLine(c.line, where);
        EXPECT_EQ(m_view->m_bListPage, c.page == 2 || c.page == 3 ? 0 : 1) << where;
        EXPECT_EQ(m_view->m_nSystemSubPage, c.page == 9 ? 1 : 3) << where;
        EXPECT_EQ(m_view->m_nAnalogPair, c.page == 11 ? 0 : 2) << where;
        EXPECT_EQ(m_view->HasTimer(kLadderLinkPollTimer), c.page == 2 || c.page == 3 || c.page == 5) << where;
        // Leaving pages 2, 3 and 5 starts this timer. Without the stop it would still run in the
        // next case and spoil its check.
        m_view->KillTimer(kLadderLinkPollTimer);
    }
    // The main menu leads to the status screen, and the status screen back
    // into the menu on its first line.
    Escape();
    EXPECT_EQ(m_view->m_nPanelMode, 1);
    EXPECT_EQ(m_view->m_nPanelEdit, -1);
    Escape();
    ExpectMainMenuLine(0, "from the status screen");
}

TEST_F(PanelEscapeKey, TypedDigitsAreDroppedAndThePasswordStays)
{
    m_view->m_nPassword = 0x1234;
    for (int page : {4, 6, 7, 8, 9, 10, 11, 12, 13, 14}) {
        OnPage(page, 10);
        m_view->m_nLcdCursor = 16;
        // The cursor's glyph is read from the cell it stands on, so that the two agree when the
        // key runs.
        m_view->m_nCursorGlyph = Cell(16);
        Escape();
        // The first Escape closes only the edit and stays on the page.
        EXPECT_EQ(m_view->m_nPanelPage, page);
        EXPECT_EQ(m_view->m_nPanelEdit, 0) << page;
        if (page != 12)
            continue;
        // The password page shows the password masked again, not the digits.
        for (int cell = 36; cell < 40; ++cell)
            EXPECT_EQ(Cell(cell), kMaskedDigit) << cell;
    }
    EXPECT_EQ(m_view->m_nPassword, 0x1234);
}

TEST_F(PanelEscapeKey, AHighPasswordOpensItsPageStraightFromTheStatusScreen)
{
    // With this password Escape opens page 12 with the cursor on the last masked digit, cell 39.
    // The flag set on the way in makes the next Escape return to the status screen and not to the
    // main menu.
    m_view->m_nPassword = 0xA000;
    m_view->m_nPanelMode = 1;
    m_view->m_nPanelEdit = -1;
    Escape();
    EXPECT_EQ(m_view->m_nPanelMode, 2);
    EXPECT_EQ(m_view->m_nPanelPage, 12);
    EXPECT_EQ(m_view->m_nPanelEdit, 0);
    EXPECT_EQ(m_view->m_nLcdCursor, 39);
    EXPECT_EQ(m_view->m_nCursorGlyph, kMaskedDigit);
    EXPECT_EQ(m_view->m_bPasswordFromStatus, 1);
    Escape();
    EXPECT_EQ(m_view->m_nPanelMode, 1);
    EXPECT_EQ(m_view->m_bPasswordFromStatus, 0);
}

TEST_F(PanelEscapeKey, ThePasswordPromptOfARunningProgramWithActiveScreens)
{
    // A password, a running program and an active screen together bring up the prompt on the
    // status screen; the mode stays 1.
    m_view->m_nPassword = 0x1234;
    m_view->m_bSimulating = 1;
    m_view->m_nActiveHmiCount = 1;
    m_view->m_nPanelMode = 1;
    m_view->m_nPanelEdit = -1;
    // A digit left over from earlier typing, which opening the prompt has to clear.
    m_view->m_anEditDigit[4] = 7;
    Escape();
    EXPECT_EQ(m_view->m_bPasswordPrompt, 1);
    EXPECT_EQ(m_view->m_nPanelMode, 1);
    EXPECT_EQ(m_view->m_nLcdCursor, 39);
    EXPECT_EQ(m_view->m_anEditDigit[4], 0);
    // With digits being typed, the first Escape drops them and keeps the prompt, and the next one
    // closes it.
    m_view->m_nPanelEdit = 10;
    Escape();
    EXPECT_EQ(m_view->m_nPanelEdit, -1);
    EXPECT_EQ(m_view->m_bPasswordPrompt, 1);
    Escape();
    EXPECT_EQ(m_view->m_bPasswordPrompt, 0);
    // Without a password the menu opens.
    m_view->m_nPassword = 0;
    Escape();
    ExpectMainMenuLine(0, "no password");
}

TEST_F(PanelEscapeKey, HmiScreensLoseTheEditThenTheCursorThenGo)
{
    // Three layers lie on top of each other, and one press takes off the uppermost: the value
    // edit, then the cursor, then the screen itself.
    m_view->m_nPanelMode = 1;
    m_view->m_bHmiShown = 1;
    m_view->m_bHmiCursor = 1;
    m_view->m_bHmiValueEdit = 1;
    m_view->m_nHmiScreen = 1;
    Escape();
    EXPECT_EQ(m_view->m_bHmiValueEdit, 0);
    EXPECT_EQ(m_view->m_bHmiCursor, 1);
    Escape();
    EXPECT_EQ(m_view->m_bHmiCursor, 0);
    EXPECT_EQ(m_view->m_bHmiShown, 1);
    // The edit and the cursor are gone by now, so this press removes the screen. With an active
    // screen it leads on into the menu; with none it stays in mode 1.
    for (const int active : {1, 0}) {
        m_view->m_nPanelMode = 1;
        m_view->m_bHmiShown = 1;
        m_view->m_nActiveHmiCount = active;
        Escape();
        EXPECT_EQ(m_view->m_bHmiShown, 0);
        EXPECT_EQ(m_view->m_nPanelMode, active ? 2 : 1);
    }
}

TEST_F(PanelEscapeKey, WithTheSecondFunctionOnTheRegisterListNothingHappens)
{
    OnPage(5, 0);
    m_view->m_bPanelShift = 1;
    m_view->m_nLcdCursor = 3;
    // The bar drawn at the cursor shows that the key leaves the display alone too, not just the
    // page.
    m_view->m_anLcdGlyph[3] = LcdGlyph::CursorBar;
    Escape();
    EXPECT_EQ(m_view->m_nPanelPage, 5);
    EXPECT_EQ(Cell(3), LcdGlyph::CursorBar);
    // Outside the menu neither, unless the page is the program editor.
    m_view->m_nPanelMode = 1;
    m_view->m_nPanelPage = 4;
    Escape();
    EXPECT_EQ(m_view->m_nPanelMode, 1);
    EXPECT_EQ(m_view->m_bPanelShift, 1);
}

TEST_F(PanelEscapeKey, TheClockOpenedFromTheStatusScreenGoesBackThereOnce)
{
    OnPage(8, 0);
    m_view->m_bClockFromStatus = 1;
    Escape();
    EXPECT_EQ(m_view->m_nPanelMode, 1);
    EXPECT_EQ(m_view->m_nPanelEdit, -1);
    Escape();
    ExpectMainMenuLine(0, "the next Escape opens the menu");
}

TEST_F(PanelEscapeKey, TheRowNoticeShowsTheCursorsRowForASecond)
{
    std::memcpy(m_view->m_Text + 48, "I05", 3);
    OnPage(1, 0);
    m_panel->ShowProgramEditorPage();
    m_view->m_nLcdCursor = 49;
    m_view->m_nCursorGlyph = Cell(49);
    // A copy of the display, compared once the notice is gone.
    const std::vector<int> before(m_view->m_anLcdGlyph, m_view->m_anLcdGlyph + 5000);
    // The blinking has to run beforehand, so that the test can see the notice stop it and its end
    // start it again.
    m_view->SetTimer(kLadderPanelBlinkTimer, 400, nullptr);
    m_view->m_bPanelShift = 1;
    Escape();
    EXPECT_EQ(m_view->m_nEditorRow, 3);
    EXPECT_EQ(m_view->m_bLcdShadow, 1);
    EXPECT_EQ(m_view->m_bPanelShift, 0);
    EXPECT_FALSE(m_view->HasTimer(kLadderPanelBlinkTimer));
    EXPECT_TRUE(m_view->HasTimer(kLadderPanelRestoreTimer));
    // Rows are shown counting from one: the cursor is on row 3, so the notice reads 004.
    EXPECT_EQ(Line(3).substr(9, 3), "004");
    // The timer's handler is called directly, so the test needn't wait out the second.
    m_view->PanelOnTimer(kLadderPanelRestoreTimer);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), m_view->m_anLcdGlyph));
    EXPECT_EQ(m_view->m_bLcdShadow, 0);
    EXPECT_TRUE(m_view->HasTimer(kLadderPanelBlinkTimer));
}

TEST_F(PanelEscapeKey, TheProgramEditorDropsTheCellEditAndTheRowQuestion)
{
    std::memcpy(m_view->m_Text + 16, "I02", 3);
    for (const int edit : {1, 88}) {
        OnPage(1, edit);
        m_view->m_nLcdTopLine = 1;
        m_panel->ShowProgramEditorPage();
        // Spoils the first cell on the display only. The program text still holds I02, and the
        // redraw has to bring it back.
        m_view->m_anLcdGlyph[16] = CharToGlyph('i');
        m_view->m_nLcdCursor = 17;
        m_view->m_nCursorGlyph = Cell(17);
        Escape();
        EXPECT_EQ(m_view->m_nPanelEdit, 0) << edit;
        EXPECT_EQ(Line(1).substr(0, 3), "I02") << edit;
        EXPECT_EQ(m_view->m_nLcdCursor, 17) << edit;
        EXPECT_EQ(m_view->m_nLcdTopLine, 1) << edit;
    }
}

TEST_F(PanelEscapeKey, BackFromAnElementPageOfTheEditor)
{
    // T01 and T02 as a pair: the second timer's page comes first.
    for (int n : {1, 2}) {
        BYTE* r = m_view->m_TimerTable.Record(n);
        r[1] = 0x71, r[2] = 0x01, r[3] = 0x23;
    }
    // The coil T01 fills columns 13 to 15 of the first row, and the editor's cursor, 14, lies
    // inside it.
    std::memcpy(m_view->m_Text + 12, " T01", 4);
    OnPage(1, 3);
    Build(' ', 'T', 1);
    // With this flag set, the first Escape only drops the flag and shows the page of T02. It takes
    // a second one to reach the editor, at the cursor it was left with.
    m_view->m_bTimerFromCoil = 1;
    m_view->m_nEditorCursor = 14;
    Escape();
    EXPECT_EQ(m_view->m_nPanelEdit, 3);
    EXPECT_EQ(m_view->m_bTimerFromCoil, 0);
    EXPECT_EQ(Row(2).substr(13, 3), "T02");
    EXPECT_EQ(m_view->m_nLcdCursor, 36);
    m_view->m_bAltField = 1;
    Escape();
    EXPECT_EQ(m_view->m_nPanelEdit, 0);
    EXPECT_EQ(m_view->m_nLcdCursor, 14);
    EXPECT_EQ(m_view->m_bAltField, 0);
    EXPECT_EQ(Line(0).substr(13, 3), "T01");
}

TEST_F(PanelEscapeKey, ElementPagesAreDrawnAgainWithoutTheEdit)
{
    BYTE* r = m_view->m_TimerTable.Record(1);
    r[1] = 0x22, r[2] = 0x01, r[3] = 0x23;
    // The page as drawn from the timer's record, the picture that the presses below must restore.
    const std::string page = [&] {
        OnPage(2, 3);
        Build(' ', 'T', 1);
        return Page();
    }();
    struct Case {
        int page;
        int edit;
        int cursor;
        int expectedCursor;
    };
    m_view->m_nSavedFieldCursor = 37;
    // Field edits on page 1 keep the cursor (off the '.'), page 2 goes back
    // to the saved field; the reset question keeps the name it covered.
    for (const Case& c : {Case{1, 4, 39, 40}, Case{1, 89, 38, 38}, Case{2, 4, 40, 37}, Case{2, 89, 36, 36}}) {
        const std::string where = "page " + std::to_string(c.page) + " edit " + std::to_string(c.edit);
        OnPage(c.page, 3);
        m_view->m_bListPage = c.page == 2;
        Build(' ', 'T', 1);
        // The name in cells 44 to 47 has to be saved before it is blanked below, as Escape puts it
        // back from this copy.
        std::copy(m_view->m_anLcdGlyph + 44, m_view->m_anLcdGlyph + 48, m_view->m_anSavedCoil);
        Put(36, "AR01 ");
        if (c.edit == 89)
            Put(44, "    ");
        m_view->m_nPanelEdit = c.edit;
        m_view->m_nLcdCursor = c.cursor;
        Escape();
        EXPECT_EQ(Page(), page) << where;
        EXPECT_EQ(m_view->m_nPanelEdit, 3) << where;
        EXPECT_EQ(m_view->m_nLcdCursor, c.expectedCursor) << where;
    }
    // The kind choice puts back the page it started from.
    std::copy(m_view->m_anLcdGlyph, m_view->m_anLcdGlyph + 64, m_view->m_anSavedPage);
    Build(' ', 'C', 1);
    m_view->m_nPanelEdit = 5;
    Escape();
    EXPECT_EQ(Page(), page);
    EXPECT_EQ(m_view->m_nLcdCursor, 45);
    EXPECT_EQ(m_view->m_nPanelEdit, 3);
}

TEST_F(PanelEscapeKey, TheLabelledPageKeepsWhichOfItsTwoPagesItShows)
{
    OnPage(3, 3);
    m_view->m_PidTable.Record(1)[1] = 0x10;
    // Building the same block twice turns to its second page, which shows a 2 in its last cell,
    // 63. The check on that cell stops the test if the turn failed, since the comparisons below
    // would then prove nothing.
    m_panel->BuildBlockEditPage(' ', 'I', 1);
    m_panel->BuildBlockEditPage(' ', 'I', 1);
    const std::string second = Page();
    ASSERT_EQ(Cell(63), Digit(2));
    m_view->m_nPanelEdit = 4;
    // Overwrites two cells of the page, so an Escape that only closed the edit without drawing
    // would fail the comparison.
    Put(20, "99");
    m_view->m_nLcdCursor = 26;
    Escape();
    EXPECT_EQ(Page(), second);
    EXPECT_EQ(m_view->m_nPanelEdit, 3);
    // Off the value the cursor went leftwards onto the value's last digit.
    EXPECT_EQ(m_view->m_nLcdCursor, 25);

    // The page is saved while its second half shows, so leaving the kind choice must bring back
    // that half and not the first.
    std::copy(m_view->m_anLcdGlyph, m_view->m_anLcdGlyph + 64, m_view->m_anSavedPage);
    m_panel->BuildBlockEditPage(' ', 'C', 1);
    m_view->m_nPanelEdit = 5;
    Escape();
    EXPECT_EQ(Page(), second);
    EXPECT_EQ(m_view->m_nLcdCursor, 13);
}

TEST_F(PanelEscapeKey, TheRegisterListDropsItsValueEdit)
{
    OnPage(5, 1);
    m_panel->ShowDataRegisterList();
    m_view->m_anLcdGlyph[16 + 6] = CharToGlyph('V');
    m_view->m_nLcdCursor = 16 + 5;
    Escape();
    EXPECT_EQ(m_view->m_nPanelEdit, 0);
    EXPECT_EQ(Line(1).substr(0, 5), "DR02=");
    EXPECT_NE(Cell(16 + 6), CharToGlyph('V'));
}

} // namespace
