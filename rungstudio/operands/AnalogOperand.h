#pragma once
// The analog operand of the analog function elements: three bytes holding a
// signed five-digit decimal constant or a reference to a register. The high
// nibble of the first byte is the kind: 0 a constant of zero or more, 1 a
// negative constant (digits d1 in the low nibble, d2 d3 and d4 d5 packed in
// the next two bytes), 2 to 13 a reference to V, A, T, C, AT, AQ, DR, AS,
// MD, PI, MX, AR with its number in the second byte.
#include "operands/OperandField.h"

#include "core/CString.h"

inline constexpr int kAnalogConstantLimit = 99999;

// The kind nibble of the field (0 to 15).
int AnalogOperandKind(const OperandField& field);
bool IsAnalogConstant(const OperandField& field);

// The signed value of a constant field.
int AnalogConstantValue(const OperandField& field);
// The field of a constant (within +-99999); 0 is never the negative form.
OperandField AnalogConstant(int value);
// The field naming register `number` of the operand list kind `listKind`
// (1 V to 12 AR, as OperandNumberText.h numbers them).
OperandField AnalogReference(int listKind, int number);

// The field's entry in its kind list: 0 for a constant of either sign, the
// reference's list kind otherwise.
int AnalogKindListIndex(const OperandField& field);

// "%.5d" of a constant's value ("-00123" for -123).
CString AnalogConstantText(const OperandField& field);
