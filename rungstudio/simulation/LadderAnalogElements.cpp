// The analog elements: add/subtract, multiply/divide, PID control,
// multiplexer, data register and MODBUS element. Overflows never stop the
// scan: they saturate and raise the element's marker.
#include "simulation/CLadderRunState.h"

#include "operands/OperandKinds.h"
#include "simulation/CWallClock.h"
#include "simulation/SimulationLimits.h"

using namespace simlimits;

namespace {

// Evaluates one element per call: its record is fetched by index + 1, LoadElementOperands
// refreshes the operands in its state, and the outcome goes back into that state. bEnable, and
// bPrevEnable for PID, must already hold the input power. The arithmetic, PID and multiplexer
// methods return 0 and leave their outcome in nResult, while the data register returns its enable.
const int kArithmeticMarkerByte = 10;
const int kPidMarkerByte = 20;
const int kMuxSelector1 = 14;
const int kMuxSelector2 = 16;
const int kMarkerFamilyM = 1;
const int kMarkerFamilyN = 2;

// Milliseconds since a stamp kept in a record's two ints.
DWORD SinceStamp(int low)
{
    // Unsigned subtraction stays right when the millisecond counter wraps: a stamp of 0xFFFFFFF0
    // and a reading of 0x10 give 32 ms.
    return CWallClock::Get().Milliseconds() - DWORD(low);
}

} // namespace

void CLadderRunState::SetElementMarker(int family, int number, int value)
{
    if (!InFamily(number, kMarkers))
        return;
    if (family == kMarkerFamilyM)
        m_MState[number - 1] = value;
    else if (family == kMarkerFamilyN)
        m_NState[number - 1] = value;
}

int CLadderRunState::SimulateAddSub(int index)
{
    const BYTE* record = m_Grid.m_AddSubTable.Record(index + 1);
    if (!record)
        return 0;
    SAddSubState& state = m_AddSubState[index];
    const BYTE* marker = record + kArithmeticMarkerByte;
    // While off, the marker is cleared and nResult keeps its last value. An in-range sum does not
    // clear the marker, so this method leaves it up after an overflow until the input goes off.
    if (!state.bEnable) {
        SetElementMarker(marker[0], marker[1], 0);
        return 0;
    }
    LoadElementOperands(kKindAddSub, index);
    state.nPrevResult = state.nResult;
    // Widened before adding, so the range test sees the true sum and not one wrapped at 32 bits.
    const long long sum = (long long)state.nValue1 + state.nValue2 - state.nValue3;
    const bool overflow = sum < kWordMin || sum > kWordMax;
    if (overflow)
        SetElementMarker(marker[0], marker[1], 1);
    state.nResult = Clamp(sum, kWordMin, kWordMax);
    return 0;
}

int CLadderRunState::SimulateMulDiv(int index)
{
    const BYTE* record = m_Grid.m_MulDivTable.Record(index + 1);
    if (!record)
        return 0;
    SMulDivState& state = m_MulDivState[index];
    const BYTE* marker = record + kArithmeticMarkerByte;
    if (!state.bEnable) {
        SetElementMarker(marker[0], marker[1], 0);
        return 0;
    }
    LoadElementOperands(kKindMulDiv, index);
    state.nPrevResult = state.nResult;
    // Must come before the division, which is undefined for a zero divisor.
    if (state.nDivisor == 0) {
        SetElementMarker(marker[0], marker[1], 1);
        state.nResult = 0;
        return 0;
    }
    // The product may pass 32 bits; the quotient is taken before limiting.
    const long long quotient = (long long)state.nValue1 * state.nValue2 / state.nDivisor;
    if (quotient < kWordMin || quotient > kWordMax)
        SetElementMarker(marker[0], marker[1], 1);
    state.nResult = Clamp(quotient, kWordMin, kWordMax);
    return 0;
}

// Incremental PID: one step each time the sample time has passed.
int CLadderRunState::SimulatePid(int index)
{
    const BYTE* record = m_Grid.m_PidTable.Record(index + 1);
    if (!record)
        return 0;
    SPidState& pid = m_PidState[index];
    const BYTE* marker = record + kPidMarkerByte;
    if (!pid.bEnable) {
        SetElementMarker(marker[0], marker[1], 0);
        return 0;
    }
    LoadElementOperands(kKindPid, index);
    const bool error = pid.nSampleTime == 0 || pid.nGain == 0;
    // Rewritten on every enabled scan, so it drops as soon as both settings are nonzero; until
    // then the last result is held.
    SetElementMarker(marker[0], marker[1], error ? 1 : 0);
    if (error)
        return 0;
    const int e = Clamp((long long)pid.nSetValue - pid.nProcessValue, kWordMin, kWordMax);
    const double ts = pid.nSampleTime * 0.01;
    const double gain = pid.nGain * 0.01;
    const double ti = pid.nIntegralTime * 0.1;
    const double td = pid.nDerivativeTime * 0.1;
    const double integral = ti == 0 ? 0 : e * ts / ti;
    // The first scan after enabling seeds the history and gives a full step at once. With gain
    // 100, sample time 100, integral time 100 and an error of 50, the integral part is 50 * 1.0 /
    // 10.0 = 5 and the result 55.
    if (!pid.bPrevEnable) {
        pid.nPrevError = e;
        pid.nPrevProcessValue = pid.nPrevPrevProcessValue = pid.nProcessValue;
        pid.fAccumulator = float(gain * (e + integral));
        pid.nStampLow = int(CWallClock::Get().Milliseconds());
        pid.nStampHigh = 0;
        pid.nResult = int(pid.fAccumulator);
        return 0;
    }
    // The sample time counts hundredths of a second.
    if (SinceStamp(pid.nStampLow) < DWORD(pid.nSampleTime) * 10)
        return 0;
    // The derivative works on the process value's second difference: readings of 90, 100, 120 give
    // 200 - 120 - 90 = -10, and a steady ramp gives 0.
    const double d = Clamp((long long)((2.0 * pid.nPrevProcessValue - pid.nProcessValue - pid.nPrevPrevProcessValue) * td / ts),
                           kWordMin, kWordMax);
    const double i = Clamp((long long)integral, kWordMin, kWordMax);
    const double u = Clamp((long long)(gain * ((e - pid.nPrevError) + i + d)), kWordMin, kWordMax);
    // Limiting the running sum itself stops it from winding up beyond the word range.
    pid.fAccumulator = float(Clamp((long long)(pid.fAccumulator + u), kWordMin, kWordMax));
    pid.nResult = int(pid.fAccumulator);
    pid.nPrevError = e;
    // The older value must be taken before the newer one is overwritten.
    pid.nPrevPrevProcessValue = pid.nPrevProcessValue;
    pid.nPrevProcessValue = pid.nProcessValue;
    pid.nStampLow = int(CWallClock::Get().Milliseconds());
    return 0;
}

int CLadderRunState::SimulateMux(int index)
{
    const BYTE* record = m_Grid.m_MuxTable.Record(index + 1);
    SMuxState& mux = m_MuxState[index];
    if (!record || !mux.bEnable) {
        mux.nResult = 0;
        return 0;
    }
    LoadElementOperands(kKindMux, index);
    const int selector1 = RecordOperandBit(record + kMuxSelector1);
    const int selector2 = RecordOperandBit(record + kMuxSelector2);
    // Selector 1 is the high bit: 1 and 0 pick nValues[2].
    mux.nResult = mux.nValues[2 * selector1 + selector2];
    return 0;
}

int CLadderRunState::SimulateDataRegister(int index)
{
    SDataRegState& reg = m_DataRegState[index];
    if (reg.bEnable) {
        LoadElementOperands(kKindDataReg, index);
        reg.nValue = reg.nLoadedValue;
        // Publishes the value where register reads find it; while disabled, the last value stays.
        m_DRValues[index][0] = reg.nValue;
    }
    return reg.bEnable;
}
