// A benchmark, not a test (disabled: run it with
//   --gtest_also_run_disabled_tests --gtest_filter='*Benchmark*'):
// a full program read back from the test relay paced as a 19200-baud wire.
// It prints the time the upload took beside the wire time of the bytes
// exchanged; the upload should stay within 10% of the wire.
#include "ReadFixture.h"
#include "WireBenchmark.h"

#include <chrono>
#include <vector>

namespace {

const std::vector<int> kReadBlockTypes = {
    BlockType::And, BlockType::Or, BlockType::Timer, BlockType::Counter, BlockType::Rtc,
    BlockType::AnalogCompare, BlockType::Not, BlockType::RSTrigger,
};

const std::vector<BenchmarkOperands> kReadOperands = {
    { BlockType::Output, "Q", 8 }, { BlockType::Marker, "M", 16 }, { BlockType::NMarker, "N", 16 },
    { BlockType::Hmi, "H", 16 },
};

class ReadBenchmark : public ReadFixture {
protected:
    // The full program written into the relay unpaced.
    void WriteFullProgram()
    {
        BuildFullProgram(
            kReadBlockTypes, kReadOperands, [this](int type, const char* name) { Add(type, name); },
            [this](const char* target, int input, const char* source) { Feed(target, input, source); }, *m_view);
        ASSERT_TRUE(Download());
    }
};

TEST_F(ReadBenchmark, DISABLED_FullProgramOnA19200BaudWire)
{
    WriteFullProgram();
    PaceAsAWire(m_relay);
    const long bytesBefore = m_relay.BytesExchanged();
    const size_t framesBefore = m_relay.Requests().size();
    const auto start = std::chrono::steady_clock::now();
    m_view->m_Upload.ReadProgramNew();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(m_view->m_Items.FindByName("B260") != nullptr, true);
    PrintWireTime("upload", m_relay.Requests().size() - framesBefore, seconds,
                  m_relay.BytesExchanged() - bytesBefore);
}

}  // namespace
