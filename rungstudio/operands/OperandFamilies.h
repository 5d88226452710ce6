#pragma once
// The parameter-operand families as the operand codecs share them.
#include "operands/OperandKinds.h"
#include "core/Types.h"

#include <cstring>

// The one-letter families by register class: V 2, A 3, T 4, C 5.
inline constexpr char kOneLetterRegisterLetters[] = "VATC";

// The register class of a one-letter family, or -1.
inline int OneLetterRegisterClass(char letter)
{
    const char* found = letter ? std::strchr(kOneLetterRegisterLetters, letter) : nullptr;
    return found ? kRegScaledAnalog + int(found - kOneLetterRegisterLetters) : -1;
}

// The letter of a one-letter register class, or '\0'.
inline char OneLetterOfRegisterClass(int registerClass)
{
    if (registerClass < kRegScaledAnalog || registerClass > kRegCounter)
        return '\0';
    return kOneLetterRegisterLetters[registerClass - kRegScaledAnalog];
}

// A one-letter operand in the first byte of a program-code field: A from
// 0xA1 (0xB0 is A00), T from 0xB1 and 0xE0 (numbers 10 to 1F), C from 0xC1
// and 0xF0, V from 0xD1. letter is '\0' for the bytes below 0xA1.
struct ProgramCodeLetter {
    char letter;
    int kind;
    int number;
};

inline ProgramCodeLetter ProgramCodeLetterOf(BYTE p0)
{
    const int n = p0 & 0x0F;
    if (p0 >= 0xA1 && p0 <= 0xB0)
        return {'A', kKindAnalogIn, n};
    if (p0 >= 0xB1 && p0 <= 0xC0)
        return {'T', kKindTimer, n};
    if (p0 >= 0xC1 && p0 <= 0xD0)
        return {'C', kKindCounter, n};
    if (p0 >= 0xD1 && p0 <= 0xDF)
        return {'V', kKindScaledAnalog, n};
    if (p0 >= 0xE0 && p0 <= 0xEF)
        return {'T', kKindTimer, 16 + n};
    if (p0 >= 0xF0)
        return {'C', kKindCounter, 16 + n};
    return {'\0', kKindNone, 0};
}

// The two-letter families in the order every encoding lists them: the
// sub-kind of a program-code field is the index + 1, the register class the
// index + 6.

struct TwoLetterFamily {
    const char* letters;
    int kind;
};

inline constexpr TwoLetterFamily kTwoLetterFamilies[] = {
    {"AT", kKindAnalogTemp}, {"AQ", kKindAnalogOut}, {"DR", kKindDataReg}, {"AS", kKindAddSub},
    {"MD", kKindMulDiv}, {"PI", kKindPid}, {"MX", kKindMux}, {"AR", kKindRamp},
};
inline constexpr int kTwoLetterFamilyCount = 8;
inline constexpr int kFirstTwoLetterRegisterClass = kRegAnalogTemp;

// The family of a program-code sub-kind (1 to 8), or nullptr.
inline const TwoLetterFamily* TwoLetterFamilyOfSubKind(int subKind)
{
    if (subKind < 1 || subKind > kTwoLetterFamilyCount)
        return nullptr;
    return &kTwoLetterFamilies[subKind - 1];
}

// The family of a register class (6 to 13), or nullptr.
inline const TwoLetterFamily* TwoLetterFamilyOfRegisterClass(int registerClass)
{
    return TwoLetterFamilyOfSubKind(registerClass - kFirstTwoLetterRegisterClass + 1);
}

// The index of the family whose letters start the text, or -1. Reads at most
// two characters and stops at the text's end.
inline int TwoLetterFamilyIndex(const char* text)
{
    if (text[0] == '\0')
        return -1;
    for (int i = 0; i < kTwoLetterFamilyCount; ++i)
        if (text[0] == kTwoLetterFamilies[i].letters[0] && text[1] == kTwoLetterFamilies[i].letters[1])
            return i;
    return -1;
}
