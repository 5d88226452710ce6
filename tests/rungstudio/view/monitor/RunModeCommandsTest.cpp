// Run, Stop and Quit by the view's (simulating, monitoring, linked) state
// against the test relay, and the enabling and check marks of the run
// commands.
#include "MonitorFixture.h"

#include "document/CLadderStatusPanes.h"
#include "ui/CCmdUI.h"

#include "rungstudio_link_ids.h"
#include "rungstudio_transfer_ids.h"

// Sends the run commands to the view as window messages and checks what they leave behind: the
// view's state flags, the requests that reached the test relay and the text of the run state pane.
// The link flag decides whether a command works on the simulation alone or also on the relay, so
// the tests set it by hand before the command. Request counts are taken just before the step under
// test, which keeps the requests of the setup out of the comparison.
class RunModeCommands : public MonitorFixture {
protected:
    // SendMessage returns once the view has handled the command, so the line after a call can
    // already check the result.
    void Command(UINT id) { m_view->SendMessage(WM_COMMAND, id, 0); }
    CString RunPane() { return m_frame.panes[CLadderStatusPanes::kPaneRunState]; }
};

TEST_F(RunModeCommands, RunStartsTheSimulationUnlinkedAndMonitoringLinked)
{
    m_view->m_bLinked = FALSE;
    Command(ID_LADDER_RUN);
    EXPECT_TRUE(m_view->m_bSimulating);
    // A second Run must leave the simulation on. The Simulator command below is the one that
    // switches it off again.
    Command(ID_LADDER_RUN);
    EXPECT_TRUE(m_view->m_bSimulating);
    Command(ID_LADDER_SIMULATOR);
    ASSERT_FALSE(m_view->m_bSimulating);

    m_view->m_bLinked = TRUE;
    // The question is entered as declined before Run is sent, and monitoring must start all the
    // same.
    m_declined.insert(Text(IDS_LADDER_READ_FIRST));
    Command(ID_LADDER_RUN);
    EXPECT_TRUE(m_view->m_bMonitoring);
    EXPECT_FALSE(m_view->m_bSimulating);
    // Counted after monitoring has begun, so that the equal count below shows the repeated Run
    // sent nothing.
    const size_t before = m_relay.Requests().size();
    Command(ID_LADDER_RUN);
    EXPECT_TRUE(m_view->m_bMonitoring);
    EXPECT_EQ(m_relay.Requests().size(), before);
}

TEST_F(RunModeCommands, StopEndsTheRunAndStopsALinkedRelay)
{
    // Linked and simulating together, so that one Stop has both a simulation to end and a relay to
    // stop.
    m_view->m_bLinked = TRUE;
    Command(ID_LADDER_SIMULATOR);
    ASSERT_TRUE(m_view->m_bSimulating);
    Command(ID_LADDER_STOP);
    EXPECT_FALSE(m_view->m_bSimulating);
    EXPECT_EQ(Payloads(), std::vector<std::string>({"ST"}));
    EXPECT_EQ(RunPane(), Text(IDS_LADDER_RUN_STOPPED).c_str());

    // Stopping monitoring stops the relay, and the command stops it again.
    StartMonitoring();
    const size_t before = m_relay.Requests().size();
    Command(ID_LADDER_STOP);
    EXPECT_FALSE(m_view->m_bMonitoring);
    EXPECT_EQ(Commands(before), std::vector<std::string>({"ST", "ST"}));

    // Unlinked, only the simulation stops.
    m_view->m_bLinked = FALSE;
    Command(ID_LADDER_SIMULATOR);
    const size_t unlinked = m_relay.Requests().size();
    Command(ID_LADDER_STOP);
    EXPECT_FALSE(m_view->m_bSimulating);
    EXPECT_EQ(m_relay.Requests().size(), unlinked);
}

TEST_F(RunModeCommands, AFailedStopLeavesTheRunStateShown)
{
    // A text planted by the test: if the failed Stop wrote to the pane, the last check would see
    // it change.
    m_frame.panes[CLadderStatusPanes::kPaneRunState] = "running";
    m_relay.InjectFault("ST", CTestRelay::Fault::ErrorReply, -1);
    const size_t before = m_relay.Requests().size();
    Command(ID_LADDER_STOP);
    // One command gives three requests, each answered with an error, which fixes the number of
    // tries at three.
    EXPECT_EQ(Commands(before), std::vector<std::string>({"ST", "ST", "ST"}));
    EXPECT_EQ(RunPane(), "running");
}

// The worker's running cycle ends before anything is cleared; the relay
// keeps running, the N markers and PWM records keep the relay's last values.
TEST_F(RunModeCommands, QuitWhileMonitoringWaitsForTheCycleAndClearsTheStates)
{
    StartMonitoring();
    RelayReports({"I01", "N01", "Q02"});
    m_view->m_PwmState[0].nPeriod = 500;
    m_view->m_TimerState[0].nValue = 7;
    // With the replies held, the cycle started by the timer can't finish, so the thread pointer is
    // sure to be set at the check. They must be released before Quit, which runs on this thread
    // and waits for the cycle.
    m_relay.HoldReplies();
    m_backend.FireTimer(m_view, kPollTimer);
    ASSERT_NE(m_view->m_pMonitorThread, nullptr);
    m_relay.ReleaseReplies();
    Command(ID_LADDER_QUIT);
    const CQM5LADDERView& v = *m_view;
    EXPECT_FALSE(v.m_bMonitoring);
    EXPECT_EQ(v.m_pMonitorThread, nullptr);
    EXPECT_EQ(std::vector<int>({v.m_IState[0], v.m_QState[1], v.m_TimerState[0].nValue}), std::vector<int>({0, 0, 0}));
    // N01 came from the relay in the held cycle, so a 1 here also shows that the cycle was decoded
    // before Quit returned.
    EXPECT_EQ(v.m_NState[0], 1);
    EXPECT_EQ(v.m_PwmState[0].nPeriod, 500);
    EXPECT_EQ(Count("ST"), 0);
    for (UINT_PTR id : {kPollTimer, UINT_PTR(kLadderMonitorRefreshTimer), UINT_PTR(kLadderMonitorValuesTimer)})
        EXPECT_EQ(Timer(id), 0u) << id;
    EXPECT_EQ(RunPane(), Text(IDS_LADDER_RUN_STOPPED).c_str());
}

TEST_F(RunModeCommands, QuitWithNothingRunningOnlyRepaints)
{
    // A planted state that must survive: Quit clears the tables after monitoring, not when nothing
    // runs.
    m_view->m_IState[0] = 1;
    const size_t before = m_relay.Requests().size();
    Command(ID_LADDER_QUIT);
    EXPECT_EQ(m_relay.Requests().size(), before);
    EXPECT_EQ(m_view->m_IState[0], 1);

    m_view->m_bLinked = FALSE;
    Command(ID_LADDER_SIMULATOR);
    Command(ID_LADDER_QUIT);
    EXPECT_FALSE(m_view->m_bSimulating);
}

TEST_F(RunModeCommands, EnablingAndCheckMarks)
{
    struct Row {
        const char* name;
        BOOL simulating, monitoring, linked, reading, writing;
        // Enabled and checked: Monitor, Simulator, Run, Stop, Read, Write,
        // System Settings.
        const char* enabled;
        const char* checked;
    };
    // In the monitoring row, "1001000" enables Monitor and Stop, and "1010000" checks Monitor and
    // Run.
    const Row rows[] = {
        {"idle, unlinked", FALSE, FALSE, FALSE, FALSE, FALSE, "0111001", "0001000"},
        {"idle, linked", FALSE, FALSE, TRUE, FALSE, FALSE, "1111111", "0001000"},
        {"simulating", TRUE, FALSE, FALSE, FALSE, FALSE, "0111001", "0110000"},
        {"monitoring", FALSE, TRUE, TRUE, FALSE, FALSE, "1001000", "1010000"},
        {"reading", FALSE, FALSE, TRUE, TRUE, FALSE, "0001001", "0001000"},
        {"writing", FALSE, FALSE, TRUE, FALSE, TRUE, "0001001", "0001000"},
    };
    // The order here gives the digit positions in the rows' strings, so the two must change
    // together.
    const UINT ids[] = {ID_LADDER_MONITOR, ID_LADDER_SIMULATOR, ID_LADDER_RUN, ID_LADDER_STOP, ID_LADDER_READ,
                        ID_LADDER_WRITE, ID_LADDER_SYSTEM_SETTINGS};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The flags are set directly, with no simulation, worker or transfer behind them.
        m_view->m_bSimulating = row.simulating;
        m_view->m_bMonitoring = row.monitoring;
        m_view->m_bLinked = row.linked;
        m_view->m_bReading = row.reading;
        m_view->m_bWriting = row.writing;
        std::string enabled, checked;
        for (UINT id : ids) {
            CCmdUI state(id);
            state.DoUpdate(m_view, FALSE);
            enabled += state.m_bEnabled ? '1' : '0';
            checked += state.m_nCheck ? '1' : '0';
        }
        EXPECT_EQ(enabled, row.enabled);
        EXPECT_EQ(checked, row.checked);
    }
    // Takes back the planted flags, so that what follows the loop doesn't meet a view that claims
    // to be busy.
    m_view->m_bSimulating = m_view->m_bMonitoring = m_view->m_bReading = m_view->m_bWriting = FALSE;
    m_view->m_bLinked = TRUE;
}
