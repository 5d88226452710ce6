// A benchmark, not a test (disabled: run it with
//   --gtest_also_run_disabled_tests --gtest_filter='*Benchmark*'):
// a full program written to the test relay paced as a 19200-baud wire. It
// prints the time the download took beside the wire time of the bytes
// exchanged; the download should stay within 10% of the wire.
#include "DownloadFixture.h"

#include "blocks/BlockTypes.h"

#include <chrono>
#include <cstdio>

namespace {

constexpr int kBaud = 19200;
constexpr int kFunctionBlocks = 260;

constexpr int kBlockTypes[] = {
    BlockType::And, BlockType::Or, BlockType::Timer, BlockType::Counter, BlockType::Rtc,
    BlockType::AnalogCompare, BlockType::AddSubtract, BlockType::MulDiv, BlockType::Pid,
    BlockType::Multiplexer, BlockType::Ramp, BlockType::DataRegister, BlockType::Modbus,
    BlockType::TruthTable, BlockType::Not, BlockType::RSTrigger,
};

struct OperandFamily {
    int type;
    const char* prefix;
    int count;
};

constexpr OperandFamily kOperands[] = {
    { BlockType::Output, "Q", 8 }, { BlockType::Marker, "M", 16 }, { BlockType::NMarker, "N", 16 },
    { BlockType::YOutput, "Y", 8 }, { BlockType::DataLink, "L", 8 }, { BlockType::Hmi, "H", 16 },
    { BlockType::Pwm, "P", 2 }, { BlockType::Shift, "S", 2 }, { BlockType::AqOutput, "AQ", 4 },
};

} // namespace

class DownloadBenchmark : public DownloadFixture {
protected:
    void BuildFullProgram()
    {
        Add(BlockType::Input, "I01");
        char name[16];
        for (int i = 1; i <= kFunctionBlocks; ++i) {
            std::snprintf(name, sizeof name, "B%03d", i);
            Add(kBlockTypes[size_t(i) % std::size(kBlockTypes)], name);
            Feed(name, 1, "I01");
        }
        for (const OperandFamily& family : kOperands) {
            for (int n = 1; n <= family.count; ++n) {
                std::snprintf(name, sizeof name, "%s%02X", family.prefix, n);
                Add(family.type, name);
                Feed(name, 1, "B001");
            }
        }
        for (int i = 0; i < CTamblePCView::kCharacterBytes * CNewProgramDownload::kCharacterCount; ++i)
            m_view.m_CharPoints[i] = BYTE(i * 37);
    }
};

TEST_F(DownloadBenchmark, DISABLED_FullProgramOnA19200BaudWire)
{
    BuildFullProgram();
    g_LinkPort.SetupReadTimer(kBaud, 500);
    m_relay.SetWirePace(kBaud);
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(Download());
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double wire = double(m_relay.BytesExchanged()) * 10 / kBaud;
    std::printf("download of %zu frames: %.2f s; wire time of %ld bytes at %d baud: %.2f s (%.1f%% over)\n",
                m_relay.Requests().size(), seconds, m_relay.BytesExchanged(), kBaud, wire,
                100 * (seconds - wire) / wire);
}
