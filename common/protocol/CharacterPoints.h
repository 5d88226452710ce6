#pragma once
// The user-editable LCD characters as the relay carries them. A program
// keeps a character row by row (two bytes a row, the leftmost pixel in bit
// 7); the relay takes it column by column in bands of eight rows (the band's
// top row in bit 0), left half before right half, top band first, as 64
// hexadecimal characters. Both editors send and read their characters so.
#include "core/Types.h"

inline constexpr int kCharacterPointBytes = 32;
inline constexpr int kCharacterPointChars = 2 * kCharacterPointBytes;

// The 64 hexadecimal characters that carry the stored character to the
// relay (text receives exactly 64 characters, no terminator).
void EncodeCharacterPoints(const BYTE* character, char* text);
// The 32 bytes of a character from the 64 hexadecimal characters the relay
// keeps it as: the inverse of EncodeCharacterPoints.
void DecodeCharacterPoints(const char* text, BYTE* character);

// '0'-'9' and 'A'-'F' for 0-15; the character 0 for any other value.
char NibbleChar(int value);
// 0-9 for '0'-'9' and 10-15 for 'A'-'F'; 0 for lower-case letters and any
// other character above '9'; a character below '0' gives its code less 48,
// modulo 256.
int HexCharToNibble(char c);
