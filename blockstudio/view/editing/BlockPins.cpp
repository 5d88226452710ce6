// A block's pins: making them for a new block, placing them on its symbol,
// and the block type that an operand name stands for.
#include "view/CTamblePCView.h"

#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "blocks/PinLayout.h"
#include "diagram/DiagramLookup.h"

namespace {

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
    for (int k = 0; k < block->m_nPinCount; ++k) {
        const PinRole role = PinRoleOf(*block, k);
        CPin pin;
        pin.m_nNumber = base + k + 1;
        pin.m_strOwner = block->m_strName;
        pin.m_strLabel = LabelText(role.label);
        pin.m_nDirection = role.output ? 1 : 0;
        m_lstPanelPins.m_pins.push_back(pin);
        ++m_lstPanelPins.m_nCount;
    }
}

void CTamblePCView::LayoutItemPins(CItemBase* block)
{
    for (int i = 0; i < WalkCount(m_Pins); ++i) {
        CPin& pin = m_Pins.m_pins[i];
        if (pin.m_strOwner != block->m_strName)
            continue;
        const PinPlace place = PinPlaceOf(*block, pin.m_nDirection == 1, LabelValue(pin.m_strLabel));
        pin.m_nX = place.x;
        if (!place.keepY)
            pin.m_nY = place.y;
    }
}
