// Characters on the LCD: the panel's own texts take letters, digits and a
// few signs; hexadecimal fields show every byte by the character rule.
#include "hmi/LcdGlyphConversions.h"

#include "hmi/LcdGlyphCodes.h"

#include <cctype>

namespace {

const int kFirstUpper = 'A' + LcdGlyph::AsciiOffset;   // 312
const int kFirstLower = 'a' + LcdGlyph::AsciiOffset;   // 344
const int kLastDigit = LcdGlyph::FirstDigit + 9;

bool InRange(int glyph, int first, int count)
{
    // The range is half open: first + count is already outside.
    return glyph >= first && glyph < first + count;
}

} // namespace

int CharToGlyph(char c)
{
    switch (c) {
    case '-': return LcdGlyph::Minus;
    case '.': return LcdGlyph::Point;
    case ':': return LcdGlyph::Colon;
    default: break;
    }
    const unsigned char byte = static_cast<unsigned char>(c);
    // isalnum is undefined for negative values, hence the unsigned byte; the limit of 128 keeps a
    // locale's own letters out.
    return byte < 128 && std::isalnum(byte) ? byte + LcdGlyph::AsciiOffset : LcdGlyph::Blank;
}

int HexCharToGlyph(char c)
{
    return static_cast<unsigned char>(c) + LcdGlyph::AsciiOffset;
}

char GlyphToChar(int glyph)
{
    if (glyph == LcdGlyph::Point)
        return '.';
    if (glyph == LcdGlyph::Minus || glyph == LcdGlyph::LadderWire)
        return '-';
    // Digits and letters share one offset, so a single subtraction reverses all three ranges: 297
    // - 247 = 50, which is '2'.
    if (InRange(glyph, LcdGlyph::FirstDigit, 10) || InRange(glyph, kFirstUpper, 26) ||
        InRange(glyph, kFirstLower, 26))
        return char(glyph - LcdGlyph::AsciiOffset);
    return ' ';
}

int HexDigitToGlyph(int value)
{
    if (value >= 10 && value <= 15)
        return kFirstUpper + value - 10;
    // The wider type keeps the addition from overflowing, and the second modulo lifts negative
    // remainders: -50 gives -2, then 254, which shows the blank.
    const int code = int(((static_cast<long long>(value) + '0') % 256 + 256) % 256);
    return CharToGlyph(char(code));
}

int GlyphToHexValue(int glyph)
{
    if (glyph >= LcdGlyph::FirstDigit && glyph <= kLastDigit)
        return glyph - LcdGlyph::FirstDigit;
    // The glyph of 'C' is 314, and 314 - 302 = 12.
    return glyph - (kFirstUpper - 10);
}
