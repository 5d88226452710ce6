#pragma once
// Operand names as the comment store keys them: the family letters and the
// number as two upper-case hexadecimal digits (I05, MU03, DR0A).
#include "core/CString.h"

// The name of the operand of a cell: letterAndDigits points at the cell's
// letter, followed by its two digits; before is the character in front of
// the letter ('\0' when there is none), which picks the two-letter kinds of a
// coil. Upper and lower case name the same operand, except that only an
// upper-case U names MU. Empty when the cell names no operand or a digit is
// not hexadecimal.
CString OperandNameOfCell(char before, const char* letterAndDigits);

// The name of operand number index + 1 of an element kind; empty for a kind
// without operands or a number outside 01 to FF.
CString OperandNameOfKind(int kind, int index);
