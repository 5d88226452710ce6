// A benchmark, not a test (disabled: run it with
//   --gtest_also_run_disabled_tests --gtest_filter='*Benchmark*'):
// a full program read back from the test relay paced as a 19200-baud wire.
// It prints the time the upload took beside the wire time of the bytes
// exchanged; the upload should stay within 10% of the wire.
#include "ReadFixture.h"

#include "view/transfer/CNewProgramDownload.h"

#include <chrono>
#include <cstdio>

namespace {

constexpr int kBaud = 19200;
constexpr int kFunctionBlocks = 260;

constexpr int kBlockTypes[] = {
    BlockType::And, BlockType::Or, BlockType::Timer, BlockType::Counter, BlockType::Rtc,
    BlockType::AnalogCompare, BlockType::Not, BlockType::RSTrigger,
};

constexpr struct {
    int type;
    const char* prefix;
    int count;
} kOperands[] = {
    { BlockType::Output, "Q", 8 }, { BlockType::Marker, "M", 16 }, { BlockType::NMarker, "N", 16 },
    { BlockType::Hmi, "H", 16 },
};

class ReadBenchmark : public ReadFixture {
protected:
    // Every function block slot used, each fed by I01, and operands fed by
    // B001, written into the relay unpaced.
    void WriteFullProgram()
    {
        Add(BlockType::Input, "I01");
        char name[16];
        for (int i = 1; i <= kFunctionBlocks; ++i) {
            std::snprintf(name, sizeof name, "B%03d", i);
            Add(kBlockTypes[size_t(i) % std::size(kBlockTypes)], name);
            Feed(name, 1, "I01");
        }
        for (const auto& family : kOperands) {
            for (int n = 1; n <= family.count; ++n) {
                std::snprintf(name, sizeof name, "%s%02X", family.prefix, n);
                Add(family.type, name);
                Feed(name, 1, "B001");
            }
        }
        for (int i = 0; i < CTamblePCView::kCharacterBytes * CNewProgramDownload::kCharacterCount; ++i)
            m_view->m_CharPoints[i] = BYTE(i * 37);
        ASSERT_TRUE(Download());
    }
};

} // namespace

TEST_F(ReadBenchmark, DISABLED_FullProgramOnA19200BaudWire)
{
    WriteFullProgram();
    g_LinkPort.SetupReadTimer(kBaud, 500);
    m_relay.SetWirePace(kBaud);
    const long bytesBefore = m_relay.BytesExchanged();
    const size_t framesBefore = m_relay.Requests().size();
    const auto start = std::chrono::steady_clock::now();
    m_view->ReadProgramNew();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const long bytes = m_relay.BytesExchanged() - bytesBefore;
    const double wire = double(bytes) * 10 / kBaud;
    EXPECT_EQ(m_view->m_Items.FindByName("B260") != nullptr, true);
    std::printf("upload of %zu frames: %.2f s; wire time of %ld bytes at %d baud: %.2f s (%.1f%% over)\n",
                m_relay.Requests().size() - framesBefore, seconds, bytes, kBaud, wire,
                100 * (seconds - wire) / wire);
}
