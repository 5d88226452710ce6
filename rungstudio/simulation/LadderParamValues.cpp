// Parameter fields turned into numbers: the unsigned fields of the timer,
// counter, comparator and PWM records, the signed fields of the analog
// elements, and the live values their references name.
#include "simulation/CLadderRunState.h"

#include "operands/AnalogOperand.h"
#include "operands/OperandFamilies.h"
#include "simulation/SimulationLimits.h"

using namespace simlimits;

namespace {

const int kFirstAnalogOutputValue = 0xD4;
const float kTwelveBitToHundredths = 0.24420024f;
// A reference to an analog output that reaches itself again is cut here.
const int kMaxReferenceDepth = 7;

// Signed-field kinds: 2 V, 3 A, 4 T, 5 C, 6 AT, 7 AQ, 8 DR, 9 AS ... 13 AR.
enum SignedKind {
    kPositiveConstant = 0,
    kNegativeConstant = 1,
    kScaledInput = 2,
    kAnalogInput = 3,
    kTimerValue = 4,
    kCounterValue = 5,
    kTemperature = 6,
    kAnalogOutput = 7,
    kDataRegister = 8,
    kAddSubResult = 9,
    kMulDivResult = 10,
    kPidResult = 11,
    kMuxResult = 12,
    kRampResult = 13,
};

// The register kinds of an unsigned 0xA0 field: 1 AT, 2 AQ, 3 DR, 4 AS ...
// 8 AR, in the signed kinds' order from AT on.
const int kUnsignedAnalogOutput = 2;
const int kUnsignedToSignedKind = kTemperature - 1;

// The signed kind of a one-letter reference of an unsigned field.
int SignedKindOfLetter(char letter)
{
    switch (letter) {
    case 'A': return kAnalogInput;
    case 'T': return kTimerValue;
    case 'C': return kCounterValue;
    case 'V': return kScaledInput;
    }
    return 0;
}

} // namespace

int CLadderRunState::AnalogInputValue(int number) const
{
    if (!InFamily(number, kAnalogInputs))
        return 0;
    return int(m_fAnalogIn[number - 1] * 100 + 0.1f);
}

int CLadderRunState::ScaledAnalogInput(int number)
{
    const BYTE* record = m_Grid.m_AnalogInTable.Record(number);
    if (!record || !InFamily(number, kAnalogInputs))
        return 0;
    const int gain = (record[1] & 0x0F) * 100 + BcdToBinary(record[2]);
    const int offset = (record[3] & 0xF0) ? -BcdToBinary(record[4]) : BcdToBinary(record[4]);
    const double scaled = (double(gain) * m_fAnalogIn[number - 1] + offset) * 100;
    m_ScaledAnalog[number - 1] = Clamp((long long)scaled, -999999, 999999);
    return m_ScaledAnalog[number - 1];
}

int CLadderRunState::DataRegisterValue(int number) const
{
    if (!InFamily(number, kDataRegisters))
        return 0;
    const int value = m_DRValues[number - 1][0];
    return m_bSignedValues == 1 ? Clamp(value, kWordMin, kWordMax) : Clamp(value, 0, 65535);
}

OperandField CLadderRunState::AnalogOutputSource(int number) const
{
    const BYTE* record = m_Grid.m_AnalogOutTable.Record(number);
    return record ? OperandField{record[1], record[2], record[3]} : OperandField{};
}

OperandField CLadderRunState::DataRegisterSource(int number) const
{
    const BYTE* record = m_Grid.m_DataRegTable.Record(number);
    return record ? OperandField{record[1], record[2], record[3]} : OperandField{};
}

// A live value by its signed kind; numbers outside the family read 0.
int CLadderRunState::ReferenceValue(int kind, int number, int depth)
{
    switch (kind) {
    case kScaledInput:
        return ScaledAnalogInput(number);
    case kAnalogInput:
        return AnalogInputValue(number);
    case kTimerValue:
        return InFamily(number, kTimers) ? m_TimerState[number - 1].nValue : 0;
    case kCounterValue:
        return InFamily(number, kCounters) ? m_CounterState[number - 1].nCount : 0;
    case kTemperature:
        return InFamily(number, kTemperatureInputs) ? m_anTempRaw[number - 1] : 0;
    case kAnalogOutput:
        return InFamily(number, kAnalogOutputs) ? SignedValue(AnalogOutputSource(number), depth + 1) : 0;
    case kDataRegister:
        return DataRegisterValue(number);
    case kAddSubResult:
        return InFamily(number, kAddSubs) ? m_AddSubState[number - 1].nResult : 0;
    case kMulDivResult:
        return InFamily(number, kMulDivs) ? m_MulDivState[number - 1].nResult : 0;
    case kPidResult:
        return InFamily(number, kSmallFamily) ? m_PidState[number - 1].nResult : 0;
    case kMuxResult:
        return InFamily(number, kSmallFamily) ? m_MuxState[number - 1].nResult : 0;
    case kRampResult:
        return InFamily(number, kSmallFamily) ? m_RampState[number - 1].nResult : 0;
    }
    return 0;
}

int CLadderRunState::ParamValue(const OperandField& field, int digits)
{
    const int limit = digits == 3 ? 999999 : 9999;
    int value = 0;
    if (field.b0 < 0xA0) {
        value = BcdToBinary(field.b0) * 100 + BcdToBinary(field.b1);
        if (digits == 3)
            value = value * 100 + BcdToBinary(field.b2);
    } else if (field.b0 == 0xA0) {
        if (field.b1 == kUnsignedAnalogOutput)
            value = InFamily(field.b2, kAnalogOutputs)
                        ? int(m_DRValues[kFirstAnalogOutputValue - 1 + field.b2 - 1][0] * kTwelveBitToHundredths + 0.5f)
                        : 0;
        else if (field.b1 >= 1 && field.b1 <= 8)
            value = ReferenceValue(field.b1 + kUnsignedToSignedKind, field.b2, 0);
    } else {
        const ProgramCodeLetter reference = ProgramCodeLetterOf(field.b0);
        value = ReferenceValue(SignedKindOfLetter(reference.letter), reference.number, 0);
    }
    return Clamp(value, 0, limit);
}

int CLadderRunState::ParamValueSigned(const OperandField& field)
{
    return SignedValue(field, 0);
}

int CLadderRunState::SignedValue(const OperandField& field, int depth)
{
    if (depth > kMaxReferenceDepth)
        return 0;
    if (field.b0 < 0xF0 && field.b2 == 0xFF)
        return BcdToBinary(field.b0) * 100 + BcdToBinary(field.b1);
    const int kind = field.b0 < 0xF0 ? field.b0 >> 4 : field.b0 & 0x0F;
    // The compact form names its kind in the low nibble: no ten-thousands.
    if (kind == kPositiveConstant || kind == kNegativeConstant)
        return AnalogConstantValue({BYTE(field.b0 < 0xF0 ? field.b0 : kind << 4), field.b1, field.b2});
    return ReferenceValue(kind, field.b1, depth);
}

