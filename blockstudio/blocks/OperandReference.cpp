#include "blocks/OperandReference.h"

#include "protocol/HexDigits.h"

namespace {

const char kReferenceMark = '1';

// The character at `index`, or '\0' when the text ends before it. The field
// is walked from its start, so a short text is never read past its end.
char CharAt(const char* text, int index)
{
    for (int i = 0; i < index; ++i) {
        if (text[i] == '\0')
            return '\0';
    }
    return text[index];
}

// Up to `count` digits from `first` on in the base, stopping at the first
// character that is not one.
int ReadNumber(const char* text, int first, int count, int base)
{
    int number = 0;
    for (int i = first; i < first + count; ++i) {
        const int digit = HexDigitValue(CharAt(text, i));
        if (digit < 0 || digit >= base)
            break;
        number = number * base + digit;
    }
    return number;
}

struct Reference {
    int kind;
    int firstDigit;   // index of the number's first character
};

// The kind of the reference by the letters after the mark, and where its
// number starts.
Reference ClassifyReference(const char* text)
{
    switch (CharAt(text, 1)) {
    case 'A':
        if (CharAt(text, 2) == 'Q')
            return {kSourceAQ, 3};
        if (CharAt(text, 2) == 'T')
            return {kSourceAT, 3};
        return {kSourceAnalogInput, 2};
    case 'B':
        return {kSourceFunctionBlock, 2};
    case 'V':
        return {kSourceV, 2};
    default:
        return {kSourceConstant, 2};
    }
}

} // namespace

// Function block numbers are three decimal digits; every other number is two
// hexadecimal digits.
int ParseOperandText(const char* text, int* value)
{
    if (!text || text[0] != kReferenceMark)
        return 0;
    const Reference reference = ClassifyReference(text);
    const int number = reference.kind == kSourceFunctionBlock
        ? ReadNumber(text, reference.firstDigit, 3, 10)
        : ReadNumber(text, reference.firstDigit, 2, 16);
    if (value)
        *value = number;
    return reference.kind;
}
