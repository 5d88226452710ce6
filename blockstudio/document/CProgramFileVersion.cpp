#include "document/CProgramFileVersion.h"

#include <cctype>
#include <charconv>
#include <cstring>

namespace {

// A decimal number at the start of the text as the C library's conversion
// reads it in the "C" locale, whatever locale the user interface runs in:
// leading white space skipped, conversion up to the first character that
// does not belong to the number, 0 when none does.
double LeadingNumber(const char* text)
{
    while (isspace(static_cast<unsigned char>(*text)))
        ++text;
    bool negative = false;
    if (*text == '+' || *text == '-')
        negative = *text++ == '-';
    double value = 0;
    std::from_chars(text, text + strlen(text), value);
    return negative ? -value : value;
}

}  // namespace

// Without a colon the whole header is converted.
CProgramFileVersion::CProgramFileVersion(const CString& header)
{
    const int colon = header.Find(':');
    m_dValue = LeadingNumber(colon < 0 ? header.c_str() : header.c_str() + colon + 1);
    m_fValue = float(m_dValue);
}

CString CProgramFileVersion::BrandWord(const CString& header)
{
    const int blank = header.Find(' ');
    return blank < 0 ? CString() : header.Left(blank);
}
