// The state part of one poll cycle ("MR" and every family read) against a
// relay paced as a 19200 baud wire: the time it takes beside the wire time
// of its bytes. Goal: within 10% of the wire time.
#include "MonitorFixture.h"

#include <chrono>
#include <cstdio>

TEST_F(MonitorFixture, DISABLED_StateCycleAgainstTheWireTime)
{
    constexpr int kCycles = 10;
    constexpr double kBitsPerByte = 10.0;
    RelayIs(true, true, "32", "320");
    StartMonitoring();
    m_doc->m_nModelCode = 0x24;
    m_relay.SetWirePace(int(kBaud));
    const long bytesBefore = m_relay.BytesExchanged();
    const auto start = std::chrono::steady_clock::now();
    for (int k = 0; k < kCycles; ++k)
        m_view->PollMonitor();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double wire = double(m_relay.BytesExchanged() - bytesBefore) * kBitsPerByte / double(kBaud);
    std::printf("state part of a cycle: %.1f ms, wire time %.1f ms (%.1f%% over; goal: within 10%%)\n",
                1000.0 * seconds / kCycles, 1000.0 * wire / kCycles, 100.0 * (seconds - wire) / wire);
}
