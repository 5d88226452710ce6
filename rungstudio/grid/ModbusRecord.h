#pragma once
// The MODBUS element's record (10 bytes): 1 the function code in the high
// nibble (1 to 6); 2 to 4 the data: a constant of 0 to 65535 (byte 2 its
// ten-thousands digit, bytes 3 and 4 four BCD digits) or, when byte 2 has a
// high nibble, data register byte 3; 6 the station (1 to 240); 8 and 9 the
// register address 0 to 127 (byte 8 its hundreds digit, byte 9 two BCD
// digits).
#include "core/Types.h"

inline constexpr int kModbusFunctionByte = 1;
inline constexpr int kModbusDataByte = 2;
inline constexpr int kModbusRegisterByte = 3;
inline constexpr int kModbusStationByte = 6;
inline constexpr int kModbusAddressHighByte = 8;
inline constexpr int kModbusAddressLowByte = 9;

inline constexpr int kModbusLargestConstant = 0xFFFF;
inline constexpr int kModbusLargestAddress = 0x7F;

int ModbusFunction(const BYTE* record);
void SetModbusFunction(BYTE* record, int function);

// Whether the data is a data register (else a constant).
bool IsModbusRegisterData(const BYTE* record);
int ModbusConstant(const BYTE* record);
void SetModbusConstant(BYTE* record, int value);
// The data becomes data register `number`.
void SetModbusRegister(BYTE* record, int number);
// The data register's number, while the data is a data register.
int ModbusDataRegister(const BYTE* record);
int ModbusStation(const BYTE* record);

int ModbusAddress(const BYTE* record);
void SetModbusAddress(BYTE* record, int address);

// Two decimal digits packed into a byte (0 to 99).
BYTE PackedDecimal(int value);
