// Program editing on the relay's panel shows one block at a time: the
// source feeding the input on a line, the block behind a name (or a new
// one made for the panel), a block made again in another mode, and the
// blocks the user walked down from.
#include "view/panel/CBlockRelayPanel.h"
#include "view/editing/ItemNamePrefix.h"

#include "diagram/CProgramDiagram.h"

#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "blocks/InputPinCounts.h"
#include "blocks/function/CAnalogCompare.h"
#include "blocks/function/CCounter.h"
#include "blocks/function/CRTC.h"
#include "blocks/function/CTimer.h"
#include "diagram/DiagramLookup.h"
#include "view/panel/keys/ProgramInputCells.h"

#include <initializer_list>

namespace {

bool IsAnyOf(int type, std::initializer_list<int> types)
{
    for (int t : types)
        if (t == type)
            return true;
    return false;
}

// The source named by the first input of the owner with the label.
CString SourceIn(const CPinList& pins, const CString& owner, int label)
{
    const CString text = LabelText(label);
    for (int i = 0; i < WalkCount(pins); ++i) {
        const CPin& pin = pins.m_pins[i];
        if (pin.m_strOwner == owner && pin.m_nDirection == 0 && pin.m_strLabel == text)
            return pin.m_strSource;
    }
    return CString();
}

// A split point's label names the block it carries: "B003/1" is B003.
CString BlockBeforeSplit(const CString& name)
{
    const int slash = name.Find('/');
    return slash < 0 ? name : name.Left(slash);
}

void SetMode(CItemBase& block, int mode)
{
    if (auto* timer = dynamic_cast<CTimer*>(&block))
        timer->m_nMode = mode;
    else if (auto* counter = dynamic_cast<CCounter*>(&block))
        counter->m_nMode = mode;
    else if (auto* clock = dynamic_cast<CRTC*>(&block))
        clock->m_nMode = mode;
    else if (auto* comparator = dynamic_cast<CAnalogCompare*>(&block))
        comparator->m_nMode = mode;
}

} // namespace

CString CBlockRelayPanel::GetPanelInputSource(CItemBase* block, int cell)
{
    if (!block)
        return CString();
    const int label = ProgramInputCells::InputAtCell(block->m_nType, cell);
    if (label == 0)
        return CString();
    CString source = SourceIn(m_program.m_Pins, block->m_strName, label);
    if (!source.IsEmpty() && source[0] == '1') {
        const CItemBase* split = m_program.m_Items.FindByName(source);
        return split ? split->m_strLabel : CString();
    }
    if (source.IsEmpty())
        source = SourceIn(m_host.PanelPins(), block->m_strName, label);
    return source;
}

CItemBase* CBlockRelayPanel::FindOrCreatePanelItem(int type, CString name)
{
    name = BlockBeforeSplit(name);
    CItemBase* found = nullptr;
    for (CItemBase* item : m_program.m_Items.m_items)
        if (item->m_strName == name)
            found = item;
    if (found)
        return found;
    CItemBase* block = m_host.CreateItem(type);
    if (!block)
        return nullptr;
    m_panelBlocks.emplace_back(block);
    block->m_strName = name.IsEmpty() ? m_host.MakeItemName(GetItemNamePrefix(type)) : name;
    // The pins of these blocks follow their mode, which the factory's
    // count does not know.
    if (IsAnyOf(type, {BlockType::Timer, BlockType::Counter, BlockType::AnalogCompare}))
        block->m_nPinCount = ModePinCount(type, LinkModeOf(*block));
    m_host.RebuildBlockPins(block);
    return block;
}

// The mode decides how many inputs and outputs the block has; the block
// gets the pins a block placed in that mode gets. A block still being made
// on the panel has its sources only in the panel pins: the inputs the new
// mode keeps keep them, however often the mode is stepped.
CItemBase* CBlockRelayPanel::RecreateBlockWithMode(CItemBase* block, int mode)
{
    using namespace BlockType;
    if (!block || !IsAnyOf(block->m_nType, {Timer, Counter, Rtc, AnalogCompare}))
        return nullptr;
    CItemBase* remade = m_host.CreateItem(block->m_nType);
    if (!remade)
        return nullptr;
    m_panelBlocks.emplace_back(remade);
    SetMode(*remade, mode);
    remade->m_nPinCount = ModePinCount(block->m_nType, mode);
    remade->m_strName = "B00";
    const CPinList previous = m_host.PanelPins();
    m_host.RebuildBlockPins(remade);
    for (CPin& pin : m_host.PanelPins().m_pins) {
        if (pin.m_nDirection != 0)
            continue;
        const int old = FirstPinIndexOf(previous, block->m_strName, pin.m_strLabel, 0);
        if (old >= 0 && !previous.m_pins[size_t(old)].m_strSource.IsEmpty()) {
            pin.m_strSource = previous.m_pins[size_t(old)].m_strSource;
            pin.m_nSourcePin = previous.m_pins[size_t(old)].m_nSourcePin;
            pin.m_bConnected = 1;
        }
    }
    return remade;
}

void CBlockRelayPanel::PushPanelBrowse(const CItemBase* block)
{
    if (block)
        m_lstPanelBrowse.push_back(block->m_strName);
}

// Names outlive their blocks: one whose block the diagram lost is passed.
CItemBase* CBlockRelayPanel::PanelBrowseTop()
{
    while (!m_lstPanelBrowse.empty()) {
        if (CItemBase* block = m_program.m_Items.FindByName(m_lstPanelBrowse.back()))
            return block;
        m_lstPanelBrowse.pop_back();
    }
    return nullptr;
}

CItemBase* CBlockRelayPanel::PopPanelBrowse()
{
    CItemBase* block = PanelBrowseTop();
    if (block)
        m_lstPanelBrowse.pop_back();
    return block;
}
