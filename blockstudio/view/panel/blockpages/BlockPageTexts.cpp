/*
 * Turns stored numbers into the short texts the pages show; each function works from its arguments
 * alone and keeps no state.
 */
#include "view/panel/blockpages/BlockPageTexts.h"

#include "hmi/FixedDigits.h"

#include <cmath>

namespace {

int DecimalsOfBase(int base)
{
    switch (base) {
    case 0: return 2;
    case 1: return 1;
    default: return 0;
    }
}

} // namespace

CString FormatTimeByBase(float value, int fromBase, int toBase)
{
    // Base 2 to base 0 gives 0 - 2 = -2, so 1234 becomes 12.34; equal bases give 0 and leave the
    // value as it is.
    const int shift = DecimalsOfBase(fromBase) - DecimalsOfBase(toBase);
    const float shown = float(double(value) * std::pow(10.0, shift));
    switch (toBase) {
    case 0: return FormatFixedDigits(shown, 2, 2);
    case 1: return FormatFixedDigits(shown, 3, 1);
    default: return FormatFixedDigits(shown, 4, 0);   // bases 2 and 3 differ in their unit word only
    }
}

CString DayOfWeekText(int weekday)
{
    static const char* const kDays[] = {"SU", "MO", "TU", "WE", "TH", "FR", "SA"};
    return weekday >= 0 && weekday < 7 ? CString(kDays[weekday]) : CString();
}

CString TwoDigitText(int value)
{
    CString text;
    text.Format("%d", value);
    return TwoDigitText(text);
}

CString TwoDigitText(const CString& text)
{
    // An empty text becomes "0"; a negative digit such as "-5" already has two characters and
    // stays.
    return text.GetLength() < 2 ? CString("0") + text : text;
}
