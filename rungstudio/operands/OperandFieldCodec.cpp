// The three-byte operand fields of the element parameter records: their
// display text and their decoding into an element kind and a number.
#include "operands/OperandCodes.h"
#include "operands/OperandFamilies.h"

namespace {

int LowNibble(BYTE b) { return b & 0x0F; }
int HighNibble(BYTE b) { return b >> 4; }

// Six BCD digits p0 p1 p2 of a program-code constant.
int ProgramCodeConstant(const BYTE* p)
{
    // Each byte holds two digits, so 12 34 56 gives 123456.
    return BcdToBinary(p[0]) * 10000 + BcdToBinary(p[1]) * 100 + BcdToBinary(p[2]);
}

// Five digits of a register-form constant: the low nibble of p0, then p1, p2.
int RegisterConstant(const BYTE* p)
{
    // The high nibble of p0 is the tag and must stay out of the value: 11 23 45 gives 12345, and
    // the caller applies the sign.
    return LowNibble(p[0]) * 10000 + BcdToBinary(p[1]) * 100 + BcdToBinary(p[2]);
}

// A constant as its field shows it: width 4 shows the first four digits,
// widths 5 and 6 the whole value.
CString FormatConstant(int firstFourDigits, int wholeValue, int width)
{
    // A width other than 4, 5 or 6 leaves the text empty.
    CString text;
    if (width == 4)
        text.Format("%.4d", firstFourDigits);
    else if (width == 5)
        text.Format("%.5d", wholeValue);
    else if (width == 6)
        text.Format("%.6d", wholeValue);
    return text;
}

CString FormatTwoLetterOperand(const TwoLetterFamily* family, int number)
{
    CString text;
    // An unknown sub-kind leaves the text empty, which the padding for widths 4 and 6 then turns
    // into zeros.
    if (family)
        text.Format("%s%.2X", family->letters, number);
    return text;
}

CString FormatProgramCodeLetterOperand(BYTE p0)
{
    const ProgramCodeLetter operand = ProgramCodeLetterOf(p0);
    CString text;
    if (operand.letter)
        text.Format("%c%.2X", operand.letter, operand.number);
    return text;
}

// Four-character fields: one leading blank for a short operand, then blanks.
void PadToWidthFour(CString& text)
{
    // This test comes first because the next step looks at the first character.
    if (text.IsEmpty()) {
        text = "0000";
        return;
    }
    if (text.GetLength() < 4 && text[0] != ' ')
        text = ' ' + text;
    while (text.GetLength() < 4)
        text += ' ';
}

void PadToWidthSix(CString& text)
{
    if (text.IsEmpty()) {
        text = "000000";
        return;
    }
    // Only a one-letter operand has three characters here: T05 becomes " T05" and then gets two
    // blanks behind it, while AT01 gets just the two blanks.
    if (text.GetLength() == 3)
        text = ' ' + text;
    while (text.GetLength() < 6)
        text += ' ';
}

CString FormatProgramCodeField(const BYTE* p, int width)
{
    // The first byte selects the layout. Below A0 all three bytes are a decimal constant; A0 puts
    // the sub-kind in p1 and the number in p2; above A0 the first byte alone holds both letter and
    // number, so B5 is T05.
    CString text;
    if (p[0] < 0xA0)
        text = FormatConstant(BcdToBinary(p[0]) * 100 + BcdToBinary(p[1]), ProgramCodeConstant(p), width);
    else if (p[0] == 0xA0)
        text = FormatTwoLetterOperand(TwoLetterFamilyOfSubKind(p[1]), p[2]);
    else
        text = FormatProgramCodeLetterOperand(p[0]);

    if (width == 4)
        PadToWidthFour(text);
    else if (width == 6)
        PadToWidthSix(text);
    return text;
}

CString FormatRegisterField(const BYTE* p, int width)
{
    // Width matters only for constants in this form, and operands are not padded. At width 4 the
    // last two digits are dropped: 01 23 45 shows 0123, and 11 23 45 shows -0123.
    const int tag = HighNibble(p[0]);
    const int firstFourDigits = LowNibble(p[0]) * 100 + BcdToBinary(p[1]);
    if (tag == 0)
        return FormatConstant(firstFourDigits, RegisterConstant(p), width);
    if (tag == 1)
        return FormatConstant(-firstFourDigits, -RegisterConstant(p), width);
    CString text;
    // Tags 14 and 15 name no register class and give an empty text.
    if (tag >= kRegScaledAnalog && tag <= kRegRamp)
        text.Format("%s%.2X", OperandTypeName(tag).c_str(), p[1]);
    return text;
}

int DecodeProgramCodeField(const BYTE* p, int* value)
{
    // The value is written only when the field holds a constant or a known operand, so a caller
    // should set it beforehand.
    if (p[0] < 0xA0) {
        *value = ProgramCodeConstant(p);
        return kKindNone;
    }
    if (p[0] == 0xA0) {
        const TwoLetterFamily* family = TwoLetterFamilyOfSubKind(p[1]);
        if (!family)
            return kKindNone;
        *value = p[2];
        return family->kind;
    }
    const ProgramCodeLetter operand = ProgramCodeLetterOf(p[0]);
    if (operand.kind != kKindNone)
        *value = operand.number;
    return operand.kind;
}

// The element kind of register class 2 to 13; kKindNone for others.
int KindOfRegisterClass(int registerClass)
{
    // The one-letter classes 2 to 5 are listed here; classes 6 to 13 come from the shared family
    // table, which returns null outside that range.
    switch (registerClass) {
    case kRegScaledAnalog: return kKindScaledAnalog;
    case kRegAnalogIn: return kKindAnalogIn;
    case kRegTimer: return kKindTimer;
    case kRegCounter: return kKindCounter;
    }
    const TwoLetterFamily* family = TwoLetterFamilyOfRegisterClass(registerClass);
    return family ? family->kind : kKindNone;
}

int DecodeRegisterField(const BYTE* p, int* value)
{
    // A high nibble of F moves the tag to the low nibble, so F4 05 is timer 5. Without it, FF in
    // the third byte marks a four-digit constant in the first two: 12 34 FF gives 1234. That test
    // must come before the tag is read, or the leading 1 would be taken for the negative sign.
    const bool panelTagged = HighNibble(p[0]) == 0xF;
    if (!panelTagged && p[2] == 0xFF) {
        *value = BcdToBinary(p[0]) * 100 + BcdToBinary(p[1]);
        return kKindNone;
    }
    const int tag = panelTagged ? LowNibble(p[0]) : HighNibble(p[0]);
    if (tag == 0) {
        *value = RegisterConstant(p);
        return kKindNone;
    }
    if (tag == 1) {
        *value = -RegisterConstant(p);
        // The value already carries its sign; the -1 tells the caller that the constant was
        // negative.
        return -1;
    }
    const int kind = KindOfRegisterClass(tag);
    if (kind != kKindNone)
        *value = p[1];
    return kind;
}

} // namespace

int BcdToBinary(BYTE b)
{
    return HighNibble(b) * 10 + LowNibble(b);
}

char DigitToHexChar(int v)
{
    return v <= 9 ? char('0' + v) : char('A' + v - 10);
}

CString FormatProgramOperand(const BYTE* p, int width, int form)
{
    if (form == kProgramCodeForm)
        return FormatProgramCodeField(p, width);
    if (form == kRegisterForm)
        return FormatRegisterField(p, width);
    return CString();
}

int DecodeElementByte(const BYTE* p, int* value, int form)
{
    if (form == kProgramCodeForm)
        return DecodeProgramCodeField(p, value);
    if (form == kRegisterForm)
        return DecodeRegisterField(p, value);
    return kKindNone;
}

CString OperandTypeName(int registerClass)
{
    // The blank keeps a one-letter name two characters wide, so that adding two digits gives four
    // characters for either sort of operand.
    const char letter = OneLetterOfRegisterClass(registerClass);
    if (letter)
        return CString(' ') + letter;
    const TwoLetterFamily* family = TwoLetterFamilyOfRegisterClass(registerClass);
    return family ? CString(family->letters) : CString("  ");
}
