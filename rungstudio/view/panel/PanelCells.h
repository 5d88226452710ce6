#pragma once
// Writing numbers and labels into the relay panel's LCD cells.
#include "hmi/LcdGlyphCodes.h"
#include "hmi/LcdGlyphConversions.h"

namespace PanelCells {

// The inverted form of a digit or A-F glyph, as the status pages show an
// operand that is on.
inline constexpr int kInvertedOffset = 55;
inline constexpr int kLetterA = 312;

inline int DigitGlyph(int d)
{
    return LcdGlyph::FirstDigit + d;
}

// The glyph of 0-15 as a hexadecimal digit.
inline int HexGlyph(int v)
{
    return v < 10 ? DigitGlyph(v) : kLetterA + v - 10;
}

inline bool IsDigitGlyph(int glyph)
{
    return glyph >= LcdGlyph::FirstDigit && glyph <= LcdGlyph::FirstDigit + 9;
}

// The digits of value's magnitude, tens first, in `count` cells (the
// higher digits dropped).
inline void PutDigits(int* cells, int first, int value, int count)
{
    int rest = value < 0 ? -value : value;
    for (int i = count - 1; i >= 0; --i, rest /= 10)
        cells[first + i] = DigitGlyph(rest % 10);
}

// "L." at the cell: a letter and the point.
inline void PutLabel(int* cells, int cell, char letter)
{
    cells[cell] = CharToGlyph(letter);
    cells[cell + 1] = LcdGlyph::Point;
}

inline void PutText(int* cells, int first, const char* text)
{
    for (int i = 0; text[i]; ++i)
        cells[first + i] = CharToGlyph(text[i]);
}

} // namespace PanelCells
