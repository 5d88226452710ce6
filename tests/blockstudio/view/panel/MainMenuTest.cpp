// The emulated relay's main menu: its two variants, where Escape leads
// from every page and edit level, the password (the menu lock and the
// prompt over the running display), the language and display option pages,
// the write line without a relay and the password notice.
#include "blockstudio/support/NewProgramFixture.h"
#include "view/panel/CBlockRelayPanel.h"

#include "dialogs/CMessageDlg.h"
#include "document/CTamblePCDoc.h"
#include "hmi/LcdGlyphCodes.h"
#include "hmi/LcdGlyphConversions.h"
#include "PanelCodes.h"

#include <string>

namespace {

const int kMasked = 289;
// Marks the chosen line on the option pages, in column 13 on the display option page and in column
// 15 on the language page. On the password page it is looked for in cell 11.
const int kMark = 482;

// The tests call the panel's methods directly and read the outcome from the panel state and the
// page buffer.
class MainMenu : public NewProgramFixture {
protected:
    void SetUp() override
    {
        NewProgramFixture::SetUp();
        // A fatal failure here ends SetUp and keeps the test body from running, since the lines
        // after it and the tests themselves dereference m_view.
        ASSERT_NE(m_view, nullptr);
        m_view->m_bKeyPadMode = 1;
        // The handler keeps the text of the message boxes in the order they come up, so a test can
        // check both how many there were and what they said.
        m_backend.OnDialog(CMessageDlg::IDD, [this](CDialog& dialog) {
            m_messages.push_back(static_cast<CMessageDlg&>(dialog).m_strText);
        });
    }

    // Line L of the page buffer, spelt by its characters.
    std::string Line(int line)
    {
        std::string text;
        for (int c = 0; c < 16; ++c)
            text += GlyphToChar(Panel().LcdCell(16 * line + c));
        return text;
    }
    bool LineIsBlank(int line) { return Line(line).find_first_not_of(' ') == std::string::npos; }

    // The page of menu state `state` with the cursor on `cursor`.
    void OnPage(int state, int cursor, int edit = 0)
    {
        m_view->Panel().OpenMainMenu();
        // The state is written straight over the opened menu, so the page's own opening code does
        // not run and the page buffer may still hold the menu's text.
        Panel().MenuState() = state;
        Panel().LcdCursor() = cursor;
        m_view->Panel().m_nPanelEditState = edit;
    }
    void TypePassword(int d0, int d1, int d2, int d3)
    {
        const int digits[] = {d0, d1, d2, d3};
        // The digits go into edit digits 4 to 7, highest first: 1, 2, 3, 4 is compared as 0x1234.
        // Edit state 10 is the one in which a value is being typed.
        for (int k = 0; k < 4; ++k)
            Panel().HmiEditDigit(4 + k) = digits[k];
        m_view->Panel().m_nPanelEditState = 10;
        m_view->Panel().ConfirmPasswordEdit();
    }

    CPanelState& Panel() { return m_view->Panel().m_Panel; }
    std::vector<CString> m_messages;
};

TEST_F(MainMenu, StopModeHasThirteenLinesRunModeEight)
{
    m_view->Panel().OpenMainMenu();
    for (int line = 0; line <= 12; ++line)
        EXPECT_FALSE(LineIsBlank(line)) << line;
    EXPECT_TRUE(LineIsBlank(13));
    EXPECT_EQ(Line(2).substr(0, 4), " RUN");
    EXPECT_EQ(Panel().DisplayMode(), 2);
    EXPECT_EQ(Panel().m_nCursorSavedGlyph, kMenuPointer);

    Panel().RunMode() = 1;
    // The menu is rebuilt in place rather than opened again, so the longer variant's text is still
    // in the buffer and its last lines have to be cleared.
    m_view->Panel().BuildMainMenu();
    for (int line = 0; line <= 7; ++line)
        EXPECT_FALSE(LineIsBlank(line)) << line;
    EXPECT_EQ(Line(2).substr(0, 5), " STOP");
    for (int line = 9; line <= 13; ++line)
        EXPECT_TRUE(LineIsBlank(line)) << line;
    // The menu's cursor and first line stay as they were.
    EXPECT_EQ(Panel().LcdCursor(), 0);
}

TEST_F(MainMenu, EscapeLeadsBackFromEveryPage)
{
    // state and edit are set before Escape; display, menu, cursor and edited are what has to be
    // found after it.
    struct Case {
        int state, edit;
        int display, menu, cursor, edited;
    };
    // Pages go back to their own line of the main menu; while a value is
    // typed Escape only ends the typing.
    const Case cases[] = {
        {0, 0, 1, 0, 45, -1},   // status page 0 keeps its cursor off the digits
        {1, 0, 2, 0, 0, 0},
        {3, 0, 2, 0, 32, 0},
        {3, 10, 2, 3, 40, 0},
        {4, 0, 2, 0, 48, 0},
        {5, 0, 2, 0, 64, 0},
        {6, 0, 2, 0, 80, 0},
        {7, 10, 2, 7, 40, 0},
        {7, 0, 2, 0, 96, 0},
        {8, 0, 2, 0, 112, 0},
        {8, 10, 2, 8, 40, 0},
        {9, 0, 2, 0, 128, 0},
        {9, 10, 2, 9, 64, 0},
        {10, 0, 2, 0, 144, 0},
        {10, 10, 2, 10, 40, 0},
        {11, 0, 2, 0, 160, 0},
        {11, 10, 2, 11, 40, 0},
        {12, 0, 2, 0, 176, 0},
        {12, 10, 2, 12, 40, 0},
        {13, 0, 2, 0, 192, 0},
    };
    for (const Case& c : cases) {
        OnPage(c.state, 40, c.edit);
        m_view->Panel().m_nPanelSetupPage = 3;
        Panel().HmiEditDigit(4) = 7;
        m_view->Panel().PanelEscapeKey();
        const std::string what = "state " + std::to_string(c.state) + " edit " + std::to_string(c.edit);
        EXPECT_EQ(Panel().DisplayMode(), c.display) << what;
        EXPECT_EQ(Panel().MenuState(), c.menu) << what;
        EXPECT_EQ(Panel().LcdCursor(), c.cursor) << what;
        EXPECT_EQ(m_view->Panel().m_nPanelEditState, c.edited) << what;
        // Back on the main menu the glyph kept for the cursor is the menu pointer. After typing it
        // has to be the glyph now in the cursor's cell, or moving the cursor away would put a
        // stale one there; pages 3 and 7 are left out of this check.
        if (c.display == 2 && c.menu == 0)
            EXPECT_EQ(Panel().m_nCursorSavedGlyph, kMenuPointer) << what;
        else if (c.edit == 10 && c.state != 3 && c.state != 7)
            EXPECT_EQ(Panel().m_nCursorSavedGlyph, Panel().LcdCell(c.cursor)) << what;
    }
    // The setup pages start again from the first; the password digits are dropped.
    OnPage(8, 40);
    m_view->Panel().m_nPanelSetupPage = 3;
    m_view->Panel().PanelEscapeKey();
    EXPECT_EQ(m_view->Panel().m_nPanelSetupPage, 1);
    // Digit 5 is filled in by hand during typing, so finding 0 afterwards shows that Escape
    // cleared it.
    OnPage(11, 39, 10);
    Panel().HmiEditDigit(5) = 9;
    m_view->Panel().PanelEscapeKey();
    EXPECT_EQ(Panel().HmiEditDigit(5), 0);

    // The cursor mode holds Escape; the clock shortcut goes to the status display.
    OnPage(5, 32);
    m_view->Panel().m_bPanelCursorMode = 1;
    m_view->Panel().PanelEscapeKey();
    EXPECT_EQ(Panel().MenuState(), 5);
    // The flag is cleared by hand because Escape leaves the page alone while it is set, and the
    // next step needs Escape to act.
    m_view->Panel().m_bPanelCursorMode = 0;
    OnPage(9, 64);
    m_view->Panel().m_bClockShortcut = 1;
    m_view->Panel().PanelEscapeKey();
    EXPECT_EQ(m_view->Panel().m_bClockShortcut, 0);
    EXPECT_EQ(Panel().DisplayMode(), 1);
    EXPECT_EQ(m_view->Panel().m_nPanelEditState, -1);
}

TEST_F(MainMenu, DisplayOptionGoesBackToLineTwelveInView)
{
    m_view->Panel().OpenMainMenu();
    Panel().MainMenuFirstLine() = 9;
    Panel().MenuState() = 13;
    m_view->Panel().m_bPanelDisplayOption = 0;
    m_view->Panel().ShowDisplayOptionPage();
    EXPECT_EQ(Panel().LcdCursor(), 48);
    EXPECT_EQ(Panel().LcdCell(61), kMark);
    Panel().LcdCursor() = 32;
    m_view->Panel().ConfirmDisplayOption();
    EXPECT_EQ(m_view->Panel().m_bPanelDisplayOption, 1);
    EXPECT_EQ(Panel().LcdCursor(), 192);
    EXPECT_EQ(Panel().MainMenuFirstLine(), 9) << "lines 9 to 12 stay in view";

    Panel().MenuState() = 13;
    m_view->Panel().ShowDisplayOptionPage();
    EXPECT_EQ(Panel().LcdCell(45), kMark);
    m_view->Panel().PanelEscapeKey();
    EXPECT_EQ(Panel().LcdCursor(), 192);
    EXPECT_EQ(Panel().MainMenuFirstLine(), 9);
    EXPECT_EQ(m_view->Panel().PanelFirstVisibleLine() + 3, 12);
}

TEST_F(MainMenu, PasswordPromptOverTheRunningDisplay)
{
    // The password lies below 0xA000, so the menu lock does not come into play. What is tested is
    // the prompt that appears while the program runs and a message is active.
    m_view->m_nProgramPassword = 0x1234;
    m_view->m_bSimulating = 1;
    Panel().RunMode() = 1;
    Panel().ActiveHmiCount() = 1;
    Panel().DisplayMode() = 1;
    m_view->Panel().PanelEscapeKey();
    EXPECT_EQ(m_view->Panel().m_bPanelPasswordPrompt, 1);
    EXPECT_EQ(Panel().DisplayMode(), 1);
    EXPECT_EQ(Panel().LcdCursor(), 31);
    EXPECT_EQ(Panel().m_nCursorSavedGlyph, kMasked);
    // Cells 36 to 39 are the four digits of the password. They are masked from the moment the
    // prompt opens.
    for (int c = 36; c < 40; ++c)
        EXPECT_EQ(Panel().LcdCell(c), kMasked) << "the password is never shown";
    m_view->Panel().PanelEscapeKey();
    EXPECT_EQ(m_view->Panel().m_bPanelPasswordPrompt, 0);
    EXPECT_EQ(Panel().DisplayMode(), 1);

    // No message shows: the menu opens at once.
    Panel().ActiveHmiCount() = 0;
    m_view->Panel().PanelEscapeKey();
    EXPECT_EQ(Panel().DisplayMode(), 2);
    EXPECT_EQ(Panel().MenuState(), 0);
}

TEST_F(MainMenu, PasswordFromA000LocksTheMenu)
{
    // With 0xB000 Escape from the status display does not reach the menu but opens page 11, with
    // StatusPasswordPage set to tell the lock from the ordinary password page.
    m_view->m_nProgramPassword = 0xB000;
    Panel().DisplayMode() = 1;
    m_view->Panel().PanelEscapeKey();
    EXPECT_EQ(Panel().DisplayMode(), 2);
    EXPECT_EQ(Panel().MenuState(), 11);
    EXPECT_EQ(Panel().StatusPasswordPage(), 1);
    EXPECT_EQ(Panel().LcdCursor(), 39);
    EXPECT_EQ(Panel().LcdCell(11), kMark);

    TypePassword(1, 2, 3, 4);
    EXPECT_EQ(Panel().MenuState(), 11) << "a wrong entry keeps the page";
    EXPECT_EQ(Panel().m_nCursorSavedGlyph, kMasked);
    EXPECT_EQ(m_view->m_nProgramPassword, 0xB000);

    // The digits make 0xB000. On the ordinary password page the right entry removes the password;
    // here it opens the menu and the password has to survive.
    TypePassword(0xB, 0, 0, 0);
    EXPECT_EQ(Panel().DisplayMode(), 2);
    EXPECT_EQ(Panel().MenuState(), 0);
    EXPECT_EQ(Panel().LcdCursor(), 0);
    EXPECT_EQ(Panel().StatusPasswordPage(), 0);
    EXPECT_EQ(m_view->m_nProgramPassword, 0xB000) << "the lock's page only checks it";

    // Escape on the lock's page goes back to the status display.
    m_view->Panel().PanelEscapeKey();
    ASSERT_EQ(Panel().DisplayMode(), 1);
    m_view->Panel().PanelEscapeKey();
    ASSERT_EQ(Panel().MenuState(), 11);
    m_view->Panel().PanelEscapeKey();
    EXPECT_EQ(Panel().DisplayMode(), 1);
    EXPECT_EQ(Panel().StatusPasswordPage(), 0);
    EXPECT_EQ(Line(0).substr(0, 2), "I.") << "status page 0";
}

TEST_F(MainMenu, PasswordPageSetsAndRemovesThePassword)
{
    // This is page 11 with StatusPasswordPage not set, so a matching entry removes the password,
    // and an entry made while there is none stores a new one.
    OnPage(11, 39);
    m_view->m_nProgramPassword = 0x1234;
    TypePassword(1, 2, 3, 4);
    EXPECT_EQ(m_view->m_nProgramPassword, 0);
    // With the password gone, cell 11 changes to 367 and the digit cells show zeros instead of the
    // mask.
    EXPECT_EQ(Panel().LcdCell(11), 367);
    EXPECT_EQ(Panel().LcdCell(36), LcdGlyph::FirstDigit);
    EXPECT_EQ(Panel().m_nCursorSavedGlyph, LcdGlyph::FirstDigit);
    EXPECT_TRUE(m_view->GetDocument()->IsModified());

    TypePassword(0xF, 0xF, 0xF, 0xF);
    EXPECT_EQ(m_view->m_nProgramPassword, 0) << "FFFF stores no password";
    TypePassword(4, 3, 2, 1);
    EXPECT_EQ(m_view->m_nProgramPassword, 0x4321);
    EXPECT_EQ(Panel().LcdCell(36), kMasked);
    // After the new password is stored, the typed digit is back at 0 and the typing is over, so
    // the page shows the mask and not what was entered.
    EXPECT_EQ(Panel().HmiEditDigit(4), 0);
    EXPECT_EQ(m_view->Panel().m_nPanelEditState, 0);

    // While digits are typed the page shows them.
    Panel().HmiEditDigit(4) = 0xA;
    // A password is set at this point, yet edit state 10 makes the page draw the edit digits
    // instead of the mask.
    m_view->Panel().m_nPanelEditState = 10;
    m_view->Panel().ShowPasswordPage();
    EXPECT_EQ(Panel().LcdCell(36), CharToGlyph('A'));
}

TEST_F(MainMenu, LanguagePageTakesTheLanguageUnderTheCursor)
{
    m_view->m_nPanelLanguage = 1;
    m_view->m_nPanelLanguageExtra = 0;
    OnPage(12, 144);
    m_view->Panel().ConfirmLanguage();
    EXPECT_EQ(m_view->m_nPanelLanguage, 10);
    EXPECT_EQ(m_view->m_nPanelLanguageExtra, 1);
    EXPECT_EQ(Panel().LcdCell(159), kMark);
    EXPECT_EQ(Panel().LcdCell(158), kMasked);
    EXPECT_NE(Panel().LcdCell(142), kMasked);
    EXPECT_EQ(Panel().MenuState(), 12) << "the page stays open";

    Panel().LcdCursor() = 32;
    m_view->Panel().ConfirmLanguage();
    EXPECT_EQ(m_view->m_nPanelLanguage, 3);
    // Choosing language 10 set this to 1, and choosing another language does not take it back.
    // Cell 158, on the line of language 10, keeps its glyph for the same reason.
    EXPECT_EQ(m_view->m_nPanelLanguageExtra, 1);
    EXPECT_EQ(Panel().LcdCell(47), kMark);
    EXPECT_EQ(Panel().LcdCell(158), kMasked);
}

TEST_F(MainMenu, WriteAndReadWithoutARelaySayWhy)
{
    // The view is not marked as linked, so both actions have to end in a message box and leave the
    // panel on the main menu, on the line of the action.
    OnPage(6, 80);
    m_view->Panel().WriteProgramAction();
    OnPage(7, 96);
    m_view->Panel().ReadProgramAction();
    ASSERT_EQ(m_messages.size(), 2u);
    EXPECT_EQ(m_messages[0], "QM5 Not Link With PC!!!");
    EXPECT_EQ(Panel().MenuState(), 0);
    EXPECT_EQ(Panel().LcdCursor(), 96);
}

TEST_F(MainMenu, NoticeEndsAfterOneTickOfItsTimer)
{
    m_view->Panel().OpenMainMenu();
    // The edit state is set to typing so that the end of the notice can be seen to put it back to
    // 0.
    m_view->Panel().m_nPanelEditState = 10;
    m_view->Panel().ShowPasswordNotice(144, 0);
    EXPECT_EQ(Line(0).substr(0, 8), "PASSWORD");
    EXPECT_EQ(Panel().LcdCell(11), 498);
    EXPECT_EQ(m_backend.GetTimerInterval(m_view, CTamblePCView::TIMER_PANEL_NOTICE), 1000u);
    // A single firing has to do everything: hide the notice, zero the tick count, stop the timer
    // and draw the menu's first line again.
    ASSERT_TRUE(m_backend.FireTimer(m_view, CTamblePCView::TIMER_PANEL_NOTICE));
    EXPECT_EQ(m_view->Panel().m_bPanelNoticeShown, 0);
    EXPECT_EQ(m_view->Panel().m_nPanelNoticeTicks, 0);
    EXPECT_EQ(m_view->Panel().m_nPanelEditState, 0);
    EXPECT_FALSE(m_view->HasTimer(CTamblePCView::TIMER_PANEL_NOTICE));
    EXPECT_EQ(Line(0).substr(0, 5), " PROG");
}

TEST_F(MainMenu, RunningTurnsTheMenuToItsOtherVariant)
{
    m_view->Panel().OpenMainMenu();
    // Cursor and first line are moved away from 0 so that their reset shows. The two variants hold
    // different lines, and a position kept from one could point at something else in the other.
    Panel().LcdCursor() = 96;
    Panel().MainMenuFirstLine() = 3;
    m_view->OnSimulator();
    EXPECT_EQ(Panel().RunMode(), 1);
    EXPECT_EQ(Panel().LcdCursor(), 0);
    EXPECT_EQ(Panel().MainMenuFirstLine(), 0);
    EXPECT_EQ(Line(2).substr(0, 5), " STOP");
    m_view->OnSimulator();
    EXPECT_EQ(Panel().RunMode(), 0);
    EXPECT_EQ(Line(2).substr(0, 4), " RUN");
}

} // namespace
