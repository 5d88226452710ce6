// The monitor worker against a slow and a failing test relay: one worker at
// a time, leaving waits for it, a failure only posts, and the view's end
// waits for a running worker.
#include "MonitorFixture.h"

#include "blocks/BlockTypes.h"
#include "link/CRelayTransaction.h"
#include "protocol/CRelayProtocol.h"
#include "protocol/RelayCommandTable.h"

#include "ui/Afx.h"
#include "ui/CWinThread.h"

namespace {

class MonitorWorker : public MonitorFixture {
protected:
    void SetUp() override
    {
        MonitorFixture::SetUp();
        m_memory.m_Live.m_OnBlocks = {1};
        m_memory.m_Live.m_OnOperands = {"I01", "Q01"};
        m_relay.UseMemory(m_memory);
    }
    void TearDown() override
    {
        m_relay.ReleaseReplies();
        if (m_view)
            m_view->m_PollCycle.StopMonitorWorker();
        MonitorFixture::TearDown();
    }
    void LiveDiagram()
    {
        Add(BlockType::Input, "I01");
        Add(BlockType::And, "B001", 2);
        Add(BlockType::Output, "Q01", 1);
        Link("I01", "B001", 1);
        Link("B001", "Q01", 1);
    }
};

TEST_F(MonitorWorker, TicksFindingTheWorkerRunningStartNoneAndLeavingWaitsForIt)
{
    LiveDiagram();
    m_relay.HoldReplies();
    ASSERT_TRUE(m_view->RunMonitorTick());
    const CMyThread* worker = m_view->m_PollCycle.m_pMonitorThread.get();
    ASSERT_NE(worker, nullptr);
    ASSERT_TRUE(WaitForRelayRequests(1));
    for (int tick = 0; tick < 3; ++tick) {
        EXPECT_FALSE(m_view->RunMonitorTick());
        EXPECT_EQ(m_view->m_PollCycle.m_pMonitorThread.get(), worker);
    }
    EXPECT_EQ(m_relay.RequestCount(), 1);   // still the first exchange of the one cycle
    m_relay.ReleaseReplies();
    m_view->OnMonitor();
    EXPECT_FALSE(m_view->m_bMonitoring);
    EXPECT_EQ(m_view->m_PollCycle.m_pMonitorThread, nullptr);
    // The whole cycle ran before the values were cleared and the relay stopped.
    EXPECT_GT(Count("CRBFF"), 0);
    EXPECT_EQ(Payloads().back(), "ST");
    for (const CItemBase* item : m_view->m_Items.m_items)
        EXPECT_EQ(item->m_nValue, 0) << item->m_strName.c_str();
    EXPECT_EQ(m_view->m_anQState[0], 0);
}

TEST_F(MonitorWorker, FinishedWorkerIsReplacedByTheNextTick)
{
    LiveDiagram();
    ASSERT_TRUE(m_view->RunMonitorTick());
    WaitForWorker(*m_view->m_PollCycle.m_pMonitorThread);
    ASSERT_TRUE(m_view->RunMonitorTick());
    m_view->m_PollCycle.StopMonitorWorker();
    EXPECT_EQ(Item("B001").m_nValue, 1);
    EXPECT_EQ(m_view->m_anQState[0], 1);
    EXPECT_EQ(Count("CRBFF"), 2);   // one cycle per worker
}

// A link failure: one request to leave and one text per failed exchange,
// nothing shown by the worker, and leaving sends no "ST".
TEST_F(MonitorWorker, LinkFailurePostsOnceAndLeavingSendsNoStop)
{
    LiveDiagram();
    g_LinkPort.SetupReadTimer(19200, kShortReplyMs);
    m_relay.InjectFault("CRBFF", CTestRelay::Fault::Silence, -1);
    ASSERT_TRUE(m_view->RunMonitorTick());
    m_view->OnMonitor();
    EXPECT_EQ(m_prompts.m_nEndPosts, 1);
    ASSERT_EQ(m_prompts.m_Posted.size(), 1u);
    EXPECT_EQ(m_prompts.m_Posted[0], "Communication Error!!!");
    EXPECT_TRUE(m_prompts.m_Shown.empty());
    EXPECT_EQ(Count("ST"), 0);
}

// The relay's end goes away in the worker's cycle: the window thread's poll
// finds it gone too, yet the user is told once, and no worker starts on the
// closed link.
TEST_F(MonitorWorker, ALinkCutIsReportedOnceAndStartsNoWorker)
{
    LiveDiagram();
    m_view->m_bLinked = 1;
    m_view->SetTimer(CTamblePCView::TIMER_MONITOR_POLL, 400);
    g_LinkPort.SetupReadTimer(19200, kShortReplyMs);
    m_relay.InjectFault("CRBFF", CTestRelay::Fault::CutLink, -1);
    ASSERT_TRUE(m_view->RunMonitorTick());
    m_view->m_PollCycle.StopMonitorWorker();
    ASSERT_FALSE(g_LinkPort.IsOpen());

    for (int tick = 0; tick < 3; ++tick)
        m_view->OnTimer(CTamblePCView::TIMER_MONITOR_POLL);

    EXPECT_EQ(m_view->m_PollCycle.m_pMonitorThread, nullptr);
    EXPECT_EQ(m_prompts.m_nEndPosts, 1);
    EXPECT_EQ(m_prompts.m_Posted, std::vector<std::string> { "Communication Error!!!" });
    EXPECT_FALSE(m_view->m_bLinked);
}

// A message box open on the window thread: the worker's cycles go on while
// it waits for the user.
TEST_F(MonitorWorker, CyclesGoOnWhileAMessageBoxIsOpen)
{
    LiveDiagram();
    constexpr int kCycles = 3;
    int finished = 0;
    m_backend.SetMessageBoxAnswer([&](const CString&, UINT) {
        for (int cycle = 0; cycle < kCycles; ++cycle) {
            if (!m_view->RunMonitorTick() || !m_view->m_PollCycle.m_pMonitorThread->Wait(10000))
                break;
            ++finished;
        }
        return IDOK;
    });

    AfxMessageBox("Open");

    EXPECT_EQ(finished, kCycles);
    EXPECT_EQ(Count("CRBFF"), kCycles);
}

// Forcing an operand from the window thread while the worker polls: both
// exchanges go through, one after the other on the link.
TEST_F(MonitorWorker, ForcingWhileTheWorkerPollsGoesThrough)
{
    LiveDiagram();
    m_relay.HoldReplies();
    ASSERT_TRUE(m_view->RunMonitorTick());
    ASSERT_TRUE(WaitForRelayRequests(1));
    m_relay.ReleaseReplies();
    EXPECT_TRUE(m_view->ForceOutputCoil("Q01", TRUE));
    m_view->m_PollCycle.StopMonitorWorker();
    EXPECT_EQ(Count("CW"), 1);
    EXPECT_GT(Count("CRBFF"), 0);
    EXPECT_EQ(m_prompts.m_nEndPosts, 0);
}

TEST_F(MonitorWorker, QuitWaitsForTheWorkerAndLetsItGo)
{
    LiveDiagram();
    m_relay.HoldReplies();
    ASSERT_TRUE(m_view->RunMonitorTick());
    ASSERT_TRUE(WaitForRelayRequests(1));
    m_relay.ReleaseReplies();
    m_view->OnQuit();
    EXPECT_FALSE(m_view->m_bMonitoring);
    EXPECT_EQ(m_view->m_PollCycle.m_pMonitorThread, nullptr);
    EXPECT_EQ(Item("B001").m_nValue, 0);
}

// The same failure through the real main window: it leaves monitoring
// and shows the text once.
TEST_F(MonitorWorker, MainWindowLeavesMonitoringAndShowsTheFailureOnce)
{
    LiveDiagram();
    g_LinkPort.SetPrompts(nullptr);
    g_LinkPort.SetupReadTimer(19200, kShortReplyMs);
    m_relay.InjectFault("CRBFF", CTestRelay::Fault::Silence, -1);
    ASSERT_EQ(Main()->GetActiveProgramView(), m_view);
    ASSERT_TRUE(m_view->RunMonitorTick());
    m_view->m_PollCycle.StopMonitorWorker();
    m_backend.PumpMessages();
    EXPECT_FALSE(m_view->m_bMonitoring);
    ASSERT_EQ(MessageTexts().size(), 1u);
    EXPECT_EQ(MessageTexts()[0], "Communication Error!!!");
    EXPECT_EQ(Count("ST"), 0);
}

UINT ExchangeOnWorker(LPVOID param)
{
    auto* result = static_cast<int*>(param);
    BYTE request[RELAY_FRAME_BUFFER_SIZE] = {};
    BYTE reply[RELAY_FRAME_BUFFER_SIZE] = {};
    CRelayProtocol::BuildReadMode(request);
    *result = CRelayProtocol::SendAndCheck(request, RELAY_CMD_READ_MODE, reply);
    return 0;
}

// The worker is known by its thread: monitoring switched off while its
// exchange failed still gives no dialog and touches no timer.
TEST_F(MonitorWorker, WorkerExchangeFailingAfterMonitoringEndedOnlyPosts)
{
    m_view->m_bMonitoring = 0;
    g_LinkPort.SetupReadTimer(19200, kShortReplyMs);
    m_relay.InjectFault("MR", CTestRelay::Fault::Silence, -1);
    m_view->SetTimer(CTamblePCView::TIMER_MONITOR_POLL, 400);
    int result = -1;
    CWinThread* worker = AfxBeginThread(ExchangeOnWorker, &result, THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
    ASSERT_NE(worker, nullptr);
    worker->m_bAutoDelete = FALSE;
    worker->ResumeThread();
    WaitForWorker(*worker);
    delete worker;
    EXPECT_EQ(result, CRelayTransaction::RESULT_FAILED);
    EXPECT_EQ(m_prompts.m_nEndPosts, 1);
    EXPECT_EQ(m_prompts.m_Posted.size(), 1u);
    EXPECT_TRUE(m_prompts.m_Shown.empty());
    EXPECT_EQ(Count("IR"), 0);   // no search for the relay
    EXPECT_TRUE(m_view->m_bLinked);
    EXPECT_NE(m_backend.GetTimerInterval(m_view, CTamblePCView::TIMER_MONITOR_POLL), 0u);
}

// Closing the program while a worker waits for the relay: the view ends
// only after the worker, which still writes into it.
TEST_F(MonitorWorker, ClosingTheProgramWaitsForTheRunningWorker)
{
    LiveDiagram();
    m_relay.HoldReplies();
    ASSERT_TRUE(m_view->RunMonitorTick());
    ASSERT_TRUE(WaitForRelayRequests(1));
    m_relay.ReleaseReplies();
    CFrameWnd* frame = m_view->GetParentFrame();
    ASSERT_NE(frame, nullptr);
    m_view = nullptr;
    frame->DestroyWindow();
    EXPECT_GT(Count("CRBFF"), 0);
}

} // namespace
