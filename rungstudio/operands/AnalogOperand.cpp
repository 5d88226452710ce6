/*
 * Packs a signed five-digit constant or a register reference into three bytes and reads it back.
 * The high nibble of b0 decides which of the two a field holds, so it must be tested before the
 * other digits are read as a value.
 */
#include "operands/AnalogOperand.h"

#include <cstdlib>

namespace {

const int kNegativeKind = 1;

BYTE PackedDigits(int twoDigits)
{
    return BYTE((twoDigits / 10) << 4 | twoDigits % 10);
}

int UnpackedDigits(BYTE b)
{
    return (b >> 4) * 10 + (b & 0x0F);
}

} // namespace

int AnalogOperandKind(const OperandField& field)
{
    return field.b0 >> 4;
}

bool IsAnalogConstant(const OperandField& field)
{
    return AnalogOperandKind(field) <= kNegativeKind;
}

int AnalogConstantValue(const OperandField& field)
{
    const int magnitude = (field.b0 & 0x0F) * 10000 + UnpackedDigits(field.b1) * 100 + UnpackedDigits(field.b2);
    return AnalogOperandKind(field) == kNegativeKind ? -magnitude : magnitude;
}

OperandField AnalogConstant(int value)
{
    // Only the last five digits are kept: -123 is stored as 10 01 23, and 100005 as 00 00 05.
    const int magnitude = std::abs(value) % (kAnalogConstantLimit + 1);
    OperandField field;
    field.b0 = BYTE((value < 0 ? kNegativeKind << 4 : 0) + magnitude / 10000);
    field.b1 = PackedDigits(magnitude % 10000 / 100);
    field.b2 = PackedDigits(magnitude % 100);
    return field;
}

OperandField AnalogReference(int listKind, int number)
{
    // Nibbles 0 and 1 both mean a constant, so list kind 1 (V) is stored as nibble 2.
    return {BYTE((listKind + 1) << 4), BYTE(number), 0};
}

int AnalogKindListIndex(const OperandField& field)
{
    return IsAnalogConstant(field) ? 0 : AnalogOperandKind(field) - 1;
}

CString AnalogConstantText(const OperandField& field)
{
    CString text;
    text.Format("%.5d", AnalogConstantValue(field));
    return text;
}
