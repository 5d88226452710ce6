// Counter blocks in simulation: up and down counters with their start and
// reset, the frequency counter over time and the frequency comparator over
// a gate time, which each counter measures from the moment its gate opened.
#include "view/simulation/SimulationRules.h"

#include "blocks/BlockTypes.h"
#include "blocks/function/CCounter.h"
#include "diagram/PanelSetupSettings.h"
#include "view/CTamblePCView.h"
#include "view/simulation/CBlockInputs.h"
#include "simulation/CWallClock.h"

namespace {

const int kCountTop = 9999;
const int kFrequencyMode = 6;

// Retention needs both the panel setting at 1 and one of the modes 2, 3 or 5; otherwise the first
// scan clears the count.
bool KeepsCountAtStart(const CTamblePCView& view, int mode)
{
    return view.m_nPanelSetup[SETUP_COUNTER_RETAIN] == 1 && (mode == 2 || mode == 3 || mode == 5);
}

// In these modes the count is held at the preset; the other counting modes run on past it up to
// kCountTop.
bool StopsAtPreset(int mode)
{
    return mode == 0 || mode == 2;
}

bool IsCompareMode(int mode)
{
    return mode == 4 || mode == 5;
}

// Modes 0 to 5. n is the count as it was when the evaluation began: the
// count changed here shows in the next cycle's result.
int CountingRule(CTamblePCView& view, CCounter& counter, const Signal& count, const Signal& down,
                 const Signal& reset)
{
    const int mode = counter.m_nMode;
    const int preset = counter.m_nRunPreset;
    int n = counter.m_nCurrent;
    if (counter.m_bFirstScan) {
        counter.m_bFirstScan = 0;
        // Loading the preset comes before the retain test, so in modes 2 and 3 a counter starting
        // in the down direction loses its kept count.
        if (mode <= 3 && down.now) {
            counter.m_nCurrent = n = preset;
        } else if (!KeepsCountAtStart(view, mode)) {
            counter.m_nCurrent = 0;
        }
    }
    // Reset outranks a pulse in the same cycle and forces the result to 0, even where it loads the
    // preset for counting down.
    if (reset.now) {
        counter.m_nCurrent = !IsCompareMode(mode) && down.now ? preset : 0;
        return 0;
    }
    // Only a change from zero to nonzero counts, so an input that stays on adds one pulse, not one
    // per cycle.
    if (count.previous == 0 && count.now != 0) {
        if (down.now) {
            if (n >= 1)
                --counter.m_nCurrent;
        } else if (StopsAtPreset(mode)) {
            if (n >= preset) {
                counter.m_nCurrent = preset;
                return 1;
            }
            // With preset 5 and n = 4 this stores 5, but the test below still sees 4 and gives 0;
            // the next evaluation gives 1.
            ++counter.m_nCurrent;
        } else if (n < kCountTop) {
            ++counter.m_nCurrent;
        }
    }
    // Counting down, modes 0 to 3 come on at zero, while the compare modes keep testing against
    // the preset in both directions.
    if (down.now)
        return IsCompareMode(mode) ? n >= preset : n == 0;
    if (n < preset)
        return 0;
    if (StopsAtPreset(mode))
        counter.m_nCurrent = preset;
    return 1;
}

// Mode 6: the source's pulses per second over the 0.4 s of a cycle.
int FrequencyRule(CCounter& counter, const Signal& count, const Signal& gate, const Signal& reset)
{
    if (reset.now) {
        counter.m_nCurrent = 0;
        return 0;
    }
    // A closed gate leaves the count as it is, so counting resumes from there; only reset clears
    // it.
    if (!gate.now)
        return 0;
    // A source of 50 adds 20 per evaluation. A source of 2 gives 0.8, cut to 0, and is raised to 1
    // so that slow sources still advance.
    int pulses = int(count.now * 0.4);
    if (pulses == 0 && count.now != 0)
        pulses = 1;
    const int n = counter.m_nCurrent;
    counter.m_nCurrent = n + pulses;
    if (n + pulses < counter.m_nRunPreset)
        return 0;
    counter.m_nCurrent = counter.m_nRunPreset;
    return 1;
}

// Mode 7: the source's frequency over the gate time against the upper and
// lower values.
int IntervalRule(CCounter& counter, const Signal& count, const Signal& gate)
{
    if (!gate.now) {
        counter.m_nCurrent = 0;
        counter.m_fCurFixedTime = 0.0f;
        return 0;
    }
    const DWORD now = CWallClock::Get().Milliseconds();
    if (!gate.previous)
        counter.m_dwGatePeriodStart = now;
    counter.m_fCurFixedTime = float(now - counter.m_dwGatePeriodStart) / 1000.0f;
    counter.m_nCurrent = int(count.now * counter.m_fCurFixedTime);
    // Until the gate time has passed, the block's previous value stands as the result.
    int result = counter.m_nPrevValue;
    if (counter.m_fCurFixedTime < counter.m_fRunFixedTime)
        return result;
    const float frequency = count.now * counter.m_fRunFixedTime;
    // With upper 60 and lower 100, a frequency of 80 would switch on and off at alternate gate
    // times; this test keeps it off up to 100. With upper 100 and lower 60 the branches below give
    // hysteresis: on from 100, still on at 80, off below 60.
    if (counter.m_nRunUpper <= counter.m_nRunLower && counter.m_nRunLower >= frequency)
        result = 0;
    else if (!result)
        result = counter.m_nRunUpper <= frequency;
    else if (counter.m_nRunLower > frequency)
        result = 0;
    counter.m_fCurFixedTime = 0.0f;
    counter.m_dwGatePeriodStart = now;
    // Replaces the running count, which covers the late cycle too: at 50 per second, a gate of 1 s
    // noticed after 1.2 s shows 50, not 60.
    counter.m_nCurrent = int(frequency);
    return result;
}

} // namespace

void PrepareCounter(CTamblePCView& view, CItemBase& block)
{
    auto* counter = dynamic_cast<CCounter*>(&block);
    if (!counter)
        return;
    const CString& name = counter->m_strName;
    if (counter->m_nMode == CCounter::kIntervalMode) {
        int hundredths = 0;
        if (FetchPinNumber(view, name, 3, 4, 0, 9999, hundredths))
            counter->m_fFixedTime = hundredths * 0.01f;
        FetchPinNumber(view, name, 4, 6, 0, 999999, counter->m_nUpper);
        FetchPinNumber(view, name, 5, 6, 0, 999999, counter->m_nLower);
        // IntervalRule compares against these run copies, so newly fetched settings take effect
        // only through this step.
        counter->m_fRunFixedTime = counter->m_fFixedTime;
        counter->m_nRunUpper = counter->m_nUpper;
        counter->m_nRunLower = counter->m_nLower;
        return;
    }
    FetchPinNumber(view, name, 4, 6, 0, 999999, counter->m_nPreset);
    counter->m_nRunPreset = counter->m_nPreset;
}

int CounterRule(CBlockInputs& inputs)
{
    auto* counter = dynamic_cast<CCounter*>(&inputs.Block());
    if (!counter)
        return 0;
    const int mode = counter->m_nMode;
    const Signal count = inputs.Read(1, 0);
    const Signal second = inputs.Read(2, 0);   // direction, or the gate
    // This mode must leave before pin 3 is read as a reset, because PrepareCounter takes the gate
    // time from that pin.
    if (mode == CCounter::kIntervalMode)
        return IntervalRule(*counter, count, second);
    const Signal reset = inputs.Read(3, 0);
    if (mode == CCounter::kNoPresetMode)
        return count.now != 0;
    if (mode == kFrequencyMode)
        return FrequencyRule(*counter, count, second, reset);
    return CountingRule(inputs.View(), *counter, count, second, reset);
}
