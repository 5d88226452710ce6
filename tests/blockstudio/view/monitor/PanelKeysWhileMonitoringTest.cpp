// The panel's keys read the block values the monitor worker stores: pressed
// while a cycle runs, they run under the lock the window thread holds, and
// the worker's values land once the keys are done.
#include "MonitorFixture.h"
#include "view/panel/CBlockRelayPanel.h"

#include "blocks/BlockTypes.h"

#include "ui/CWinThread.h"

namespace {

class PanelKeysWhileMonitoring : public MonitorFixture {
protected:
    void TearDown() override
    {
        if (m_view)
            m_view->m_PollCycle.StopMonitorWorker();
        MonitorFixture::TearDown();
    }
};

TEST_F(PanelKeysWhileMonitoring, KeysPressedDuringCyclesReadWholeValues)
{
    m_memory.m_Live.m_OnBlocks = {1};
    m_memory.m_Live.m_OnOperands = {"I01", "Q01"};
    m_relay.UseMemory(m_memory);
    Add(BlockType::Input, "I01");
    Add(BlockType::And, "B001", 2);
    Add(BlockType::Output, "Q01", 1);
    Add(BlockType::Timer, "B002", 2);
    Add(BlockType::Counter, "B003", 3);
    Link("I01", "B001", 1);
    Link("B001", "Q01", 1);
    // The parameter list of the timer and the counter, its selector shown.
    m_view->Panel().m_anParamBlocks = {3, 4};
    m_view->Panel().m_nParamBlockPos = 0;
    m_view->Panel().m_pPanelItem = &Item("B002");
    m_view->Panel().m_Panel.DisplayMode() = 2;
    m_view->Panel().m_Panel.MenuState() = 2;
    m_view->Panel().m_Panel.LcdCursor() = 0;
    m_view->Panel().m_nPanelEditState = 0;
    constexpr int kCycles = 3;
    for (int cycle = 0; cycle < kCycles; ++cycle) {
        ASSERT_TRUE(m_view->RunMonitorTick());
        for (int press = 0; press < 4; ++press) {
            m_view->Panel().PanelKeyRight();
            m_view->Panel().PanelKeySelect();   // nothing on a block page while monitoring
            m_view->Panel().PanelKeyLeft();
        }
        WaitForWorker(*m_view->m_PollCycle.m_pMonitorThread);
    }
    EXPECT_EQ(m_view->Panel().m_pPanelItem, &Item("B002"));
    EXPECT_EQ(m_view->Panel().m_nPanelEditState, 0);
    EXPECT_EQ(Count("CRBFF"), kCycles);
    EXPECT_EQ(Item("B001").m_nValue, 1);
    EXPECT_EQ(m_view->m_anQState[0], 1);
}

} // namespace
