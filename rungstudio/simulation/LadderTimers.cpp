// The timer element T: its eight modes over the time that the timer
// advance adds to running timers (0.4 s a tick).
#include "simulation/CLadderRunState.h"

#include "grid/TimerRecord.h"
#include "operands/OperandKinds.h"

namespace {

const int kUnitHundredths = 1;
const int kUnitTenths = 2;
const int kUnitMinutes = 4;
const float kMinuteTenths = 600.0f;
const float kFirstMinuteShownAsZero = 60.0f;

enum TimerRule {
    kFollow = 0,
    kOnDelay = 1,
    kAccumulating = 2,
    kOffDelay = 3,
    kFallingPulse = 4,
    kFlasher = 5,
    kLatchedFlasher = 6,
    kTwoPhaseFlasher = 7,
};

// Seconds or minutes in whole steps of the unit.
int InUnitSteps(float time, int unit)
{
    if (unit == kUnitHundredths)
        return int(time * 100 + 0.1f);
    if (unit == kUnitTenths)
        return int(time * 10 + 0.1f);
    return int(time);
}

void Clear(STimerState& timer)
{
    timer.fElapsed = 0;
    timer.nValue = 0;
    timer.bRunning = 0;
}

void Restart(STimerState& timer)
{
    timer.fElapsed = 0;
    timer.nValue = 0;
}

// The value from the elapsed time; TRUE once it reached the preset.
bool UpdateValue(STimerState& timer, int unit)
{
    timer.nValue = InUnitSteps(CLadderRunState::ElapsedToUnit(timer.fElapsed, unit), unit);
    return timer.nValue >= timer.nPreset;
}

// A timer that reached its preset stops there.
void HoldAtPreset(STimerState& timer, int unit)
{
    timer.nValue = timer.nPreset;
    timer.fElapsed = timer.fPreset * (unit == kUnitMinutes ? kMinuteTenths : 10.0f);
    timer.bRunning = 0;
}

// A falling edge starts the timer; while it runs the output is on, and it
// goes off (the timer cleared) once the preset is reached.
void RunAfterFallingEdge(STimerState& timer, int unit, bool falling, int& output)
{
    if (falling)
        timer.bRunning = 1;
    if (timer.bRunning && UpdateValue(timer, unit)) {
        Clear(timer);
        output = 0;
    } else if (timer.bRunning) {
        output = 1;
    }
}

} // namespace

float CLadderRunState::ElapsedToUnit(float tenths, int unit)
{
    if (unit == kUnitMinutes)
        return tenths < kFirstMinuteShownAsZero ? 0.0f : tenths / kMinuteTenths;
    return tenths * 0.1f;
}

int CLadderRunState::SimulateTimer(int index)
{
    const BYTE* record = m_Grid.m_TimerTable.Record(index + 1);
    if (!record)
        return 0;
    const int unit = TimerTimeBase(record);
    const int mode = TimerMode(record);
    const bool hasNext = index + 1 < int(sizeof m_TimerState / sizeof m_TimerState[0]);
    // The last timer has no partner: a two-phase timer there flashes on its
    // own preset.
    if (mode == kTwoPhaseFlasher && hasNext)
        return SimulateTwoPhaseTimer(index);
    LoadElementOperands(kKindTimer, index);
    STimerState& timer = m_TimerState[index];
    const bool enable = timer.bEnable != 0;
    const bool rising = enable && !timer.bPrevEnable;
    const bool falling = !enable && timer.bPrevEnable;
    const bool reset = RecordOperandBit(record + kTimerResetLetterByte) != 0;
    int output = m_TOutput[index];
    switch (mode) {
    case kFollow:
        output = enable;
        break;
    case kOnDelay:
        if (!enable) {
            Clear(timer);
            output = 0;
        } else if (UpdateValue(timer, unit)) {
            HoldAtPreset(timer, unit);
            output = 1;
        } else {
            timer.bRunning = 1;
            output = 0;
        }
        break;
    case kAccumulating:
        if (reset) {
            Clear(timer);
            output = 0;
            break;
        }
        timer.bRunning = enable;
        if (UpdateValue(timer, unit)) {
            HoldAtPreset(timer, unit);
            if (enable)
                output = 1;
        }
        break;
    case kOffDelay:
        if (reset) {
            Clear(timer);
            timer.bEnable = timer.bPrevEnable = 0;
            output = 0;
        } else if (enable) {
            if (rising)
                Clear(timer);
            output = 1;
        } else {
            RunAfterFallingEdge(timer, unit, falling, output);
        }
        break;
    case kFallingPulse:
        if (reset || enable) {
            Clear(timer);
            output = 0;
            break;
        }
        RunAfterFallingEdge(timer, unit, falling, output);
        break;
    case kFlasher:
    case kTwoPhaseFlasher:
        if (rising) {
            Restart(timer);
            timer.bRunning = 1;
            output = 1;
        } else if (falling) {
            Clear(timer);
            output = 0;
        } else if (timer.bRunning && UpdateValue(timer, unit)) {
            Restart(timer);
            output = 1 - output;
        }
        break;
    case kLatchedFlasher:
        if (reset) {
            Clear(timer);
            output = 0;
        } else if (enable && !timer.bRunning) {
            Restart(timer);
            timer.bRunning = 1;
            output = 1;
        } else if (timer.bRunning && UpdateValue(timer, unit)) {
            Restart(timer);
            output = 1 - output;
        }
        break;
    }
    return output;
}

// Phase 1 runs on this timer's preset with the output on, phase 2 on the
// next timer's preset (in its own unit) with it off; the next timer's
// output marks the end of each cycle for one scan.
int CLadderRunState::SimulateTwoPhaseTimer(int index)
{
    LoadElementOperands(kKindTimer, index);
    LoadElementOperands(kKindTimer, index + 1);
    STimerState& first = m_TimerState[index];
    STimerState& second = m_TimerState[index + 1];
    const int firstUnit = TimerTimeBase(m_Grid.m_TimerTable.Record(index + 1));
    const int secondUnit = TimerTimeBase(m_Grid.m_TimerTable.Record(index + 2));
    m_TOutput[index + 1] = 0;
    if (!first.bEnable) {
        Clear(first);
        Clear(second);
        return 0;
    }
    if (!first.bRunning && !second.bRunning) {
        Restart(first);
        first.bRunning = 1;
    }
    if (first.bRunning) {
        if (!UpdateValue(first, firstUnit))
            return 1;
        Clear(first);
        Restart(second);
        second.bRunning = 1;
        return 0;
    }
    if (!UpdateValue(second, secondUnit))
        return 0;
    Clear(second);
    m_TOutput[index + 1] = 1;
    first.bRunning = 1;
    return 1;
}
