// The view's timer ticks that move simulated time and start other timers.
#include "SimulationDiagram.h"

#include "blocks/function/CTimer.h"

namespace {

using ViewTimers = SimulationDiagram;

// A fired timer adds its interval to the blocks in tenths of a second: 400 ms gives 4 ticks, so
// two fires bring a running time to 8. Each of a block's two times moves only while its own
// running flag is set.
TEST_F(ViewTimers, TimerBlockClockAdvancesRunningTimers)
{
    auto& running = Add<CTimer>(20, "B001");
    running.m_bRunning1 = 1;
    auto& twin = Add<CTimer>(20, "B002");
    twin.m_nMode = CTimer::kTwinFlashMode;
    // Only the second time is started here, so the first has to stay at 0 while the second reaches
    // 8.
    twin.m_bRunning2 = 1;
    auto& stopped = Add<CTimer>(20, "B003");
    stopped.m_nMode = 1;
    stopped.m_bRunning2 = 1;   // only mode 6 has a second time

    m_view.SetTimer(CTamblePCView::TIMER_SIM_TIMERS, 400);
    ASSERT_TRUE(m_backend.FireTimer(&m_view, CTamblePCView::TIMER_SIM_TIMERS));
    ASSERT_TRUE(m_backend.FireTimer(&m_view, CTamblePCView::TIMER_SIM_TIMERS));
    EXPECT_EQ(running.m_nTicks1, 8);
    EXPECT_EQ(twin.m_nTicks1, 0);
    EXPECT_EQ(twin.m_nTicks2, 8);
    EXPECT_EQ(stopped.m_nTicks1, 0);
    EXPECT_EQ(stopped.m_nTicks2, 0);
}

// The two stopwatches have separate timers. Firing the second one's adds 400 ms, 0.4 s, to index 1
// and leaves index 0 alone.
TEST_F(ViewTimers, StopwatchesAndTheMonitorStart)
{
    m_view.SetTimer(CTamblePCView::TIMER_PWM_STOPWATCH2, 400);
    ASSERT_TRUE(m_backend.FireTimer(&m_view, CTamblePCView::TIMER_PWM_STOPWATCH2));
    EXPECT_FLOAT_EQ(m_view.m_afStopwatch[0], 0.0f);
    EXPECT_FLOAT_EQ(m_view.m_afStopwatch[1], 0.4f);

    m_view.SetTimer(CTamblePCView::TIMER_MONITOR_START, 1000);
    ASSERT_TRUE(m_backend.FireTimer(&m_view, CTamblePCView::TIMER_MONITOR_START));
    // The start timer works once: its tick removes it and sets the poll, paint and slow timers,
    // whose intervals are checked next.
    EXPECT_FALSE(m_view.HasTimer(CTamblePCView::TIMER_MONITOR_START));
    EXPECT_EQ(m_backend.GetTimerInterval(&m_view, CTamblePCView::TIMER_MONITOR_POLL), 400u);
    EXPECT_EQ(m_backend.GetTimerInterval(&m_view, CTamblePCView::TIMER_MONITOR_PAINT), 800u);
    EXPECT_EQ(m_backend.GetTimerInterval(&m_view, CTamblePCView::TIMER_MONITOR_SLOW), 4000u);
}

TEST_F(ViewTimers, UnknownIdsDoNothing)
{
    auto& timer = Add<CTimer>(20, "B001");
    timer.m_bRunning1 = 1;
    // The fire must reach the view without moving a running block, and the timer stays set because
    // no branch of the tick handler removes it.
    m_view.SetTimer(77, 400);
    ASSERT_TRUE(m_backend.FireTimer(&m_view, 77));
    EXPECT_EQ(timer.m_nTicks1, 0);
    EXPECT_TRUE(m_view.HasTimer(77));
}

} // namespace
