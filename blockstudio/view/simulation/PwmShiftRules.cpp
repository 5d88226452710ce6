// PWM and shift register blocks in simulation. A PWM block switches its
// relay output (Q01 or Q02) itself, timed by the view's stopwatch timers 16
// and 17; the shift registers share one ring position of the view.
#include "view/simulation/SimulationRules.h"

#include "blocks/function/CPWM.h"
#include "blocks/function/CShift.h"
#include "view/CTamblePCView.h"
#include "view/simulation/CBlockInputs.h"
#include "view/simulation/RelayRegisters.h"
#include "view/simulation/SimulationLookup.h"

#include <algorithm>

namespace {

// In milliseconds, as SetTimer takes it, and the same length as the cycle period in
// SimulatorCommand.cpp.
const UINT kStopwatchPeriod = 400;

int Clamp(int value, int low, int high)
{
    return std::max(low, std::min(value, high));
}

// The channel of a PWM block: the last character of its name (P01 is 1).
int Channel(const CItemBase& block)
{
    // An empty name counts as channel 1, and any last character but '1' as channel 2, so channel -
    // 1 is a valid index of the two stopwatches.
    const int length = block.m_strName.GetLength();
    const char last = length ? block.m_strName[length - 1] : '1';
    return last == '1' ? 1 : 2;
}

UINT_PTR StopwatchTimer(int channel)
{
    return channel == 1 ? CTamblePCView::TIMER_PWM_STOPWATCH1
                        : CTamblePCView::TIMER_PWM_STOPWATCH2;
}

// The relay output Q0n of the channel takes the level, as block and state.
void DriveOutput(CTamblePCView& view, int channel, int level)
{
    CString name;
    // Names carry the number as two hex digits, so channel 1 looks for Q01.
    name.Format("Q%.2X", channel);
    if (CItemBase* output = FindItem(view, name)) {
        // The old level has to be saved before the new one overwrites it, or an edge of the output
        // could not be seen.
        output->m_nPrevValue = output->m_nValue;
        output->m_nValue = level;
    }
    // The state table takes the level even when the diagram has no block for this output.
    view.m_anQState[channel - 1] = level;
}

int PulseWidthRule(CBlockInputs& inputs, CPWM& pwm)
{
    CTamblePCView& view = inputs.View();
    const Signal enable = inputs.Read(1, 0);
    // The three select inputs form a number from 0 to 7; pins 2 and 4 on give 1 + 4 = 5. It is
    // updated before the enable test, so it follows the inputs while the block is off too.
    pwm.m_nStage = (inputs.Read(2, 0).now ? 1 : 0) + (inputs.Read(3, 0).now ? 2 : 0)
        + (inputs.Read(4, 0).now ? 4 : 0);
    const int channel = Channel(pwm);
    float& stopwatch = view.m_afStopwatch[channel - 1];
    // The output is switched off once, on the falling edge of enable. In later disabled cycles the
    // block leaves the output alone.
    if (!enable.now) {
        if (enable.previous) {
            view.KillTimer(StopwatchTimer(channel));
            DriveOutput(view, channel, 0);
        }
        return 0;
    }
    if (!enable.previous) {
        stopwatch = 0.0f;
        view.SetTimer(StopwatchTimer(channel), kStopwatchPeriod);
    }
    // Seconds become milliseconds. The added 0.1 keeps a float sum just under a whole number from
    // losing one in the cut: 1199.95 gives 1200, not 1199.
    const int t = int(stopwatch * 1000.0f + 0.1f);
    int result = 1;
    // A width that reaches the period leaves no off phase, so the result stays 1 and only the
    // stopwatch restarts. Otherwise, with period 1000 and width 400, the output is on below 400,
    // off from 400 to 1000, and on again when t passes 1000.
    if (pwm.m_nCurPeriod <= pwm.m_nCurWidth) {
        if (t >= pwm.m_nCurPeriod)
            stopwatch = 0.0f;
    } else if (t > pwm.m_nCurPeriod) {
        stopwatch = 0.0f;   // a new period
    } else if (t >= pwm.m_nCurWidth) {
        result = 0;
    }
    DriveOutput(view, channel, result);
    return result;
}

// Q01 turns over once a cycle until the train's pulses are sent.
int PulseTrainRule(CBlockInputs& inputs, CPWM& pwm)
{
    CTamblePCView& view = inputs.View();
    const Signal enable = inputs.Read(1, 0);
    const bool wasOn = (enable.previous & 0xFF) != 0;
    float& stopwatch = view.m_afStopwatch[0];
    if (!enable.now) {
        if (wasOn) {
            view.KillTimer(CTamblePCView::TIMER_PWM_STOPWATCH1);
            pwm.m_nStage = 0;
            DriveOutput(view, 1, 0);
        }
        return 0;
    }
    if (!wasOn) {
        view.m_nPulseTrainCount = 0;
        stopwatch = 0.0f;
        view.SetTimer(CTamblePCView::TIMER_PWM_STOPWATCH1, kStopwatchPeriod);
    }
    // Until the stopwatch has moved on from 0, neither the level nor the pulse total changes.
    if (stopwatch == 0.0f)
        return 1;
    // Here the period field acts as pulses per second: 10 at 0.8 s makes 8 pulses due. A width of
    // 3 caps that at 3.
    int due = int(pwm.m_nCurPeriod * stopwatch);
    if (pwm.m_nCurWidth >= 1)
        due = std::min(due, pwm.m_nCurWidth);
    // m_nStage holds the pulses already added to the total, so only the growth is added: going
    // from 8 to 12 due adds 4.
    view.m_nDeviceData[RelayRegisters::kPulseTotal] += due - pwm.m_nStage;
    pwm.m_nStage = due;
    int level = 0;
    if (view.m_nPulseTrainCount < pwm.m_nCurWidth) {
        // Only a turn to on raises the count. A width of 2 therefore gives on, off, on, off, and
        // the output then stays off.
        level = !view.m_anQState[0];
        view.m_nPulseTrainCount += level;
    }
    DriveOutput(view, 1, level);
    return 1;
}

} // namespace

void PreparePwm(CTamblePCView& view, CItemBase& block)
{
    auto* pwm = dynamic_cast<CPWM*>(&block);
    if (!pwm)
        return;
    // Pin 5 delivers the width and pin 6 the period. The lower limits keep the period at 1 or more
    // and the width from going negative.
    const int b = view.GetInputPinValue(block.m_strName, 5, 6);
    const int a = view.GetInputPinValue(block.m_strName, 6, 6);
    const bool pulseWidth = pwm->m_nKind == CPWM::kPulseWidthKind;
    pwm->m_nCurPeriod = Clamp(a, 1, pulseWidth ? 32767 : 1000);
    pwm->m_nCurWidth = Clamp(b, 0, 32767);
}

int PwmRule(CBlockInputs& inputs)
{
    auto* pwm = dynamic_cast<CPWM*>(&inputs.Block());
    if (!pwm)
        return 0;
    return pwm->m_nKind == CPWM::kPulseWidthKind ? PulseWidthRule(inputs, *pwm)
                                                 : PulseTrainRule(inputs, *pwm);
}

int ShiftRule(CBlockInputs& inputs)
{
    const auto* shift = dynamic_cast<const CShift*>(&inputs.Block());
    CTamblePCView& view = inputs.View();
    const int enable = inputs.Read(1, 0).now;
    Signal pulse = inputs.Read(2, 0);
    if (!inputs.IsConnected(2))
        pulse.previous = 1;   // no wire, no edge
    // While disabled the ring is held at position 1, so enabling starts at the first bit.
    if (!enable) {
        view.m_nShiftPosition = 1;
        return 0;
    }
    // Only a rising pulse moves the position, and it wraps after the last bit: with 4 bits it runs
    // 1, 2, 3, 4, 1.
    if (shift && pulse.previous == 0 && pulse.now != 0)
        view.m_nShiftPosition = view.m_nShiftPosition == shift->m_nBits ? 1
                                                                        : view.m_nShiftPosition + 1;
    return 1;
}
