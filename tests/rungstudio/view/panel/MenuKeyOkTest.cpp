// The OK key of the relay's panel on the grid model alone: the clock page
// from the status screen, the password prompt, the main menu's lines and
// their locks, and the messages of the lines that need a relay.
#include "RunDisplayFixture.h"

#include "dialogs/CLadderMessageDlg.h"
#include "protocol/CRelayProtocol.h"
#include "view/LadderViewTimers.h"

#include "rungstudio_panel_ids.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// Presses the panel's OK key and checks the mode, page, cursor, glyphs and messages it leaves
// behind. Each test writes the view's panel fields by hand, usually through OnMenuLine, and then
// calls PanelKeyOk, so no earlier key presses are needed. Message boxes are answered by a handler
// that keeps their text in m_messages. The view and panel are shared by all cases of a looping
// test, so every field a case depends on has to be set again inside the loop.
class MenuKeyOk : public RunDisplayFixture {
protected:
    void SetUp() override
    {
        RunDisplayFixture::SetUp();
        // The text is copied before IDOK is clicked, because the click ends the dialog. The cast
        // holds only while the dialog with this ID derives from CMessageDlg.
        m_backend.OnDialog(CLadderMessageDlg::IDD, [this](CDialog& dialog) {
            m_messages.push_back(static_cast<CMessageDlg&>(dialog).m_strText.str());
            CHeadlessBackend::ClickButton(&dialog, IDOK);
        });
        // Timers belong to a window, and the notice test looks for one. A failed assertion here
        // also keeps the test body from running.
        ASSERT_TRUE(m_view->CreateEx(0, "View", "", WS_OVERLAPPED, CRect(0, 0, 600, 400), nullptr, 0));
    }
    void TearDown() override
    {
        // Teardown runs in the reverse order of SetUp: the window goes while the base fixture's
        // objects still exist.
        m_view->DestroyWindow();
        RunDisplayFixture::TearDown();
    }
    // The main menu idle with the cursor on the line, as Escape leaves it.
    void OnMenuLine(int line)
    {
        m_view->m_nPanelMode = 2;
        m_view->m_nPanelPage = 0;
        m_view->m_nPanelEdit = 0;
        m_panel->RefreshLcdPage();
        m_view->m_nLcdCursor = 16 * line;
    }
    static std::string Text(UINT id)
    {
        CString text;
        text.LoadString(id);
        return text.str();
    }

    std::vector<std::string> m_messages;
};

// Cell 17 is column 1 of the second line. The flag m_bClockFromStatus remembers where the page was
// opened, and the next test shows OK using it to go back to mode 1 instead of the menu.
TEST_F(MenuKeyOk, StatusScreenWithShiftOpensTheClockPage)
{
    m_view->m_nPanelMode = 1;
    m_view->m_bPanelShift = 1;
    m_panel->PanelKeyOk();
    EXPECT_EQ(m_view->m_nPanelMode, 2);
    EXPECT_EQ(m_view->m_nPanelPage, 8);
    EXPECT_EQ(m_view->m_nLcdCursor, 17);
    EXPECT_EQ(m_view->m_bClockFromStatus, 1);
    EXPECT_EQ(Line(0).substr(0, 3), "RTC");
}

TEST_F(MenuKeyOk, EditedClockFromTheStatusScreenBecomesTheRelayClock)
{
    m_view->m_bLinked = TRUE;
    m_view->m_nPanelMode = 2;
    m_view->m_nPanelPage = 8;
    m_view->m_bClockFromStatus = 1;
    m_view->m_nPanelEdit = 10;
    // The year has no edit field of its own here: it is put together from the digits at 20 and 21,
    // so 2 and 5 give 25. The other parts come from their own fields.
    m_view->m_anEditDigit[20] = 2, m_view->m_anEditDigit[21] = 5;
    m_view->m_nEditMonth = 11, m_view->m_nEditDay = 30, m_view->m_nEditWeekday = 0;
    m_view->m_nEditHour = 23, m_view->m_nEditMinute = 59;
    // Set beforehand so that the 0 expected below can only come from OK storing the clock.
    g_bRtcNotSet = 1;
    m_panel->PanelKeyOk();
    EXPECT_EQ(g_nRtcYear, 25);
    EXPECT_EQ(g_nRtcMonth, 11);
    EXPECT_EQ(g_nRtcDay, 30);
    EXPECT_EQ(g_nRtcWeekday, 0);
    EXPECT_EQ(g_nRtcHour, 23);
    EXPECT_EQ(g_nRtcMinute, 59);
    EXPECT_EQ(g_bRtcNotSet, 0);
    EXPECT_EQ(m_view->m_nPanelMode, 1);
    EXPECT_EQ(m_view->m_nPanelEdit, -1);
    EXPECT_EQ(m_view->m_bClockFromStatus, 0);
    m_view->m_bLinked = FALSE;
}

TEST_F(MenuKeyOk, TypedPasswordOpensTheMenuOnlyWhenItMatches)
{
    struct Case {
        int password;
        bool opens;
    };
    // The password packs four hex digits, one per typed digit: 1, 2, 10, 11 make 0x12AB. The
    // second case differs in the last digit alone, so a comparison that skips it would fail here.
    for (const Case& c : {Case{0x12AB, true}, Case{0x12AC, false}}) {
        m_view->m_nPassword = c.password;
        m_view->m_nPanelMode = 1;
        m_view->m_bPasswordPrompt = 1;
        m_view->m_nPanelEdit = 10;
        const int typed[4] = {1, 2, 10, 11};
        std::copy(typed, typed + 4, m_view->m_anEditDigit + 4);
        m_panel->PanelKeyOk();
        if (c.opens) {
            EXPECT_EQ(m_view->m_nPanelMode, 2);
            EXPECT_EQ(m_view->m_nPanelPage, 0);
            EXPECT_EQ(m_view->m_nLcdCursor, 0);
            EXPECT_EQ(m_view->m_nCursorGlyph, 309);
            EXPECT_EQ(Line(1), " PARAMETERS     ");
        } else {
            EXPECT_EQ(m_view->m_nPanelMode, 1);
            EXPECT_EQ(m_view->m_nPanelEdit, -1);
            EXPECT_EQ(Cell(36), 289) << "the prompt again, masked";
        }
    }
}

// With a password set, OK on these lines stays on page 0, writes the refusal into the LCD buffer
// and starts the notice timer. The member cleared is the end of the range expected blank: 64 is
// four lines, 192 is twelve and 224 is all fourteen.
TEST_F(MenuKeyOk, LockedLinesShowTheRefusalForASecond)
{
    struct Case {
        int line;
        int cleared;
    };
    m_view->m_nPassword = 0x1234;
    for (const Case& c : {Case{0, 64}, Case{1, 64}, Case{5, 192}, Case{6, 192}, Case{7, 192}, Case{13, 224}}) {
        // Has to be cleared for each case, since OK with a notice showing only ends the edit and
        // would never reach the lock.
        m_view->m_bNoticeShown = 0;
        OnMenuLine(c.line);
        m_view->m_nLcdTopLine = c.line == 13 ? 10 : 0;
        m_panel->PanelKeyOk();
        const int notice = c.line <= 1 ? 0 : m_view->m_nLcdTopLine;
        EXPECT_EQ(m_view->m_nPanelPage, 0) << c.line;
        EXPECT_EQ(m_view->m_bNoticeShown, 1) << c.line;
        EXPECT_TRUE(m_view->HasTimer(kLadderPanelNoticeTimer)) << c.line;
        EXPECT_EQ(Cell(16 * notice + 11), 498) << c.line;
        EXPECT_EQ(DumpHmiCells(m_view->m_anLcdGlyph + 16 * notice).substr(0, 8), "PASSWORD") << c.line;
        EXPECT_EQ(Cell(c.cleared - 1), LcdGlyph::Blank) << c.line;
        // Without this a timer left from one case would satisfy the HasTimer check of the next.
        m_view->KillTimer(kLadderPanelNoticeTimer);
    }
    m_view->m_bNoticeShown = 0;
    OnMenuLine(3);
    m_panel->PanelKeyOk();
    EXPECT_EQ(m_view->m_nPanelPage, 4) << "the run/stop line is never locked";
    EXPECT_EQ(m_view->m_nLcdCursor, 48);
    EXPECT_EQ(Line(0), "RUN             ");
}

TEST_F(MenuKeyOk, ANoticeShownOnlyEndsTheEdit)
{
    OnMenuLine(11);
    m_view->m_bNoticeShown = 1;
    m_view->m_nPanelEdit = 3;
    m_panel->PanelKeyOk();
    EXPECT_EQ(m_view->m_nPanelPage, 0);
    EXPECT_EQ(m_view->m_nPanelEdit, 0);
}

TEST_F(MenuKeyOk, LinesThatNeedARelayShowTheirMessage)
{
    m_view->m_bRunMenu = 1;
    OnMenuLine(5);
    m_panel->PanelKeyOk();
    m_view->m_bLinked = TRUE;
    OnMenuLine(5);
    m_panel->PanelKeyOk();
    m_view->m_bLinked = FALSE;
    m_view->m_bRunMenu = 0;
    OnMenuLine(6);
    m_panel->PanelKeyOk();
    EXPECT_EQ(m_messages, (std::vector<std::string>{Text(IDS_PANEL_NEEDS_LINK), Text(IDS_PANEL_CLEAR_LINKED),
                                                    Text(IDS_PANEL_NEEDS_LINK)}));
    EXPECT_EQ(m_view->m_nPanelPage, 0);
    EXPECT_EQ(m_view->m_nLcdCursor, 96) << "back on the write line";
}

TEST_F(MenuKeyOk, PagesOpenWithTheirCursor)
{
    struct Case {
        int runMenu, line, page, cursor;
    };
    const Case cases[] = {
        {0, 8, 9, 14}, {0, 9, 10, 64}, {0, 10, 11, 11}, {0, 11, 12, 39}, {0, 13, 14, 48},
        {1, 6, 7, 64}, {1, 7, 8, 39},  {1, 8, 9, 0},
    };
    for (const Case& c : cases) {
        m_view->m_bRunMenu = c.runMenu;
        OnMenuLine(c.line);
        m_panel->PanelKeyOk();
        EXPECT_EQ(m_view->m_nPanelPage, c.page) << c.runMenu << " line " << c.line;
        EXPECT_EQ(m_view->m_nLcdCursor, c.cursor) << c.runMenu << " line " << c.line;
    }
}

// Stands for the element pages: which of their entries OK ran.
struct ElementEntries : CLadderRelayPanel {
    using CLadderRelayPanel::CLadderRelayPanel;
    // The overrides only note which entry ran and draw nothing, so a page number seen afterwards
    // was set by PanelKeyOk itself.
    void OpenParamListPage() override { m_opened = "list"; }
    void OpenParamEditPage() override { m_opened = "edit"; }
    void ShowDataRegisterList() override { m_opened = "registers"; }
    std::string m_opened;
};

TEST_F(MenuKeyOk, ElementLinesOpenTheElementPagesAndTheRegisterList)
{
    struct Case {
        int runMenu, password, capacity, line;
        const char* opened;
        int page, cursor;
    };
    const Case cases[] = {
        {0, 0, 0, 1, "list", 2, -1},      {1, 0, 0, 1, "list", 2, -1},
        {0, 0x12AB, 0, 2, "edit", 3, -1}, {1, 0x12AB, 0, 2, "edit", 3, -1},
        {0, 0, 0, 4, "registers", 5, 35}, {1, 0x12AB, 0, 4, "registers", 5, 35},
        {0, 0, 1, 4, "", 0, 64},
    };
    for (const Case& c : cases) {
        auto entries = std::make_unique<ElementEntries>(*m_view);
        // Taken before the move, because the fixture's panel pointer does not give access to
        // m_opened.
        const ElementEntries* panel = entries.get();
        m_panel = std::move(entries);
        m_view->m_bRunMenu = c.runMenu;
        m_view->m_nPassword = c.password;
        m_view->m_nCapacityMode = c.capacity;
        m_view->m_nParamTopLine = 2;
        OnMenuLine(c.line);
        m_panel->PanelKeyOk();
        EXPECT_EQ(panel->m_opened, c.opened) << c.runMenu << " line " << c.line;
        EXPECT_EQ(m_view->m_nPanelPage, c.page) << c.runMenu << " line " << c.line;
        EXPECT_EQ(m_view->m_bNoticeShown, 0) << c.runMenu << " line " << c.line;
        if (c.cursor >= 0) {
            EXPECT_EQ(m_view->m_nLcdCursor, c.cursor) << "column 3 of the first line shown, or the menu's line";
        }
    }
}

TEST_F(MenuKeyOk, LanguagePageScrollsToTheCurrentLanguage)
{
    m_view->m_nPanelLanguage = 7;
    OnMenuLine(12);
    m_panel->PanelKeyOk();
    EXPECT_EQ(m_view->m_nPanelPage, 13);
    EXPECT_EQ(m_view->m_nLcdTopLine2, 3);
    EXPECT_EQ(m_view->m_nLcdCursor, 16 * 6);
    EXPECT_EQ(m_view->m_nCursorGlyph, 309);
}

} // namespace
