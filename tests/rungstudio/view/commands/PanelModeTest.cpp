// The relay panel in place of the grid and the grid back: the program
// check, the timers, the strip buttons, the main frame's lower bars and the
// scroll sizes.
#include "ViewCommandFixture.h"

#include "view/LadderViewTimers.h"
#include "view/commands/CLadderFrameBars.h"

namespace {

// Switches between grid and panel by command and checks what each switch does to the timers, the
// strip buttons, the lower bars and the scroll range. The view finds its main frame through the
// application, so SetUp puts a BarsFrame there that records what the bars are told. TearDown puts
// the fixture's own frame back before the base class cleans up, since m_bars is a member of this
// class and is destroyed first.
class PanelMode : public ViewCommandFixture {
protected:
    // A main frame with its status panes and its lower bars.
    struct BarsFrame : CWnd, CLadderStatusPanes, CLadderFrameBars {
        void SetStatusText(int, CString) override {}
        void SetPaneTextDirect(int, const CString&) override {}
        BOOL LowerBarsWanted() const override { return wanted; }
        // The wish in wanted changes only with remember set. A passing hide leaves shown FALSE and
        // wanted TRUE, which is how the tests tell it from the user's own choice.
        void ShowLowerBars(BOOL show, BOOL remember) override
        {
            shown = show;
            if (remember)
                wanted = show;
        }
        BOOL wanted = TRUE;
        BOOL shown = TRUE;
    };
    void SetUp() override
    {
        ViewCommandFixture::SetUp();
        m_app.m_pMainWnd = &m_bars;
        PaintNow();
    }
    void TearDown() override
    {
        m_app.m_pMainWnd = &m_frame;
        ViewCommandFixture::TearDown();
    }
    UINT Timer(UINT_PTR id) const { return m_backend.GetTimerInterval(m_view, id); }
    BOOL AnyStripButtonShown() const
    {
        // One visible button is enough for TRUE, so FALSE means that the text button and all the
        // list buttons are hidden.
        BOOL shown = m_view->m_pTextButton->IsWindowVisible();
        for (const auto& button : m_view->m_pListButtons)
            shown = shown || button->IsWindowVisible();
        return shown;
    }
    BarsFrame m_bars;
};

TEST_F(PanelMode, ThePanelTakesTheViewWithItsTimersAndWithoutBarsOrButtons)
{
    ASSERT_TRUE(AnyStripButtonShown());
    m_view->m_bMonitoring = TRUE;
    // Gives the panel a running poll to stop: the 400 ms poll must give way to the monitor start
    // timer at 1000 and the blink timer at 400.
    m_view->SetTimer(kLadderLinkPollTimer, 400, nullptr);

    Command(ID_LADDER_PANEL_MODE);

    EXPECT_TRUE(m_view->m_bPanelMode);
    EXPECT_EQ(Timer(kLadderLinkPollTimer), 0u);
    EXPECT_EQ(Timer(kLadderMonitorStartTimer), 1000u);
    EXPECT_EQ(Timer(kLadderPanelBlinkTimer), 400u);
    EXPECT_FALSE(AnyStripButtonShown());
    EXPECT_FALSE(m_bars.shown);
    EXPECT_TRUE(m_bars.wanted);
    EXPECT_EQ(m_view->GetTotalSize(), m_view->m_rcWidestClient.Size());
    EXPECT_TRUE(StateOf(ID_LADDER_PANEL_MODE).m_nCheck);

    // A second time changes nothing.
    m_view->KillTimer(kLadderPanelBlinkTimer);
    Command(ID_LADDER_PANEL_MODE);
    // The blink timer was stopped by hand just before, so an interval of 0 proves that the
    // repeated command did not set it again.
    EXPECT_EQ(Timer(kLadderPanelBlinkTimer), 0u);
    m_view->m_bMonitoring = FALSE;
}

TEST_F(PanelMode, AProgramThatFailsItsCheckKeepsTheGrid)
{
    // The escape ends before the P, which is no hexadecimal digit, so exactly four bytes are
    // written: 7, P, 0 and 1. They fill bytes 12 to 15, the coil's place in the first 16-byte row.
    std::memcpy(m_view->m_Text + 12, "\x07P01", 4);
    m_doc->m_nModelCode = 0;
    Command(ID_LADDER_PANEL_MODE);
    EXPECT_FALSE(m_view->m_bPanelMode);
    EXPECT_EQ(m_backend.GetMessageBoxes().size(), 1u);
    EXPECT_EQ(Timer(kLadderPanelBlinkTimer), 0u);
    EXPECT_TRUE(m_bars.shown);
}

TEST_F(PanelMode, TheGridComesBackWithItsPollBarsAndLines)
{
    m_view->ScrollToPosition(CPoint(0, 62 * 7));
    Command(ID_LADDER_PANEL_MODE);
    EXPECT_EQ(m_view->GetScrollPosition(), CPoint(0, 0));
    m_view->m_nPanelPage = 5;
    m_view->m_nPanelMode = 2;
    // Starts from bars that are not wanted, to show that returning to the grid both shows them and
    // records them as wanted.
    m_bars.wanted = FALSE;
    m_doc->SetModifiedFlag(FALSE);
    PutCommentLine(4, "remark");

    Command(ID_LADDER_SHOW_GRID);

    EXPECT_FALSE(m_view->m_bPanelMode);
    EXPECT_EQ(Timer(kLadderPanelBlinkTimer), 0u);
    EXPECT_EQ(Timer(kLadderLinkPollTimer), 400u);
    EXPECT_TRUE(m_bars.shown);
    EXPECT_TRUE(m_bars.wanted);
    EXPECT_EQ(m_view->m_nPanelPage, 0);
    EXPECT_EQ(m_view->m_nPanelMode, 1);
    // The line added while the panel was up counts: 300 rows and one comment line give 301 * 62 +
    // 20 = 18682.
    EXPECT_EQ(m_view->GetTotalSize().cy, 301 * 62 + 20);
    EXPECT_EQ(m_view->GetScrollPosition(), CPoint(0, 62 * 7));
    PaintNow();
    EXPECT_TRUE(AnyStripButtonShown());

    // With the grid shown the command does nothing.
    m_doc->SetModifiedFlag(FALSE);
    // Without the poll timer, a command that wrongly did its work again would show up as an
    // interval of 400.
    m_view->KillTimer(kLadderLinkPollTimer);
    Command(ID_LADDER_SHOW_GRID);
    EXPECT_FALSE(m_doc->IsModified());
    EXPECT_EQ(Timer(kLadderLinkPollTimer), 0u);
}

// Opening the panel, letting its clock tick and leaving it changes nothing
// the file keeps.
TEST_F(PanelMode, LookingAtThePanelLeavesTheProgramAsItWas)
{
    PutContact(0, 0, "I01");
    PutCoil(0, kNormal, "Q01");
    const std::string saved = Save();
    ASSERT_FALSE(saved.empty());
    m_doc->SetModifiedFlag(FALSE);

    Command(ID_LADDER_PANEL_MODE);
    ASSERT_TRUE(m_view->m_bPanelMode);
    m_backend.FireTimer(m_view, kLadderPanelBlinkTimer);
    PaintNow();
    Command(ID_LADDER_SHOW_GRID);

    EXPECT_FALSE(m_doc->IsModified());
    EXPECT_EQ(Save(), saved);
}

TEST_F(PanelMode, TheToolbarsCommandTogglesTheLowerBars)
{
    Command(ID_LADDER_SHOW_TOOLBARS);
    EXPECT_FALSE(m_bars.shown);
    EXPECT_FALSE(m_bars.wanted);
    EXPECT_EQ(StateOf(ID_LADDER_SHOW_TOOLBARS).m_nCheck, 0);
    Command(ID_LADDER_SHOW_TOOLBARS);
    EXPECT_TRUE(m_bars.shown);
    EXPECT_EQ(StateOf(ID_LADDER_SHOW_TOOLBARS).m_nCheck, 1);
}

} // namespace
