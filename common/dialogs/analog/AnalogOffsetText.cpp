/*
 * Tells whether a partly typed offset may stand, checking its length and characters before the
 * number's range.
 */
#include "dialogs/analog/AnalogOffsetText.h"

#include <cstdlib>

namespace {

const int kOffsetLimit = 50;

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

} // namespace

bool IsOffsetText(const CString& text)
{
    const int length = text.GetLength();
    if (length == 0)
        return true;
    if (length > 3)
        return false;
    const char first = text[0];
    if (!(first >= '1' && first <= '9') && first != '+' && first != '-')
        return false;
    if (length == 2 && !IsDigit(text[1]))
        return false;
    if (length == 3 && (text[1] < '1' || text[1] > '5' || !IsDigit(text[2])))
        return false;
    // A lone sign converts to 0 and passes, while "+51" and "150" pass the character checks and
    // fail the range.
    const int value = std::atoi(text);
    return value >= -kOffsetLimit && value <= kOffsetLimit;
}
