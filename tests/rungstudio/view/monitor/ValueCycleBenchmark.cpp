// One whole poll cycle (the states, then the values of 30 elements on
// screen with gate-mode counters and long pulse replies) against a relay
// paced as a 19200 baud wire: the time it takes beside the wire time of its
// bytes. Goal: within 10% of the wire time.
#include "MonitorFixture.h"

#include "grid/LadderCoilRows.h"
#include "view/monitor/LadderRowBand.h"

#include <chrono>
#include <cstdio>
#include <cstring>

TEST_F(MonitorFixture, DISABLED_FullCycleAgainstTheWireTime)
{
    constexpr int kCycles = 5;
    constexpr double kBitsPerByte = 10.0;
    const char* coils[] = {" T01", " T03", " T04", " T05", " T06", " C01", " C02", " C03", " C04", " C05",
                           " P01", " P02", " G01", " G02", "AS01", "AS02", "MD01", "MD02", "PI01", "PI02",
                           "MX01", "MX02", "AR01", "AR02", "DR01", "DR02", "DR03", "DR04", "MU01", "MU02"};
    RelayIs(true, true, "32", "320");
    StartMonitoring();
    m_doc->m_nModelCode = 0x24;
    m_view->MoveWindow(0, 0, 600, kLadderBandRowHeight * 30);
    const LadderCoilRows rows = CoilRowsOfFormat(m_view->m_nRowFormat);
    for (int row = 0; row < 30; ++row)
        std::memcpy(const_cast<char*>(CoilCellOfRow(m_view->m_Text, rows, row)), coils[row], 4);
    m_view->m_TimerTable.Record(1)[1] = 0x71;
    for (int n = 1; n <= 3; ++n)
        m_view->m_CounterTable.Record(n)[1] = 0x80;
    // Timer presets and PI times that follow counters, a step-mode PWM.
    m_view->m_TimerTable.Record(3)[2] = 0xC4;
    m_view->m_PidTable.Record(1)[8] = 0x50;
    m_view->m_PidTable.Record(1)[9] = 0x05;
    m_view->m_PwmTable.Record(1)[1] = 0x10;
    m_memory = m_relay.Memory();
    m_memory.m_Live.m_bLongPulseReply = true;
    m_memory.m_Live.m_Pulses[0].setting = '1';
    m_memory.m_Live.m_GateElapsed = {{1, 10}, {2, 20}, {3, 30}};
    m_relay.UseMemory(m_memory);
    m_relay.SetWirePace(int(kBaud));
    const long bytesBefore = m_relay.BytesExchanged();
    const auto start = std::chrono::steady_clock::now();
    for (int k = 0; k < kCycles; ++k) {
        m_view->TakeMonitorBand();
        m_view->PollMonitor();
        m_view->PollCycleValues();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double wire = double(m_relay.BytesExchanged() - bytesBefore) * kBitsPerByte / double(kBaud);
    EXPECT_EQ(m_prompts.m_nEndPosts, 0);
    std::printf("whole poll cycle, 30 elements on screen: %.1f ms, wire time %.1f ms (%.1f%% over; goal: within 10%%)\n",
                1000.0 * seconds / kCycles, 1000.0 * wire / kCycles, 100.0 * (seconds - wire) / wire);
}
