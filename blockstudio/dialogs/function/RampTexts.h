#pragma once
// The two decimal parameters of the analog ramp as they may be typed: the
// factor of mode 1 (0 to 10, two decimals, "#.##") and the time of mode 2
// (up to 3276.7, one decimal, "####.#", a complete value at least 0.1).
#include "core/CString.h"

namespace RampTexts {

bool IsFactorText(const CString& text);
bool IsTimeText(const CString& text);
// The time of mode 2 as the dialog shows it: one decimal, six characters
// ("0003.5").
CString TimeText(double value);

} // namespace RampTexts
