// Operand texts to program codes and register addresses. The texts come from
// cells, dialogs and listing lines, so a digit that is not hexadecimal, a
// text cut short or a number the encoding cannot hold is refused with -1
// rather than turned into another operand's code.
#include "operands/OperandCodes.h"
#include "operands/OperandFamilies.h"
#include "protocol/HexDigits.h"

#include <cstring>

namespace {

const int kNotAnOperand = -1;

struct RegisterOperand {
    int registerClass;
    int number;
};

// Reads the register operand at the start of text, of which only the first
// length characters count; false when it names none or a digit is not
// hexadecimal.
bool ParseRegisterOperand(const char* text, int length, RegisterOperand& operand)
{
    const int family = TwoLetterFamilyIndex(text);
    if (family >= 0) {
        operand.registerClass = kFirstTwoLetterRegisterClass + family;
        operand.number = length >= 4 ? HexPairValue(text + 2) : kNotAnOperand;
    } else {
        operand.registerClass = OneLetterRegisterClass(text[0]);
        operand.number = length >= 3 ? HexPairValue(text + 1) : kNotAnOperand;
    }
    return operand.registerClass != kNotAnOperand && operand.number != kNotAnOperand;
}

// A four-character text may carry a one-letter operand after a blank: the
// blank is removed in place, the fourth character keeps its place. Returns
// the number of characters of the operand that remain.
int RemoveLeadingBlank(char* text)
{
    const int length = int(strnlen(text, 4));
    if (length == 0 || text[0] != ' ')
        return length;
    for (int i = 0; i + 1 < length; ++i)
        text[i] = text[i + 1];
    return length - 1;
}

// Reads a four-character operand text whose one-letter operand may follow a
// blank, removing the blank in place.
bool ParseOperandAfterBlank(char* text, RegisterOperand& operand)
{
    return text && ParseRegisterOperand(text, RemoveLeadingBlank(text), operand);
}

// The program code of a one-letter operand: T and C take 01 to 1F (10 to 1F
// in their own code range), A and V 01 to 0F; any other number would read back
// as another operand.
int OneLetterProgramCode(int registerClass, int number)
{
    const int maxNumber = (registerClass == kRegTimer || registerClass == kRegCounter) ? 0x1F : 0x0F;
    if (number < 1 || number > maxNumber)
        return kNotAnOperand;
    int codeByte = 0;
    switch (registerClass) {
    case kRegTimer: codeByte = number <= 15 ? 0xB0 + number : 0xE0 + (number & 0x0F); break;
    case kRegCounter: codeByte = number <= 15 ? 0xC0 + number : 0xF0 + (number & 0x0F); break;
    case kRegAnalogIn: codeByte = 0xA0 + number; break;
    case kRegScaledAnalog: codeByte = 0xD0 + number; break;
    }
    return codeByte << 16;
}

} // namespace

int OperandToProgramCode(char* text)
{
    RegisterOperand operand{};
    if (!ParseOperandAfterBlank(text, operand))
        return kNotAnOperand;
    if (operand.registerClass >= kFirstTwoLetterRegisterClass) {
        const int subKind = operand.registerClass - kFirstTwoLetterRegisterClass + 1;
        return 0xA00000 + (subKind << 8) + operand.number;
    }
    return OneLetterProgramCode(operand.registerClass, operand.number);
}

int OperandToRegisterAddress(const char* text)
{
    RegisterOperand operand{};
    if (!text || !ParseRegisterOperand(text, int(strnlen(text, 4)), operand))
        return kNotAnOperand;
    return operand.registerClass * 0x100 + operand.number;
}

int OperandToExtRegisterAddress(char* text)
{
    RegisterOperand operand{};
    if (!ParseOperandAfterBlank(text, operand))
        return kNotAnOperand;
    return operand.registerClass * 0x1000 + operand.number;
}
