// The monitor worker's life against a relay that keeps its replies back:
// one worker at a time, and the stop waits for the running cycle.
#include "MonitorFixture.h"

#include "protocol/LadderCommandTable.h"

class MonitorWorker : public MonitorFixture {
protected:
    void SetUp() override
    {
        MonitorFixture::SetUp();
        RelayReports({"I01", "Q01"});
        StartMonitoring();
        m_before = m_relay.Requests().size();
    }
    size_t m_before = 0;
};

TEST_F(MonitorWorker, TicksWhileACycleRunsStartNoSecondWorker)
{
    m_relay.HoldReplies();
    m_backend.FireTimer(m_view, kPollTimer);
    const CMyThread* worker = m_view->m_pMonitorThread.get();
    ASSERT_NE(worker, nullptr);
    ASSERT_TRUE(WaitForRelayRequests(m_before + 1));
    for (int tick = 0; tick < 3; ++tick) {
        m_backend.FireTimer(m_view, kPollTimer);
        EXPECT_EQ(m_view->m_pMonitorThread.get(), worker);
    }
    EXPECT_EQ(m_relay.Requests().size(), m_before + 1);   // still the cycle's first exchange
    m_relay.ReleaseReplies();
    WaitForWorker();
    EXPECT_EQ(m_view->m_IState[0], 1);
    EXPECT_EQ(Count("MR"), 3);   // the start's and the one cycle's two (states, values)

    m_backend.FireTimer(m_view, kPollTimer);
    EXPECT_NE(m_view->m_pMonitorThread.get(), nullptr);
    WaitForWorker();
    EXPECT_EQ(Count("MR"), 5);
}

// The stop waits for the cycle to end before it clears the states and
// stops the relay: no state of the cycle survives, and "ST" comes last.
TEST_F(MonitorWorker, StopWaitsForTheRunningCycle)
{
    m_relay.HoldReplies();
    m_backend.FireTimer(m_view, kPollTimer);
    ASSERT_TRUE(WaitForRelayRequests(m_before + 1));
    m_relay.ReleaseReplies();
    Monitor();
    EXPECT_EQ(m_view->m_pMonitorThread, nullptr);
    EXPECT_EQ(Count("CRYFF"), 1);
    EXPECT_EQ(Payloads().back(), "ST");
    EXPECT_EQ(m_view->m_IState[0], 0);
    EXPECT_EQ(m_view->m_QState[0], 0);
}

// Closing the program while a cycle runs: the view's end waits for the
// cycle, which goes to its end on the view it began with; nothing is
// posted, and the relay is left as it was.
TEST_F(MonitorWorker, ClosingTheProgramWaitsForTheRunningCycle)
{
    m_relay.HoldReplies();
    m_backend.FireTimer(m_view, kPollTimer);
    ASSERT_TRUE(WaitForRelayRequests(m_before + 1));
    // The worker takes its reply and then waits for the window thread's
    // data, which this thread holds until the view's end waits.
    m_relay.ReleaseReplies();
    m_view->DestroyWindow();
    m_view = nullptr;
    m_doc.reset();
    EXPECT_EQ(Count("CRYFF"), 1);
    EXPECT_EQ(Count("ST"), 0);
    EXPECT_EQ(m_prompts.m_nEndPosts, 0);
}

// The relay takes a new station number (as the panel's system page gives
// it) while a cycle runs: the cycle's frames built before go out under the
// number in force, so the relay answers them and monitoring goes on at the
// new number.
TEST_F(MonitorWorker, AStationChangeDuringACycleKeepsMonitoring)
{
    g_LinkPort.SetupReadTimer(kBaud, 150);
    m_relay.HoldReplies();
    m_backend.FireTimer(m_view, kPollTimer);
    ASSERT_TRUE(WaitForRelayRequests(m_before + 1));   // the cycle's "MR" waits for its reply
    m_relay.ReleaseReplies();
    BYTE request[RELAY_FRAME_BUFFER_SIZE] = {};
    BYTE reply[RELAY_FRAME_BUFFER_SIZE] = {};
    CRelayProtocol::BuildWriteId(request, 12);
    ASSERT_TRUE(CRelayProtocol::Exchange(request, LADDER_CMD_WRITE_ID, reply));
    g_nStationNumber = 12;
    WaitForWorker();
    EXPECT_EQ(m_prompts.m_nEndPosts, 0);
    EXPECT_EQ(m_view->m_IState[0], 1);

    RunCycle();
    EXPECT_EQ(m_prompts.m_nEndPosts, 0);
    EXPECT_TRUE(m_view->m_bMonitoring);
    EXPECT_EQ(m_relay.Requests().back().substr(2, 2), "12");
}
