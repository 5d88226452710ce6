// The status bar after the relay is lost: the link panes say it is gone and
// the run-state pane says nothing of a state nobody read, whether the loss
// ends monitoring or the link's poll finds it.
#include "MonitorFixture.h"

#include "blocks/BlockTypes.h"

#include "fbd_link_dialog_ids.h"
#include "fbd_simulation_ids.h"
#include "fbd_view_mode_ids.h"

namespace {

enum { kFirmwarePane = 1, kStatePane = 2, kLinkPane = 3 };

CString LoadText(UINT id)
{
    CString text;
    text.LoadString(id);
    return text;
}

class LinkDropPanes : public MonitorFixture {
protected:
    void SetUp() override
    {
        MonitorFixture::SetUp();
        m_relay.UseMemory(m_memory);
        Add(BlockType::Input, "I01");
        m_view->ShowLinkPanes();
        CTamblePCView::ShowRunState(IDS_SIM_RUN);
        ASSERT_EQ(Pane(kLinkPane), " " + LoadText(IDS_STATUS_ONLINE));
        const CString running = Pane(kStatePane);
        m_strNoRunState = running.Left(running.GetLength() - LoadText(IDS_SIM_RUN).GetLength());
        g_LinkPort.SetupReadTimer(19200, kShortReplyMs);
    }
    void SilenceTheRelay() { m_relay.InjectFault("", CTestRelay::Fault::Silence, -1); }
    CString Pane(int pane) const { return Main()->m_wndStatusBar.GetPaneText(pane); }
    // The link's poll, as timer 6 ticks on the window thread.
    void PollTick() { m_view->OnTimer(CTamblePCView::TIMER_MONITOR_POLL); }
    void ExpectPanesOfALostLink()
    {
        EXPECT_FALSE(m_view->m_bLinked);
        EXPECT_FALSE(g_LinkPort.IsOpen());
        EXPECT_EQ(Pane(kLinkPane), " " + LoadText(IDS_STATUS_OFFLINE));
        EXPECT_TRUE(Pane(kFirmwarePane).Right(3) == "*.*") << Pane(kFirmwarePane).c_str();
        EXPECT_EQ(Pane(kStatePane), m_strNoRunState);
    }

    void LoseTheRelayWhileMonitoring()
    {
        ASSERT_TRUE(m_view->RunMonitorTick());
        m_view->m_PollCycle.StopMonitorWorker();
        ASSERT_EQ(m_prompts.m_nEndPosts, 1);

        m_view->OnMonitor();

        ASSERT_FALSE(m_view->m_bMonitoring);
        ExpectPanesOfALostLink();
        PollTick();
        EXPECT_EQ(m_prompts.m_Posted, std::vector<std::string> { "Communication Error!!!" });
        EXPECT_TRUE(m_prompts.m_Shown.empty());
        EXPECT_EQ(Count("ST"), 0);
    }

    CString m_strNoRunState;   // pane 2's caption alone
};

// The worker's cycle loses the relay, silent or gone with its end of the
// link; the main window leaves monitoring as the worker asked, which drops
// the link. The user is told once: no later poll finds the loss again.
TEST_F(LinkDropPanes, MonitoringThatLosesASilentRelayLeavesTheLinkGoneAndNoRunState)
{
    SilenceTheRelay();
    LoseTheRelayWhileMonitoring();
}

TEST_F(LinkDropPanes, MonitoringThatLosesAKilledRelayLeavesTheLinkGoneAndNoRunState)
{
    m_relay.InjectFault("CRBFF", CTestRelay::Fault::CutLink, -1);
    LoseTheRelayWhileMonitoring();
}

TEST_F(LinkDropPanes, ThePollThatFindsTheRelayGoneLeavesTheLinkGoneAndNoRunState)
{
    m_view->m_bMonitoring = 0;
    CTamblePCView::ShowRunState(IDS_SIM_STOP);
    SilenceTheRelay();

    PollTick();

    ExpectPanesOfALostLink();
    // Told once, while the poll runs.
    EXPECT_EQ(m_prompts.m_Shown, std::vector<std::string> { "Communication Error!!!" });
    EXPECT_TRUE(m_prompts.m_Posted.empty());
}

// While monitoring, the link's poll meets the loss before any worker does:
// it drops the link, then the main window leaves monitoring as the poll's
// failed exchange asked. Leaving writes no run state for a relay gone, and
// the user is told once.
TEST_F(LinkDropPanes, ThePollThatFindsTheRelayGoneWhileMonitoringLeavesNoRunState)
{
    ASSERT_TRUE(m_view->m_bMonitoring);
    SilenceTheRelay();

    PollTick();
    ASSERT_FALSE(m_view->m_bLinked);
    ASSERT_EQ(m_prompts.m_nEndPosts, 1);
    m_view->OnMonitor();

    ASSERT_FALSE(m_view->m_bMonitoring);
    ExpectPanesOfALostLink();
    std::vector<std::string> told = m_prompts.m_Posted;
    told.insert(told.end(), m_prompts.m_Shown.begin(), m_prompts.m_Shown.end());
    EXPECT_EQ(told, std::vector<std::string> { "Communication Error!!!" });
    EXPECT_EQ(Count("ST"), 0);
}

}  // namespace
