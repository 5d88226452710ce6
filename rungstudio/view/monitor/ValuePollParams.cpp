// The parameters of the elements on screen while monitoring: a constant as
// the record holds it, a reference by the live value of the operand it
// names, each limited as the element uses it.
#include "view/monitor/CLadderValuePoll.h"

#include "view/CQM5LADDERView.h"

#include "grid/CounterRecord.h"
#include "grid/TimerRecord.h"
#include "operands/OperandCodes.h"
#include "operands/OperandKinds.h"
#include "protocol/LadderCommandTable.h"
#include "protocol/RelayFrame.h"
#include "simulation/SimulationLimits.h"

using namespace simlimits;

// How one field's value is stored: a constant and a reference each have
// their own rule.
struct LadderParamRule {
    // Gets the decoder's value for a constant, which may be in a finer unit than the live value of
    // a reference.
    int (*constant)(int value);
    int (*reference)(int value);
};

namespace {

constexpr int kPwmPulseTrainMode = 2;
constexpr int kPwmStepMode = 1;
constexpr int kPwmPairs = 8;
constexpr int kRampLevelMode = 1;
// Fills the third byte of fields that are stored with only two.
constexpr BYTE kNoThirdByte = 0xFF;

OperandField FieldAt(const BYTE* record, int first)
{
    // Reads three bytes, so first + 2 must still lie inside the record.
    return OperandField{record[first], record[first + 1], record[first + 2]};
}

int RecordMode(const BYTE* record)
{
    // The mode is the high half of byte 1: 0x2A gives mode 2.
    return record[1] >> 4;
}

int AsIs(int value) { return value; }
int Hundredths(int value) { return value / 100; }
int To9999(int value) { return Clamp(value, 0, 9999); }
int HundredthsTo9999(int value) { return Clamp(value / 100, 0, 9999); }
int NotNegative(int value) { return value < 0 ? 0 : value; }
int Word(int value) { return Clamp(value, kWordMin, kWordMax); }
int Unsigned16(int value) { return Clamp(value, 0, 65535); }
int RampPoint(int value) { return Clamp(value, -65534, 65535); }
int RampP7(int value) { return Clamp(value, -10000, 10000); }
int PidTime(int value) { return Clamp(value, 1, kWordMax); }

// The constant's function comes first, then the reference's. A constant decoded as 1250 is stored
// as 12, while a reference reading 1250 is stored as 1250; both end within 0 to 9999.
constexpr LadderParamRule kTimePreset = {HundredthsTo9999, To9999};
constexpr LadderParamRule kOnThreshold = {NotNegative, NotNegative};
constexpr LadderParamRule kNotNegative = {AsIs, NotNegative};
constexpr LadderParamRule kCompareReference = {Hundredths, To9999};
constexpr LadderParamRule kCompareInput = {AsIs, To9999};
constexpr LadderParamRule kUnlimited = {AsIs, AsIs};
constexpr LadderParamRule kRampPoint = {AsIs, RampPoint};
constexpr LadderParamRule kRampP7 = {AsIs, RampP7};
constexpr LadderParamRule kWord = {AsIs, Word};
// A live value of 0 or less is stored as 1, while a constant is stored as decoded.
constexpr LadderParamRule kPidTime = {AsIs, PidTime};
constexpr LadderParamRule kUnsigned16 = {AsIs, Unsigned16};
constexpr LadderParamRule kSignedRegister = {AsIs, Word};
constexpr LadderParamRule kUnsignedRegister = {AsIs, Unsigned16};

} // namespace

// A decoded kind below 1 marks a constant, which needs no exchange and so cannot fail. Callers
// look at value only when the result is Read.
PollRead CLadderValuePoll::FieldValue(const OperandField& field, int form, int& value, bool& constant)
{
    const BYTE bytes[3] = {field.b0, field.b1, field.b2};
    int decoded = 0;
    const int kind = DecodeElementByte(bytes, &decoded, form);
    constant = kind < 1;
    if (constant) {
        value = decoded;
        return PollRead::Read;
    }
    // For a reference, decoded holds the operand's number, not a value.
    return ReadLiveValue(kind, decoded, value);
}

// The rule is applied before target is written, so the display sees only limited values. The
// result lets callers chain fields with && and send no further request after a failed one.
bool CLadderValuePoll::StoreParam(const OperandField& field, int form, const LadderParamRule& rule, int& target)
{
    int value = 0;
    bool constant = false;
    const PollRead read = FieldValue(field, form, value, constant);
    if (read == PollRead::Read)
        target = constant ? rule.constant(value) : rule.reference(value);
    return read != PollRead::Failed;
}

// A timer of the paired mode sets the next timer's preset from its record too.
bool CLadderValuePoll::PollTimerPreset(int number)
{
    const BYTE* record = m_View.m_TimerTable.Record(number);
    // An element without a record has nothing to read, and true lets the poll go on to the next
    // element.
    if (!record)
        return true;
    if (!StoreParam(TimerPresetField(record), kProgramCodeForm, kTimePreset, m_View.m_TimerState[number - 1].nPreset))
        return false;
    const BYTE* next = m_View.m_TimerTable.Record(number + 1);
    if (TimerMode(record) != kTimerPairMode || !next)
        return true;
    // Element numbers start at 1 and state tables at 0, so index number is the next timer: timer 3
    // in paired mode also fills m_TimerState[3], the state of timer 4. The check on next guards
    // this access.
    return StoreParam(TimerPresetField(next), kProgramCodeForm, kTimePreset, m_View.m_TimerState[number].nPreset);
}

bool CLadderValuePoll::PollCounterParams(int number)
{
    using namespace counterrecord;
    const BYTE* r = m_View.m_CounterTable.Record(number);
    if (!r)
        return true;
    SCounterState& counter = m_View.m_CounterState[number - 1];
    // Outside the window mode the counter has a single preset, and the thresholds and gate time
    // keep what they held.
    if (Mode(r) != kWindowMode)
        return StoreParam({r[kPresetB0], r[kPresetB1], r[kPresetB2]}, kProgramCodeForm, kNotNegative, counter.nPreset);
    // The gate field's third byte is kept outside the counter record, in a table indexed like the
    // states.
    const BYTE gateLast = m_View.m_CounterExtra[number - 1];
    // The on threshold shares its first two bytes with the preset and differs in the third. The
    // gate time follows the timer preset rule, so a constant is divided by 100.
    return StoreParam({r[kPresetB0], r[kPresetB1], r[kOnThresholdB2]}, kProgramCodeForm, kOnThreshold,
                      counter.nOnThreshold)
        && StoreParam({r[kOffThresholdB0], r[kOffThresholdB1], r[kOffThresholdB2]}, kProgramCodeForm, kNotNegative,
                      counter.nOffThreshold)
        && StoreParam({r[kGateB0], r[kGateB1], gateLast}, kProgramCodeForm, kTimePreset, counter.nGateTime);
}

bool CLadderValuePoll::PollCompareParams(int number)
{
    const BYTE* r = m_View.m_CompareTable.Record(number);
    if (!r)
        return true;
    SCompareState& compare = m_View.m_CompareState[number - 1];
    // The reference's third byte stands apart at byte 8. Each input is split as well: Ax takes
    // bytes 6 and 4, Ay bytes 7 and 5, in that order.
    return StoreParam({r[2], r[3], r[8]}, kProgramCodeForm, kCompareReference, compare.nReference)
        && StoreParam({r[6], r[4], kNoThirdByte}, kRegisterForm, kCompareInput, compare.nAx)
        && StoreParam({r[7], r[5], kNoThirdByte}, kRegisterForm, kCompareInput, compare.nAy);
}

// The step mode shows the pair the relay has selected (the first while
// none is).
bool CLadderValuePoll::PollPwmParams(int number)
{
    const BYTE* r = m_View.m_PwmTable.Record(number);
    if (!r)
        return true;
    SPwmState& pwm = m_View.m_PwmState[number - 1];
    if (RecordMode(r) == kPwmPulseTrainMode)
        return StoreParam(FieldAt(r, 2), kProgramCodeForm, kUnlimited, pwm.nPeriod)
            && StoreParam(FieldAt(r, 5), kProgramCodeForm, kUnlimited, pwm.nWidth);
    // The remaining modes have no period or width to read here.
    if (RecordMode(r) != kPwmStepMode)
        return true;
    // The range check also keeps the record offsets below in bounds, since they are computed from
    // the pair.
    const int pair = pwm.nSelectedPair >= 1 && pwm.nSelectedPair <= kPwmPairs ? pwm.nSelectedPair : 1;
    // Each pair takes six bytes, period then width: pair 1 starts at bytes 2 and 5, pair 8 at
    // bytes 44 and 47.
    return StoreParam(FieldAt(r, 6 * pair - 4), kProgramCodeForm, kUnlimited, pwm.nPeriod)
        && StoreParam(FieldAt(r, 6 * pair - 1), kProgramCodeForm, kUnlimited, pwm.nWidth);
}

bool CLadderValuePoll::PollRampParams(int number)
{
    const BYTE* r = m_View.m_RampTable.Record(number);
    if (!r)
        return true;
    SRampState& ramp = m_View.m_RampState[number - 1];
    int* points[5] = {&ramp.nP1, &ramp.nP2, &ramp.nP3, &ramp.nP4, &ramp.nP5};
    // The five points stand at bytes 2, 5, 8, 11 and 14, followed by the scale at 17 and P7 at 20.
    for (int i = 0; i < 5; ++i)
        if (!StoreParam(FieldAt(r, 2 + 3 * i), kRegisterForm, kRampPoint, *points[i]))
            return false;
    // The scale is stored as a float, which StoreParam's int target cannot take, so its three
    // outcomes are handled here. A skipped read leaves fScale alone and P7 is still polled.
    int scale = 0;
    bool constant = false;
    const PollRead read = FieldValue(FieldAt(r, 17), kRegisterForm, scale, constant);
    if (read == PollRead::Failed)
        return false;
    if (read == PollRead::Read && RecordMode(r) != kRampLevelMode)
        ramp.fScale = scale * 0.1f;
    else if (read == PollRead::Read)
        ramp.fScale = constant ? scale * 0.01f : scale > 1000 ? 10.0f : scale < 0 ? 0.0f : scale * 0.01f;
    return StoreParam(FieldAt(r, 20), kRegisterForm, kRampP7, ramp.nP7);
}

bool CLadderValuePoll::PollDataRegParams(int number)
{
    const BYTE* r = m_View.m_DataRegTable.Record(number);
    if (!r)
        return true;
    // The choice matters only for references, as both rules store a constant as decoded. With the
    // unsigned rule a live -5 becomes 0 and 70000 becomes 65535.
    const LadderParamRule& rule = m_View.m_bSignedValues ? kSignedRegister : kUnsignedRegister;
    return StoreParam(FieldAt(r, 1), kRegisterForm, rule, m_View.m_DataRegState[number - 1].nLoadedValue);
}

// The add/subtract and multiply/divide elements' three values.
bool CLadderValuePoll::PollSignedValues(int kind, int number)
{
    const bool addSub = kind == kKindAddSub;
    const BYTE* r = addSub ? m_View.m_AddSubTable.Record(number) : m_View.m_MulDivTable.Record(number);
    if (!r)
        return true;
    // The values are reached by index from nValue1, so both state records must keep their three
    // values as consecutive ints in the order of the record's fields.
    int* values = addSub ? &m_View.m_AddSubState[number - 1].nValue1 : &m_View.m_MulDivState[number - 1].nValue1;
    for (int i = 0; i < 3; ++i)
        if (!StoreParam(FieldAt(r, 1 + 3 * i), kRegisterForm, kWord, values[i]))
            return false;
    return true;
}

bool CLadderValuePoll::PollPidParams(int number)
{
    const BYTE* r = m_View.m_PidTable.Record(number);
    if (!r)
        return true;
    SPidState& pid = m_View.m_PidState[number - 1];
    if (!StoreParam(FieldAt(r, 2), kRegisterForm, kWord, pid.nSetValue)
        || !StoreParam(FieldAt(r, 5), kRegisterForm, kWord, pid.nProcessValue))
        return false;
    // The order must match the record, where these four fields stand at bytes 8, 11, 14 and 17.
    int* times[4] = {&pid.nSampleTime, &pid.nGain, &pid.nIntegralTime, &pid.nDerivativeTime};
    for (int i = 0; i < 4; ++i)
        if (!StoreParam(FieldAt(r, 8 + 3 * i), kRegisterForm, kPidTime, *times[i]))
            return false;
    return true;
}

bool CLadderValuePoll::PollMuxParams(int number)
{
    const BYTE* r = m_View.m_MuxTable.Record(number);
    if (!r)
        return true;
    // The inputs stand at bytes 2, 5, 8 and 11. A failure partway leaves the inputs already stored
    // with their new values.
    for (int i = 0; i < 4; ++i)
        if (!StoreParam(FieldAt(r, 2 + 3 * i), kRegisterForm, kWord, m_View.m_MuxState[number - 1].nValues[i]))
            return false;
    return true;
}

bool CLadderValuePoll::PollModbusParams(int number)
{
    const BYTE* r = m_View.m_ModbusTable.Record(number);
    if (!r)
        return true;
    SModbusState& modbus = m_View.m_ModbusState[number - 1];
    // Byte 8 counts hundreds and byte 9 holds the lower two digits in BCD: 2 and 0x47 give 247.
    // This needs no exchange, so it is set even when the reads below fail.
    modbus.nAddressValue = r[8] * 100 + BcdToBinary(r[9]);
    return StoreParam(FieldAt(r, 2), kRegisterForm, kUnsigned16, modbus.nValue1)
        && StoreParam(FieldAt(r, 5), kRegisterForm, kUnlimited, modbus.nValue2);
}

bool CLadderValuePoll::PollElementValues(int kind, int number)
{
    switch (kind) {
    case kKindTimer: return PollTimerPreset(number);
    case kKindCounter: return PollCounterParams(number);
    case kKindCompare: return PollCompareParams(number);
    case kKindPwm: return PollPwmParams(number);
    case kKindRamp: return PollRampParams(number);
    case kKindDataReg: return PollDataRegParams(number);
    case kKindAddSub:
    case kKindMulDiv: return PollSignedValues(kind, number);
    case kKindPid: return PollPidParams(number);
    case kKindMux: return PollMuxParams(number);
    case kKindModbus: return PollModbusParams(number);
    }
    // A kind without parameters to poll counts as success, so it does not end the pass over the
    // screen.
    return true;
}

void CLadderValuePoll::PollBlockValues()
{
    BYTE reply[RELAY_FRAME_BUFFER_SIZE];
    // The reply's content is not used; the exchange only has to succeed before the elements are
    // read.
    if (ExchangePoll("MR", LADDER_CMD_READ_MODE, reply) == PollRead::Failed)
        return;
    // The first failed element ends the pass, and the elements below it keep their earlier values.
    for (const PolledElement& element : ElementsOnScreen())
        if (!PollElementValues(element.kind, element.number))
            return;
}
