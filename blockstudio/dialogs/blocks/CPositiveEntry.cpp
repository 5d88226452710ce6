/*
 * Decides whether a text can stand as a positive parameter.
 */
#include "dialogs/blocks/CPositiveEntry.h"

#include <cctype>
#include <cstdlib>

namespace {
const int kMaxChars = 5;
const long kMaxValue = 32767;
}

bool CPositiveEntry::IsParameterText(const CString& text)
{
    if (text.GetLength() > kMaxChars)
        return false;
    for (int i = 0; i < text.GetLength(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i])))
            return false;
    }
    // An empty text reads as 0 and fails here, as does 40000.
    const long value = std::strtol(text, nullptr, 10);
    return value >= 1 && value <= kMaxValue;
}
