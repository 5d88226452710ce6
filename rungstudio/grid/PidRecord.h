#pragma once
// The rules of a PID record as the element dialog edits it. A record is 30
// bytes: 0 its number | 0x80; 1 the mode (low nibble, 0 to 3; the high
// nibble stays as loaded); six values of three bytes in the order set value
// (2), process value (5), sample time (8), gain (11), integral time (14) and
// derivative time (17); 20 and 21 the status coil (family 0 none, 1 M,
// 2 N, and its number). The values are analog operands
// (operands/AnalogOperand.h); the set and process values take -32768 to
// 32767, the four times and the gain 1 to 32767.
#include "operands/OperandField.h"

#include "core/Types.h"

#include <vector>

inline constexpr int kPidCount = 15;
inline constexpr int kPidRecordSize = 30;
inline constexpr int kPidValues = 6;
inline constexpr int kPidModes = 4;
// Byte offsets in a PID record.
inline constexpr int kPidModeByte = 1;
inline constexpr int kPidStatusFamilyByte = 20;
inline constexpr int kPidStatusNumberByte = 21;
// The ranges of the constants: the signed values 1 and 2, the others.
inline constexpr int kPidSignedLow = -32768;
inline constexpr int kPidSignedHigh = 32767;
inline constexpr int kPidParameterHigh = 32767;

// Record `number` (1 to 15) of a PID block (a spare byte, then the records);
// nullptr when the block does not hold it.
BYTE* PidRecordOf(std::vector<BYTE>& block, int number);

inline int PidMode(const BYTE* record) { return record[kPidModeByte] & 0x0F; }
void SetPidMode(BYTE* record, int mode);

// The first byte of value 1 to 6 (the integral time, value 6, lies before
// the derivative time, value 5).
int PidValueByte(int value);

// The constant of a value 3 to 6 typed as `value`: 0 is taken as 1.
OperandField PidParameterConstant(int value);
