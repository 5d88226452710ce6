/*
 * Decides whether a text is a 16-bit value, signed or unsigned.
 */
#include "dialogs/blocks/CValueEntry16.h"

#include <cctype>
#include <cstdlib>

namespace {
const int kMaxChars = 6;
}

bool CValueEntry16::IsValueText(const CString& text, bool bSigned)
{
    if (text.GetLength() > kMaxChars)
        return false;
    for (int i = 0; i < text.GetLength(); ++i) {
        const char ch = text[i];
        const bool sign = bSigned && i == 0 && ch == '-';
        if (!sign && !std::isdigit(static_cast<unsigned char>(ch)))
            return false;
    }
    // An empty text, or a lone '-' when signed, reads as 0 and passes; 40000 passes only unsigned.
    const long value = std::strtol(text, nullptr, 10);
    return bSigned ? value >= -32768 && value <= 32767 : value >= 0 && value <= 65535;
}
