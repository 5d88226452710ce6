// Operand texts of the write frames: always four characters, "0000" for a
// field that names no operand.
#include "operands/OperandCodes.h"
#include "operands/OperandFamilies.h"

namespace {

const char kNoOperand[] = "0000";

CString TwoLetterFrameText(const TwoLetterFamily* family, int number)
{
    CString text(kNoOperand);
    if (family)
        text.Format("%s%.2X", family->letters, number);
    return text;
}

} // namespace

// One-letter operands are sent as letter, two digits and '0'; the code bytes
// of number 00 (0xB0, 0xC0, 0xD0) send no operand.
CString ProgramCodeToFrameText(const BYTE* p)
{
    if (p[0] == 0xA0)
        return TwoLetterFrameText(TwoLetterFamilyOfSubKind(p[1]), p[2]);
    const ProgramCodeLetter operand = ProgramCodeLetterOf(p[0]);
    CString text(kNoOperand);
    if (operand.letter && operand.number != 0)
        text.Format("%c%.2X0", operand.letter, operand.number);
    return text;
}

CString RegisterPairToFrameText(const BYTE* p)
{
    const char letter = OneLetterOfRegisterClass(p[0]);
    if (!letter)
        return TwoLetterFrameText(TwoLetterFamilyOfRegisterClass(p[0]), p[1]);
    CString text;
    text.Format("%c%.2X0", letter, p[1]);
    return text;
}
