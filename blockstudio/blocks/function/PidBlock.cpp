// The PID controller block: parameters, summary and the simulation step.
#include "blocks/function/AnalogRange.h"
#include "blocks/function/CHighResClock.h"
#include "blocks/function/CPID.h"
#include "blocks/SummaryLines.h"

#include "fbd_resource_ids.h"

#include <algorithm>

IMPLEMENT_SERIAL(CPID, CItemBase, 1)

namespace {

// Units of the parameters: gain in hundredths, sample time in hundredths of
// a second, integral and derivative times in tenths of a second.
const double kGainUnit = 0.01;
const double kSampleTimeUnit = 0.01;
const double kTimeConstantUnit = 0.1;
const double kMillisecondsPerSampleUnit = 10.0;

int CutToAnalogMax(int value)
{
    return std::min(value, kAnalogMax);
}

double SampleTimeSeconds(int sampleTime)
{
    return sampleTime * kSampleTimeUnit;
}

} // namespace

CPID::CPID()
    : m_nNumber(0), m_nSetValue(0), m_nProcessValue(0), m_nSampleTime(1), m_nGain(1),
      m_nIntegralTime(1), m_nDerivativeTime(1), m_nOption(0), m_nOutput(0), m_nLastError(0),
      m_nLastPV(0), m_nPrevPV(0), m_liLastStep(0), m_fOutput(0.0f)
{
}

// The output value goes with the copy; the step history starts afresh.
CItemBase* CPID::Clone() const
{
    CPID* copy = NewCopy<CPID>();
    copy->m_nNumber = m_nNumber;
    copy->m_nSetValue = m_nSetValue;
    copy->m_nProcessValue = m_nProcessValue;
    copy->m_nSampleTime = m_nSampleTime;
    copy->m_nGain = m_nGain;
    copy->m_nIntegralTime = m_nIntegralTime;
    copy->m_nDerivativeTime = m_nDerivativeTime;
    copy->m_nOption = m_nOption;
    copy->m_nOutput = m_nOutput;
    return copy;
}

CItemBase::BlockLook CPID::BuildLook()
{
    m_strExtra.Empty();
    AppendNumberLine(m_strExtra, IDS_SUMMARY_PID, m_nNumber);
    AppendValueLine(m_strExtra, IDS_SUMMARY_CUR_VALUE, m_nOutput);
    AppendValueLine(m_strExtra, IDS_SUMMARY_SV, m_nSetValue);
    AppendValueLine(m_strExtra, IDS_SUMMARY_PV, m_nProcessValue);
    AppendValueLine(m_strExtra, IDS_SUMMARY_TS, m_nSampleTime);
    AppendValueLine(m_strExtra, IDS_SUMMARY_KP, m_nGain);
    AppendValueLine(m_strExtra, IDS_SUMMARY_TI, m_nIntegralTime);
    AppendValueLine(m_strExtra, IDS_SUMMARY_TD, m_nDerivativeTime);
    const SymbolSet symbols{IDB_PID, IDB_PID_SIM, IDB_PID_MON};
    return {GetSymbolOfState(symbols, GetPrintSymbolState()), m_strExtra, kTallFrame};
}

void CPID::Draw(CDC* dc, int originX, int originY, int scrollX, int scrollY, float zoom,
                const CProgramDiagram& diagram)
{
    DrawLook(dc, originX, originY, scrollX, scrollY, zoom, BuildLook(), diagram);
}

void CPID::Print(CDC* dc, int originX, int originY, int scrollX, int scrollY, float zoom,
                 const CProgramDiagram& diagram)
{
    PrintLook(dc, originX, originY, scrollX, scrollY, zoom, BuildLook(), diagram);
}

// Wired inputs can bring any value; the parameters keep to what the relay
// takes (times and gain have no lower bound here).
void CPID::LimitParameters()
{
    m_nSetValue = SaturateAnalog(int64_t(m_nSetValue)).value;
    m_nProcessValue = SaturateAnalog(int64_t(m_nProcessValue)).value;
    m_nSampleTime = CutToAnalogMax(m_nSampleTime);
    m_nGain = CutToAnalogMax(m_nGain);
    m_nIntegralTime = CutToAnalogMax(m_nIntegralTime);
    m_nDerivativeTime = CutToAnalogMax(m_nDerivativeTime);
}

void CPID::SimulateStep(int enable, int previousEnable, int* error)
{
    LimitParameters();
    *error = 0;
    if (enable == 0)
        return;
    if (m_nSampleTime == 0 || m_nGain == 0) {
        *error = 1;
        return;
    }

    const CHighResClock& clock = CHighResClock::Get();
    const int64_t now = clock.GetCounter();
    const int e = SaturateAnalog(int64_t(m_nSetValue) - m_nProcessValue).value;
    if (previousEnable == 0) {
        StartSteps(e, now);
        return;
    }
    // The sample time counts in hundredths of a second, as in the formula.
    const double elapsed = clock.ElapsedMilliseconds(m_liLastStep, now);
    if (elapsed < m_nSampleTime * kMillisecondsPerSampleUnit)
        return;
    Step(e, now);
}

// The first evaluation after the enable came on sets the history and the
// accumulated output; the shown output waits for the first step.
void CPID::StartSteps(int error, int64_t now)
{
    m_nLastError = error;
    m_nLastPV = m_nProcessValue;
    m_nPrevPV = m_nProcessValue;
    m_liLastStep = now;
    const double kp = m_nGain * kGainUnit;
    const double t = SampleTimeSeconds(m_nSampleTime);
    if (m_nIntegralTime == 0) {
        m_fOutput = float(kp * error);
    } else {
        const double ti = m_nIntegralTime * kTimeConstantUnit;
        m_fOutput = float(kp * (error + t * error / ti));
    }
}

// The incremental form: the change of the output is the gain times the
// integral share, the change of the error and the derivative share.
void CPID::Step(int error, int64_t now)
{
    const double kp = m_nGain * kGainUnit;
    const double t = SampleTimeSeconds(m_nSampleTime);
    const double td = m_nDerivativeTime * kTimeConstantUnit;
    const double d = SaturateAnalog((2.0 * m_nLastPV - m_nProcessValue - m_nPrevPV) * td / t);
    double sum = d + (error - m_nLastError);
    if (m_nIntegralTime != 0) {
        const double ti = m_nIntegralTime * kTimeConstantUnit;
        sum += SaturateAnalog(t * error / ti);
    }
    const double change = SaturateAnalog(sum * kp);
    m_fOutput = float(SaturateAnalog(double(m_fOutput) + change));
    m_nOutput = int(m_fOutput);

    m_nPrevPV = m_nLastPV;
    m_nLastPV = m_nProcessValue;
    m_nLastError = error;
    m_liLastStep = now;
}
