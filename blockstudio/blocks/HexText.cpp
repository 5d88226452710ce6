#include "blocks/HexText.h"

#include "protocol/HexDigits.h"

#include <climits>

CString FormatHex2(int value)
{
    CString text;
    // The cast prints a negative value as its two's complement bits, so -1 gives "FFFFFFFF".
    text.Format("%.2X", unsigned(value));
    return text;
}

int ParseHex(const CString& text)
{
    long long value = 0;
    for (int i = 0; i < text.GetLength(); ++i) {
        const int digit = HexDigitValue(text[i]);
        if (digit < 0)
            break;
        value = value * 16 + digit;
        // Checked after each digit, so the wider sum cannot overflow.
        if (value > INT_MAX)
            return INT_MAX;
    }
    return int(value);
}
