// Timers, counters and clocks over simulation cycles, with the view's
// timer ticks between the cycles.
#include "SimulationDiagram.h"
#include "diagram/PanelSetupSettings.h"

#include "blocks/CHSInput.h"
#include "blocks/function/CCounter.h"
#include "blocks/function/CRTC.h"
#include "blocks/function/CTimer.h"
#include "protocol/CRelayProtocol.h"

#include <vector>

namespace {

using Levels = std::vector<int>;

TEST(TimeInUnits, MinutesAreWholeOthersSeconds)
{
    EXPECT_FLOAT_EQ(CTamblePCView::TimeInUnits(599, 3), 0.0f);
    EXPECT_FLOAT_EQ(CTamblePCView::TimeInUnits(600, 3), 1.0f);
    EXPECT_FLOAT_EQ(CTamblePCView::TimeInUnits(25, 2), 2.5f);
    EXPECT_FLOAT_EQ(CTamblePCView::TimeInUnits(25, 0), 2.5f);
}

class TimerBench : public SimulationBench {
public:
    // B001 in the mode, unit 0.1 s, with its trigger from I01 and, in the
    // modes that have one, its reset from I02.
    CTimer& AddTimer(int mode, float preset, float preset2 = 0.0f)
    {
        Add(2, "I01");
        Add(2, "I02");
        auto& timer = Add<CTimer>(20, "B001", 3);
        timer.m_nMode = mode;
        timer.m_nTimeBase1 = timer.m_nTimeBase2 = 1;
        timer.m_fPreset1 = preset;
        timer.m_fPreset2 = preset2;
        Link("I01", "B001", 1);
        Link("I02", "B001", 2);
        return timer;
    }

    // One cycle per step with the trigger at the step's level, each
    // followed by a tick of the timer blocks' clock.
    Levels Cycles(const Levels& trigger, const Levels& reset = {})
    {
        Levels out;
        for (size_t i = 0; i < trigger.size(); ++i) {
            Item("I01").m_nValue = trigger[i];
            Item("I02").m_nValue = i < reset.size() ? reset[i] : 0;
            RunCycle();
            out.push_back(Item("B001").m_nValue);
            m_view.OnTimer(CTamblePCView::TIMER_SIM_TIMERS);
        }
        return out;
    }
};

class TimerBlocks : public ::testing::Test, public TimerBench {};

TEST_F(TimerBlocks, OnDelayTurnsOnAfterThePresetAndOffWithTheTrigger)
{
    CTimer& timer = AddTimer(0, 1.0f);
    EXPECT_EQ(Cycles({1, 1, 1, 1, 1, 0}), (Levels{0, 0, 0, 1, 1, 0}));
    EXPECT_EQ(timer.m_nTicks1, 0);
    EXPECT_FLOAT_EQ(timer.m_fRunPreset1, 1.0f);
}

TEST_F(TimerBlocks, AccumulatingTimerKeepsItsTimeUntilReset)
{
    CTimer& timer = AddTimer(1, 1.0f);
    EXPECT_EQ(Cycles({1, 1, 0, 0, 1, 1}), (Levels{0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(Cycles({1, 1}, {1, 0}), (Levels{0, 0}));
    EXPECT_EQ(timer.m_nTicks1, 4);   // cleared by the reset, then one tick
}

TEST_F(TimerBlocks, OffDelayPulseAndFlasherModes)
{
    const struct {
        int mode;
        float preset;
        Levels trigger;
        Levels expected;
    } cases[] = {
        {2, 1.0f, {1, 1, 0, 0, 0, 0, 0}, {1, 1, 1, 1, 1, 0, 0}},
        {3, 1.0f, {1, 1, 0, 0, 0, 0, 0}, {0, 0, 1, 1, 1, 0, 0}},
        {4, 0.4f, {1, 1, 1, 1, 1, 0, 0}, {1, 0, 1, 0, 1, 0, 0}},
        {5, 0.4f, {1, 0, 0, 0, 0}, {1, 0, 1, 0, 1}},   // flashes on after the trigger
    };
    for (const auto& row : cases) {
        TimerBench fresh;
        fresh.AddTimer(row.mode, row.preset);
        EXPECT_EQ(fresh.Cycles(row.trigger), row.expected) << "mode " << row.mode;
    }
}

TEST_F(TimerBlocks, ShortTwinFlashPresetsRunAsHalfSeconds)
{
    AddTimer(6, 0.2f, 0.2f);
    const Levels shortPresets = Cycles(Levels(10, 1));
    TimerBench reference;
    reference.AddTimer(6, 0.5f, 0.5f);
    EXPECT_EQ(shortPresets, reference.Cycles(Levels(10, 1)));
    EXPECT_EQ(shortPresets, (Levels{1, 1, 1, 0, 0, 1, 1, 0, 0, 1}));
}

TEST_F(TimerBlocks, WiredPresetReplacesTheParameter)
{
    CTimer& timer = AddTimer(0, 9.0f);
    Add<CCounter>(21, "B002").m_nCurrent = 12;   // 1.2 s in tenths
    Link("B002", "B001", 2);
    Cycles({1});
    EXPECT_FLOAT_EQ(timer.m_fPreset1, 1.2f);
}

class CounterBench : public SimulationBench {
public:
    // B001 counting I01 with the direction (or gate) from I02 and the reset
    // from I03.
    CCounter& AddCounter(int mode, int preset)
    {
        Add(2, "I01");
        Add(2, "I02");
        Add(2, "I03");
        auto& counter = Add<CCounter>(21, "B001", 5);
        counter.m_nMode = mode;
        counter.m_nPreset = preset;
        Link("I01", "B001", 1);
        Link("I02", "B001", 2);
        Link("I03", "B001", 3);
        return counter;
    }

    // Count pulses: one cycle on, one off, each.
    void Pulses(int n)
    {
        for (int i = 0; i < n; ++i) {
            Cycle(1);
            Cycle(0);
        }
    }

    void Cycle(int count, int direction = -1)
    {
        Item("I01").m_nValue = count;
        if (direction >= 0)
            Item("I02").m_nValue = direction;
        RunCycle();
    }
};

class CounterBlocks : public ::testing::Test, public CounterBench {};

TEST_F(CounterBlocks, UpCounterStopsAtItsPresetAndTurnsOnACycleLater)
{
    CCounter& counter = AddCounter(0, 5);
    Pulses(4);
    Cycle(1);   // the fifth edge
    EXPECT_EQ(counter.m_nCurrent, 5);
    EXPECT_EQ(counter.m_nValue, 0);
    Cycle(0);
    EXPECT_EQ(counter.m_nValue, 1);
    Pulses(2);
    EXPECT_EQ(counter.m_nCurrent, 5);
    EXPECT_EQ(counter.m_nValue, 1);
}

TEST_F(CounterBlocks, OvertakingCounterStopsAtTheTop)
{
    CCounter& counter = AddCounter(1, 5);
    Cycle(0);
    counter.m_nCurrent = 9998;
    Pulses(3);
    EXPECT_EQ(counter.m_nCurrent, 9999);
    EXPECT_EQ(counter.m_nValue, 1);
}

TEST_F(CounterBlocks, DownCounterStartsAtThePreset)
{
    CCounter& counter = AddCounter(0, 3);
    Cycle(0, 1);
    EXPECT_EQ(counter.m_nCurrent, 3);
    Pulses(3);
    EXPECT_EQ(counter.m_nCurrent, 0);
    EXPECT_EQ(counter.m_nValue, 1);   // on the cycle after reaching 0
    Item("I03").m_nValue = 1;
    Cycle(0);
    EXPECT_EQ(counter.m_nCurrent, 3);   // reset while counting down: the preset
    EXPECT_EQ(counter.m_nValue, 0);
}

TEST_F(CounterBlocks, RetainKeepsTheCountOfItsModesAtTheStart)
{
    for (int mode : {0, 2, 3, 4, 5}) {
        CounterBench fresh;
        CCounter& counter = fresh.AddCounter(mode, 50);
        fresh.m_view.m_nPanelSetup[SETUP_COUNTER_RETAIN] = 1;
        counter.m_nCurrent = 7;
        fresh.Cycle(0);
        EXPECT_EQ(counter.m_nCurrent, mode == 2 || mode == 3 || mode == 5 ? 7 : 0) << mode;
    }
}

// Two frequency comparators over one source, each with its own gate.
class IntervalCounters : public SimulationDiagram {
protected:
    void SetUp() override
    {
        SimulationDiagram::SetUp();
        Add<CHSInput>(4, "HS-I01").m_nFrequency = 100;
        Add(2, "I01");
        Add(2, "I02");
        const char* names[2] = { "B001", "B002" };
        const char* gates[2] = { "I01", "I02" };
        for (int k = 0; k < 2; ++k) {
            m_counters[k] = &Add<CCounter>(21, names[k], 5);
            m_counters[k]->m_nMode = CCounter::kIntervalMode;
            m_counters[k]->m_fFixedTime = 1.0f;
            m_counters[k]->m_nUpper = 50;
            m_counters[k]->m_nLower = 10;
            Link("HS-I01", names[k], 1);
            Link(gates[k], names[k], 2);
        }
    }
    // The cycle at the given milliseconds of the clock.
    void CycleAt(DWORD milliseconds)
    {
        m_clock.m_dwMilliseconds = milliseconds;
        RunCycle();
    }

    FixedClock m_clock;
    CCounter* m_counters[2] = {};
};

TEST_F(IntervalCounters, EachGateMeasuresItsOwnFullPeriod)
{
    CCounter& first = *m_counters[0];
    CCounter& second = *m_counters[1];
    Item("I01").m_nValue = 1;
    CycleAt(10000);
    Item("I02").m_nValue = 1;
    CycleAt(10300);   // the second gate opens 0.3 s later
    CycleAt(10900);
    EXPECT_FLOAT_EQ(first.m_fCurFixedTime, 0.9f);
    EXPECT_FLOAT_EQ(second.m_fCurFixedTime, 0.6f);
    EXPECT_EQ(first.m_nValue, 0);

    CycleAt(11000);   // the first's period is over, the second's is not
    EXPECT_EQ(first.m_nCurrent, 100);   // 100 Hz over a 1 s gate
    EXPECT_EQ(first.m_nValue, 1);
    EXPECT_FLOAT_EQ(first.m_fCurFixedTime, 0.0f);   // a new gate period
    EXPECT_FLOAT_EQ(second.m_fCurFixedTime, 0.7f);
    EXPECT_EQ(second.m_nValue, 0);
    CycleAt(11300);
    EXPECT_EQ(second.m_nValue, 1);
    EXPECT_FLOAT_EQ(first.m_fCurFixedTime, 0.3f);

    // A gate opening again starts a full period of its own.
    Item("I01").m_nValue = 0;
    CycleAt(11400);
    EXPECT_EQ(first.m_nCurrent, 0);
    Item("I01").m_nValue = 1;
    CycleAt(11500);
    CycleAt(12400);
    EXPECT_FLOAT_EQ(first.m_fCurFixedTime, 0.9f);
}

class ClockBlocks : public SimulationDiagram {
protected:
    CRTC& AddClock(int mode)
    {
        Add(14, "B010");   // High: the enable
        auto& clock = Add<CRTC>(22, "B001", 1);
        clock.m_nMode = mode;
        Link("B010", "B001", 1);
        return clock;
    }

    // The clock's value at the PC's local time.
    int At(int year, int month, int day, int hour, int minute, int second = 0)
    {
        m_clock.m_now = CTime(year, month, day, hour, minute, second);
        RunCycle();
        return Item("B001").m_nValue;
    }

    FixedClock m_clock;
};

// 2026-12-13 is a Sunday.
TEST_F(ClockBlocks, DailyWindowAcrossMidnight)
{
    CRTC& clock = AddClock(0);
    clock.m_nOnHour = 22;
    clock.m_nOffHour = 6;
    clock.m_nOnWeekday = clock.m_nOffWeekday = 2;
    EXPECT_EQ(At(2026, 12, 13, 23, 0), 1);
    EXPECT_EQ(At(2026, 12, 16, 5, 59), 1);
    EXPECT_EQ(At(2026, 12, 16, 6, 0), 0);
    EXPECT_EQ(At(2026, 12, 18, 12, 0), 0);
}

TEST_F(ClockBlocks, WeeklyWindowAcrossTheWeekEnd)
{
    CRTC& clock = AddClock(1);
    clock.m_nOnWeekday = 5;   // Friday 18:00
    clock.m_nOnHour = 18;
    clock.m_nOffWeekday = 1;  // to Monday 06:00
    clock.m_nOffHour = 6;
    EXPECT_EQ(At(2026, 12, 13, 12, 0), 1);   // Sunday noon
    EXPECT_EQ(At(2026, 12, 16, 12, 0), 0);   // Wednesday noon
    EXPECT_EQ(At(2026, 12, 18, 18, 0), 1);   // Friday 18:00
}

TEST_F(ClockBlocks, YearlyWindowAcrossTheYearEnd)
{
    CRTC& clock = AddClock(2);
    clock.m_strOnYear = "0";
    clock.m_strOffYear = "";
    clock.m_nOnMonth = 12;
    clock.m_nOnDay = 20;
    clock.m_nOffMonth = 1;
    clock.m_nOffDay = 10;
    EXPECT_EQ(At(2026, 12, 19, 12, 0), 0);
    EXPECT_EQ(At(2026, 12, 20, 0, 0), 1);
    EXPECT_EQ(At(2027, 1, 9, 23, 59), 1);
    EXPECT_EQ(At(2027, 1, 10, 0, 0), 0);
    EXPECT_EQ(At(2027, 6, 1, 0, 0), 0);
}

TEST_F(ClockBlocks, OneSecondAWeekAndTheLinkedRelaysClock)
{
    CRTC& clock = AddClock(3);
    clock.m_nOnWeekday = 0;
    clock.m_nOnHour = 8;
    clock.m_nOnMinute = 30;
    clock.m_nOffMinute = 15;   // the second
    EXPECT_EQ(At(2026, 12, 13, 8, 30, 15), 1);
    EXPECT_EQ(At(2026, 12, 13, 8, 30, 16), 0);

    m_view.m_bLinked = 1;
    g_nRtcWeekday = 0;
    g_nRtcHour = 8;
    g_nRtcMinute = 30;
    g_nRtcSecond = 15;
    EXPECT_EQ(At(2026, 12, 16, 1, 0, 0), 1);   // the relay's time, not the PC's
    g_nRtcSecond = 16;
    EXPECT_EQ(At(2026, 12, 13, 8, 30, 15), 0);
}

TEST_F(ClockBlocks, WithoutEnableOff)
{
    auto& clock = Add<CRTC>(22, "B001", 1);
    clock.m_nMode = CRTC::kZeroMode;
    EXPECT_EQ(At(2026, 12, 13, 12, 0), 0);
}

} // namespace
