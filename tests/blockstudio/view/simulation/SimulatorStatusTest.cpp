// What the main window's status bar says of the simulation.
#include "blockstudio/support/AppFixture.h"

namespace {

// Toggles the simulator twice on a new program and reads the state word at the end of status bar
// pane 2.
class SimulatorStatus : public AppFixture {};

TEST_F(SimulatorStatus, RunWhileSimulatingStopAfter)
{
    ASSERT_TRUE(Start());
    CTamblePCView* view = NewProgram();
    ASSERT_NE(view, nullptr);
    const CStatusBar& bar = Main()->m_wndStatusBar;
    view->OnSimulator();
    const CString running = bar.GetPaneText(2);
    EXPECT_EQ(running.Right(3), "Run");
    view->OnSimulator();
    EXPECT_EQ(bar.GetPaneText(2).Right(4), "Stop");
    // The text before the state word must be the same in both states.
    EXPECT_EQ(bar.GetPaneText(2).Left(running.GetLength() - 3), running.Left(running.GetLength() - 3));
}

} // namespace
