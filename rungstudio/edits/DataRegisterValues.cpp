/*
 * Decides which characters a register's value field accepts and writes the finished text into the
 * record. The kind byte steers this: its high nibble selects a decimal constant or a hex operand
 * number with limits of its own. Choosing a kind sets that byte, typed or pasted characters are
 * tested against it, and storing reads it again to pick the layout. Nothing is kept between calls;
 * the caller holds record and text.
 */
#include "edits/DataRegisterValues.h"
#include "operands/AnalogOperand.h"
#include "operands/DataRegRecord.h"
#include "protocol/HexDigits.h"

#include <algorithm>

const char* const kDataRegKindNames[kDataRegKindCount] = {"N",  "V",  "A",  "T",  "C",  "AT", "AQ",
                                                          "DR", "AS", "MD", "PI", "MX", "AR"};

namespace {
const int kConstantDigits = 5;
const long kLargestUnsigned = 65535;
const long kSmallestSigned = -32768;
const long kLargestSigned = 32767;
// Larger than any value a field may hold, so long texts cannot overflow.
const long kValueCap = 1000000;

enum DataRegKindEntries { kEntryN = 0, kEntryV, kEntryA, kEntryT, kEntryC, kEntryAT, kEntryAQ, kEntryDR,
                          kEntryAS, kEntryMD, kEntryPI, kEntryMX, kEntryAR };

int KindNibble(BYTE byte1)
{
    return byte1 >> 4;
}

BOOL IsDecimalDigit(char ch)
{
    return ch >= '0' && ch <= '9';
}

// The value of a text of digits of the base, capped; FALSE for another character.
BOOL ReadDigits(const CString& digits, int base, long& value)
{
    // An empty text reads as 0, so a lone minus sign passes while a negative number is being
    // typed.
    value = 0;
    for (int i = 0; i < digits.GetLength(); ++i) {
        const int digit = HexDigitValue(digits[i]);
        if (digit < 0 || digit >= base)
            return FALSE;
        // Capping at each step keeps the product small: at most 1000000 * 16 + 15.
        value = std::min(value * base + digit, kValueCap);
    }
    return TRUE;
}

// Operands: the characters their numbers are typed with and the largest number.
struct OperandLimits {
    const char* chars;
    long largest;
};

// The limits must agree with the ranges shown by DataRegKindRange; kind 0x60, for instance, is
// entry 5 (AT), up to 4.
OperandLimits LimitsOfOperandKind(BYTE kind)
{
    const char* const hex = "0123456789ABCDEFabcdef";
    if (kind >= 0x20 && kind <= 0x3F)
        return {"012345678", 8};
    if (kind >= 0x60 && kind <= 0x7F)
        return {"01234", 4};
    if (kind >= 0x80 && kind <= 0x8F)
        return {hex, 0xF0};
    if (kind >= 0xB0 && kind <= 0xDF)
        return {hex, 0x0F};
    return {hex, 0x1F};
}

BOOL TakesConstantChar(BOOL bSignedRegs, const CString& text, int selStart, int selEnd, UINT ch,
                       const CString& prospective)
{
    long value = 0;
    if (!bSignedRegs)
        return IsDecimalDigit(char(ch)) && ReadDigits(prospective, 10, value) && value <= kLargestUnsigned;
    if (ch == '-') {
        if (selStart != 0)
            return FALSE;
    } else if (!IsDecimalDigit(char(ch))) {
        return FALSE;
    } else if (selStart == selEnd && (text.IsEmpty() || text[0] != '-') && selStart >= kConstantDigits) {
        // Without a minus no digit is inserted past the fifth character: at the end of "00012" one
        // is refused although 123 would be in range.
        return FALSE;
    }
    const BOOL negative = prospective[0] == '-';
    if (!ReadDigits(negative ? prospective.Mid(1) : prospective, 10, value))
        return FALSE;
    return negative ? -value >= kSmallestSigned : value <= kLargestSigned;
}

// The last `count` characters of the text, '0's put in front of a shorter one.
CString PadWithZeros(const CString& text, int count)
{
    CString padded = text;
    while (padded.GetLength() < count)
        padded.Insert(0, '0');
    return padded.Right(count);
}

// The last five digits of a text of digits as the register's constant.
void StoreConstant(BYTE* pRecord, bool negative, const CString& digits)
{
    long magnitude = 0;
    ReadDigits(PadWithZeros(digits, kConstantDigits), 10, magnitude);
    SetDataRegValueField(pRecord, AnalogConstant(int(negative ? -magnitude : magnitude)));
}
}  // namespace

int DataRegKindEntry(BYTE byte1)
{
    // Nibbles 0 and 1 are both constants; 0x60 gives 6 - 1 = 5, and 0xE0 and 0xF0 fall back on the
    // last entry.
    const int nibble = KindNibble(byte1);
    return nibble <= 1 ? kEntryN : std::min(nibble - 1, kDataRegKindCount - 1);
}

CString DataRegKindRange(int nKind, BOOL bSignedRegs)
{
    switch (nKind) {
    case kEntryN: return bSignedRegs ? "-32768~32767" : "0~65535";
    case kEntryV:
    case kEntryA: return "01~08";
    case kEntryAT:
    case kEntryAQ: return "01~04";
    case kEntryDR: return "01~F0";
    case kEntryPI:
    case kEntryMX:
    case kEntryAR: return "01~0F";
    default: return "01~1F";
    }
}

CString ChooseDataRegKind(BYTE* pRecord, int nKind)
{
    const BOOL operand = nKind >= 1;
    // Entry 5 gives (5 + 1) * 16 = 0x60, the reverse of the step in DataRegKindEntry.
    pRecord[1] = operand ? BYTE((nKind + 1) * 16) : 0;
    pRecord[2] = operand ? 1 : 0;
    pRecord[3] = 0;
    return operand ? "01" : "00000";
}

BOOL DataRegValueTakes(BYTE kind, BOOL bSignedRegs, const CString& text, int selStart, int selEnd, UINT ch)
{
    if (kind >= 0xE0)
        return TRUE;
    // Tested before the cast to char, which would turn 0x131 into '1'.
    if (ch > 0xFF)
        return FALSE;
    selStart = std::clamp(selStart, 0, text.GetLength());
    selEnd = std::clamp(selEnd, selStart, text.GetLength());
    const CString prospective = text.Left(selStart) + CString(char(ch)) + text.Mid(selEnd);
    if (KindNibble(kind) <= 1)
        return TakesConstantChar(bSignedRegs, text, selStart, selEnd, ch, prospective);
    // Character and value must both pass: for kind 0x20, '8' after "0" gives 8, but after "1" it
    // gives 0x18 = 24, over the limit.
    const OperandLimits limits = LimitsOfOperandKind(kind);
    long value = 0;
    return CString(limits.chars).Find(char(ch)) >= 0 && ReadDigits(prospective, 16, value)
        && value <= limits.largest;
}

BOOL DataRegValueTakesText(BYTE kind, BOOL bSignedRegs, const CString& text, int selStart, int selEnd,
                           const CString& typed)
{
    // Plays the typing on a copy: the first character replaces the selection, later ones go in at
    // the advancing caret, and one refusal rejects the whole text.
    CString shown = text;
    int caret = std::clamp(selStart, 0, shown.GetLength());
    int end = std::clamp(selEnd, caret, shown.GetLength());
    for (int i = 0; i < typed.GetLength(); ++i) {
        const UINT ch = static_cast<unsigned char>(typed[i]);
        if (!DataRegValueTakes(kind, bSignedRegs, shown, caret, end, ch))
            return FALSE;
        shown = shown.Left(caret) + CString(typed[i]) + shown.Mid(end);
        end = ++caret;
    }
    return TRUE;
}

void StoreDataRegValue(BYTE* pRecord, BOOL bSignedRegs, CString& text)
{
    const CString value = text.IsEmpty() ? CString("0") : text;
    if (KindNibble(pRecord[1]) >= 2) {
        long number = 0;
        // Only the last two characters count, and "5" is read as "05". Zero or an unreadable
        // number becomes 1, as operands start at 01.
        if (!ReadDigits(PadWithZeros(value, 2), 16, number) || number == 0) {
            number = 1;
            text = "01";
        }
        pRecord[2] = BYTE(std::min(number, 0xFFL));
    } else if (bSignedRegs && value[0] == '-') {
        // A minus alone stores 0, since its empty rest is padded to "00000".
        StoreConstant(pRecord, true, value.Mid(1));
    } else {
        StoreConstant(pRecord, false, value);
    }
}
