#pragma once
// Operand fields embedded in the text of an HMI screen (4 lines of 16
// character codes). A line that starts with a whole-line marker is one field:
// byte 1 the operand letter, bytes 2 and 3 its number, byte 5 a format digit.
// An inline marker anywhere in a line starts a field of the letter, two
// number digits and one or two format bytes.
#include "core/Types.h"

inline constexpr BYTE kHmiLineField = 0xF0;
inline constexpr BYTE kHmiLineFieldAlt = 0xF1;
inline constexpr BYTE kHmiInlineField = 0xF2;
inline constexpr int kHmiLineLength = 16;
inline constexpr int kHmiLinesPerScreen = 4;
// A counter whose mode nibble is 8 measures a gate time: its inline field is
// 4 cells wide and its whole-line fields have three types.
inline constexpr int kHmiGateTimeCounterMode = 8;

// The value of a digit of an operand field: 0 to 9 for '0' to '9', 10 to 35
// for 'A' to 'Z', 0 for any other character.
inline int CharDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'Z')
        return c - 'A' + 10;
    return 0;
}
