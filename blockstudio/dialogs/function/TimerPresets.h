#pragma once
// The timer's preset as its dialog shows it: four digits of a count of
// time-base units (0.01 s, 0.1 s, 1 s, 1 min) with the point where the base
// puts it. A change of base keeps the digits and moves only the point.
#include "core/CString.h"

namespace TimerPresets {

const int kBaseCount = 4;
const int kMinuteBase = 3;

// The power of ten a preset is multiplied by when its base changes.
int Exponent(int fromBase, int toBase);
float Convert(float value, int fromBase, int toBase);
// "12.34", "012.3", "0123": the digits of the value for the base.
CString Format(float value, int base);
// The edit mask of the base: "##.##", "###.#" or "####".
CString Mask(int base);

} // namespace TimerPresets
