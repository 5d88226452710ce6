/*
 * Up and Down arithmetic for panel values and their digit glyphs. One helper steps a plain number
 * in a ring; the others work on five glyph cells, which are weighed into a signed value and tested
 * against the limits after a digit changes. The glyph cells themselves are the working state,
 * edited in place.
 */
#include "view/panel/keys/ValueSteps.h"

#include "hmi/LcdGlyphCodes.h"

namespace {

const int kDigits = 5;
const int kWeights[kDigits] = {10000, 1000, 100, 10, 1};

} // namespace

int StepInRing(int value, int up, int low, int high)
{
    value += up ? 1 : -1;
    if (value > high)
        return low;
    if (value < low)
        return high;
    return value;
}

bool IsDigitGlyph(int glyph)
{
    return glyph >= LcdGlyph::FirstDigit && glyph <= LcdGlyph::FirstDigit + 9;
}

int DigitGlyphsValue(const int* digitGlyphs, bool negative)
{
    int magnitude = 0;
    for (int d = 0; d < kDigits; ++d)
        magnitude += kWeights[d] * (digitGlyphs[d] - LcdGlyph::FirstDigit);
    return negative ? -magnitude : magnitude;
}

bool StepDigitInRange(int* digitGlyphs, int index, int up, bool negative, int low, int high)
{
    for (int d = 0; d < kDigits; ++d)
        if (!IsDigitGlyph(digitGlyphs[d]))
            return false;
    int& cell = digitGlyphs[index];
    const int old = cell - LcdGlyph::FirstDigit;
    // Testing a digit also writes it into the cell, so a passing test leaves the result in place
    // and a failing one must be overwritten.
    const auto inRange = [&](int digit) {
        cell = LcdGlyph::FirstDigit + digit;
        const int value = DigitGlyphsValue(digitGlyphs, negative);
        return value >= low && value <= high;
    };
    if (up) {
        // With 0..255 and 00255, raising the units tries 256, fails, and gives 00250.
        if (!inRange((old + 1) % 10))
            cell = LcdGlyph::FirstDigit;
        return true;
    }
    int digit = old == 0 ? 9 : old - 1;
    // The tenth try is the old digit itself. From 00250 with 0..255, the units try 9, 8, 7 and 6,
    // then settle on 5.
    for (int tries = 0; tries < 10; ++tries, digit = digit == 0 ? 9 : digit - 1)
        if (inRange(digit))
            return true;
    cell = LcdGlyph::FirstDigit + old;
    return true;
}
