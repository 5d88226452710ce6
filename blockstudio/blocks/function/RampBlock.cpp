// The AR analog ramp block: parameters, summary and the simulation step.
#include "blocks/function/CAR.h"
#include "blocks/function/CHighResClock.h"
#include "blocks/SummaryLines.h"

#include "fbd_resource_ids.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

const double kHoldMilliseconds = 100.0;   // start and stop levels are held this long
const double kPerMillisecond = 0.001;     // the rate counts per second
const double kLevelStepShare = 0.1;       // level mode: share of max / divisor per evaluation

// The whole part, cut toward zero and kept inside int.
int WholePart(double value)
{
    return int(std::clamp(std::trunc(value), double(INT_MIN), double(INT_MAX)));
}

} // namespace

CAR::CAR()
    : m_nMode(kRateMode), m_nNumber(0), m_nOutput(0), m_nLevel1(0), m_nLevel2(0), m_nLevel3(0),
      m_nLevel4(0), m_nRate(1), m_fGain(0.0f), m_nOffset(0), m_nOption(0), m_fLevel(0.0f),
      m_liLastUpdate(0), m_bHold(0), m_bStopping(0), m_bStopped(0)
{
}

// The output value goes with the copy; the working level and the ramp's
// state start afresh.
CItemBase* CAR::Clone() const
{
    CAR* copy = NewCopy<CAR>();
    copy->m_nMode = m_nMode;
    copy->m_nNumber = m_nNumber;
    copy->m_nOutput = m_nOutput;
    copy->m_nLevel1 = m_nLevel1;
    copy->m_nLevel2 = m_nLevel2;
    copy->m_nLevel3 = m_nLevel3;
    copy->m_nLevel4 = m_nLevel4;
    copy->m_nRate = m_nRate;
    copy->m_fGain = m_fGain;
    copy->m_nOffset = m_nOffset;
    copy->m_nOption = m_nOption;
    return copy;
}

// ---- Drawing ----------------------------------------------------------------

UINT CAR::SymbolId() const
{
    const SymbolSet rateSymbols{IDB_AR, IDB_AR_SIM, IDB_AR_MON};
    const SymbolSet levelSymbols{IDB_AR_LEVELS, IDB_AR_LEVELS_SIM, IDB_AR_LEVELS_MON};
    return GetSymbolOfState(m_nMode == kRateMode ? rateSymbols : levelSymbols,
                            GetPrintSymbolState());
}

CString CAR::BuildSummary(bool withMode) const
{
    CString text;
    if (withMode)
        AppendValueLine(text, IDS_SUMMARY_MODE, m_nMode);
    AppendNumberLine(text, IDS_SUMMARY_AR, m_nNumber);
    AppendValueLine(text, IDS_SUMMARY_CUR_VALUE, m_nOutput);
    if (m_nMode == kRateMode) {
        AppendValueLine(text, IDS_SUMMARY_LEVEL1, m_nLevel1);
        AppendValueLine(text, IDS_SUMMARY_LEVEL2, m_nLevel2);
        AppendValueLine(text, IDS_SUMMARY_MAX, m_nLevel3);
        AppendValueLine(text, IDS_SUMMARY_START_STOP, m_nLevel4);
        AppendValueLine(text, IDS_SUMMARY_RATE, m_nRate);
        AppendDecimalLine(text, IDS_SUMMARY_AR_GAIN, m_fGain);
        AppendValueLine(text, IDS_SUMMARY_OFFSET, m_nOffset);
        return text;
    }
    const CString level = LoadCaption(IDS_PIN_LEVEL);
    const int levels[] = {m_nLevel1, m_nLevel2, m_nLevel3, m_nLevel4};
    for (int n = 0; n < 4; ++n) {
        CString caption;
        caption.Format("%s%d:", level.c_str(), n);
        AppendValueLine(text, caption, levels[n]);
    }
    AppendValueLine(text, IDS_SUMMARY_MAX, m_nRate);
    text.AppendFormat("%s:%.1f\n", LoadCaption(IDS_SUMMARY_DIVISOR).c_str(), double(m_fGain));
    return text;
}

void CAR::Draw(CDC* dc, int originX, int originY, int scrollX, int scrollY, float zoom,
               const CProgramDiagram& diagram)
{
    m_strExtra = BuildSummary(true);
    DrawLook(dc, originX, originY, scrollX, scrollY, zoom, {SymbolId(), m_strExtra, kTallFrame},
             diagram);
}

void CAR::Print(CDC* dc, int originX, int originY, int scrollX, int scrollY, float zoom,
                const CProgramDiagram& diagram)
{
    m_strExtra = BuildSummary(false);
    PrintLook(dc, originX, originY, scrollX, scrollY, zoom, {SymbolId(), m_strExtra, kTallFrame},
              diagram);
}

// ---- Simulation -------------------------------------------------------------

void CAR::SimulateStep(int in1, int in2, int in3, int previousIn1, int previousIn3)
{
    if (m_nMode == kRateMode)
        StepRateMode(in1, in2, in3, previousIn1, previousIn3);
    else
        StepLevelMode(in1, in2, in3, previousIn1);
}

void CAR::SetOutputLevel(double outputUnits)
{
    m_fLevel = float(outputUnits);
    m_nOutput = WholePart(m_fLevel);
}

// Levels count in level units, the output in output units:
// level = output x A + B.
void CAR::SetLevel(double level)
{
    SetOutputLevel((level - m_nOffset) / m_fGain);
}

bool CAR::RampToward(double end, double elapsedMs)
{
    const double level = double(m_fLevel) * m_fGain + m_nOffset;
    const double step = std::max(0.0, elapsedMs * m_nRate * kPerMillisecond);
    const double moved = level < end ? std::min(level + step, end) : std::max(level - step, end);
    SetLevel(moved);
    return moved == end;
}

// States: idle while the enable is off; on the enable's rising edge the
// output holds the start/stop level for 100 ms, then ramps toward the level
// the select input picks. A rising stop input ramps it back to the
// start/stop level, holds that for 100 ms and ends at the offset, where it
// stays until the enable goes off.
void CAR::StepRateMode(int in1, int in2, int in3, int previousIn1, int previousIn3)
{
    if (in1 == 0) {
        m_bStopping = 0;
        m_bStopped = 0;
        m_bHold = 0;
        m_nOutput = 0;
        m_fLevel = 0.0f;
        return;
    }
    if (m_fGain == 0.0f) {
        m_nValue = 1;
        return;
    }
    m_nValue = 0;

    const CHighResClock& clock = CHighResClock::Get();
    const int64_t now = clock.GetCounter();
    const double startStopLevel = double(m_nLevel4) / m_fGain;
    if (previousIn1 == 0) {
        SetOutputLevel(startStopLevel);
        m_bHold = 1;
        m_liLastUpdate = now;
        return;
    }
    if (in3 != 0 && previousIn3 == 0) {
        m_bStopping = 1;
        m_bStopped = 0;
        m_bHold = 0;
        m_liLastUpdate = now;
        return;
    }

    const double elapsed = clock.ElapsedMilliseconds(m_liLastUpdate, now);
    if (m_bHold) {
        if (elapsed < kHoldMilliseconds) {
            SetOutputLevel(startStopLevel);
            return;
        }
        m_bHold = 0;
        m_liLastUpdate = now;
        if (m_bStopping) {
            SetOutputLevel(double(m_nOffset) / m_fGain);
            m_bStopped = 1;
        }
        return;
    }
    if (m_bStopped)
        return;
    if (m_bStopping) {
        const bool arrived = RampToward(double(m_nOffset) + m_nLevel4, elapsed);
        m_liLastUpdate = now;
        if (arrived) {
            SetOutputLevel(startStopLevel);
            m_bHold = 1;
        }
        return;
    }
    RampToward(in2 != 0 ? m_nLevel2 : m_nLevel1, elapsed);
    m_liLastUpdate = now;
}

// Inputs 2 and 3 pick level 0 to 3 as a two-bit number (input 2 the high
// bit); no level goes above the maximum.
int CAR::SelectedLevel(int in2, int in3) const
{
    const int levels[] = {m_nLevel1, m_nLevel2, m_nLevel3, m_nLevel4};
    const int selected = levels[(in2 != 0 ? 2 : 0) + (in3 != 0 ? 1 : 0)];
    return std::min(selected, m_nRate);
}

// The step is a tenth of maximum / divisor on every evaluation, cut to a
// whole number and never past the level.
void CAR::StepTowardLevel(int target)
{
    const double step = kLevelStepShare * m_nRate / m_fGain;
    if (m_nOutput >= target)
        m_nOutput = std::max(WholePart(m_nOutput - step), target);
    else
        m_nOutput = std::min(WholePart(m_nOutput + step), target);
}

// States: idle while the enable is off; for 100 ms after the enable's rising
// edge the output stays at 0, then it steps toward the selected level.
void CAR::StepLevelMode(int in1, int in2, int in3, int previousIn1)
{
    if (in1 == 0) {
        m_liLastUpdate = 0;
        m_nOutput = 0;
        m_nValue = 0;
        return;
    }
    const int target = SelectedLevel(in2, in3);
    if (m_fGain <= 0.0f) {
        m_nOutput = 0;
        m_nValue = 1;
        return;
    }
    m_nValue = 0;

    const CHighResClock& clock = CHighResClock::Get();
    const int64_t now = clock.GetCounter();
    if (previousIn1 == 0) {
        m_liLastUpdate = now;
        m_nOutput = 0;
        return;
    }
    if (clock.ElapsedMilliseconds(m_liLastUpdate, now) < kHoldMilliseconds)
        return;
    StepTowardLevel(target);
}
