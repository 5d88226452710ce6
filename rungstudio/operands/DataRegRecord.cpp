/*
 * Moves the value field in and out of a register record and turns it into text. The list cells are
 * cut from the operand text, which in turn is chosen by the kind nibble of the field.
 */
#include "operands/DataRegRecord.h"
#include "operands/AnalogOperand.h"

namespace {

const int kLargestUnsigned = 65535;
const int kSmallestSigned = -32768;
const int kLargestSigned = 32767;
const int kHexDigits = 4;
const int kSignedFrom = 0x8000;
const int kWordSpan = 0x10000;

const int kFirstReferenceKind = 2;
const int kLastReferenceKind = 13;
// The kind characters of the kinds 2 to 13, two each.
const char kReferenceKinds[][3] = {" V", " A", " T", " C", "AT", "AQ", "DR", "AS", "MD", "PI", "MX", "AR"};

const int kKindCharacters = 2;

} // namespace

OperandField DataRegValueField(const BYTE* record)
{
    const BYTE* b = record + kDataRegValueByte;
    return {b[0], b[1], b[2]};
}

void SetDataRegValueField(BYTE* record, const OperandField& field)
{
    BYTE* b = record + kDataRegValueByte;
    b[0] = field.b0;
    b[1] = field.b1;
    b[2] = field.b2;
}

bool IsDataRegConstantInRange(int value, bool signedValues)
{
    return signedValues ? value >= kSmallestSigned && value <= kLargestSigned : value >= 0 && value <= kLargestUnsigned;
}

CString DataRegHexText(int value)
{
    CString text;
    // A negative value prints as eight digits in its unsigned form, FFFFFFFF for -1, so the last
    // four are its 16-bit pattern.
    text.Format("%.4X", unsigned(value));
    return text.Right(kHexDigits);
}

int DataRegValueOfHex(int hexValue, bool signedValues)
{
    // FFFF gives 65535 - 65536 = -1 and 8000 gives -32768; 7FFF stays 32767.
    return signedValues && hexValue >= kSignedFrom ? hexValue - kWordSpan : hexValue;
}

CString DataRegOperandText(const BYTE* record)
{
    // The constant's digits are packed decimal, so printing the bytes in hexadecimal shows the
    // decimal number: 00 12 34 gives N01234. Kinds 14 and 15 fall through to the zero text.
    const OperandField field = DataRegValueField(record);
    const int kind = AnalogOperandKind(field);
    CString text;
    if (kind == 0)
        text.Format(" N%.1X%.2X%.2X", field.b0 & 0x0F, field.b1, field.b2);
    else if (kind == 1)
        text.Format(" N-%.1X%.2X%.2X", field.b0 & 0x0F, field.b1, field.b2);
    else if (kind >= kFirstReferenceKind && kind <= kLastReferenceKind)
        text.Format("%s%.2X", kReferenceKinds[kind - kFirstReferenceKind], field.b1);
    else
        text = " N00000";
    return text;
}

DataRegCells DataRegListCells(const BYTE* record)
{
    // " V05" becomes "V 05" before the split, and " N-1234" gives "N " and "-1234".
    CString text = DataRegOperandText(record);
    if (text[0] == ' ')
        text = text.Mid(1, 1) + " " + text.Mid(kKindCharacters);
    return {text.Left(kKindCharacters), text.Mid(kKindCharacters)};
}
