#pragma once
// Hexadecimal digit readers shared by both editors. Operand numbers in cells,
// operand texts and relay replies are written as upper-case hexadecimal digits.
#include "core/Types.h"

// The hexadecimal digit drawn widest: a field of hexadecimal digits is given
// room for as many of it.
const char kWidestHexDigit = 'D';

// 0 to 15 for '0'-'9', 'a'-'f' and 'A'-'F'; -1 for any other character.
int HexDigitValue(char c);

// The relay's model and setting readers: 1 to 9 for '1'-'9', 10 to 15 for
// 'A'-'F', 0 for any other character ('0' and lower-case letters included).
int HexCharValue(char c);
// Two characters by that rule, high digit first (0 to 255).
int HexCharPairValue(const char* digits);
int HexCharPairValue(const unsigned char* digits);

// The byte spelt by two hexadecimal digits, high digit first (0 to 255), or -1
// when either character is not a hexadecimal digit. Reads two characters.
int HexPairValue(const char* digits);

// The value of a key (a virtual-key code) as a hexadecimal digit: the main
// row's '0'-'9' and the number pad's 0-9 give 0 to 9, 'A'-'F' 10 to 15; -1
// for any other key. The two-key number entry of the lists reads keys with it.
int KeyToHexDigit(UINT nKey);
