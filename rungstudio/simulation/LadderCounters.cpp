// The counter C in its nine modes and the comparator G.
#include "simulation/CLadderRunState.h"

#include "grid/CounterRecord.h"
#include "operands/OperandKinds.h"
#include "simulation/SimulationLimits.h"

using namespace simlimits;

namespace {

// Works out the result of one counter or comparator per call from its program record, its state
// record and the operand states. LoadElementOperands refreshes presets and thresholds before they
// are compared, so a preset that names a live value follows it. Modes 1 to 6 step on the rising
// count input, the high-speed and window modes on rising edges of I1 or I2. nCountInput and
// nPreviousInput must be set for the scan beforehand, since modes 1 to 6 only read them.
const int kCountMax = 999999;

int Step(int count, int step)
{
    // The sum is widened before the clamp, so it cannot wrap: 999999 plus 5 stays 999999, and 0
    // minus 1 stays 0.
    return Clamp((long long)count + step, 0, kCountMax);
}

} // namespace

int CLadderRunState::SimulateCounter(int index)
{
    using namespace counterrecord;
    const BYTE* record = m_Grid.m_CounterTable.Record(index + 1);
    if (!record)
        return 0;
    const int mode = Mode(record);
    if (mode == kWindowMode)
        return SimulateWindowCounter(index, record);
    LoadElementOperands(kKindCounter, index);
    SCounterState& counter = m_CounterState[index];
    const bool down = GetOperandBit(char(record[kDirectionLetter]), record[kDirectionNumber] - 1) != 0;
    const bool reset = GetOperandBit(char(record[kResetLetter]), record[kResetNumber] - 1) != 0;
    const bool rising = counter.nCountInput && !counter.nPreviousInput;
    // This copy predates the step, so modes 1 to 6 test the count from before it: with a preset of
    // 3, the edge that makes nCount 3 still returns 0 and the next scan returns 1.
    const int count = counter.nCount;
    int output = m_COutput[index];
    switch (mode) {
    case 0:
        return counter.nCountInput;
    case 1:
    case 3:
        if (reset) {
            counter.nCount = down ? counter.nPreset : 0;
            return 0;
        }
        // A set output blocks the step, and the writes below pin the count at the preset or at 0.
        if (rising && !output)
            counter.nCount = Step(count, down ? -1 : 1);
        if (!down && count >= counter.nPreset) {
            counter.nCount = counter.nPreset;
            return 1;
        }
        if (down && count <= 0) {
            counter.nCount = 0;
            return 1;
        }
        return 0;
    case 2:
    case 4:
        if (reset) {
            counter.nCount = down ? counter.nPreset : 0;
            return 0;
        }
        // Counting up goes on past the preset here; only counting down stops once the output is
        // on.
        if (rising && (!down || !output))
            counter.nCount = Step(count, down ? -1 : 1);
        if (!down && count >= counter.nPreset)
            return 1;
        if (down && count <= 0) {
            counter.nCount = 0;
            return 1;
        }
        return 0;
    case 5:
    case 6:
        if (reset) {
            counter.nCount = 0;
            return 0;
        }
        if (rising)
            counter.nCount = Step(count, down ? -1 : 1);
        return count >= counter.nPreset ? 1 : 0;
    case kHighSpeedMode: {
        const int input = record[kMode] & 0x0F;
        const int high = input == 1 || input == 2 ? m_IState[input - 1] : 0;
        const bool edge = high && !counter.nPreviousInput;
        // Stored before the reset and enable tests, so an edge arriving while counting is held off
        // is used up, not counted later.
        counter.nPreviousInput = high;
        if (reset) {
            counter.nCount = 0;
            return 0;
        }
        if (!counter.nCountInput)
            return output;
        if (edge)
            counter.nCount = Step(counter.nCount, HighSpeedValue(input));
        // Reads nCount after the step, so the output can rise in the same scan as the edge.
        if (counter.nCount >= counter.nPreset) {
            counter.nCount = counter.nPreset;
            output = 1;
        }
        return output;
    }
    }
    return output;
}

// Counts the edges of a high-speed input over the gate time, then switches
// by the two thresholds and starts the next gate.
int CLadderRunState::SimulateWindowCounter(int index, const BYTE* record)
{
    LoadElementOperands(kKindCounter, index);
    SCounterState& counter = m_CounterState[index];
    int output = m_COutput[index];
    if (!counter.nCountInput) {
        // Stops the gate only in the scan where the input has just gone off; the gate flag and
        // time are single members, not kept per counter.
        if (counter.nPreviousInput) {
            RunElementTimer(kGateTimerId, FALSE);
            m_bCounterGateRunning = 0;
            m_fCounterGateTime = 0;
            counter.nCount = 0;
        }
        counter.nGateElapsed = 0;
        return 0;
    }
    if (!m_bCounterGateRunning) {
        RunElementTimer(kGateTimerId, TRUE);
        m_bCounterGateRunning = 1;
    }
    const int input = record[counterrecord::kMode] & 0x0F;
    const int high = input == 1 || input == 2 ? m_IState[input - 1] : 0;
    if (high && !counter.nPreviousHighSpeed)
        counter.nCount = Step(counter.nCount, HighSpeedValue(input));
    counter.nPreviousHighSpeed = high;
    // The 0.001 margin accepts a float sum just short of the gate: an nGateTime of 10 ends at
    // 0.099.
    if (m_fCounterGateTime >= counter.nGateTime * 0.01f - 0.001f) {
        // With the off threshold below the on threshold the output has hysteresis: on 100 and off
        // 80 switch on at 100, hold at 85 and switch off at 79. Otherwise the off threshold alone
        // decides.
        if (counter.nOffThreshold >= counter.nOnThreshold)
            output = counter.nCount >= counter.nOffThreshold ? 1 : 0;
        else if (!output)
            output = counter.nCount >= counter.nOnThreshold ? 1 : 0;
        else
            output = counter.nCount < counter.nOffThreshold ? 0 : 1;
        m_fCounterGateTime = 0;
        counter.nCount = 0;
    }
    counter.nGateElapsed = int(m_fCounterGateTime * 100 + 0.1f);
    return output;
}

int CLadderRunState::SimulateCompare(int index)
{
    const BYTE* record = m_Grid.m_CompareTable.Record(index + 1);
    SCompareState& compare = m_CompareState[index];
    if (!record || !compare.bEnable)
        return 0;
    const int mode = record[1] >> 4;
    if (mode == 0)
        return 1;
    LoadElementOperands(kKindCompare, index);
    const int ax = compare.nAx;
    const int ay = compare.nAy;
    const int reference = compare.nReference;
    switch (mode) {
    // The reference is a tolerance around Ay: Ay 50 and reference 5 accept Ax from 45 to 55.
    case 1: return ay - reference <= ax && ax <= ay + reference;
    case 2: return ax <= ay;
    case 3: return ax >= ay;
    case 4: return ax <= reference;
    case 5: return ax >= reference;
    case 6: return ax == reference;
    case 7: return ax != reference;
    }
    // Modes 8 to 15 leave the output as it was.
    return m_GOutput[index];
}
