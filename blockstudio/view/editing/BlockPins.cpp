// A block's pins: making them for a new block, placing them on its symbol,
// giving an opened program's blocks the outputs they lack, and the block
// type that an operand name stands for.
#include "view/CTamblePCView.h"

#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "blocks/InputPinCounts.h"
#include "blocks/PinLayout.h"
#include "diagram/DiagramLookup.h"

#include <algorithm>
#include <vector>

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

int OutputsOf(const CPinList& pins, const CString& owner)
{
    int outputs = 0;
    for (int i = 0; i < WalkCount(pins); ++i)
        outputs += pins.m_pins[i].m_strOwner == owner && pins.m_pins[i].m_nDirection == 1;
    return outputs;
}

bool IsInputOf(const CPinList& pins, int number, const CString& owner)
{
    const int index = FirstPinIndexNumbered(pins, number);
    return index >= 0 && pins.m_pins[index].m_strOwner == owner && pins.m_pins[index].m_nDirection == 0;
}

// The numbers of the block's inputs labelled past its last input, the
// highest label first.
std::vector<int> SurplusInputs(const CPinList& pins, const CString& owner, int inputs)
{
    std::vector<std::pair<int, int>> found;   // label, number
    for (int i = 0; i < WalkCount(pins); ++i) {
        const CPin& pin = pins.m_pins[i];
        const int label = LabelValue(pin.m_strLabel);
        if (pin.m_strOwner == owner && pin.m_nDirection == 0 && label > inputs)
            found.emplace_back(label, pin.m_nNumber);
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<int> numbers;
    for (const auto& [label, number] : found)
        numbers.push_back(number);
    return numbers;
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

// The blocks are gathered first: a wire that goes may take a split pair
// out of the block list with it. A block that lacks an output and has no
// surplus input to give it (a damaged file) is left as it is.
void CTamblePCView::GiveBlocksTheirOutputs()
{
    std::vector<CString> lacking;
    for (int b = 0; b < WalkCount(m_Items); ++b) {
        const CItemBase& block = *m_Items.m_items[b];
        if (block.m_nType != BlockType::SplitPoint
            && OutputsOf(m_Pins, block.m_strName) < OutputPinCount(block.m_nType, LinkModeOf(block)))
            lacking.push_back(block.m_strName);
    }
    for (const CString& name : lacking) {
        if (CItemBase* block = m_Items.FindByName(name))
            GiveBlockItsOutputs(*block);
    }
}

// A surplus input keeps its number, so nothing else that names it by
// number changes.
void CTamblePCView::GiveBlockItsOutputs(CItemBase& block)
{
    const int outputs = OutputPinCount(block.m_nType, LinkModeOf(block));
    const int inputs = block.m_nPinCount > outputs ? block.m_nPinCount - outputs : 0;
    int label = OutputsOf(m_Pins, block.m_strName);
    bool turned = false;
    for (const int number : SurplusInputs(m_Pins, block.m_strName, inputs)) {
        if (label >= outputs)
            break;
        // A number that a damaged file gave another pin first is left.
        if (!IsInputOf(m_Pins, number, block.m_strName))
            continue;
        for (int wire = FirstWireIndexAtPin(m_Wires, number); wire >= 0 && IsInputOf(m_Pins, number, block.m_strName);
             wire = FirstWireIndexAtPin(m_Wires, number))
            DetachWire(FirstPinIndexNumbered(m_Pins, number), wire);
        if (!IsInputOf(m_Pins, number, block.m_strName))
            continue;
        CPin& output = m_Pins.m_pins[FirstPinIndexNumbered(m_Pins, number)];
        output.m_nDirection = 1;
        output.m_strLabel = LabelText(label++);
        output.m_strSource.Empty();
        output.m_nSourcePin = 0;
        output.m_bConnected = 0;
        output.m_nLinkCount = 0;
        turned = true;
    }
    if (turned)
        LayoutItemPins(&block);
}
