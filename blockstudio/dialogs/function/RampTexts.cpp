/*
 * Checks texts against the form, length and range of a decimal parameter, and formats a time. Both
 * checks also accept unfinished input.
 */
#include "dialogs/function/RampTexts.h"

#include <cctype>
#include <cstdlib>

namespace RampTexts {

namespace {

const double kMaxFactor = 10;
const double kMaxTime = 3276.7;
const double kMinTime = 0.1;
const int kTimeChars = 6;

// Digits with at most one point, at one of the positions allowed.
bool IsDecimalForm(const CString& text, int firstPoint, int lastPoint)
{
    // An empty text has no wrong character and passes.
    int points = 0;
    for (int i = 0; i < text.GetLength(); ++i) {
        const char ch = text[i];
        if (ch == '.') {
            if (++points > 1 || i < firstPoint || i > lastPoint)
                return false;
        } else if (!std::isdigit(static_cast<unsigned char>(ch))) {
            return false;
        }
    }
    return true;
}

} // namespace

bool IsFactorText(const CString& text)
{
    if (!IsDecimalForm(text, 1, 2))
        return false;
    // A point at index 2 leaves room for "10.00"; otherwise four characters suffice, as in "9.99".
    // The value limit then refuses "10.01".
    const int longest = text.Find('.') == 2 ? 5 : 4;
    return text.GetLength() <= longest && std::atof(text) <= kMaxFactor;
}

bool IsTimeText(const CString& text)
{
    if (!IsDecimalForm(text, 1, 4))
        return false;
    const int point = text.Find('.');
    const int longest = point == 4 ? kTimeChars : 4;
    if (text.GetLength() > longest || std::atof(text) > kMaxTime)
        return false;
    // Only a text with exactly one digit after the point is held to the minimum: "0000." passes,
    // "0000.0" is refused and "0000.1" passes.
    const bool complete = point >= 0 && point == text.GetLength() - 2;
    return !complete || std::atof(text) >= kMinTime - 1e-9;
}

CString TimeText(double value)
{
    CString text;
    text.Format("%.1f", value);
    while (text.GetLength() < kTimeChars)
        text = "0" + text;
    return text;
}

} // namespace RampTexts
