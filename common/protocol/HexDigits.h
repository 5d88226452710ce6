#pragma once
// Hexadecimal digit readers shared by both editors. Operand numbers in cells,
// operand texts and relay replies are written as upper-case hexadecimal digits.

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
