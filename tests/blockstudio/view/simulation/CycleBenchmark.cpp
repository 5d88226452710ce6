// A benchmark, not a test (disabled: run it with
//   --gtest_also_run_disabled_tests --gtest_filter='*Benchmark*'):
// the time of one simulation cycle of a diagram of 260 function blocks,
// each fed by the block before it, with outputs and markers at the end,
// and the same with the front panel shown and 31 HMI messages on it. The
// goal is well under 1 ms a cycle.
#include "SimulationDiagram.h"

#include "blocks/BlockTypes.h"

#include <chrono>
#include <cstdio>
#include <iterator>

namespace {

constexpr int kFunctionBlocks = 260;
constexpr int kCycles = 200;

constexpr int kBlockTypes[] = {
    BlockType::And, BlockType::Or, BlockType::Timer, BlockType::Counter, BlockType::Rtc,
    BlockType::AnalogCompare, BlockType::AddSubtract, BlockType::MulDiv, BlockType::Xor,
    BlockType::Multiplexer, BlockType::DataRegister, BlockType::TruthTable, BlockType::Not,
    BlockType::RSTrigger, BlockType::Pulse, BlockType::RisingEdge, BlockType::Shift,
    BlockType::DataLink,
};

using CycleBenchmark = SimulationDiagram;

// The chain of function blocks from I01, with outputs and markers.
void BuildChain(SimulationDiagram& diagram)
{
    diagram.Add(BlockType::Input, "I01");
    char name[16];
    char previous[16] = "I01";
    for (int i = 1; i <= kFunctionBlocks; ++i) {
        std::snprintf(name, sizeof name, "B%03d", i);
        diagram.Add(kBlockTypes[size_t(i) % std::size(kBlockTypes)], name, 4);
        diagram.Link(previous, name, 1);
        diagram.Link("I01", name, 2);
        std::snprintf(previous, sizeof previous, "%s", name);
    }
    for (int n = 1; n <= 8; ++n) {
        std::snprintf(name, sizeof name, "Q%02X", n);
        diagram.Add(BlockType::Output, name, 1);
        diagram.Link(previous, name, 1);
        std::snprintf(name, sizeof name, "M%02X", n);
        diagram.Add(BlockType::Marker, name, 1);
        diagram.Link("B100", name, 1);
    }
}

// The time of a cycle, printed with `what`.
void TimeCycles(SimulationDiagram& diagram, const char* what)
{
    diagram.m_view.OnSimulator();
    const auto start = std::chrono::steady_clock::now();
    for (int cycle = 0; cycle < kCycles; ++cycle) {
        diagram.Item("I01").m_nValue = cycle % 3 == 0;
        ASSERT_TRUE(diagram.m_backend.FireTimer(&diagram.m_view, CTamblePCView::TIMER_SIM_SCAN));
    }
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("one cycle of %d function blocks%s: %.3f ms (goal well under 1 ms)\n", kFunctionBlocks, what,
                ms / kCycles);
    diagram.m_view.OnSimulator();
}

TEST_F(CycleBenchmark, DISABLED_OneCycleOf260Blocks)
{
    BuildChain(*this);
    TimeCycles(*this, "");
}

// Every scan also counts the HMI messages and writes the one shown.
TEST_F(CycleBenchmark, DISABLED_OneCycleWithTheKeyPadAnd31HmiMessages)
{
    BuildChain(*this);
    char name[16];
    for (int n = 1; n <= 31; ++n) {
        std::snprintf(name, sizeof name, "H%02X", n);
        Add(BlockType::Hmi, name, 1);
        Link(n % 2 ? "I01" : "B007", name, 1);
    }
    m_view.m_bKeyPadMode = 1;
    TimeCycles(*this, " with the key pad and 31 HMI messages");
}

} // namespace
