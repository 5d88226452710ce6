// A preset input fed by an operand (V, an analog value, another block's
// value) takes that operand's value into the block, so the page and the
// simulation show what the relay would run with.
#include "view/panel/CBlockRelayPanel.h"

#include "diagram/CProgramDiagram.h"
#include "blocks/CItemBase.h"
#include "blocks/function/CAnalogCompare.h"
#include "blocks/function/CCounter.h"
#include "blocks/function/CTimer.h"

namespace {

const int kNoValue = -1;
const int kTwinTimerMode = 6;
const int kIntervalCounterMode = 7;

// Hundredths, tenths, or whole units of the time base.
float TimeBaseScale(int timeBase)
{
    return timeBase == 0 ? 0.01f : timeBase == 1 ? 0.1f : 1.0f;
}

// The input that carries a timer's first preset in its mode.
int TimerPresetInput(int mode)
{
    return mode == 1 || mode == 2 || mode == 3 || mode == 5 ? 3 : 2;
}

} // namespace

void CBlockRelayPanel::ApplyOperandPresets()
{
    for (CItemBase* item : m_program.m_Items.m_items) {
        const CString& name = item->m_strName;
        const auto value = [this, &name](int input, int digits) {
            return m_host.GetInputPinValue(name, input, digits);
        };
        if (auto* timer = dynamic_cast<CTimer*>(item)) {
            const int preset = value(TimerPresetInput(timer->m_nMode), 4);
            if (preset != kNoValue)
                timer->m_fPreset1 = float(preset) * TimeBaseScale(timer->m_nTimeBase1);
            timer->m_fRunPreset1 = timer->m_fPreset1;
            if (timer->m_nMode == kTwinTimerMode) {
                const int second = value(3, 4);
                if (second != kNoValue)
                    timer->m_fPreset2 = float(second) * TimeBaseScale(timer->m_nTimeBase2);
                timer->m_fRunPreset2 = timer->m_fPreset2;
            }
        } else if (auto* counter = dynamic_cast<CCounter*>(item)) {
            if (counter->m_nMode == kIntervalCounterMode) {
                const int fixedTime = value(3, 4);
                const int upper = value(4, 6);
                const int lower = value(5, 6);
                if (fixedTime != kNoValue)
                    counter->m_fFixedTime = float(fixedTime) * 0.01f;
                if (upper != kNoValue)
                    counter->m_nUpper = upper;
                if (lower != kNoValue)
                    counter->m_nLower = lower;
                counter->m_fRunFixedTime = counter->m_fFixedTime;
                counter->m_nRunUpper = counter->m_nUpper;
                counter->m_nRunLower = counter->m_nLower;
            } else {
                const int preset = value(4, 6);
                if (preset != kNoValue)
                    counter->m_nPreset = preset;
                counter->m_nRunPreset = counter->m_nPreset;
            }
        } else if (auto* comparator = dynamic_cast<CAnalogCompare*>(item)) {
            // The simulation compares against the stored reference itself.
            const int reference = value(comparator->m_nMode <= 2 ? 4 : 3, 4);
            if (reference != kNoValue)
                comparator->m_fReference = float(reference) * 0.01f;
        }
        // A clock's switching times are read where they are stored.
    }
}
