// A benchmark, not a test (disabled: run it with
//   --gtest_also_run_disabled_tests --gtest_filter='*Benchmark*'):
// a full program written to the test relay paced as a 19200-baud wire. It
// prints the time the download took beside the wire time of the bytes
// exchanged; the download should stay within 10% of the wire.
#include "DownloadFixture.h"
#include "WireBenchmark.h"

#include "blocks/BlockTypes.h"

#include <chrono>
#include <vector>

namespace {

const std::vector<int> kBlockTypes = {
    BlockType::And, BlockType::Or, BlockType::Timer, BlockType::Counter, BlockType::Rtc,
    BlockType::AnalogCompare, BlockType::AddSubtract, BlockType::MulDiv, BlockType::Pid,
    BlockType::Multiplexer, BlockType::Ramp, BlockType::DataRegister, BlockType::Modbus,
    BlockType::TruthTable, BlockType::Not, BlockType::RSTrigger,
};

const std::vector<BenchmarkOperands> kOperands = {
    { BlockType::Output, "Q", 8 }, { BlockType::Marker, "M", 16 }, { BlockType::NMarker, "N", 16 },
    { BlockType::YOutput, "Y", 8 }, { BlockType::DataLink, "L", 8 }, { BlockType::Hmi, "H", 16 },
    { BlockType::Pwm, "P", 2 }, { BlockType::Shift, "S", 2 }, { BlockType::AqOutput, "AQ", 4 },
};

} // namespace

class DownloadBenchmark : public DownloadFixture {
protected:
    void BuildFullProgram()
    {
        ::BuildFullProgram(
            kBlockTypes, kOperands, [this](int type, const char* name) { Add(type, name); },
            [this](const char* target, int input, const char* source) { Feed(target, input, source); }, m_view);
    }
};

TEST_F(DownloadBenchmark, DISABLED_FullProgramOnA19200BaudWire)
{
    BuildFullProgram();
    PaceAsAWire(m_relay);
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(Download());
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    PrintWireTime("download", m_relay.Requests().size(), seconds, m_relay.BytesExchanged());
}
