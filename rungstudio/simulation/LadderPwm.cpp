// The PWM element P: channel 1 drives Q01, channel 2 Q02. Mode 1 switches by
// the selected (period, width) pair; mode 2 emits a counted pulse train.
#include "simulation/CLadderRunState.h"

#include "operands/OperandKinds.h"

namespace {

const int kPulseTrain = 2;

} // namespace

int CLadderRunState::SimulatePwm(int index)
{
    const BYTE* record = m_Grid.m_PwmTable.Record(index + 1);
    if (!record)
        return 0;
    SPwmState& pwm = m_PwmState[index];
    float& elapsed = m_fPwmElapsed[index];
    int& q = m_QState[index];
    if (!pwm.bEnable) {
        if (pwm.bPrevEnable)
            RunElementTimer(kPwmTimerIds[index], FALSE);
        pwm.nSelectedPair = 0;
        pwm.nPulsesDue = 0;
        q = 0;
        return 0;
    }
    if (!pwm.bPrevEnable)
        RunElementTimer(kPwmTimerIds[index], TRUE);
    if ((record[1] >> 4) == kPulseTrain) {
        if (!pwm.bPrevEnable) {
            elapsed = 0;
            m_nPwmPulseTotal = 0;
            pwm.nPulsesCounted = pwm.nPulsesDue = 0;
        }
        LoadElementOperands(kKindPwm, index);
        const int frequency = pwm.nPeriod;
        const int total = pwm.nWidth;
        int due = int(elapsed * frequency);
        if (total > 0 && due > total)
            due = total;
        m_nPwmPulseTotal += due - pwm.nPulsesDue;
        pwm.nPulsesDue = due;
        // Each pulse is one scan on and one off; the last one ends off.
        if (q) {
            q = 0;
        } else if (pwm.nPulsesCounted < pwm.nPulsesDue) {
            q = 1;
            ++pwm.nPulsesCounted;
        }
        return 1;
    }
    const int pairBefore = pwm.nSelectedPair;
    LoadElementOperands(kKindPwm, index);
    if (pwm.nSelectedPair != pairBefore)
        elapsed = 0;
    const int t = int(elapsed * 1000 + 0.1f);
    int output = 0;
    if (pwm.nWidth >= pwm.nPeriod) {
        output = 1;
        if (t >= pwm.nPeriod)
            elapsed = 0;
    } else if (t < pwm.nWidth) {
        output = 1;
    } else if (t > pwm.nPeriod) {
        elapsed = 0;
    }
    q = output;
    return output;
}
