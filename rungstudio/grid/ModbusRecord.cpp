/*
 * Packs and unpacks the fields of a MODBUS record in place, mostly as two decimal digits to a
 * byte. The data bytes hold either a constant or a register number, and the high nibble of the
 * first one tells which, so that has to be tested before a reader is chosen.
 */
#include "grid/ModbusRecord.h"
#include "operands/OperandCodes.h"

namespace {

const BYTE kRegisterFlag = 0x80;

} // namespace

BYTE PackedDecimal(int value)
{
    // Hundreds are dropped: 47 gives 0x47, and 123 would give 0x23.
    return BYTE((value / 10 % 10) << 4 | value % 10);
}

int ModbusFunction(const BYTE* record)
{
    return record[kModbusFunctionByte] >> 4;
}

void SetModbusFunction(BYTE* record, int function)
{
    record[kModbusFunctionByte] = BYTE((function << 4) | (record[kModbusFunctionByte] & 0x0F));
}

bool IsModbusRegisterData(const BYTE* record)
{
    return (record[kModbusDataByte] >> 4) != 0;
}

int ModbusConstant(const BYTE* record)
{
    return record[kModbusDataByte] * 10000 + BcdToBinary(record[kModbusRegisterByte]) * 100
        + BcdToBinary(record[kModbusRegisterByte + 1]);
}

void SetModbusConstant(BYTE* record, int value)
{
    // 65535 is stored as 0x06, 0x55, 0x35. Up to that limit the leading digit leaves the high
    // nibble 0, which is what marks a constant.
    record[kModbusDataByte] = BYTE(value / 10000);
    record[kModbusRegisterByte] = PackedDecimal(value % 10000 / 100);
    record[kModbusRegisterByte + 1] = PackedDecimal(value % 100);
}

void SetModbusRegister(BYTE* record, int number)
{
    record[kModbusDataByte] = kRegisterFlag;
    record[kModbusRegisterByte] = BYTE(number);
    record[kModbusRegisterByte + 1] = 0;
}

int ModbusDataRegister(const BYTE* record)
{
    return record[kModbusRegisterByte];
}

int ModbusStation(const BYTE* record)
{
    return record[kModbusStationByte];
}

int ModbusAddress(const BYTE* record)
{
    return (record[kModbusAddressHighByte] & 0x0F) * 100 + BcdToBinary(record[kModbusAddressLowByte]);
}

void SetModbusAddress(BYTE* record, int address)
{
    record[kModbusAddressHighByte] = BYTE(address / 100);
    record[kModbusAddressLowByte] = PackedDecimal(address % 100);
}
