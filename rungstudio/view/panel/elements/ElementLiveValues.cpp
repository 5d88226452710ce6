// Where each kind's running values lie in the working records.
#include "view/panel/elements/ElementLiveValues.h"

namespace ElementLive {

// Element numbers start at 1 and the records at 0, so number 1 reads index 0. None of the readers
// checks the range; 0 would reach before the array. The result is a copy, so a page has to call
// again to follow the running program.
TimerValues Timer(const CLadderRunState& run, int number)
{
    const STimerState& s = run.m_TimerState[number - 1];
    return {s.nValue, s.nPreset};
}

// All six values are filled whatever the mode, the output from its own array under the same index.
// The caller picks those its mode shows.
CounterValues Counter(const CLadderRunState& run, int number)
{
    const SCounterState& s = run.m_CounterState[number - 1];
    return {s.nCount, s.nPreset, s.nGateElapsed, s.nOnThreshold, s.nOffThreshold, run.m_COutput[number - 1]};
}

CompareValues Compare(const CLadderRunState& run, int number)
{
    const SCompareState& s = run.m_CompareState[number - 1];
    return {s.nAx, s.nAy, s.nReference};
}

int PwmSet(const CLadderRunState& run, int number)
{
    return run.m_PwmState[number - 1].nSelectedPair;
}

FourValues AddSub(const CLadderRunState& run, int number)
{
    const SAddSubState& s = run.m_AddSubState[number - 1];
    return {{s.nResult, s.nValue1, s.nValue2, s.nValue3}};
}

FourValues MulDiv(const CLadderRunState& run, int number)
{
    const SMulDivState& s = run.m_MulDivState[number - 1];
    return {{s.nResult, s.nValue1, s.nValue2, s.nDivisor}};
}

// Row 0 is the first of the four values here, not the result as in the other FourValues readers;
// MuxSelected reads the result.
FourValues Mux(const CLadderRunState& run, int number)
{
    const SMuxState& s = run.m_MuxState[number - 1];
    return {{s.nValues[0], s.nValues[1], s.nValues[2], s.nValues[3]}};
}

FourValues Ramp(const CLadderRunState& run, int number)
{
    const SRampState& s = run.m_RampState[number - 1];
    return {{s.nResult, s.nP1, s.nP2, s.nP3}};
}

FourValues Pid(const CLadderRunState& run, int number)
{
    const SPidState& s = run.m_PidState[number - 1];
    return {{s.nResult, s.nSetValue, s.nProcessValue, s.nSampleTime}};
}

PidTuning PidTuningOf(const CLadderRunState& run, int number)
{
    const SPidState& s = run.m_PidState[number - 1];
    return {s.nGain, s.nIntegralTime, s.nDerivativeTime};
}

// Filled by position, so the order has to match RampSteps, where the float scale stands between p5
// and p7.
RampSteps RampStepsOf(const CLadderRunState& run, int number)
{
    const SRampState& s = run.m_RampState[number - 1];
    return {s.nP4, s.nP5, s.fScale, s.nP7};
}

int MuxSelected(const CLadderRunState& run, int number)
{
    return run.m_MuxState[number - 1].nResult;
}

ShiftValues Shift(const CLadderRunState& run)
{
    return {run.m_ShiftState.bEnable, run.m_ShiftState.nPosition};
}

// Value and coil state lie in separate arrays, and both need the same index.
DataRegValues DataReg(const CLadderRunState& run, int number)
{
    return {run.m_DRValues[number - 1][0], run.m_DataRegState[number - 1].bEnable};
}

ModbusValues Modbus(const CLadderRunState& run, int number)
{
    const SModbusState& s = run.m_ModbusState[number - 1];
    return {s.nAddressValue, s.nValue1, s.nValue2};
}

} // namespace ElementLive
