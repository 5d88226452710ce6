#pragma once
// Reading the fixed fields of a relay reply; bytes count from 0 at the STX.
#include "core/Types.h"

namespace UploadField {

// The character's digit value ('0' gives 0; other characters their offset).
int Digit(const BYTE* reply, int at);
// Two decimal digits, (R[at] - '0') x 10 + (R[at + 1] - '0').
int TwoDigits(const BYTE* reply, int at);
// The decimal number in bytes first..last, read as atoi reads it.
int Decimal(const BYTE* reply, int first, int last);
// Two hexadecimal digits by the relay's digit rule: '1'-'9' and 'A'-'F'
// count, every other character is 0.
int Hex2(const BYTE* reply, int at);
// count hexadecimal digits, '0'-'9', 'a'-'f' and 'A'-'F' (others -1 each).
int HexDigits(const BYTE* reply, int at, int count);
// A parameter slot: its digits first..last into value when the flag byte
// is '0'; TRUE when it did.
bool Slot(const BYTE* reply, int flag, int first, int last, int& value);

// A time of day written as hhmm.
void SplitTime(int hhmm, int& hour, int& minute);

} // namespace UploadField
