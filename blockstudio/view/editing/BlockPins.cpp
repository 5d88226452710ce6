// A block's pins: making them for a new block, placing them on its symbol,
// and the block type that an operand name stands for.
#include "view/CTamblePCView.h"

#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "blocks/InputPinCounts.h"
#include "blocks/PinCaptions.h"
#include "blocks/function/CAR.h"
#include "diagram/DiagramLookup.h"

#include <algorithm>

namespace {

// HMI, PWM, shift register and data link: inputs only.
bool HasInputsOnly(int type)
{
    return type >= BlockType::Hmi && type <= BlockType::DataLink;
}

int TypeOfOperandLetters(const CString& name)
{
    switch (name[0]) {
    case 'A': return BlockType::AnalogInput;
    case 'H': {
        const bool high = name.GetLength() > 1 && name[1] == 'i';   // "Hi"
        return high ? BlockType::High : BlockType::HighSpeedInput;
    }
    case 'I': return BlockType::Input;
    case 'L': return BlockType::Low;
    case 'M': return BlockType::Marker;
    case 'N': return BlockType::NMarker;
    case 'Q': return BlockType::Output;
    case 'V': return BlockType::VInput;
    case 'X': return BlockType::XInput;
    case 'Y': return BlockType::YOutput;
    case 'Z': return BlockType::ZInput;
    default: return BlockType::None;
    }
}

struct PinOffset {
    int x;
    int y;
    bool keepY = false;   // only x moves
};

PinOffset TimerPinOffset(bool output, int b, int mode)
{
    if (output)
        return mode == 6 ? PinOffset{60, 15 * b + 15} : PinOffset{60, 20 * b + 20};
    return mode == 0 || mode == 4 || mode == 7 ? PinOffset{0, 20 * b} : PinOffset{0, 15 * b};
}

PinOffset CounterPinOffset(bool output, int b, int mode, int y)
{
    if (output)
        return {60, 20 * b + 20};
    if (mode != 7)
        return {0, 12 * b};
    if (b < 1 || b > 5)
        return {0, 0, true};
    return {0, IntervalCounterInputY(y, b) - y};
}

// Where pin b (its label's value) of a block sits relative to the block's
// corner; n is the block's pin count as the layout counts it.
PinOffset PinOffsetOf(int type, int mode, bool output, int b, int n, int y)
{
    switch (type) {
    case BlockType::SplitPoint:
        return output ? PinOffset{48, 12} : PinOffset{0, 12};
    case BlockType::Timer:
        return TimerPinOffset(output, b, mode);
    case BlockType::Counter:
        return CounterPinOffset(output, b, mode, y);
    case BlockType::AddSubtract:
    case BlockType::MulDiv:
        return output ? PinOffset{60, 20 * b + 20} : PinOffset{0, 12 * b};
    case BlockType::DataRegister:
        return output ? PinOffset{60, 20 * b + 20} : PinOffset{0, 20 * b};
    case BlockType::AnalogCompare:
        if (output)
            return {60, 30};
        return mode <= 2 || mode == 5 ? PinOffset{0, 12 * b} : PinOffset{0, 15 * b};
    case BlockType::Pid:
    case BlockType::Multiplexer:
    case BlockType::Ramp: {
        if (output)
            return b == 0 ? PinOffset{60, 45} : PinOffset{60, 75};
        // The AR block in its rate mode spreads its ten inputs a little
        // further than its level mode spreads nine.
        const int height = type == BlockType::Ramp && mode == CAR::kRateMode ? 130 : 120;
        return {0, b * (height / std::max(n - 1, 1))};
    }
    case BlockType::Pwm:
        return output ? PinOffset{60, 30} : PinOffset{0, b * 12};
    default:
        return output ? PinOffset{60, 30} : PinOffset{0, b * (60 / std::max(n, 1))};
    }
}

} // namespace

int CTamblePCView::TypeOfName(CString name)
{
    const CItemBase* block = m_Items.FindByName(name);
    if (block && block->m_nType >= 0)
        return block->m_nType;
    return name.IsEmpty() ? BlockType::None : TypeOfOperandLetters(name);
}

// The pins get no source, no link and no place: whoever adds the block to
// the diagram moves them into m_Pins and lays them out.
void CTamblePCView::RebuildBlockPins(CItemBase* block)
{
    m_lstPanelPins.m_pins.clear();
    m_lstPanelPins.m_nCount = 0;
    const int base = m_Pins.GetMaxPinNumber();
    const int outputs = OutputPinCount(block->m_nType, LinkModeOf(*block));
    for (int i = 0; i < block->m_nPinCount; ++i) {
        const bool output = i < outputs;
        CPin pin;
        pin.m_nNumber = base + i + 1;
        pin.m_strOwner = block->m_strName;
        pin.m_strLabel = LabelText(output ? i : i - outputs + 1);
        pin.m_nDirection = output ? 1 : 0;
        m_lstPanelPins.m_pins.push_back(pin);
        ++m_lstPanelPins.m_nCount;
    }
}

void CTamblePCView::LayoutItemPins(CItemBase* block)
{
    int n = block->m_nPinCount;
    if (HasInputsOnly(block->m_nType))
        ++n;
    const int mode = GetCaptionMode(*block);
    for (int i = 0; i < WalkCount(m_Pins); ++i) {
        CPin& pin = m_Pins.m_pins[i];
        if (pin.m_strOwner != block->m_strName)
            continue;
        const PinOffset offset = PinOffsetOf(block->m_nType, mode, pin.m_nDirection == 1,
                                             LabelValue(pin.m_strLabel), n, block->m_nY);
        pin.m_nX = block->m_nX + offset.x;
        if (!offset.keepY)
            pin.m_nY = block->m_nY + offset.y;
    }
}
