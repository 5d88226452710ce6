// Block records of the analog function blocks (AS, MD, PID, MX, AR, DR) and
// of the MODBUS block.
#include "view/transfer/CNewBlockRecord.h"

#include "blocks/BlockTypes.h"
#include "blocks/function/CAR.h"
#include "blocks/function/CArithmeticBlock.h"
#include "blocks/function/CDR.h"
#include "blocks/function/CMU.h"
#include "blocks/function/CMX.h"
#include "blocks/function/CPID.h"
#include "protocol/RelayCommandTable.h"
#include "view/transfer/CRecordFields.h"

namespace {

// Bytes 11-18: the record's class, the kind letter, the register number,
// blanks.
CRecordFields NumberedFields(BYTE* record, char recordClass, char kind, int number)
{
    CRecordFields fields(record);
    fields.Char(11, recordClass);
    fields.Char(12, kind);
    fields.HexNumber(13, 14, number);
    fields.Blanks(15, 18);
    return fields;
}

// The arithmetic, PID, multiplexer, ramp and register records share class '2'; the MODBUS record
// passes '3' to NumberedFields itself.
CRecordFields AnalogFields(BYTE* record, char kind, int number)
{
    return NumberedFields(record, '2', kind, number);
}

// A parameter of five digits or more, its last character at byte last, in
// the field that begins after its flag byte.
void Parameter(CRecordFields& fields, int flag, int last, int value)
{
    // With flag 19 and last 25 the number may fill bytes 20-25. The flag byte is not written here:
    // it keeps the '0' that BuildNewBlockRecord fills in, until WriteLinkedValue sets it to '1'
    // and puts the source's name over the number.
    fields.Decimal(flag + 1, last, value, 5);
}

// The character c plus the value's low byte.
char Offset(char c, int value)
{
    // Offset('0', 3) gives '3'. Values above 9 run on past the digits: 10 gives ':'.
    return char(c + (value & 0xFF));
}

} // namespace

RecordIndexes CNewBlockRecord::WriteAddMul(const CItemBase& block, BYTE* record)
{
    // The cast is unchecked here and in the other writers; it holds because Write picks the writer
    // by the block's m_nType.
    const auto& arith = static_cast<const CArithmeticBlock&>(block);
    CRecordFields fields = AnalogFields(record, block.m_nType == BlockType::AddSubtract ? 'S' : 'D',
                                        arith.m_nNumber);
    // The flag bytes 19, 26 and 33 must stay equal to the linked slots that FindNewInputSlot
    // returns for this record.
    Parameter(fields, 19, 25, arith.m_nV1);
    Parameter(fields, 26, 32, arith.m_nV2);
    Parameter(fields, 33, 39, arith.m_nV3);
    return { RELAY_CMD_RECORD_ADD_MUL, RELAY_CMD_RECORD_ADD_MUL };
}

RecordIndexes CNewBlockRecord::WritePid(const CItemBase& block, BYTE* record)
{
    const auto& pid = static_cast<const CPID&>(block);
    CRecordFields fields = AnalogFields(record, 'I', pid.m_nNumber);
    fields.Char(19, Offset('0', pid.m_nOption));
    // The first two parameters have six bytes after the flag (21-26, 28-33), the other four only
    // five (35-39 and so on), so the flags are not evenly spaced.
    Parameter(fields, 20, 26, pid.m_nSetValue);
    Parameter(fields, 27, 33, pid.m_nProcessValue);
    Parameter(fields, 34, 39, pid.m_nSampleTime);
    Parameter(fields, 40, 45, pid.m_nGain);
    Parameter(fields, 46, 51, pid.m_nIntegralTime);
    Parameter(fields, 52, 57, pid.m_nDerivativeTime);
    return { RELAY_CMD_RECORD_PID, RELAY_CMD_RECORD_PID };
}

RecordIndexes CNewBlockRecord::WriteMux(const CItemBase& block, BYTE* record)
{
    const auto& mux = static_cast<const CMX&>(block);
    CRecordFields fields = AnalogFields(record, 'X', mux.m_nNumber);
    // Bytes 20-23 and 24-27 are the slots of inputs 2 and 3. Their text is written without
    // padding, so the blanks must be there first, and they remain when an input is not connected.
    fields.Blanks(20, 27);
    fields.Char(19, Offset('0', mux.m_nMode));
    Parameter(fields, 28, 34, mux.m_nPreset1);
    Parameter(fields, 35, 41, mux.m_nPreset2);
    Parameter(fields, 42, 48, mux.m_nPreset3);
    Parameter(fields, 49, 55, mux.m_nPreset4);
    return { RELAY_CMD_RECORD_MUX, RELAY_CMD_RECORD_MUX };
}

RecordIndexes CNewBlockRecord::WriteRamp(const CItemBase& block, BYTE* record)
{
    const auto& ramp = static_cast<const CAR&>(block);
    CRecordFields fields = AnalogFields(record, 'A', ramp.m_nNumber);
    fields.Blanks(20, 27);
    // '/' is the character just before '0', so mode 1 goes out as '0' and mode 2 as '1'.
    fields.Char(19, Offset('/', ramp.m_nMode));
    Parameter(fields, 28, 34, ramp.m_nLevel1);
    Parameter(fields, 35, 41, ramp.m_nLevel2);
    Parameter(fields, 42, 48, ramp.m_nLevel3);
    Parameter(fields, 49, 54, ramp.m_nLevel4);
    Parameter(fields, 55, 60, ramp.m_nRate);
    const double scale = ramp.m_nMode == CAR::kRateMode ? 100 : 10;
    // The gain goes out as a whole number: 1.5 becomes 150 in rate mode and 15 in the others. The
    // added 0.1 keeps the truncation from losing a unit when the product falls just below a whole
    // number, as 28.99999 would give 28 instead of 29.
    Parameter(fields, 61, 66, int(double(ramp.m_fGain) * scale + 0.1));
    Parameter(fields, 67, 73, ramp.m_nOffset);
    return { RELAY_CMD_RECORD_RAMP, RELAY_CMD_RECORD_RAMP };
}

RecordIndexes CNewBlockRecord::WriteRegister(const CItemBase& block, BYTE* record)
{
    const auto& reg = static_cast<const CDR&>(block);
    CRecordFields fields = AnalogFields(record, 'R', reg.m_nNumber);
    Parameter(fields, 19, 25, reg.m_nPreset);
    return { RELAY_CMD_RECORD_REGISTER, RELAY_CMD_RECORD_REGISTER };
}

// The operand is a data register (26 '0' and its number) or, when no
// register is chosen, the constant (26 '1' and its four digits).
RecordIndexes CNewBlockRecord::WriteModbus(const CItemBase& block, BYTE* record)
{
    const auto& modbus = static_cast<const CMU&>(block);
    CRecordFields fields = NumberedFields(record, '3', 'U', modbus.m_nNumber);
    fields.Hex(20, modbus.m_nFunction);
    const int slave = modbus.m_nSlaveId;
    // The slave number is split into decimal digits, one per byte: 123 puts 1, 2 and 3 at bytes
    // 23, 24 and 25. The split gives single decimal digits only for 0 to 999.
    fields.Hex(23, slave / 100);
    fields.Hex(24, slave % 100 / 10);
    fields.Hex(25, slave % 10);
    const bool constant = modbus.m_nOperandReg == 0;
    fields.Char(26, constant ? '1' : '0');
    fields.HexNumber(27, 30, constant ? modbus.m_nOperandConst : modbus.m_nOperandReg);
    fields.HexNumber(32, 35, modbus.m_nRegister);
    return { RELAY_CMD_RECORD_MODBUS, RELAY_CMD_RECORD_MODBUS };
}
