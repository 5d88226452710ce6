// Run!, Stop!, Quit, the simulation's pause and the enabling of the run
// commands.
#include "ModesFixture.h"

#include "fbd_app_ids.h"
#include "fbd_view_mode_ids.h"
#include "link/CLinkPort.h"

#include "ui/CCmdUI.h"
#include "ui/CMenu.h"

namespace {

// Calls the view's run commands directly and reads their effect from the mode flags, the timer
// intervals, the run-state pane and the menu bar. Link, monitoring and tool fields are set by hand
// instead of through the commands that normally set them, so tests that leave a flag raised clear
// it before they end. The last test runs a table of mode flags against the enabled state the view
// reports for a command.
class RunControl : public ModesFixture {};

TEST_F(RunControl, RunStartsSimulationOnceAndPauseTwiceResumesBothTimers)
{
    m_view->OnRun();
    ASSERT_TRUE(m_view->m_bSimulating);
    m_view->OnRun();   // already simulating: nothing
    EXPECT_TRUE(m_view->m_bSimulating);

    // The first call pauses: both simulation timers are stopped, which the backend reports as
    // interval 0.
    m_view->OnPauseSimulation();
    EXPECT_EQ(Interval(CTamblePCView::TIMER_SIM_SCAN), 0u);
    EXPECT_EQ(Interval(CTamblePCView::TIMER_SIM_TIMERS), 0u);
    // The same command resumes, and both timers must come back at 400 ms, not just the scan.
    m_view->OnPauseSimulation();
    EXPECT_FALSE(m_view->m_bSimPaused);
    EXPECT_EQ(Interval(CTamblePCView::TIMER_SIM_SCAN), 400u);
    EXPECT_EQ(Interval(CTamblePCView::TIMER_SIM_TIMERS), 400u);

    m_view->OnEndSimulation();
    EXPECT_FALSE(m_view->m_bSimulating);
    m_view->OnPauseSimulation();   // only while simulating
    EXPECT_FALSE(m_view->m_bSimPaused);
}

TEST_F(RunControl, StopUnlinkedOnlyWritesStop)
{
    Main()->SetStatusText(2, "Run");
    m_view->OnStop();
    EXPECT_EQ(Pane(2).Right(4), "Stop");
    EXPECT_FALSE(m_view->m_bSimulating);
}

TEST_F(RunControl, StopLinkedWithFailingExchangeShowsNoStop)
{
    // Linked, as the Link command leaves the view, but the link has no
    // port: the stop exchange fails.
    m_view->m_bLinked = 1;
    // The port is global and outlives this test, so the pointer to the view set here is cleared
    // again at the end.
    g_LinkPort.SetLinkedView(&m_view->m_LinkedView);
    Main()->SetStatusText(2, "Run");
    // This text ends in the three letters of "Run". Cutting them off gives the caption alone,
    // which is what the pane must show after the failed stop.
    const CString before = Pane(2);
    m_view->OnStop();
    // The exchange found no relay and dropped the link: the pane names no
    // run state, and never the stop that did not happen.
    EXPECT_EQ(Pane(2), before.Left(before.GetLength() - 3));
    EXPECT_EQ(m_view->m_bLinked, 0);
    m_backend.PumpMessages();   // the exchange's own error message
    EXPECT_FALSE(MessageTexts().empty());
    g_LinkPort.SetLinkedView(nullptr);
    m_view->m_bLinked = 0;
}

TEST_F(RunControl, QuitWhileMonitoringReenablesTheMenusByBarLength)
{
    struct Case {
        int entries;
        UINT first, second;
    };
    // The seventh entry shifts both expected positions by one: 0 and 4 become 1 and 5.
    for (const Case& c : {Case{6, 0, 4}, Case{7, 1, 5}}) {
        CMenu bar;
        bar.CreateMenu();
        for (int i = 0; i < c.entries; ++i) {
            bar.AppendMenu(MF_STRING, UINT_PTR(100 + i), "m");
            // Every entry starts grayed, so one found enabled afterwards was enabled by OnQuit.
            bar.EnableMenuItem(UINT(i), MF_BYPOSITION | MF_GRAYED);
        }
        CMenu* old = Main()->GetMenu();
        Main()->SetMenu(&bar);
        m_view->m_bMonitoring = 1;
        m_view->m_nCurTool = BlockType::ConnectTool;
        m_view->m_bWaitFirstPin = 0;
        m_view->OnQuit();
        EXPECT_FALSE(m_view->m_bMonitoring);
        EXPECT_EQ(m_view->m_nCurTool, 0);
        EXPECT_TRUE(m_view->m_bWaitFirstPin);
        for (UINT position = 0; position < UINT(c.entries); ++position) {
            const bool enabled = !(bar.GetMenuState(position, MF_BYPOSITION) & MF_GRAYED);
            EXPECT_EQ(enabled, position == c.first || position == c.second) << c.entries << " " << position;
        }
        // The bar is local to this round, so the window gets its old menu back before the bar is
        // destroyed.
        Main()->SetMenu(old);
    }
}

TEST_F(RunControl, ResetToolsDropsTheArmedConnectTool)
{
    m_view->m_nCurTool = BlockType::ConnectTool;
    m_view->m_bInsertMode = 1;
    m_view->m_bConnecting = 1;
    m_view->m_bWaitFirstPin = 0;
    m_view->ResetTools();
    // ResetTools leaves -1 as the current tool, whereas OnQuit leaves 0.
    EXPECT_EQ(m_view->m_nCurTool, -1);
    EXPECT_FALSE(m_view->m_bInsertMode);
    EXPECT_FALSE(m_view->m_bConnecting);
    EXPECT_TRUE(m_view->m_bWaitFirstPin);
}

TEST_F(RunControl, EnablingByRunMode)
{
    struct Case {
        UINT id;
        int linked, simulating, monitoring, keyPad, writing;
        BOOL enabled;
    };
    // The columns after the command are linked, simulating, monitoring, key pad, writing and the
    // expected state. Rows for one command differ in the flag that matters: ID_READ is enabled
    // with linked at 1, and disabled again once writing is 1 too.
    const Case cases[] = {
        {ID_RUN, 0, 0, 1, 0, 0, FALSE},
        {ID_RUN, 0, 1, 0, 0, 0, TRUE},
        {ID_PAUSE_SIMULATION, 0, 0, 0, 0, 0, FALSE},
        {ID_PAUSE_SIMULATION, 0, 1, 0, 0, 0, TRUE},
        {ID_FILE_PRINT, 0, 0, 0, 1, 0, FALSE},
        {ID_EDIT_SELECT_ALL, 0, 1, 0, 0, 0, FALSE},
        {ID_EDIT_SELECT_ALL, 0, 0, 0, 0, 0, TRUE},
        {ID_FILE_OPEN, 0, 1, 0, 0, 0, FALSE},
        {ID_LINK_COM_PORT, 0, 1, 0, 0, 0, TRUE},
        {ID_LINK_COM_PORT, 1, 0, 1, 0, 0, FALSE},
        {ID_WRITE, 0, 0, 0, 0, 0, FALSE},
        {ID_READ, 1, 0, 0, 0, 0, TRUE},
        {ID_READ, 1, 0, 0, 0, 1, FALSE},
        {ID_PARAMETERS_LIST, 0, 0, 0, 0, 0, FALSE},   // empty diagram
        {ID_PAGE_FORMAT, 0, 0, 0, 1, 0, FALSE},
        {ID_PAGE_FORMAT, 0, 1, 0, 0, 0, TRUE},
    };
    for (const Case& c : cases) {
        // All five flags are written for each row, so nothing carries over from the row before.
        m_view->m_bLinked = BYTE(c.linked);
        m_view->m_bSimulating = c.simulating;
        m_view->m_bMonitoring = c.monitoring;
        m_view->m_bKeyPadMode = c.keyPad;
        m_view->m_bWriting = c.writing;
        EXPECT_EQ(Enabled(c.id), c.enabled) << c.id;
    }
    m_view->m_bLinked = 0;
    m_view->m_bSimulating = m_view->m_bMonitoring = m_view->m_bKeyPadMode = m_view->m_bWriting = 0;
}

} // namespace
