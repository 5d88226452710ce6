#include "blocks/PinLayout.h"

#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "blocks/InputPinCounts.h"
#include "blocks/PinCaptions.h"
#include "blocks/function/CAR.h"
#include "blocks/function/CTimer.h"
#include "diagram/DiagramLookup.h"

#include <algorithm>
#include <climits>

namespace {

constexpr int kBlockWidth = 60;
// No block has more points; a label or count past it (a damaged file) is
// laid out as this one.
constexpr int kMostPoints = 64;

// HMI, PWM, shift register and data link: inputs only, spaced as though
// they had an output too.
bool HasInputsOnly(int type)
{
    return type >= BlockType::Hmi && type <= BlockType::DataLink;
}

struct Offset {
    int x;
    int y;
    bool keepY = false;
};

Offset TimerOffset(bool output, int label, int mode)
{
    if (output)
        return mode == CTimer::kTwinFlashMode ? Offset{kBlockWidth, 15 * label + 15}
                                              : Offset{kBlockWidth, 20 * label + 20};
    return mode == 0 || mode == 4 || mode == CTimer::kNoPresetMode ? Offset{0, 20 * label}
                                                                  : Offset{0, 15 * label};
}

// The interval counter's five inputs keep the heights of their symbol.
Offset CounterOffset(bool output, int label, int mode, int y)
{
    if (output)
        return {kBlockWidth, 20 * label + 20};
    if (mode != 7)
        return {0, 12 * label};
    if (label < 1 || label > 5)
        return {0, 0, true};
    // The offset depends only on whether the corner lies above the sheet's
    // top; a corner brought near it gives the same offset.
    const int near = std::clamp(y, -100, 100);
    return {0, IntervalCounterInputY(near, label) - near};
}

// The blocks 120 high: their outputs at 45 and 75, their inputs spread
// down the side; the AR block in its rate mode spreads its ten inputs a
// little further than its level mode spreads nine.
Offset TallOffset(int type, int mode, bool output, int label, int n)
{
    if (output)
        return {kBlockWidth, label == 0 ? 45 : 75};
    const int height = type == BlockType::Ramp && mode == CAR::kRateMode ? 130 : 120;
    return {0, label * (height / std::max(n - 1, 1))};
}

// n is the point count as the spacing counts it.
Offset OffsetOf(int type, int mode, bool output, int label, int n, int y)
{
    switch (type) {
    case BlockType::SplitPoint:
        return output ? Offset{48, 12} : Offset{0, 12};
    case BlockType::Timer:
        return TimerOffset(output, label, mode);
    case BlockType::Counter:
        return CounterOffset(output, label, mode, y);
    case BlockType::AddSubtract:
    case BlockType::MulDiv:
        return output ? Offset{kBlockWidth, 20 * label + 20} : Offset{0, 12 * label};
    case BlockType::DataRegister:
        return output ? Offset{kBlockWidth, 20 * label + 20} : Offset{0, 20 * label};
    case BlockType::AnalogCompare:
        if (output)
            return {kBlockWidth, 30};
        return mode <= 2 || mode == 5 ? Offset{0, 12 * label} : Offset{0, 15 * label};
    case BlockType::Pid:
    case BlockType::Multiplexer:
    case BlockType::Ramp:
        return TallOffset(type, mode, output, label, n);
    case BlockType::Pwm:
        return output ? Offset{kBlockWidth, 30} : Offset{0, label * 12};
    default:
        return output ? Offset{kBlockWidth, 30} : Offset{0, label * (kBlockWidth / std::max(n, 1))};
    }
}

// A corner at the end of the coordinates' range keeps its points there.
int SheetSum(int corner, int offset)
{
    return int(std::clamp<long long>(static_cast<long long>(corner) + offset, INT_MIN, INT_MAX));
}

} // namespace

PinRole PinRoleAt(int type, int mode, int k)
{
    const int outputs = OutputPinCount(type, mode);
    return k < outputs ? PinRole{true, k} : PinRole{false, k - outputs + 1};
}

PinRole PinRoleOf(const CItemBase& block, int k)
{
    return PinRoleAt(block.m_nType, GetCaptionMode(block), k);
}

PinPlace PinPlaceAt(int type, int mode, bool output, int label, int pinCount, int x, int y)
{
    const int points = std::clamp(pinCount, 0, kMostPoints);
    const int n = HasInputsOnly(type) ? points + 1 : points;
    const Offset offset = OffsetOf(type, mode, output, std::clamp(label, 0, kMostPoints), n, y);
    return {SheetSum(x, offset.x), SheetSum(y, offset.y), offset.keepY};
}

PinPlace PinPlaceOf(const CItemBase& block, bool output, int label)
{
    return PinPlaceAt(block.m_nType, GetCaptionMode(block), output, label, block.m_nPinCount, block.m_nX,
                      block.m_nY);
}
