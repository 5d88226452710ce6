// The edge contacts of a monitored relay, cycle by cycle: the relay reports
// I01, and the power that reaches each edge contact is followed from the
// cells' states of the cycle before, as the poll cycle runs it.
#include "LadderRunFixture.h"

#include <vector>

namespace {

struct EdgeCycle {
    int input;       // I01 as the relay reports it in this cycle
    int edgeState;   // the edge contact's cell state after the cycle
    int passed;      // the power the cell after the edge contact receives
};

} // namespace

class MonitorEdgeFlow : public LadderRunFixture {
protected:
    // The poll cycle's order: the edges from the last cycle's cell states,
    // then the relay's states decoded, then the cell states again.
    void Cycle(int input)
    {
        m_run.EvaluateRowStates(1);
        m_run.RunMonitorEdgeFlow();
        m_run.m_IState[0] = input;
        m_run.EvaluateRowStates(2);
    }
    // The first cycle after the start reads I01 before any state of the
    // relay is known; the expectations begin with the second.
    void Expect(int cell, int firstInput, const std::vector<EdgeCycle>& cycles)
    {
        m_grid.ResetCellStates();
        Cycle(firstInput);
        for (size_t k = 0; k < cycles.size(); ++k) {
            Cycle(cycles[k].input);
            EXPECT_EQ(m_grid.m_CellState[0][cell], cycles[k].edgeState) << "cycle " << k;
            EXPECT_EQ(m_grid.m_CellPower[0][cell + 1][0], cycles[k].passed) << "cycle " << k;
        }
    }
};

// The relay's I01 reaches the edge one cycle later: it is on for exactly
// one cycle once the power at it has switched on.
TEST_F(MonitorEdgeFlow, RisingEdgeIsOnForOneCycleAfterItsPowerSwitchesOn)
{
    PutRung(0, "I01", LadderRunFixture::kNormal, "Q01");
    PutContact(0, 1, "D  ");
    Expect(1, 0, {{1, 0, -1}, {1, 1, 1}, {1, 0, -1}, {0, 0, -1}, {1, 0, -1}, {1, 1, 1}, {1, 0, -1}});
}

TEST_F(MonitorEdgeFlow, FallingEdgeInCellOnePassesPowerForOneCycleAfterItsPowerSwitchesOff)
{
    PutRung(0, "I01", LadderRunFixture::kNormal, "Q01");
    PutContact(0, 1, "d  ");
    Expect(1, 1, {{1, 0, -1}, {0, 0, -1}, {0, 1, 1}, {0, 0, -1}, {1, 0, -1}});
}

// Rows joined after cell 0 by their connectors share the power: I01 of the
// upper row powers the rising edge of the lower one.
TEST_F(MonitorEdgeFlow, JoinedRowsShareThePowerAtTheEdge)
{
    PutRung(0, "I01", LadderRunFixture::kNormal, "Q01");
    PutRung(1, "I02", LadderRunFixture::kNormal, "Q02");
    PutContact(0, 0, "I01", kConnectorLinkDown);
    PutContact(1, 0, "I02", kConnectorLinkUp);
    PutContact(1, 1, "D  ");
    m_grid.ResetCellStates();
    const int expected[] = {0, 0, 1, 0};
    const int input[] = {0, 1, 1, 1};
    for (int k = 0; k < 4; ++k) {
        Cycle(input[k]);
        EXPECT_EQ(m_grid.m_CellState[1][1], expected[k]) << "cycle " << k;
    }
}
