/*
 * Checks decimal entries against a length, an optional minus and a range.
 */
#include "dialogs/blocks/CIntegerEntry.h"

#include <cctype>
#include <cstdlib>

CString CIntegerEntry::WidestText() const
{
    // The minus counts towards maxChars: 6 with a minus gives "-00000".
    const int digits = m_rules.minus ? m_rules.maxChars - 1 : m_rules.maxChars;
    return (m_rules.minus ? CString('-') : CString()) + CString('0', digits);
}

bool CIntegerEntry::IsIntegerText(const CString& text, const Rules& rules)
{
    if (text.GetLength() > rules.maxChars)
        return false;
    for (int i = 0; i < text.GetLength(); ++i) {
        const char ch = text[i];
        const bool sign = rules.minus && i == 0 && ch == '-';
        if (!sign && !std::isdigit(static_cast<unsigned char>(ch)))
            return false;
    }
    // Empty or a lone "-" reads as 0, so it passes only where the range includes 0.
    const long value = std::strtol(text, nullptr, 10);
    return value >= rules.min && value <= rules.max;
}
