#pragma once
// The rules of a PWM record as the element dialog edits it. A record is 100
// bytes: 0 its number | 0x80; 1 the mode (high nibble: 1 pulse width
// modulation, 2 pulse output) and the channel shown (low nibble, 1 to 8);
// 2 to 49 eight channel groups of six bytes, channel c from byte 6c - 4: a
// first and a second value of three bytes each (mode 1: the period T and
// the on time t in milliseconds; mode 2, channel 1 only: the frequency PF in
// Hz and the pulse count PN); 50 to 55 the channel-select contacts of weight
// 1, 2 and 4 (a contact letter and its number, 'L' 'o' for "Low"); 56 always
// 1. A value is a five-digit BCD constant (ten-thousands in the low nibble
// of the first byte, then two digits a byte) or an operand reference
// (operands/UnsignedOperand.h) whose unused bytes are 0.
#include "operands/OperandField.h"

#include "core/CString.h"
#include "core/Types.h"

#include <vector>

inline constexpr int kPwmCount = 2;
inline constexpr int kPwmRecordSize = 100;
inline constexpr int kPwmChannels = 8;
inline constexpr int kPwmModulationMode = 1;
inline constexpr int kPwmPulseMode = 2;
// Byte offsets in a PWM record.
inline constexpr int kPwmModeByte = 1;
inline constexpr int kPwmSelect1Byte = 50;
inline constexpr int kPwmSelect2Byte = 52;
inline constexpr int kPwmSelect4Byte = 54;
inline constexpr int kPwmMarkByte = 56;
// The largest constants: any value, and the frequency of the pulse output.
inline constexpr int kPwmValueLimit = 32767;
inline constexpr int kPwmFrequencyLimit = 1000;

// Record `number` (1 or 2) of a PWM block (a spare byte, then the records);
// nullptr when the block does not hold it.
BYTE* PwmRecordOf(std::vector<BYTE>& block, int number);

inline int PwmMode(const BYTE* record) { return record[kPwmModeByte] >> 4; }
inline int PwmChannel(const BYTE* record) { return record[kPwmModeByte] & 0x0F; }
// The channel nibble (1 to 8); the mode stays.
void SetPwmChannel(BYTE* record, int channel);
// The mode nibble alone, the channel kept (a record forced to mode 1).
void SetPwmModeNibble(BYTE* record, int mode);
// Bytes 1 to 56 as a new element has them: mode 1, channel 1, every channel
// T 1 and t 0, the contacts "Low", byte 56 set; the bytes after 56 stay.
void ResetPwmRecord(BYTE* record);
// A mode change rewrites the record: to mode 1 the new element's bytes, to
// mode 2 byte 1 0x21 with PF 1 and PN 0 in the first group (the other
// groups and the contacts stay). The mode the record has changes nothing.
void ChangePwmMode(BYTE* record, int mode);

// The first byte of a value of channel `channel` (1 to 8): the first value,
// or the second when `second` is set.
BYTE* PwmValueBytes(BYTE* record, int channel, bool second);
// What choosing entry `listKind` of a source list writes (the thirteen
// kinds of OperandNumberText.h): the constant 1 for a first value and 0 for
// a second, number 1 of any other kind.
OperandField PwmSourceChoice(int listKind, bool second);
// The constant's five digits ("%d%d%d%d%d"), and a constant from them
// (fewer digits are padded with leading zeros).
CString PwmConstantText(const OperandField& field);
OperandField PwmConstant(const CString& digits);
// The number typed or picked for an operand of list kind `listKind`; the
// constant entry gives nothing.
OperandField PwmReference(int listKind, int number);
