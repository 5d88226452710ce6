// Timer blocks in simulation: the presets they take from their wires and
// the eight modes. Timer 2 of the view advances the running times.
#include "view/simulation/SimulationRules.h"

#include "blocks/function/CTimer.h"
#include "view/CTamblePCView.h"
#include "view/simulation/CBlockInputs.h"

#include <algorithm>

namespace {

// Tick counters hold tenths of a second, so a minute is 600 of them.
const int kTicksPerMinute = 600;

// The wire gives a whole number and the unit places its decimal point: 250 becomes 2.5 for unit 0,
// 25.0 for unit 1 and stays 250 for the others.
float PresetInUnit(int value, int unit)
{
    return unit == 0 ? value * 0.01f : unit == 1 ? value * 0.1f : float(value);
}

// When FetchPinNumber returns false, the preset keeps the value it had.
void FetchPreset(CTamblePCView& view, const CTimer& timer, int pin, int unit, float& preset)
{
    int value = 0;
    if (FetchPinNumber(view, timer.m_strName, pin, 4, 0, 9999, value))
        preset = PresetInUnit(value, unit);
}

// In these modes pin 2 carries the reset and the preset moves to pin 3, so this list and the pin
// choice in PrepareTimer must agree.
bool HasResetInput(int mode)
{
    return mode == 1 || mode == 2 || mode == 3 || mode == 5;
}

// One evaluation of one timer: its inputs, elapsed time and result.
class TimerStep {
public:
    // The elapsed time is taken once, here. A mode that clears m_nTicks1 later in the same
    // evaluation still compares the old m_e, and the cleared count shows from the next one. Modes
    // without a reset pin get a signal that is constantly 0.
    TimerStep(CBlockInputs& inputs, CTimer& timer)
        : m_timer(timer), m_x(inputs.Read(1, 0)),
          m_r(HasResetInput(timer.m_nMode) ? inputs.Read(2, 0) : Signal{0, 0}),
          m_e(CTamblePCView::TimeInUnits(timer.m_nTicks1, timer.m_nTimeBase1))
    {
        m_timer.m_fCurrent1 = std::min(m_e, m_timer.m_fRunPreset1);
    }

    int Run()
    {
        switch (m_timer.m_nMode) {
        case 1:
            return Accumulating();
        case 2:
            return OffDelay(true);
        case 3:
            return OffDelay(false);
        case 4:
            return Flasher();
        case 5:
            return LatchedFlasher();
        case CTimer::kTwinFlashMode:
            return TwinFlasher();
        default:
            return OnDelay();
        }
    }

private:
    bool On() const { return m_x.now != 0; }
    bool Rising(const Signal& s) const { return s.previous == 0 && s.now != 0; }
    bool Falling(const Signal& s) const { return s.previous != 0 && s.now == 0; }

    // The ticks are left alone, so in the on-delay and accumulating modes the next evaluation
    // finds the time still reached and gives 1 again while the trigger stays on.
    int Expire()
    {
        m_timer.m_bRunning1 = 0;
        m_timer.m_fCurrent1 = m_timer.m_fRunPreset1;
        return 1;
    }

    int OnDelay()
    {
        if (!On()) {
            m_timer.m_bRunning1 = 0;
            m_timer.m_nTicks1 = 0;
            return 0;
        }
        if (m_e >= m_timer.m_fRunPreset1)
            return Expire();
        m_timer.m_bRunning1 = 1;
        return 0;
    }

    int Accumulating()
    {
        if (m_r.now) {
            m_timer.m_bRunning1 = 0;
            m_timer.m_nTicks1 = 0;
            return 0;
        }
        // Running follows the trigger but the ticks stay when it drops, so separate on-times add
        // up until the reset clears them.
        m_timer.m_bRunning1 = On();
        return On() && m_e >= m_timer.m_fRunPreset1 ? Expire() : 0;
    }

    // Modes 2 and 3: on after the trigger falls for the preset time; mode 2
    // is also on while the trigger is.
    int OffDelay(bool onWhileTriggered)
    {
        // With a preset of 2.0 s the fall of the trigger starts the count and gives 1. Five timer
        // ticks of 0.4 s later m_e is 2.0, no longer below the preset, and the output drops. A new
        // trigger or a reset edge during the delay cancels it.
        if (Rising(m_x) || Rising(m_r)) {
            m_timer.m_nTicks1 = 0;
            m_timer.m_bRunning1 = 0;
        }
        if (On())
            return onWhileTriggered && !m_r.now ? 1 : 0;
        // A fall during a reset, or in the evaluation where the reset has just gone, starts no
        // delay.
        if (Falling(m_x) && !m_r.now && !m_r.previous)
            m_timer.m_bRunning1 = 1;
        if (m_timer.m_bRunning1 && m_e < m_timer.m_fRunPreset1)
            return 1;
        m_timer.m_bRunning1 = 0;
        m_timer.m_nTicks1 = 0;
        m_timer.m_fCurrent1 = 0.0f;
        return 0;
    }

    // The output, kept in the block's previous value, turns over every
    // preset period.
    int Toggled()
    {
        m_timer.m_nTicks1 = 0;
        m_timer.m_fCurrent1 = m_timer.m_fRunPreset1;
        return !m_timer.m_nPrevValue;
    }

    int Flasher()
    {
        // The rising edge stores 1 as the previous value, so the first half period is on. The
        // falling edge stores 0, which the return below then hands out at once.
        if (Rising(m_x)) {
            m_timer.m_bRunning1 = 1;
            m_timer.m_nPrevValue = 1;
        } else if (Falling(m_x)) {
            m_timer.m_bRunning1 = 0;
            m_timer.m_nTicks1 = 0;
            m_timer.m_nPrevValue = 0;
        }
        return On() && m_e >= m_timer.m_fRunPreset1 ? Toggled() : m_timer.m_nPrevValue;
    }

    int LatchedFlasher()
    {
        if (m_r.now) {
            m_timer.m_bRunning1 = 0;
            m_timer.m_nTicks1 = 0;
            return 0;
        }
        // Only the start looks at the trigger. Once running, the flasher goes on after the trigger
        // drops, until the reset stops it.
        if (On() && !m_timer.m_bRunning1) {
            m_timer.m_bRunning1 = 1;
            m_timer.m_nPrevValue = 1;
        }
        return m_timer.m_bRunning1 && m_e >= m_timer.m_fRunPreset1 ? Toggled()
                                                                   : m_timer.m_nPrevValue;
    }

    // Presets from 0.01 s up to 0.4 s are too short for the 400 ms cycle
    // and count as 0.5 s.
    static float Comparable(float preset)
    {
        // A preset of 0.2 would be passed after one tick of 0.4 s; taken as 0.5 it lasts two
        // ticks. Presets below 0.01 pass through unchanged.
        return preset >= 0.01f && preset < 0.4f ? 0.5f : preset;
    }

    // Two phases take turns while the trigger is on: m_bRunning1 marks the on phase with the first
    // preset, m_bRunning2 the off phase with the second. At most one is set, and each handover
    // clears the tick count of the phase that begins.
    int TwinFlasher()
    {
        const float e2 = CTamblePCView::TimeInUnits(m_timer.m_nTicks2, m_timer.m_nTimeBase2);
        m_timer.m_fCurrent2 = std::min(e2, m_timer.m_fRunPreset2);
        if (Rising(m_x)) {
            m_timer.m_bRunning1 = 1;
            m_timer.m_bRunning2 = 0;
        } else if (Falling(m_x)) {
            m_timer.m_nTicks1 = m_timer.m_nTicks2 = 0;
            m_timer.m_bRunning1 = m_timer.m_bRunning2 = 0;
            return 0;
        }
        // Without a usable first preset there is no on phase, and the output stays 0.
        if (!On() || m_timer.m_fRunPreset1 < 0.01f)
            return 0;
        if (m_timer.m_bRunning1) {
            if (m_e < Comparable(m_timer.m_fRunPreset1))
                return 1;
            m_timer.m_nTicks2 = 0;
            m_timer.m_bRunning1 = 0;
            m_timer.m_bRunning2 = 1;
            m_timer.m_fCurrent1 = m_timer.m_fRunPreset1;
        } else if (m_timer.m_bRunning2) {
            if (e2 < Comparable(m_timer.m_fRunPreset2))
                return 0;
            m_timer.m_nTicks1 = m_timer.m_nTicks2 = 0;
            m_timer.m_bRunning1 = 1;
            m_timer.m_bRunning2 = 0;
            m_timer.m_fCurrent2 = m_timer.m_fRunPreset2;
        }
        // The evaluation that changes phase repeats the stored previous output; the new phase
        // gives its own level from the next evaluation on.
        return m_timer.m_nPrevValue;
    }

    CTimer& m_timer;
    const Signal m_x;   // trigger
    const Signal m_r;   // reset
    const float m_e;    // elapsed first time, in the unit
};

} // namespace

// Unit 3 counts whole minutes, dropping the rest: 1199 ticks give 1. The other units give seconds
// with tenths, so 25 ticks give 2.5.
float CTamblePCView::TimeInUnits(int ticks, int unit)
{
    if (unit == 3)
        return float(ticks / kTicksPerMinute);
    return ticks * 0.1f;
}

// TimerStep compares against the run presets, so this has to come before TimerRule for a changed
// wire value to count in the same evaluation. They are copied even when no wire supplied a number,
// which keeps the block's own preset in force.
void PrepareTimer(CTamblePCView& view, CItemBase& block)
{
    auto* timer = dynamic_cast<CTimer*>(&block);
    if (!timer)
        return;
    const int mode = timer->m_nMode;
    if (mode == CTimer::kTwinFlashMode) {
        FetchPreset(view, *timer, 2, timer->m_nTimeBase1, timer->m_fPreset1);
        FetchPreset(view, *timer, 3, timer->m_nTimeBase2, timer->m_fPreset2);
        timer->m_fRunPreset2 = timer->m_fPreset2;
    } else {
        const int pin = mode == 0 || mode == 4 || mode == CTimer::kNoPresetMode ? 2 : 3;
        FetchPreset(view, *timer, pin, timer->m_nTimeBase1, timer->m_fPreset1);
    }
    timer->m_fRunPreset1 = timer->m_fPreset1;
}

// A block that is not a CTimer gives 0.
int TimerRule(CBlockInputs& inputs)
{
    auto* timer = dynamic_cast<CTimer*>(&inputs.Block());
    return timer ? TimerStep(inputs, *timer).Run() : 0;
}
