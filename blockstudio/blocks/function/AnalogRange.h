#pragma once
// The range of the relay's 16-bit analog values, which the arithmetic and
// control blocks keep their results in.
#include <algorithm>
#include <cstdint>

constexpr int kAnalogMin = -32768;
constexpr int kAnalogMax = 32767;

// A whole value cut to the range, and whether it had to be cut.
struct AnalogResult {
    int value;
    bool saturated;
};

inline AnalogResult SaturateAnalog(int64_t value)
{
    const int64_t cut = std::clamp<int64_t>(value, kAnalogMin, kAnalogMax);
    return {int(cut), cut != value};
}

inline double SaturateAnalog(double value)
{
    return std::clamp(value, double(kAnalogMin), double(kAnalogMax));
}
