#include "hmi/FixedDigits.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace {

// Lifts a value stored a hair below its last shown decimal (12.34 held as
// 12.3399999) back over it.
const double kShowLift = 0.001;

std::string PrintedMagnitude(double magnitude)
{
    const int length = std::snprintf(nullptr, 0, "%f", magnitude);
    std::string text(std::size_t(length) + 1, '\0');
    std::snprintf(&text[0], text.size(), "%f", magnitude);
    text.resize(std::size_t(length));
    return text;
}

bool ShowsOnlyZeros(const std::string& text)
{
    return text.find_first_not_of("0.") == std::string::npos;
}

} // namespace

CString FormatFixedDigits(float value, int intDigits, int fracDigits)
{
    const std::string printed = PrintedMagnitude(std::fabs(double(value)) + kShowLift);
    const std::size_t point = printed.find('.');
    std::string whole = printed.substr(0, point);
    std::string fraction = point == std::string::npos ? std::string() : printed.substr(point + 1);
    if (int(whole.size()) < intDigits)
        whole.insert(0, std::size_t(intDigits - int(whole.size())), '0');
    fraction.resize(std::size_t(fracDigits > 0 ? fracDigits : 0), '0');
    std::string text = fraction.empty() ? whole : whole + "." + fraction;
    // A negative value whose shown digits are all zero shows no sign.
    if (value < 0 && !ShowsOnlyZeros(text))
        text.insert(0, 1, '-');
    return CString(text.c_str());
}
