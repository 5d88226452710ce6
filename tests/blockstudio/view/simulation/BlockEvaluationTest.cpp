// Evaluation of inputs, outputs, markers and logic blocks over cycles.
#include "SimulationDiagram.h"

#include "blocks/function/CBL.h"

#include <vector>

namespace {

using Levels = std::vector<int>;

class BlockEvaluation : public SimulationDiagram {
protected:
    // One cycle per step with the switches at the step's level; the
    // block's value after each.
    Levels Run(const char* block, const Levels& levels, std::initializer_list<const char*> switches)
    {
        Levels values;
        for (int level : levels) {
            // All named switches get the same level, so a gate with two wired inputs sees them
            // change together.
            for (const char* name : switches)
                Item(name).m_nValue = level;
            RunCycle();
            values.push_back(Item(block).m_nValue);
        }
        return values;
    }
};

struct GateCase {
    int type;
    bool twoInputs;   // else only input 1 is wired
    // Four values, one per cycle. The block keeps its state between them, so their order matters.
    Levels expected;  // for the levels 0, 1, 1, 0
};

class GatesOverCycles : public BlockEvaluation, public ::testing::WithParamInterface<GateCase> {};

TEST_P(GatesOverCycles, FollowTheirRule)
{
    const GateCase& row = GetParam();
    Add(2, "I01");
    Add(2, "I02");
    // Input 3 is not linked in any row, so each result also depends on what an unwired input
    // counts as: on for AND, off for OR.
    Add(row.type, "B001", 3);
    Link("I01", "B001", 1);
    if (row.twoInputs)
        Link("I02", "B001", 2);
    EXPECT_EQ(Run("B001", {0, 1, 1, 0}, {"I01", "I02"}), row.expected);
}

// The inputs rise in the second cycle and fall in the fourth. The edge kinds are on for that one
// cycle: 25 and 18 at the rise, 27 and 19 at the fall. The latter two stay off in the first cycle
// although the level is low, since nothing has fallen yet. The pulse relay flips at the single
// rise and keeps its 1 after the fall.
INSTANTIATE_TEST_SUITE_P(Kinds, GatesOverCycles,
                         ::testing::Values(GateCase{24, false, {0, 1, 1, 0}},   // AND, unwired on
                                           GateCase{25, true, {0, 1, 0, 0}},    // AND with edge
                                           GateCase{25, false, {0, 1, 0, 0}},
                                           GateCase{26, true, {1, 0, 0, 1}},    // NAND
                                           GateCase{27, true, {0, 0, 0, 1}},    // NAND with edge
                                           GateCase{28, false, {0, 1, 1, 0}},   // OR, unwired off
                                           GateCase{29, false, {1, 0, 0, 1}},   // NOR
                                           GateCase{16, false, {0, 1, 1, 1}},   // pulse relay
                                           GateCase{18, false, {0, 1, 0, 0}},   // D
                                           GateCase{19, false, {0, 0, 0, 1}},   // d
                                           GateCase{31, false, {1, 0, 0, 1}},   // NOT
                                           GateCase{30, true, {0, 0, 0, 0}}));  // XOR of equals

TEST_F(BlockEvaluation, PulseRelayTogglesAtEachRisingEdge)
{
    Add(2, "I01");
    Add(16, "B001", 1);
    Link("I01", "B001", 1);
    // The first 1 already counts as a rise, since the input was off before. The second rise
    // switches back to 0, the level held in the fourth cycle changes nothing, and the last rise
    // switches on again.
    EXPECT_EQ(Run("B001", {1, 0, 1, 1, 0, 1}, {"I01"}), (Levels{1, 1, 0, 0, 0, 1}));
}

TEST_F(BlockEvaluation, TwoInputRules)
{
    Add(2, "I01");
    Add(2, "I02");
    Add(17, "B001", 2);   // RS
    Add(30, "B002", 2);   // XOR
    for (const char* block : {"B001", "B002"}) {
        Link("I01", block, 1);
        Link("I02", block, 2);
    }
    const struct {
        int set, reset, rs, xorValue;
    } steps[] = {{1, 0, 1, 1}, {0, 0, 1, 0}, {1, 1, 0, 0}, {0, 1, 0, 1}, {0, 0, 0, 0}};
    for (const auto& step : steps) {
        Item("I01").m_nValue = step.set;
        Item("I02").m_nValue = step.reset;
        RunCycle();
        EXPECT_EQ(Item("B001").m_nValue, step.rs) << step.set << step.reset;
        EXPECT_EQ(Item("B002").m_nValue, step.xorValue) << step.set << step.reset;
    }
}

TEST_F(BlockEvaluation, UnwiredNotIsOffAndTruthTableIndexesItsInputs)
{
    Add(31, "B001", 1);
    Add(14, "B002");   // High
    auto& table = Add<CBL>(58, "B003", 4);
    // Input 1 counts 1, input 2 counts 2, input 3 counts 4. With 1 and 3 on and the others
    // unwired, the index is 1 + 4 = 5, the only bit set in the table.
    table.m_nTable = 1 << 5;
    Link("B002", "B003", 1);
    Link("B002", "B003", 3);
    RunCycle();
    // An unwired NOT does not invert a missing 0 into 1; it stays off.
    EXPECT_EQ(Item("B001").m_nValue, 0);
    EXPECT_EQ(Item("B003").m_nValue, 1);
}

TEST_F(BlockEvaluation, SystemMarkers)
{
    Add(8, "M31", 1);
    Add(8, "M32", 1);
    Add(8, "M05", 1);
    // Set by hand so that the next cycle counts as the first, the one in which M31 is on. M05 is
    // an ordinary marker without a link and stays off.
    m_view.m_bFirstCycle = 1;
    RunCycle();
    EXPECT_EQ(Item("M31").m_nValue, 1);
    EXPECT_EQ(Item("M05").m_nValue, 0);
    Item("M31").m_nValue = 0;   // what the cycle does after the first one
    Levels alternating;
    for (int cycle = 0; cycle < 4; ++cycle) {
        // Read before the cycle runs, so the first entry is the value left by the first cycle
        // above and the result of the last cycle is not listed.
        alternating.push_back(Item("M32").m_nValue);
        RunCycle();
        EXPECT_EQ(Item("M31").m_nValue, 0);
    }
    EXPECT_EQ(alternating, (Levels{1, 0, 1, 0}));
}

TEST_F(BlockEvaluation, ABlockFeedingThreeInputsIsEvaluatedOnce)
{
    Add(2, "I01");
    Add(16, "B001", 1);   // toggles whenever it sees a rising edge
    Add(24, "B002", 3);
    Link("I01", "B001", 1);
    for (int input = 1; input <= 3; ++input)
        Link("B001", "B002", input);
    Item("I01").m_nValue = 1;
    RunCycle();
    EXPECT_EQ(Item("B001").m_nValue, 1);
    // The telling check: if each link evaluated the relay anew and the edge were seen each time,
    // the three inputs would read 1, 0, 1 and the AND would be 0. B001 alone would end at 1 either
    // way.
    EXPECT_EQ(Item("B002").m_nValue, 1);
}

// The NOT takes the marker's value from the cycle before, so the loop has a defined result: from 0
// the marker goes to 1, then to 0, and so on.
TEST_F(BlockEvaluation, AMarkerFedBackReadsItsPreviousValue)
{
    Add(31, "B001", 1);
    Add(8, "M01", 1);
    Link("M01", "B001", 1);
    Link("B001", "M01", 1);
    Levels values;
    for (int cycle = 0; cycle < 4; ++cycle) {
        RunCycle();
        values.push_back(Item("M01").m_nValue);
    }
    EXPECT_EQ(values, (Levels{1, 0, 1, 0}));
}

// The fraction is dropped, not rounded: 0.99 gives 0. What remains is passed on whole, so 7.5 puts
// 7 on the output and not just 1.
TEST_F(BlockEvaluation, AnalogValuesOnLogicInputsAreCut)
{
    Add(3, "Ai01");
    Add(5, "Q01", 1);
    Link("Ai01", "Q01", 1);
    const struct {
        float volts;
        int on;
    } cases[] = {{0.99f, 0}, {1.0f, 1}, {7.5f, 7}};
    for (const auto& row : cases) {
        m_view.m_fAnalogIn[0] = row.volts;
        RunCycle();
        EXPECT_EQ(Item("Q01").m_nValue, row.on) << row.volts;
    }
}

// B001 is the OR of I01 and B002, B002 the AND of B001 with itself. In the first cycle B002 reads
// the old 0 of B001 and stays 0, while I01 turns B001 on. In the second, B002 reads the old 1 and
// becomes 1, which keeps B001 on although I01 is off.
TEST_F(BlockEvaluation, ALoopOfDirectLinksEndsAtTheBlockUnderEvaluation)
{
    Add(2, "I01");
    Add(28, "B001", 2);
    Add(24, "B002", 2);
    Link("I01", "B001", 1);
    Link("B002", "B001", 2);
    Link("B001", "B002", 1);
    Link("B001", "B002", 2);
    Item("I01").m_nValue = 1;
    RunCycle();
    EXPECT_EQ(Item("B001").m_nValue, 1);
    EXPECT_EQ(Item("B002").m_nValue, 0);   // reached B001 under evaluation: its old value
    Item("I01").m_nValue = 0;
    RunCycle();   // the loop now holds itself on
    EXPECT_EQ(Item("B001").m_nValue, 1);
    EXPECT_EQ(Item("B002").m_nValue, 1);
}

// A name without a block gives 0 from both entry points, so a link to a block that does not exist
// counts as off.
TEST_F(BlockEvaluation, UnknownNamesEvaluateToZero)
{
    EXPECT_EQ(m_view.m_Evaluation.EvaluateBlock("B999"), 0.0f);
    EXPECT_EQ(m_view.m_Evaluation.GetSourceValue("Q99"), 0.0f);
}

} // namespace
