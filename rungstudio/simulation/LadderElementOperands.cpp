// Every scan, before an element is evaluated, its parameter fields are read
// afresh into its state record: a reference follows the value it names.
#include "simulation/CLadderRunState.h"

#include "grid/CounterRecord.h"
#include "grid/TimerRecord.h"
#include "operands/OperandKinds.h"
#include "simulation/SimulationLimits.h"

using namespace simlimits;

namespace {

// Turns the parameter bytes of an element's program record into the numbers of its state record.
// LoadElementOperands picks the table by kind and looks the record up by a number from 1, while
// the state arrays count from 0; without a record the state keeps its former values. ParamValue
// and ParamValueSigned resolve constants and references, and many results are then clamped to the
// range of their field. A reference yields what the named element holds at the time of the call,
// so the order of evaluation within a scan matters.
const int kTimerUnitHundredths = 1;
const int kTimerUnitTenths = 2;
const int kPwmFirstSelector = 50;
const int kPwmPulseTrain = 2;
const int kRampLevelMode = 1;
const int kRampTimeMode = 2;

OperandField FieldAt(const BYTE* record, int first)
{
    return OperandField{record[first], record[first + 1], record[first + 2]};
}

// A preset in time-base steps as seconds (minutes for the minute base).
float PresetInUnit(int preset, int unit)
{
    // A preset of 250 gives 2.5 in hundredths and 25 in tenths; any other base passes it on
    // unscaled.
    if (unit == kTimerUnitHundredths)
        return preset * 0.01f;
    if (unit == kTimerUnitTenths)
        return preset * 0.1f;
    return float(preset);
}

} // namespace

int CLadderRunState::RecordOperandBit(const BYTE* letterAndNumber) const
{
    // The record counts operands from 1 and the lookup from 0, hence the minus one.
    return GetOperandBit(char(letterAndNumber[0]), letterAndNumber[1] - 1);
}

void CLadderRunState::LoadElementOperands(int kind, int index)
{
    const int number = index + 1;
    switch (kind) {
    case kKindTimer:
        if (const BYTE* record = m_Grid.m_TimerTable.Record(number)) {
            STimerState& timer = m_TimerState[index];
            timer.nPreset = ParamValue(TimerPresetField(record), 2);
            // Must follow the line above, as it converts the preset just loaded.
            timer.fPreset = PresetInUnit(timer.nPreset, TimerTimeBase(record));
        }
        break;
    case kKindCounter:
        if (const BYTE* record = m_Grid.m_CounterTable.Record(number)) {
            using namespace counterrecord;
            SCounterState& counter = m_CounterState[index];
            if (Mode(record) == kWindowMode) {
                counter.nOnThreshold = ParamValue({record[kPresetB0], record[kPresetB1], record[kOnThresholdB2]}, 3);
                counter.nOffThreshold =
                    ParamValue({record[kOffThresholdB0], record[kOffThresholdB1], record[kOffThresholdB2]}, 3);
                // The gate field's third byte lies outside the record, in a side table indexed
                // from 0.
                counter.nGateTime = ParamValue({record[kGateB0], record[kGateB1], m_Grid.m_CounterExtra[index]}, 2);
                counter.nPreset = counter.nGateTime;
            } else {
                // The 3 asks for three digit pairs, up to 999999: BCD bytes 12, 34, 56 give
                // 123456. With 2 the third byte is ignored for constants and the limit is 9999.
                counter.nPreset = ParamValue({record[kPresetB0], record[kPresetB1], record[kPresetB2]}, 3);
            }
        }
        break;
    case kKindCompare:
        if (const BYTE* record = m_Grid.m_CompareTable.Record(number)) {
            SCompareState& compare = m_CompareState[index];
            // The field is put together from separate bytes, high one first. The 0xFF marks a
            // plain constant while the first byte is below 0xF0, so 0x12, 0x34 give 1234; from
            // 0xF0 up the low nibble names a reference, so 0xF4, 3 reads timer 3. Negative values
            // become 0.
            compare.nAx = Clamp(ParamValueSigned({record[6], record[4], 0xFF}), 0, 9999);
            compare.nAy = Clamp(ParamValueSigned({record[7], record[5], 0xFF}), 0, 9999);
            compare.nReference = ParamValue({record[2], record[3], record[8]}, 2);
        }
        break;
    case kKindPwm:
        if (const BYTE* record = m_Grid.m_PwmTable.Record(number)) {
            SPwmState& pwm = m_PwmState[index];
            // Outside pulse-train mode three selector operands form a pair number from 1 to 8:
            // bits 1, 0, 1 give 1 + 1 + 4 = 6, whose period starts at byte 32 and width at 35.
            // Pair 8 ends at byte 49, just before the selectors.
            int pair = 1;
            if ((record[1] >> 4) != kPwmPulseTrain)
                for (int bit = 0; bit < 3; ++bit)
                    pair += RecordOperandBit(record + kPwmFirstSelector + 2 * bit) << bit;
            pwm.nSelectedPair = pair;
            pwm.nPeriod = ParamValue(FieldAt(record, 6 * pair - 4), 3);
            pwm.nWidth = ParamValue(FieldAt(record, 6 * pair - 1), 3);
        }
        break;
    case kKindAddSub:
    case kKindMulDiv: {
        const bool addSub = kind == kKindAddSub;
        const BYTE* record = addSub ? m_Grid.m_AddSubTable.Record(number) : m_Grid.m_MulDivTable.Record(number);
        if (!record)
            break;
        // The loop fills nValue1 and the two ints declared after it, so their order in both
        // structs must match the record's fields.
        int* values = addSub ? &m_AddSubState[index].nValue1 : &m_MulDivState[index].nValue1;
        for (int i = 0; i < 3; ++i)
            values[i] = ParamValueSigned(FieldAt(record, 1 + 3 * i));
        break;
    }
    case kKindPid:
        if (const BYTE* record = m_Grid.m_PidTable.Record(number)) {
            SPidState& pid = m_PidState[index];
            pid.nSetValue = Clamp(ParamValueSigned(FieldAt(record, 2)), kWordMin, kWordMax);
            pid.nProcessValue = Clamp(ParamValueSigned(FieldAt(record, 5)), kWordMin, kWordMax);
            // The order of these pointers is the order of the fields from byte 8 on.
            int* times[4] = {&pid.nSampleTime, &pid.nGain, &pid.nIntegralTime, &pid.nDerivativeTime};
            for (int i = 0; i < 4; ++i)
                *times[i] = Clamp(ParamValueSigned(FieldAt(record, 8 + 3 * i)), 0, 9999);
        }
        break;
    case kKindMux:
        if (const BYTE* record = m_Grid.m_MuxTable.Record(number))
            for (int i = 0; i < 4; ++i)
                m_MuxState[index].nValues[i] = Clamp(ParamValueSigned(FieldAt(record, 2 + 3 * i)), kWordMin, kWordMax);
        break;
    case kKindRamp:
        if (const BYTE* record = m_Grid.m_RampTable.Record(number)) {
            SRampState& ramp = m_RampState[index];
            int fields[7];
            for (int i = 0; i < 7; ++i)
                fields[i] = ParamValueSigned(FieldAt(record, 2 + 3 * i));
            // A mode other than these two leaves the ramp's state untouched.
            if ((record[1] >> 4) == kRampTimeMode) {
                ramp.nP1 = fields[0], ramp.nP2 = fields[1], ramp.nP3 = fields[2], ramp.nP4 = fields[3];
                ramp.nP5 = fields[4];
                // The sixth field counts tenths here but hundredths in level mode: 25 means 2.5
                // here and 0.25 there.
                ramp.fScale = fields[5] * 0.1f;
                ramp.nP7 = 0;
            } else if ((record[1] >> 4) == kRampLevelMode) {
                ramp.nP1 = Clamp(fields[0], -10000, 20000);
                ramp.nP2 = Clamp(fields[1], -10000, 20000);
                ramp.nP3 = Clamp(fields[2], -10000, 20000);
                ramp.nP4 = Clamp(fields[3], 0, 20000);
                ramp.nP5 = Clamp(fields[4], 1, 10000);
                ramp.fScale = Clamp(fields[5], 0, 1000) * 0.01f;
                ramp.nP7 = Clamp(fields[6], -10000, 10000);
            }
        }
        break;
    case kKindDataReg:
        if (const BYTE* record = m_Grid.m_DataRegTable.Record(number)) {
            const int value = ParamValueSigned(FieldAt(record, 1));
            // Uses the same signed or unsigned range as DataRegisterValue, so loaded and
            // referenced values agree.
            m_DataRegState[index].nLoadedValue =
                m_bSignedValues == 1 ? Clamp(value, kWordMin, kWordMax) : Clamp(value, 0, 65535);
        }
        break;
    case kKindModbus:
        if (const BYTE* record = m_Grid.m_ModbusTable.Record(number)) {
            SModbusState& modbus = m_ModbusState[index];
            modbus.nValue1 = ParamValueSigned(FieldAt(record, 2));
            modbus.nValue2 = ParamValueSigned(FieldAt(record, 5));
            // The first byte is plain binary, only the second is BCD: 0x12, 0x34 give 18 * 100 +
            // 34 = 1834.
            modbus.nAddressValue = record[8] * 100 + BcdToBinary(record[9]);
        }
        break;
    }
}
