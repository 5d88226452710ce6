#pragma once
// Small helpers the element rules of a run share: limits and the bounds of
// the operand families a record may name; packed decimal bytes by
// BcdToBinary.
#include "operands/OperandCodes.h"
#include "core/Types.h"

#include <algorithm>

namespace simlimits {

inline constexpr int kWordMin = -32768;
inline constexpr int kWordMax = 32767;

inline int Clamp(long long value, long long low, long long high)
{
    return int(std::min(std::max(value, low), high));
}

// Whether number (from 1) names one of count operands of its family.
inline bool InFamily(int number, int count)
{
    return number >= 1 && number <= count;
}

// Family sizes.
inline constexpr int kAnalogInputs = 8;
inline constexpr int kTimers = 31;
inline constexpr int kCounters = 31;
inline constexpr int kTemperatureInputs = 4;
inline constexpr int kAnalogOutputs = 4;
inline constexpr int kDataRegisters = 240;
inline constexpr int kAddSubs = 31;
inline constexpr int kMulDivs = 31;
inline constexpr int kSmallFamily = 15;     // PI, MX, AR, MU
inline constexpr int kMarkers = 63;

} // namespace simlimits
