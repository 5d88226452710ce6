// Before a run starts, the references of every element's fields must end:
// an analog output or data register reference continues with that output's
// or register's own source, and a loop (or a chain longer than six steps)
// refuses the run.
#include "simulation/CLadderRunState.h"

#include "grid/CounterRecord.h"
#include "grid/TimerRecord.h"
#include "simulation/SimulationLimits.h"

using namespace simlimits;

namespace {

// Gathers the reference fields of one element, each tagged with its encoding, and follows them one
// by one until a chain ends or grows too long. ValidateSimProgram picks the fields by element
// letter; CheckChain calls itself for each further source, counting steps in the member
// m_nChainDepth. A result of 1 refuses the run and 0 accepts it.
const int kMaxChainSteps = 6;
const int kUnsignedField = 1;
const int kSignedField = 2;
const int kUnsignedAnalogOutput = 2;
const int kUnsignedDataRegister = 3;
const int kSignedAnalogOutput = 7;
const int kSignedDataRegister = 8;

OperandField FieldAt(const BYTE* record, int first)
{
    return OperandField{record[first], record[first + 1], record[first + 2]};
}

} // namespace

int CLadderRunState::CheckChain(const OperandField& field, int type)
{
    int kind = 0;
    int number = 0;
    if (type == kUnsignedField) {
        if (field.b0 != 0xA0)
            return 0;
        if (field.b1 != kUnsignedAnalogOutput && field.b1 != kUnsignedDataRegister) {
            m_nChainDepth = 0;
            return 0;
        }
        // Translates the unsigned codes 2 and 3 into the signed codes 7 and 8, so that both
        // encodings share the steps below.
        kind = field.b1 == kUnsignedAnalogOutput ? kSignedAnalogOutput : kSignedDataRegister;
        number = field.b2;
    } else {
        // Below 0xF0, a third byte of 0xFF ends the chain whatever the kind.
        if (field.b0 < 0xF0 && field.b2 == 0xFF)
            return 0;
        // The kind sits in the high nibble below 0xF0 and in the low nibble from there on: 0x80
        // gives 8, 0xF7 gives 7.
        kind = field.b0 < 0xF0 ? field.b0 >> 4 : field.b0 & 0x0F;
        number = field.b1;
    }
    if (kind == kSignedAnalogOutput && InFamily(number, kAnalogOutputs)) {
        // The count is what ends a loop: from zero, an output that names itself passes six steps
        // and is refused on the seventh.
        if (++m_nChainDepth > kMaxChainSteps)
            return 1;
        return CheckChain(AnalogOutputSource(number), kSignedField);
    }
    if (kind == kSignedDataRegister && InFamily(number, kDataRegisters)) {
        if (++m_nChainDepth > kMaxChainSteps)
            return 1;
        return CheckChain(DataRegisterSource(number), kSignedField);
    }
    return 0;
}

int CLadderRunState::ValidateSimProgram(char prefix, char letter, int number)
{
    std::vector<std::pair<OperandField, int>> fields;
    const auto add = [&fields](const OperandField& field, int type) { fields.push_back({field, type}); };
    // Fields lie back to back, three bytes each. For PID, first 2 and count 6 read bytes 2 to 19,
    // stopping just before the marker pair at byte 20.
    const auto addSigned = [&](const BYTE* record, int first, int count) {
        for (int i = 0; i < count; ++i)
            add(FieldAt(record, first + 3 * i), kSignedField);
    };
    switch (letter) {
    case 'T':
        // A missing record or a timer in mode 0 adds no field, and an empty list passes the check.
        if (const BYTE* record = m_Grid.m_TimerTable.Record(number))
            if (TimerMode(record) != 0)
                add(TimerPresetField(record), kUnsignedField);
        break;
    case 'C':
        if (const BYTE* record = m_Grid.m_CounterTable.Record(number)) {
            using namespace counterrecord;
            if (Mode(record) == kWindowMode) {
                add({record[kPresetB0], record[kPresetB1], record[kOnThresholdB2]}, kUnsignedField);
                add({record[kOffThresholdB0], record[kOffThresholdB1], record[kOffThresholdB2]}, kUnsignedField);
                // The gate's third byte is kept outside the record, in an array indexed from zero.
                add({record[kGateB0], record[kGateB1], m_Grid.m_CounterExtra[number - 1]}, kUnsignedField);
            } else {
                add({record[kPresetB0], record[kPresetB1], record[kPresetB2]}, kUnsignedField);
            }
        }
        break;
    case 'G':
        if (const BYTE* record = m_Grid.m_CompareTable.Record(number)) {
            add({record[2], record[3], record[8]}, kUnsignedField);
            // With the third byte fixed at 0xFF, CheckChain follows this field only when its first
            // byte is 0xF0 or above.
            add({record[6], record[4], 0xFF}, kSignedField);
            add({record[7], record[5], 0xFF}, kSignedField);
        }
        break;
    case 'S':
        if (prefix == 'A')
            if (const BYTE* record = m_Grid.m_AddSubTable.Record(number))
                addSigned(record, 1, 2);
        break;
    case 'D':
        if (const BYTE* record = m_Grid.m_MulDivTable.Record(number))
            addSigned(record, 1, 2);
        break;
    case 'I':
        if (const BYTE* record = m_Grid.m_PidTable.Record(number))
            addSigned(record, 2, 6);
        break;
    case 'X':
        if (const BYTE* record = m_Grid.m_MuxTable.Record(number))
            addSigned(record, 2, 4);
        break;
    case 'R':
        if (prefix == 'A')
            if (const BYTE* record = m_Grid.m_RampTable.Record(number))
                addSigned(record, 2, 7);
        break;
    }
    for (const auto& [field, type] : fields)
        if (CheckChain(field, type))
            return 1;
    return 0;
}
