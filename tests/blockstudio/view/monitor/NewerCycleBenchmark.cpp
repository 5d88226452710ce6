// A benchmark, not a test (disabled: run it with
//   --gtest_also_run_disabled_tests --gtest_filter='*Benchmark*'):
// one newer poll cycle of a diagram with timers, counters and register
// blocks against the test relay paced as a 19200-baud wire. It prints the
// cycle's time beside the wire time of the bytes exchanged; the cycle should
// stay within 10% of the wire.
#include "MonitorFixture.h"

#include "blocks/BlockTypes.h"
#include "blocks/function/CAR.h"
#include "blocks/function/CCounter.h"
#include "blocks/function/CDR.h"
#include "blocks/function/CPID.h"
#include "blocks/function/CTimer.h"

#include <chrono>
#include <cstdio>

namespace {

constexpr int kBaud = 19200;
constexpr int kEachKind = 16;

using MonitorBenchmark = MonitorFixture;

TEST_F(MonitorBenchmark, DISABLED_OneNewerCycleOnA19200BaudWire)
{
    Model().m_nPWM = 2;
    Model().m_nL = 8;
    Model().m_nShift = 1;
    char name[16];
    int block = 0;
    for (int k = 1; k <= kEachKind; ++k) {
        std::snprintf(name, sizeof name, "B%03d", ++block);
        Add<CTimer>(BlockType::Timer, name, 3).m_nNumber = k;
        std::snprintf(name, sizeof name, "B%03d", ++block);
        auto& counter = Add<CCounter>(BlockType::Counter, name, 5);
        counter.m_nNumber = k;
        counter.m_nMode = k % 2 ? 1 : CCounter::kIntervalMode;
        if (counter.m_nMode == CCounter::kIntervalMode)
            m_memory.m_Live.m_GateElapsed[k] = 100 + k;
        std::snprintf(name, sizeof name, "B%03d", ++block);
        Add<CDR>(BlockType::DataRegister, name, 2).m_nNumber = k;
        std::snprintf(name, sizeof name, "B%03d", ++block);
        Add<CPID>(BlockType::Pid, name, 7).m_nNumber = k * 2;
        std::snprintf(name, sizeof name, "B%03d", ++block);
        Add<CAR>(BlockType::Ramp, name, 10).m_nNumber = k * 2;
    }
    Add(BlockType::AtInput, "AT01", 0);
    Add(BlockType::AqOutput, "AQ01", 1);
    g_LinkPort.SetupReadTimer(kBaud, 500);
    m_relay.UseMemory(m_memory);
    m_relay.SetWirePace(kBaud);
    const auto start = std::chrono::steady_clock::now();
    m_view->m_PollCycle.PollMonitorNew();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double wire = double(m_relay.BytesExchanged()) * 10 / kBaud;
    std::printf("monitor cycle of %zu exchanges: %.2f s; wire time of %ld bytes at %d baud: %.2f s (%.1f%% over)\n",
                m_relay.Requests().size(), seconds, m_relay.BytesExchanged(), kBaud, wire,
                100 * (seconds - wire) / wire);
    EXPECT_EQ(m_prompts.m_nEndPosts, 0);
}

} // namespace
