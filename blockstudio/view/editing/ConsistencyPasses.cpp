// The passes that bring blocks, pins and wires back into agreement.
#include "view/CTamblePCView.h"

#include "blocks/BlockTypes.h"
#include "blocks/CAinput.h"
#include "blocks/CItemBase.h"
#include "models/CResourceTable.h"
#include "document/CTamblePCDoc.h"
#include "diagram/DiagramLookup.h"
#include "blocks/HexText.h"

namespace {

// Blocks that drive the relay's outputs, analog outputs and markers, which
// a diagram keeps while something feeds them even though they feed nothing.
bool IsOutputKindBlock(int type)
{
    return type == BlockType::Output || type == BlockType::AqOutput
        || (type >= BlockType::YOutput && type <= BlockType::DataLink);
}

bool IsHighSpeedCounter(const CItemBase& block)
{
    const int mode = LinkModeOf(block);
    return block.m_nType == BlockType::Counter && (mode == 6 || mode == 7);
}

} // namespace

CDiagramPasses::CDiagramPasses(CTamblePCView& view)
    : m_View(view), m_Items(view.m_Items), m_Pins(view.m_Pins), m_Wires(view.m_Wires)
{
}

void CDiagramPasses::KeepIdleBlocksOfNow()
{
    m_idleNames.clear();
    for (const CItemBase* block : m_Items.m_items) {
        if (!FeedsSomething(block->m_strName))
            m_idleNames.insert(block->m_strName);
    }
}

bool CDiagramPasses::FeedsSomething(const CString& name) const
{
    for (int i = 0; i < WalkCount(m_Pins); ++i) {
        if (m_Pins.m_pins[i].m_strSource == name)
            return true;
    }
    return false;
}

void CDiagramPasses::AddMissingSourceItems()
{
    // Points appended on the way are visited too.
    for (int i = 0; i < WalkCount(m_Pins); ++i) {
        AddImpliedSource(i);
        const CString source = m_Pins.m_pins[i].m_strSource;
        if (!source.IsEmpty() && !m_Items.FindByName(source))
            AddSourceItem(source);
    }
    PruneUnusedItems();
    m_View.m_Resources.RebuildResourceUsage();
}

// The count input of a high-speed counter is fed by a 1 kHz input, and the
// compared inputs of an analog comparator by the first analog input.
void CDiagramPasses::AddImpliedSource(int pinIndex)
{
    CPin& pin = m_Pins.m_pins[pinIndex];
    if (pin.m_nDirection != 0 || !pin.m_strSource.IsEmpty())
        return;
    const CItemBase* owner = m_Items.FindByName(pin.m_strOwner);
    if (!owner)
        return;
    if (IsHighSpeedCounter(*owner) && pin.m_strLabel == "1") {
        pin.m_strSource = IsFirstHighSpeedInputFree() ? "HS-I01" : "HS-I02";
        pin.m_bConnected = 1;
    } else if (owner->m_nType == BlockType::AnalogCompare
               && (pin.m_strLabel == "2" || pin.m_strLabel == "3")) {
        pin.m_strSource = "Ai01";
        pin.m_bConnected = 1;
    }
}

bool CDiagramPasses::IsFirstHighSpeedInputFree() const
{
    const CTamblePCDoc* document = m_View.GetDocument();
    if (!document || !document->m_pResourceTable)
        return true;
    return !document->m_pResourceTable->GetFamily(CResourceTable::FAMILY_HSI).IsUsed(1);
}

// A name that stands for no block type makes no block.
void CDiagramPasses::AddSourceItem(const CString& name)
{
    CItemBase* block = m_View.CreateItem(m_View.TypeOfName(name));
    if (!block)
        return;
    block->m_strName = name;
    if (auto* analogInput = dynamic_cast<CAinput*>(block)) {
        const int input = ParseHex(name.Right(2));
        if (input >= 1 && input <= CProgramDiagram::kAnalogChannels)
            analogInput->m_fValue = m_View.m_fAnalogIn[input - 1];
    }
    m_View.RebuildBlockPins(block);
    m_Items.Append(block);
    int output = -1;
    for (int i = 0; i < WalkCount(m_View.m_lstPanelPins); ++i) {
        const CPin& pin = m_View.m_lstPanelPins.m_pins[i];
        if (output < 0 && pin.m_nDirection == 1)
            output = pin.m_nNumber;
        m_Pins.Append(pin);
    }
    m_View.LayoutItemPins(block);
    // Inputs named it before it existed: they take its output, so that the
    // link repair draws their wires.
    for (int i = 0; output >= 0 && i < WalkCount(m_Pins); ++i) {
        CPin& pin = m_Pins.m_pins[i];
        if (pin.m_nDirection == 0 && pin.m_strSource == name && LastPinIndexNumbered(m_Pins, pin.m_nSourcePin) < 0)
            pin.m_nSourcePin = output;
    }
}

// Blocks that feed nothing leave the diagram with their pins, and the scan
// starts again, since a removed block may have been the only thing another
// fed. A block that fed nothing already when Key Pad was entered stays: the
// keypad edits did not make it idle. One that fed something and lost it to
// a replaced source goes, or the diagram could no longer be written.
void CDiagramPasses::PruneUnusedItems()
{
    for (int i = 0; i < WalkCount(m_Items);) {
        if (IsItemInUse(*m_Items.m_items[i])) {
            ++i;
            continue;
        }
        m_View.RemovePinsOf(m_Items.m_items[i]->m_strName);
        m_View.DeleteItemAt(i);
        i = 0;
    }
}

BOOL CDiagramPasses::RemoveItemsLeftIdle()
{
    const int before = WalkCount(m_Items);
    for (int count = -1; count != WalkCount(m_Items);) {
        count = WalkCount(m_Items);
        m_View.RemoveUnusedSplitPoints();
        PruneUnusedItems();
    }
    if (WalkCount(m_Items) == before)
        return FALSE;
    m_View.m_Resources.RebuildResourceUsage();
    return TRUE;
}

bool CDiagramPasses::IsItemInUse(const CItemBase& block) const
{
    const CString& name = block.m_strName;
    if (m_idleNames.count(name) || FeedsSomething(name))
        return true;
    if (!name.IsEmpty() && name[0] == '1' && WalkCount(m_Pins) > 0)
        return true;
    if (!IsOutputKindBlock(block.m_nType))
        return false;
    for (int i = 0; i < WalkCount(m_Pins); ++i) {
        const CPin& pin = m_Pins.m_pins[i];
        if (pin.m_strOwner == name && !pin.m_strSource.IsEmpty())
            return true;
    }
    return false;
}

void CDiagramPasses::RepairLinks()
{
    RemoveStaleWires();
    AddMissingWires();
}

// A wire stays while both its pins exist and its target names the wire's
// source block. An input whose source pin is gone has lost its only wire
// for good: it is cleared, so it can be wired again.
void CDiagramPasses::RemoveStaleWires()
{
    for (int w = 0; w < WalkCount(m_Wires);) {
        const CWire& wire = m_Wires.m_wires[w];
        const int source = LastPinIndexNumbered(m_Pins, wire.m_nSourcePin);
        const int target = LastPinIndexNumbered(m_Pins, wire.m_nTargetPin);
        if (source >= 0 && target >= 0 && m_Pins.m_pins[target].m_strSource == wire.m_strSource) {
            ++w;
            continue;
        }
        if (source < 0 && target >= 0 && m_Pins.m_pins[target].m_strSource == wire.m_strSource) {
            m_Pins.m_pins[target].m_bConnected = 0;
            m_Pins.m_pins[target].m_strSource.Empty();
        }
        for (int i = 0; i < WalkCount(m_Pins); ++i) {
            if (m_Pins.m_pins[i].m_nNumber == wire.m_nSourcePin)
                m_Pins.m_pins[i].m_nLinkCount -= 1;
        }
        RemoveWireAt(m_Wires, w);
    }
}

// Every input that names its source gets the wire from that source's output.
void CDiagramPasses::AddMissingWires()
{
    for (int i = 0; i < WalkCount(m_Pins); ++i) {
        const CPin input = m_Pins.m_pins[i];
        if (input.m_nDirection != 0 || input.m_strSource.IsEmpty() || HasWireInto(input))
            continue;
        for (int k = 0; k < WalkCount(m_Pins); ++k) {
            const CPin& output = m_Pins.m_pins[k];
            if (output.m_strOwner == input.m_strSource && output.m_nDirection == 1
                && output.m_nNumber == input.m_nSourcePin) {
                m_View.AddLink(output, input, TRUE);
                break;
            }
        }
    }
}

bool CDiagramPasses::HasWireInto(const CPin& input) const
{
    for (int w = 0; w < WalkCount(m_Wires); ++w) {
        const CWire& wire = m_Wires.m_wires[w];
        if (wire.m_strSource == input.m_strSource && wire.m_nTargetPin == input.m_nNumber)
            return true;
    }
    return false;
}

// Complete enough to go to the relay: every block feeds something through
// one of its outputs, whichever (a PID may feed only from its second), or
// the block is an output that something feeds; high-speed counters have
// their count input connected.
BOOL CDiagramPasses::CheckInputsConnected()
{
    for (int i = 0; i < WalkCount(m_Items); ++i) {
        const CItemBase& block = *m_Items.m_items[i];
        const bool highSpeed = IsHighSpeedCounter(block);
        bool anyConnected = false;
        for (int k = 0; k < WalkCount(m_Pins); ++k) {
            const CPin& pin = m_Pins.m_pins[k];
            if (pin.m_strOwner != block.m_strName)
                continue;
            anyConnected = anyConnected || pin.m_bConnected;
            if (highSpeed && pin.m_nDirection == 0 && pin.m_strLabel == "1" && !pin.m_bConnected)
                return FALSE;
        }
        const bool passes = HasConnectedOutput(block.m_strName)
            || (IsOutputKindBlock(block.m_nType) && anyConnected)
            || block.m_nType == BlockType::SplitPoint || block.m_nType == BlockType::AqOutput;
        if (!passes)
            return FALSE;
    }
    return TRUE;
}

bool CDiagramPasses::HasConnectedOutput(const CString& name) const
{
    for (int i = 0; i < WalkCount(m_Pins); ++i) {
        const CPin& pin = m_Pins.m_pins[i];
        if (pin.m_strOwner == name && pin.m_nDirection == 1
            && m_View.IsPinConnected(name, LabelValue(pin.m_strLabel)))
            return true;
    }
    return false;
}
