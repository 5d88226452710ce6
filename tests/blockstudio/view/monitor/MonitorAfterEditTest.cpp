// Monitoring after a simulation and an order that gives the diagram new
// blocks and pins in the same numbers (undo, redo, the file opened again,
// everything cut and pasted): nothing reads a block the order freed, and
// every wire shows the state the relay reports for its source, poll after
// poll.
#include "MonitorFixture.h"

#include "blocks/BlockTypes.h"
#include "dialogs/CConfirmDlg.h"
#include "document/CTamblePCDoc.h"
#include "ui/CWinThread.h"

#include <functional>
#include <set>
#include <string>

namespace {

struct Order {
    const char* name;
    std::function<void(CTamblePCView&, const CString& file)> run;
};

void MoveFirstBlock(CTamblePCView& view)
{
    view.m_Items.m_items.front()->m_nX += 20;
    view.SaveUndoState();
}

const Order kOrders[] = {
    {"undo", [](CTamblePCView& view, const CString&) {
         MoveFirstBlock(view);
         view.OnEditUndo();
     }},
    {"redo", [](CTamblePCView& view, const CString&) {
         MoveFirstBlock(view);
         view.OnEditUndo();
         view.OnEditRedo();
     }},
    {"open", [](CTamblePCView& view, const CString& file) {
         CTamblePCDoc& document = *view.GetDocument();
         ASSERT_TRUE(document.OnSaveDocument(file));
         ASSERT_TRUE(document.OnOpenDocument(file));
     }},
    {"paste", [](CTamblePCView& view, const CString&) {
         view.OnEditSelectAll();
         view.OnEditCut();
         view.OnEditPaste();
     }},
};

class MonitorAfterEdit : public MonitorFixture, public ::testing::WithParamInterface<Order> {
protected:
    void SetUp() override
    {
        MonitorFixture::SetUp();
        StartFromRunningRelay();
        // Monitor offers to read the relay's program first: no.
        m_backend.OnDialog(CConfirmDlg::IDD,
                           [](CDialog& dialog) { CHeadlessBackend::ClickButton(&dialog, IDCANCEL); });
        // I01 and I02 into the AND B001, which drives Q01; I02 drives Q02.
        Add(BlockType::Input, "I01");
        Add(BlockType::Input, "I02");
        Add(BlockType::And, "B001", 2);
        Add(BlockType::Output, "Q01", 1);
        Add(BlockType::Output, "Q02", 1);
        Link("I01", "B001", 1);
        Link("I02", "B001", 2);
        Link("B001", "Q01", 1);
        Link("I02", "Q02", 1);
        m_view->SaveUndoState();
    }
    void TearDown() override
    {
        if (m_view)
            m_view->m_PollCycle.StopMonitorWorker();
        MonitorFixture::TearDown();
    }

    // The relay's state of a block or operand by name.
    int RelayState(const CString& name) const
    {
        const CTestRelayLive& live = m_memory.m_Live;
        if (name.GetLength() == 4 && name[0] == 'B')
            return live.m_OnBlocks.count(atoi(name.Mid(1).c_str())) ? 1 : 0;
        return live.m_OnOperands.count(name.str()) ? 1 : 0;
    }

    // One poll as timer 6 runs it: a worker reads the relay, the next tick
    // spreads what it read to the wires.
    void Poll()
    {
        m_relay.UseMemory(m_memory);
        ASSERT_TRUE(m_view->RunMonitorTick());
        WaitForWorker(*m_view->m_PollCycle.m_pMonitorThread);
        ASSERT_TRUE(m_view->RunMonitorTick());
        m_view->m_PollCycle.StopMonitorWorker();
    }
};

TEST_P(MonitorAfterEdit, EveryWireShowsTheRelaysStateOfItsSource)
{
    m_view->OnSimulator();
    ASSERT_TRUE(m_view->m_bSimulating);
    m_view->OnSimulator();
    ASSERT_FALSE(m_view->m_bSimulating);
    const int blocks = m_view->m_Items.m_nCount;
    const int pins = m_view->m_Pins.m_nCount;
    GetParam().run(*m_view, m_strDir + "/program.tbk");
    ASSERT_EQ(m_view->m_Items.m_nCount, blocks);
    ASSERT_EQ(m_view->m_Pins.m_nCount, pins);
    ASSERT_EQ(m_view->m_Wires.m_nCount, 4);

    m_view->OnMonitor();
    ASSERT_TRUE(m_view->m_bMonitoring) << (MessageTexts().empty() ? "" : MessageTexts().back().c_str());
    m_backend.FireTimer(m_view, CTamblePCView::TIMER_MONITOR_START);
    m_view->m_PollCycle.StopMonitorWorker();
    const std::set<std::string> onOperands[] = {{"I01", "Q02"}, {"I02", "Q01", "Q02"}, {"I01", "I02", "Q01"}};
    const std::set<int> onBlocks[] = {{}, {1}, {1}};
    for (int poll = 0; poll < 3; ++poll) {
        m_memory.m_Live.m_OnOperands = onOperands[poll];
        m_memory.m_Live.m_OnBlocks = onBlocks[poll];
        Poll();
        for (const CWire& wire : m_view->m_Wires.m_wires)
            EXPECT_EQ(wire.m_bSignal, RelayState(wire.m_strSource))
                << GetParam().name << ", poll " << poll << ", wire from " << wire.m_strSource.c_str();
    }
}

INSTANTIATE_TEST_SUITE_P(Orders, MonitorAfterEdit, ::testing::ValuesIn(kOrders),
                         [](const ::testing::TestParamInfo<Order>& info) { return std::string(info.param.name); });

}  // namespace
