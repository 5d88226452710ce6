#pragma once
// The data register record: bytes 1 to 3 of a register's 10-byte record
// hold its value as an analog operand (AnalogOperand.h): a constant of
// five decimal digits with its sign, or a reference to another operand by
// its kind nibble and number. The data register page and the data register
// list read and write it through these functions.
#include "operands/OperandField.h"

#include "core/CString.h"

inline constexpr int kDataRegValueByte = 1;

// The value field of a record (its bytes 1 to 3) and back.
OperandField DataRegValueField(const BYTE* record);
void SetDataRegValueField(BYTE* record, const OperandField& field);

// Whether a constant fits the registers: 0 to 65535, or -32768 to 32767
// when they are signed.
bool IsDataRegConstantInRange(int value, bool signedValues);

// "%.4X" of a constant, a negative one by its last four digits (-1 gives
// FFFF).
CString DataRegHexText(int value);
// A four-digit hexadecimal text as a constant: from 8000 up negative when
// the registers are signed.
int DataRegValueOfHex(int hexValue, bool signedValues);

// The operand text of a record: two characters of kind, then the number
// or the value (" N01234", " N-1234", " V05", "DR1A"; " N00000" for a
// kind byte that names nothing).
CString DataRegOperandText(const BYTE* record);

// The kind and the value as the list shows them: the operand text split
// after two characters, a leading blank moved behind the first letter
// ("V " and "05" for a reference to V05).
struct DataRegCells {
    CString strKind;
    CString strValue;
};
DataRegCells DataRegListCells(const BYTE* record);
