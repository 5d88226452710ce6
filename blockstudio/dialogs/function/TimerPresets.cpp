/*
 * Converts, formats and masks timer presets by time base. Base arguments outside 0 to 3 are
 * clamped to the nearest valid one.
 */
#include "dialogs/function/TimerPresets.h"

#include <cmath>

namespace TimerPresets {

namespace {
const int kIntegerDigits[kBaseCount] = {2, 3, 4, 4};
const int kFractionDigits[kBaseCount] = {2, 1, 0, 0};

int ClampBase(int base)
{
    return base < 0 ? 0 : base >= kBaseCount ? kBaseCount - 1 : base;
}
} // namespace

// Seconds and minutes both count whole units, so between bases 2 and 3
// the digits stay; every other step moves the point by the bases' distance,
// never more than two places.
int Exponent(int fromBase, int toBase)
{
    fromBase = ClampBase(fromBase);
    toBase = ClampBase(toBase);
    if ((fromBase == 2 && toBase == 3) || (fromBase == 3 && toBase == 2))
        return 0;
    // Bases 2 and 3 place the point alike, so this step is one place although the bases differ by
    // two: 12.3 becomes 123.
    if (fromBase == 1 && toBase == 3)
        return 1;
    if (fromBase == 3 && toBase == 1)
        return -1;
    // From base 0 to 3 the distance of 3 is cut to 2, so 12.34 becomes 1234.
    const int e = toBase - fromBase;
    return e > 2 ? 2 : e < -2 ? -2 : e;
}

float Convert(float value, int fromBase, int toBase)
{
    return float(double(value) * std::pow(10.0, Exponent(fromBase, toBase)));
}

CString Format(float value, int base)
{
    base = ClampBase(base);
    CString printed;
    printed.Format("%4.2f", double(value));
    const int point = printed.Find('.');
    CString whole = point < 0 ? printed : printed.Left(point);
    CString fraction = point < 0 ? CString() : printed.Mid(point + 1);
    whole.Trim();
    // Pads only; a longer whole part is not shortened.
    while (whole.GetLength() < kIntegerDigits[base])
        whole = "0" + whole;
    if (kFractionDigits[base] == 0)
        return whole;
    // Further decimals are cut, not rounded: 12.39 in base 1 gives "012.3".
    fraction = fraction.Left(kFractionDigits[base]);
    while (fraction.GetLength() < kFractionDigits[base])
        fraction += "0";
    return whole + "." + fraction;
}

CString Mask(int base)
{
    switch (ClampBase(base)) {
    case 0: return "##.##";
    case 1: return "###.#";
    default: return "####";
    }
}

} // namespace TimerPresets
