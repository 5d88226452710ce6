// Block parameters of a monitored relay that arrive on wired input pins,
// taken as the simulation's pre-step takes them but without touching the
// blocks' working copies.
#include "view/CTamblePCView.h"

#include "view/monitor/MonitorCycle.h"
#include "view/simulation/SimulationRules.h"

#include "blocks/BlockTypes.h"
#include "blocks/CAQ.h"
#include "blocks/function/CAnalogCompare.h"
#include "blocks/function/CCounter.h"
#include "blocks/function/CDR.h"
#include "blocks/function/CTimer.h"

#include <algorithm>

using namespace MonitorCycle;

namespace {

// What GetInputPinValue gives when a pin supplies no number; the presets here then stay as they
// are.
constexpr int kNoNumber = -1;

int PinNumber(CTamblePCView& view, const CString& name, int pin, int width, int high)
{
    const int value = view.GetInputPinValue(name, pin, width);
    // The test has to come before the clamp, which would turn -1 into 0 and wipe a preset. Other
    // values are held to the range: with high at 9999, -7 gives 0 and 12000 gives 9999.
    return value == kNoNumber ? kNoNumber : std::clamp(value, 0, high);
}

int TimerPresetPin(int mode)
{
    // Modes 0, 4 and kNoPresetMode have the preset on pin 2, the others on pin 3. The twin-flash
    // mode does not come through here, as it uses both pins.
    return mode == 0 || mode == 4 || mode == CTimer::kNoPresetMode ? 2 : 3;
}

void TakeTimerPresets(CTamblePCView& view, CTimer& timer)
{
    const CString& name = timer.m_strName;
    if (timer.m_nMode != CTimer::kTwinFlashMode) {
        const int preset = PinNumber(view, name, TimerPresetPin(timer.m_nMode), 4, 9999);
        if (preset != kNoNumber)
            timer.m_fPreset1 = ScaleByUnit(preset, timer.m_nTimeBase1);
        return;
    }
    const int first = PinNumber(view, name, 2, 4, 9999);
    const int second = PinNumber(view, name, 3, 4, 9999);
    // Both numbers must be there before either is stored, so the two presets always change
    // together.
    if (first == kNoNumber || second == kNoNumber)
        return;
    // Each preset has its own time base: 150 is 1.5 in unit 0 and 15 in unit 1.
    timer.m_fPreset1 = ScaleByUnit(first, timer.m_nTimeBase1);
    timer.m_fPreset2 = ScaleByUnit(second, timer.m_nTimeBase2);
}

void TakeCounterPresets(CTamblePCView& view, CCounter& counter)
{
    const CString& name = counter.m_strName;
    if (counter.m_nMode != CCounter::kIntervalMode) {
        // The count is clamped to six digits and stored unscaled, unlike a timer's preset.
        const int preset = PinNumber(view, name, 4, 6, 999999);
        if (preset != kNoNumber)
            counter.m_nPreset = preset;
        return;
    }
    const int gate = PinNumber(view, name, 3, 4, 9999);
    const int upper = PinNumber(view, name, 4, 6, 999999);
    const int lower = PinNumber(view, name, 5, 6, 999999);
    // Gate time and both limits are taken as one set; a single missing pin leaves all three
    // unchanged.
    if (gate == kNoNumber || upper == kNoNumber || lower == kNoNumber)
        return;
    // The gate arrives in hundredths, so 250 is stored as 2.5, while the limits are plain counts.
    counter.m_fFixedTime = gate * 0.01f;
    counter.m_nUpper = upper;
    counter.m_nLower = lower;
}

void TakeComparatorReference(CTamblePCView& view, CAnalogCompare& comparator)
{
    // In modes up to 2 pins 2 and 3 carry the two compared values, which puts the reference on pin
    // 4.
    const int pin = comparator.m_nMode <= 2 ? 4 : 3;
    const int reference = PinNumber(view, comparator.m_strName, pin, 4, 9999);
    if (reference != kNoNumber)
        comparator.m_fReference = reference * 0.01f;
}

void TakeWiredParameters(CTamblePCView& view, CItemBase& block)
{
    const CString& name = block.m_strName;
    switch (block.m_nType) {
    case BlockType::Timer:
        if (auto* timer = dynamic_cast<CTimer*>(&block))
            TakeTimerPresets(view, *timer);
        break;
    case BlockType::Counter:
        if (auto* counter = dynamic_cast<CCounter*>(&block))
            TakeCounterPresets(view, *counter);
        break;
    case BlockType::AnalogCompare:
        if (auto* comparator = dynamic_cast<CAnalogCompare*>(&block))
            TakeComparatorReference(view, *comparator);
        break;
    case BlockType::AqOutput:
        if (auto* aq = dynamic_cast<CAQ*>(&block)) {
            // This value is not clamped, so a negative number other than kNoNumber reaches the
            // block.
            const int value = view.GetInputPinValue(name, 1, 6);
            if (value != kNoNumber)
                aq->m_nCurrent = value;
        }
        break;
    case BlockType::DataRegister:
        // The pin bit decides here instead of kNoNumber, so a wired -1 is taken as an ordinary
        // preset.
        if (auto* dr = dynamic_cast<CDR*>(&block); dr && view.m_Evaluation.GetInputPinBit(name, 2))
            dr->m_nPreset = view.GetInputPinValue(name, 2, 6);
        break;
    case BlockType::AddSubtract:
    case BlockType::MulDiv:
    case BlockType::Pid:
    case BlockType::Multiplexer:
    case BlockType::Ramp:
    case BlockType::Modbus:
        // These blocks keep no working copies: the pre-step's own fetch.
        PrepareNumberBlock(view, block);
        break;
    default:
        break;
    }
}

} // namespace

BOOL CMonitorPollCycle::PollBlockValues()
{
    BYTE reply[kReplyBufferSize] = {};
    // When the run mode exchange fails the cycle ends before any block has been changed.
    if (!ReadRunMode(reply))
        return FALSE;
    // TakeWiredParameters reports no failure, so once the mode has been read the step succeeds.
    ForEachBlock(m_View, [&](CItemBase& block) { TakeWiredParameters(m_View, block); });
    return TRUE;
}
