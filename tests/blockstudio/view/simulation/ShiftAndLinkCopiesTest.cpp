// The operands that shift registers and data links set outside the
// evaluation, and the split points' values while monitoring.
#include "SimulationDiagram.h"

#include "blocks/function/CLink.h"
#include "blocks/function/CShift.h"

#include <algorithm>
#include <vector>

namespace {

class ShiftAndLinks : public SimulationDiagram {
protected:
    CShift& AddShift(int family, int first, int bits)
    {
        auto& shift = Add<CShift>(12, "B001", 2);
        shift.m_nFamily = family;
        shift.m_nFirst = first;
        shift.m_nBits = bits;
        return shift;
    }

    // An enabled data link of eight operands; mode 0 sends, 1 receives.
    static CLink& AddLinkTo(SimulationBench& bench, const char* name, int mode, int family,
                            int first, int tableStart)
    {
        auto& link = bench.Add<CLink>(13, name, 1);
        link.m_nMode = mode;
        link.m_nFamily = family;
        link.m_nFirst = first;
        link.m_nLinkBit = tableStart;
        link.m_nCount = 8;
        link.m_nValue = 1;
        return link;
    }

    CLink& AddLink(const char* name, int mode, int family, int first, int tableStart)
    {
        return AddLinkTo(*this, name, mode, family, first, tableStart);
    }

    std::vector<int> States(const int* table, int first, int count) const
    {
        return std::vector<int>(table + first - 1, table + first - 1 + count);
    }
};

TEST_F(ShiftAndLinks, ShiftRegisterSetsOnlyItsPositionInItsRun)
{
    AddShift(0, 3, 4).m_nValue = 1;
    for (const char* name : {"Q03", "Q04", "Q05", "Q06", "Q07"})
        Add(5, name, 1).m_nValue = 1;
    m_view.m_anQState[6] = 1;   // Q07, past the run
    m_view.m_nShiftPosition = 2;
    m_view.m_SimCycle.ApplyShiftOutputs();
    EXPECT_EQ(States(m_view.m_anQState, 3, 5), (std::vector<int>{0, 1, 0, 0, 1}));
    EXPECT_EQ(Item("Q03").m_nValue, 0);
    EXPECT_EQ(Item("Q03").m_nPrevValue, 1);   // the change is an edge
    EXPECT_EQ(Item("Q04").m_nValue, 1);
    EXPECT_EQ(Item("Q07").m_nValue, 1);
}

TEST_F(ShiftAndLinks, ShiftRegisterOffLeavesItsOutputs)
{
    AddShift(2, 1, 2);   // M01, M02; the block is off
    Add(8, "M01", 1).m_nValue = 1;
    m_view.m_nShiftPosition = 2;
    m_view.m_SimCycle.ApplyShiftOutputs();
    EXPECT_EQ(Item("M01").m_nValue, 1);
    EXPECT_EQ(m_view.m_anMState[1], 0);
}

// While the shift register is on, the cycle keeps the value it gave over
// the wire that feeds the output.
TEST_F(ShiftAndLinks, CycleKeepsTheShiftOutputsOverTheirWires)
{
    Add(14, "B002");            // constant on: enabled
    Add(2, "I02").m_nValue = 1; // one shift pulse: position 1
    auto& shift = AddShift(0, 1, 2);
    Link("B002", "B001", 1);
    Link("I02", "B001", 2);
    Add(2, "I01");
    Add(5, "Q01", 1);
    Link("I01", "Q01", 1);      // off
    m_view.OnSimulator();
    for (int cycle = 0; cycle < 2; ++cycle)
        ASSERT_TRUE(m_backend.FireTimer(&m_view, CTamblePCView::TIMER_SIM_SCAN));
    ASSERT_EQ(shift.m_nValue, 1);
    ASSERT_EQ(m_view.m_nShiftPosition, 1);
    EXPECT_EQ(Item("Q01").m_nValue, 1);
    EXPECT_EQ(m_view.m_anQState[0], 1);
    m_view.OnSimulator();
}

TEST_F(ShiftAndLinks, ReceiverSeesTheSenderOfThisOrTheLastCopyByListOrder)
{
    struct Case {
        bool senderFirst;
        std::vector<int> firstCopy;
    };
    for (const Case& c : {Case{true, {1, 0, 1, 1, 0, 0, 0, 1}}, Case{false, {0, 0, 0, 0, 0, 0, 0, 0}}}) {
        SimulationBench bench;
        // B001 sends M01-M08 into entries 9-16, B002 receives them into N01-N08.
        for (int mode : {c.senderFirst ? 0 : 1, c.senderFirst ? 1 : 0})
            AddLinkTo(bench, mode == 0 ? "B001" : "B002", mode, mode == 0 ? 4 : 5, 1, 9);
        bench.Add(9, "N01", 1);
        const std::vector<int> m = {1, 0, 1, 1, 0, 0, 0, 1};
        std::copy(m.begin(), m.end(), bench.m_view.m_anMState);
        bench.m_view.m_SimCycle.CopyDataLinks();
        EXPECT_EQ(States(bench.m_view.m_anNState, 1, 8), c.firstCopy) << c.senderFirst;
        EXPECT_EQ(States(bench.m_view.m_pStatusBits->values, 9, 8), m);
        EXPECT_EQ(bench.Item("N01").m_nValue, c.firstCopy[0]);
        bench.m_view.m_SimCycle.CopyDataLinks();
        EXPECT_EQ(States(bench.m_view.m_anNState, 1, 8), m) << c.senderFirst;
    }
}

TEST_F(ShiftAndLinks, MonitoringAndDisabledLinks)
{
    AddLink("B001", 0, 0, 1, 1);       // sends I01-I08 into entries 1-8
    AddLink("B002", 1, 3, 1, 1);                   // receives them into Y01-Y08
    auto& idle = AddLink("B003", 0, 2, 1, 17);      // Q01-Q08, disabled
    idle.m_nValue = 0;
    m_view.m_anInputState[0] = 1;
    m_view.m_anQState[0] = 1;
    m_view.m_bMonitoring = 1;
    m_view.m_SimCycle.CopyDataLinks();
    EXPECT_EQ(m_view.m_pStatusBits->values[0], 1);   // the sender still fills the table
    EXPECT_EQ(m_view.m_anYState[0], 0);              // the receiver waits for the relay
    EXPECT_EQ(m_view.m_pStatusBits->values[16], 0);
    m_view.m_bMonitoring = 0;
    m_view.m_SimCycle.CopyDataLinks();
    EXPECT_EQ(m_view.m_anYState[0], 1);
}

TEST_F(ShiftAndLinks, LinkRangesStopAtTheTableAndTheFamily)
{
    auto& sender = AddLink("B001", 0, 4, 60, 60);    // M3C-M43: only M3C-M40 exist
    m_view.m_anMState[63] = 1;                       // M40
    m_view.m_SimCycle.CopyDataLinks();
    EXPECT_EQ(m_view.m_pStatusBits->values[64 - 1], 1);   // M40 into entry 64
    sender.m_nFamily = 9;                            // no such family
    m_view.m_anMState[63] = 0;
    m_view.m_SimCycle.CopyDataLinks();
    EXPECT_EQ(m_view.m_pStatusBits->values[64 - 1], 1);
}

TEST_F(ShiftAndLinks, SplitPointsTakeTheirFeedingBlocksValue)
{
    Add(24, "B001", 2).m_nValue = 1;
    Add(36, "7", 1);            // receives the wire: an input only
    Add(36, "8");               // passes it on
    auto& pins = m_view.m_Pins.m_pins;
    pins.erase(std::find_if(pins.begin(), pins.end(),
                            [](const CPin& pin) { return pin.m_strOwner == "7"; }));
    Pin("7", 1, kIn).m_strSource = "B001";
    m_view.m_SimCycle.CopyConnectorValues();
    EXPECT_EQ(Item("7").m_nValue, 1);
    EXPECT_EQ(Item("8").m_nValue, 1);
}

} // namespace
