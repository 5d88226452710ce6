#pragma once
// The unsigned operand of the counter and comparator records: three bytes
// holding an unsigned BCD constant of six digits (four in the shorter
// fields, whose third byte then belongs to nothing) or a reference to a
// live value:
//   V n    D0 + n, 0              T n   B0 + n (E0 + n - 16 from 16)
//   A n    A0 + n, 0              C n   C0 + n (F0 + n - 16 from 16)
//   AT, AQ, DR, AS, MD, PI, MX, AR n    A0, 1 to 8, n
// A first byte below A0 is a constant.
#include "operands/OperandField.h"

#include "core/CString.h"

// What a field names: its kind list entry (0 constant, then the list kinds
// of OperandNumberText.h), the number of a reference, and the six digits of
// the constant ("%d%d%d%d%d%d" of the six nibbles).
struct UnsignedOperand {
    int listKind = 0;
    int number = 0;
    CString digits;
};

UnsignedOperand ReadUnsignedOperand(const OperandField& field);

// The field after its kind list chose entry `listKind`: 00 00 for a
// constant, number 1 of the chosen kind otherwise; the third byte is kept
// for a constant and for V, A, T and C, which leave it unused.
OperandField UnsignedKindChoice(int listKind, const OperandField& field);

// The field naming `number` of list kind `listKind`; the third byte is kept
// where the kind leaves it unused.
OperandField UnsignedReference(int listKind, int number, const OperandField& field);

// The field of a constant written as up to six decimal digits (fewer are
// padded with leading zeros).
OperandField UnsignedConstant(const CString& digits);

// The four digits of a time typed as "dd.dd" (hundredths of a second): a
// text without a point gets "00" appended, the decimals are completed to two
// and the point removed, then leading zeros fill to four ("1.5" gives
// "0150", "12" gives "1200").
CString GateTimeDigits(const CString& text);

// The field of such a time: its four digits packed into the first two
// bytes, the third kept.
OperandField GateTimeField(const CString& text, const OperandField& field);

// "dd.dd" of a time in hundredths ("%.4d" with a point after two digits).
CString GateTimeText(int hundredths);
