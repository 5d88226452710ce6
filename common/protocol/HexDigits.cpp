/*
 * Turns hexadecimal characters and key codes into numbers under two rules for bad input:
 * HexDigitValue, HexPairValue and KeyToHexDigit report it as -1, while HexCharValue and the
 * HexCharPairValue overloads read it as 0, which a caller can't tell from a real zero.
 */
#include "protocol/HexDigits.h"

namespace {

const UINT kNumpad0 = 0x60;

} // namespace

int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

int HexCharValue(char c)
{
    if (c >= '1' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return 0;
}

int HexCharPairValue(const char* digits)
{
    return HexCharValue(digits[0]) * 16 + HexCharValue(digits[1]);
}

int HexCharPairValue(const unsigned char* digits)
{
    return HexCharPairValue(reinterpret_cast<const char*>(digits));
}

int HexPairValue(const char* digits)
{
    const int high = HexDigitValue(digits[0]);
    // Returning here leaves the second character unread, so an empty string is not read past its
    // terminator.
    if (high < 0)
        return -1;
    const int low = HexDigitValue(digits[1]);
    if (low < 0)
        return -1;
    return high * 16 + low;
}

// Expects virtual-key codes, not characters: 'a' is 0x61, which reads here as number pad 1.
int KeyToHexDigit(UINT nKey)
{
    if (nKey >= '0' && nKey <= '9')
        return int(nKey - '0');
    if (nKey >= 'A' && nKey <= 'F')
        return int(nKey - 'A') + 10;
    if (nKey >= kNumpad0 && nKey <= kNumpad0 + 9)
        return int(nKey - kNumpad0);
    return -1;
}
