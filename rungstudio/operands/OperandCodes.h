#pragma once
// Conversions between the encodings of a ladder operand: its text (T05,
// AS1F; a one-letter operand written in four characters takes a leading
// blank), the three-byte fields of the element parameter records (the
// program-code form and the register form), the register addresses and the
// four-character operand texts of write frames. All are pure functions.
#include "operands/OperandKinds.h"
#include "core/CString.h"

// Packed decimal byte: (b >> 4) * 10 + (b & 0x0F); digits above 9 are taken
// as they are (0x1A gives 20).
int BcdToBinary(BYTE b);

// '0' to '9' for 0 to 9, 'A' onwards for 10 to 15.
char DigitToHexChar(int v);

// The display text of the three-byte field p in the given form; width 4 and 6
// pad a program-code operand to that many characters, width 5 does not. An
// unknown form gives an empty text.
CString FormatProgramOperand(const BYTE* p, int width, int form);

// The element kind of the operand in the field p, with its number (or the
// constant's value) in *value. A constant gives 0 (-1 for a negative one in
// the register form); a field naming nothing gives 0 with *value untouched.
int DecodeElementByte(const BYTE* p, int* value, int form);

// Two characters naming a register class (" T", "DR"); two blanks otherwise.
CString OperandTypeName(int registerClass);

// The four-character operand text of a write frame for a program-code field,
// "0000" when the field holds no operand.
CString ProgramCodeToFrameText(const BYTE* p);

// The same for a (register class, number) pair.
CString RegisterPairToFrameText(const BYTE* p);

// The 24-bit program code of a four-character operand text, -1 when the text
// names no parameter operand, holds a digit that is not hexadecimal, or a
// number the code cannot hold. A leading blank is removed in place (the
// following characters move left by one).
int OperandToProgramCode(char* text);

// The narrow register address (class * 0x100 + number) of an operand text
// that starts with its letters, or -1.
int OperandToRegisterAddress(const char* text);

// The wide register address (class * 0x1000 + number) of a four-character
// operand text, -1 when it names no register operand. A leading blank is
// removed in place as by OperandToProgramCode.
int OperandToExtRegisterAddress(char* text);
