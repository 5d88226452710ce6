/*
 * Converts three-byte operand fields to and from a list kind with a number, or decimal digits.
 * Reading tells a constant, a register reference and the small kinds apart by the first byte;
 * UnsignedReference and UnsignedConstant write the bytes that ReadUnsignedOperand takes apart
 * again. Gate times use the same digit packing but fill just the first two bytes. Nothing is
 * stored between calls, and a function that is handed the old field uses it only for its third
 * byte.
 */
#include "operands/UnsignedOperand.h"

#include "operands/OperandNumberText.h"

namespace {

const BYTE kRegisterMark = 0xA0;
const int kHighNumbers = 16;
const int kFirstRegisterKind = kListAnalogTemp;
const int kConstantDigits = 6;

// The first byte of V, A, T and C: the kind's nibble and the number's low
// nibble; T and C from 16 up take a nibble of their own.
BYTE SmallKindByte(int listKind, int number)
{
    // T 20 gives E0 + 4 = E4, while T 15 stays at BF. V and A have no second nibble, so their
    // numbers must stay below 16: D0 + 16 would be E0, which reads back as T 16.
    switch (listKind) {
    case kListScaledAnalog: return BYTE(0xD0 + number);
    case kListAnalogIn: return BYTE(0xA0 + number);
    case kListTimer: return BYTE(number >= kHighNumbers ? 0xE0 + (number & 0x0F) : 0xB0 + number);
    case kListCounter: return BYTE(number >= kHighNumbers ? 0xF0 + (number & 0x0F) : 0xC0 + number);
    default: return 0;
    }
}

// A character that is no decimal digit counts as 0.
int DigitAt(const CString& digits, int at)
{
    const char c = digits[at];
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

BYTE PackedPair(const CString& digits, int at)
{
    return BYTE(DigitAt(digits, at) << 4 | DigitAt(digits, at + 1));
}

CString LeadingZeros(CString digits, int length)
{
    while (digits.GetLength() < length)
        digits.Insert(0, '0');
    return digits;
}

} // namespace

UnsignedOperand ReadUnsignedOperand(const OperandField& field)
{
    UnsignedOperand operand;
    // A BCD first byte is at most 99 hexadecimal, so it cannot reach the marks from A0 up.
    if (field.b0 < kRegisterMark) {
        operand.digits.Format("%d%d%d%d%d%d", field.b0 >> 4, field.b0 & 0x0F, field.b1 >> 4, field.b1 & 0x0F,
                              field.b2 >> 4, field.b2 & 0x0F);
        return operand;
    }
    // Must come before the switch, which would take A0 for analog input 0. The second byte counts
    // the register kinds from 1 for AT: A0 03 F0 gives 3 + 5 - 1 = 7, DR, with number 240.
    if (field.b0 == kRegisterMark) {
        operand.listKind = field.b1 + kFirstRegisterKind - 1;
        operand.number = field.b2;
        return operand;
    }
    const int low = field.b0 & 0x0F;
    operand.number = low;
    switch (field.b0 >> 4) {
    case 0xA: operand.listKind = kListAnalogIn; break;
    case 0xB: operand.listKind = kListTimer; break;
    case 0xC: operand.listKind = kListCounter; break;
    case 0xD: operand.listKind = kListScaledAnalog; break;
    case 0xE: operand.listKind = kListTimer; operand.number = kHighNumbers + low; break;
    case 0xF: operand.listKind = kListCounter; operand.number = kHighNumbers + low; break;
    }
    return operand;
}

OperandField UnsignedKindChoice(int listKind, const OperandField& field)
{
    if (listKind <= kListConstant)
        return {0, 0, field.b2};
    return UnsignedReference(listKind, 1, field);
}

OperandField UnsignedReference(int listKind, int number, const OperandField& field)
{
    if (listKind >= kFirstRegisterKind)
        return {kRegisterMark, BYTE(listKind - kFirstRegisterKind + 1), BYTE(number)};
    if (listKind <= kListConstant)
        return {0, 0, field.b2};
    return {SmallKindByte(listKind, number), 0, field.b2};
}

OperandField UnsignedConstant(const CString& digits)
{
    // Only the last six digits count; "123" becomes "000123" and is packed as 00 01 23.
    const CString all = LeadingZeros(digits.Right(kConstantDigits), kConstantDigits);
    return {PackedPair(all, 0), PackedPair(all, 2), PackedPair(all, 4)};
}

CString GateTimeDigits(const CString& text)
{
    const int point = text.Find('.');
    CString digits;
    if (point < 0) {
        digits = text + "00";
    } else {
        CString decimals = text.Mid(point + 1).Left(2);
        while (decimals.GetLength() < 2)
            decimals += '0';
        digits = text.Left(point) + decimals;
    }
    // A long whole part loses its leading digits: "123.45" makes "12345", of which "2345" stays.
    return LeadingZeros(digits.Right(4), 4);
}

OperandField GateTimeField(const CString& text, const OperandField& field)
{
    const CString digits = GateTimeDigits(text);
    return {PackedPair(digits, 0), PackedPair(digits, 2), field.b2};
}

CString GateTimeText(int hundredths)
{
    CString text;
    text.Format("%.4d", hundredths);
    text.Insert(2, '.');
    return text;
}
