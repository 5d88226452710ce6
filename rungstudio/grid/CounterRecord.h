#pragma once
// The counter record C (10 bytes, Rk = byte k): R1 the mode (high nibble, 0
// to 8) and the high-speed input (low nibble, modes 7 and 8: 1 I01, 2 I02);
// modes 0 to 7: preset R2 R3 R8, direction contact R4 R5, reset contact R6
// R7; mode 8: on threshold R2 R3 R6, off threshold R4 R5 R7, gate time R8 R9
// and the counter's extra byte.
#include "core/Types.h"

namespace counterrecord {

inline constexpr int kMode = 1;
inline constexpr int kPresetB0 = 2;
inline constexpr int kPresetB1 = 3;
inline constexpr int kDirectionLetter = 4;
inline constexpr int kDirectionNumber = 5;
inline constexpr int kResetLetter = 6;
inline constexpr int kResetNumber = 7;
inline constexpr int kPresetB2 = 8;
inline constexpr int kGateB1 = 9;
// Mode 8 names for the same bytes.
inline constexpr int kOnThresholdB2 = kResetLetter;
inline constexpr int kOffThresholdB0 = kDirectionLetter;
inline constexpr int kOffThresholdB1 = kDirectionNumber;
inline constexpr int kOffThresholdB2 = kResetNumber;
inline constexpr int kGateB0 = kPresetB2;

inline constexpr int kHighSpeedMode = 7;
inline constexpr int kWindowMode = 8;

inline int Mode(const BYTE* record)
{
    return record[kMode] >> 4;
}

} // namespace counterrecord

// Switches the record to `mode`, moving its fields as the modes lay them
// out: the preset and the on threshold become each other, contacts that the
// new mode does not carry become "Lo" and a high-speed mode starts on I01.
void ChangeCounterMode(BYTE* record, int mode);
