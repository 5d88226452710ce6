// Editing single pins of a block whose parameters change its pins: adding
// and removing a pin, removing or re-routing the wires at a pin, renaming an
// input, and asking whether an input has a source.
#include "view/CTamblePCView.h"

#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "diagram/DiagramLookup.h"

namespace {

const int kNoPin = -1;

} // namespace

void CTamblePCView::DisconnectFirstInput(CString name)
{
    const int input = FirstPinIndexOf(m_Pins, name, "1", 0);
    if (input < 0)
        return;
    CPin& pin = m_Pins.m_pins[input];
    pin.m_bConnected = 0;
    pin.m_strSource.Empty();
    const int number = pin.m_nNumber;

    for (int w = 0; w < WalkCount(m_Wires); ++w) {
        if (m_Wires.m_wires[w].m_nTargetPin != number)
            continue;
        const CWire wire = m_Wires.m_wires[w];
        const int source = FirstPinIndexNumbered(m_Pins, wire.m_nSourcePin);
        if (source >= 0)
            m_Pins.m_pins[source].m_nLinkCount -= 1;
        RemoveWireAt(m_Wires, w);
        DeleteItemByName(wire.m_strSource);   // a split pair feeding it goes too
        return;
    }
}

void CTamblePCView::AddRemovePin(CItemBase* item, int label, BOOL add, int direction)
{
    const CString text = LabelText(label);
    if (add) {
        CPin pin;
        pin.m_nDirection = direction;
        pin.m_strOwner = item->m_strName;
        pin.m_strLabel = text;
        pin.m_nNumber = m_Pins.GetMaxPinNumber() + 1;
        // On the block until the re-lay below or the caller's layout places it.
        pin.m_nX = item->m_nX;
        pin.m_nY = item->m_nY;
        m_Pins.Append(pin);
    } else {
        RemovePinAt(m_Pins, FirstPinIndexOf(m_Pins, item->m_strName, text, direction));
    }
    RelayPinsAfterEdit(*item, label, add, direction);
}

void CTamblePCView::MovePinOfBlock(const CItemBase& item, int label, int direction, int x, int y)
{
    const int index = FirstPinIndexOf(m_Pins, item.m_strName, LabelText(label), direction);
    if (index < 0)
        return;
    m_Pins.m_pins[index].m_nX = x;
    m_Pins.m_pins[index].m_nY = y;
}

// Only the first pin with each label moves.
void CTamblePCView::RelayPinsAfterEdit(const CItemBase& item, int label, BOOL add, int direction)
{
    const int x0 = item.m_nX;
    const int y0 = item.m_nY;
    const int n = item.m_nPinCount;
    const int mode = LinkModeOf(item);
    switch (item.m_nType) {
    case BlockType::Pwm:   // the new pin takes its place below the others
        if (add && WalkCount(m_Pins) > 0) {
            CPin& added = m_Pins.m_pins[WalkCount(m_Pins) - 1];
            added.m_nX = x0;
            added.m_nY = y0 + 12 * label;
        }
        return;
    case BlockType::Ramp: {
        const int spacing = add ? 11 : 12;
        const int last = add ? 10 : 9;
        for (int k = 0; k <= last; ++k)
            MovePinOfBlock(item, k, 0, x0, y0 + spacing * k);
        return;
    }
    default:
        break;
    }
    if (item.m_nType == BlockType::Timer && direction == 1) {
        const int m = mode == 6 ? 4 : 3;
        for (int k = 0; k <= m - 2; ++k)
            MovePinOfBlock(item, k, 1, x0 + 60, y0 + (60 / m) * (k + 1));
        return;
    }
    const bool twinFlash = item.m_nType == BlockType::Timer && mode == 6;
    const int d = item.m_nType == BlockType::AnalogCompare ? n : twinFlash ? n - 2 : n - 1;
    if (d <= 1)
        return;
    const bool intervalCounter = item.m_nType == BlockType::Counter && mode == 7;
    for (int v = 1; v <= d - 1; ++v) {
        if (!intervalCounter) {
            MovePinOfBlock(item, v, 0, x0, y0 + (60 / d) * v);
        } else if (v <= 5) {
            MovePinOfBlock(item, v, 0, x0, IntervalCounterInputY(y0, v));
        }
    }
}

BOOL CTamblePCView::HasInputSource(CString name, int label)
{
    const CString text = LabelText(label);
    for (int i = 0; i < WalkCount(m_Pins); ++i) {
        const CPin& pin = m_Pins.m_pins[i];
        if (pin.m_strOwner == name && pin.m_strLabel == text && pin.m_nDirection == 0
            && !pin.m_strSource.IsEmpty()) {
            return TRUE;
        }
    }
    return FALSE;
}

void CTamblePCView::GetPinPosition(CItemBase* item, int label, int direction, int* sourceIndex,
                                   int* targetIndex)
{
    const CString text = LabelText(label);
    for (int i = 0; i < WalkCount(m_Pins); ++i) {
        const CPin& pin = m_Pins.m_pins[i];
        if (pin.m_strOwner != item->m_strName || pin.m_strLabel != text
            || pin.m_nDirection != direction) {
            continue;
        }
        const int w = FirstWireIndexAtPin(m_Wires, pin.m_nNumber);
        if (w < 0)
            continue;
        const CWire& wire = m_Wires.m_wires[w];
        if (wire.m_nTargetPin == pin.m_nNumber) {
            *targetIndex = i;
            *sourceIndex = LastPinIndexNumbered(m_Pins, wire.m_nSourcePin);
        } else {
            *sourceIndex = i;
            *targetIndex = LastPinIndexNumbered(m_Pins, wire.m_nTargetPin);
        }
        return;
    }
}

// Removes the wire at wireIndex, one of whose ends is the pin at pinIndex,
// with the bookkeeping of both ends, and the split pair at its far end. The
// numbers of its source and target pins, kNoPin for a pin that is missing.
CTamblePCView::DetachedLink CTamblePCView::DetachWire(int pinIndex, int wireIndex)
{
    const CWire wire = m_Wires.m_wires[wireIndex];
    const int sourceIndex = LastPinIndexNumbered(m_Pins, wire.m_nSourcePin);
    const int targetIndex = FirstPinIndexNumbered(m_Pins, wire.m_nTargetPin);
    const DetachedLink detached{sourceIndex >= 0 ? wire.m_nSourcePin : kNoPin,
                                targetIndex >= 0 ? wire.m_nTargetPin : kNoPin};

    const bool atTarget = wire.m_nTargetPin == m_Pins.m_pins[pinIndex].m_nNumber;
    const int input = atTarget ? pinIndex : targetIndex;
    if (input >= 0) {
        m_Pins.m_pins[input].m_bConnected = 0;
        m_Pins.m_pins[input].m_strSource.Empty();
    }
    const CString far = atTarget ? wire.m_strSource : wire.m_strTarget;

    if (m_bKeepRemovedLink == 1) {
        if (const CPin* target = m_Pins.FindPin(wire.m_nTargetPin))
            m_keptLinkTarget = *target;
        if (const CPin* source = m_Pins.FindPin(wire.m_nSourcePin))
            m_keptLinkSource = *source;
    }
    const int output = FirstPinIndexNumbered(m_Pins, wire.m_nSourcePin);
    if (output >= 0)
        m_Pins.m_pins[output].m_nLinkCount -= 1;
    RemoveWireAt(m_Wires, wireIndex);
    DeleteItemByName(far);
    return detached;
}

// Only one wire goes, also from an output with several.
void CTamblePCView::DisconnectPin(CItemBase* item, int label, int direction)
{
    const int pin = FirstPinIndexOf(m_Pins, item->m_strName, LabelText(label), direction);
    if (pin >= 0) {
        const int wire = FirstWireIndexAtPin(m_Wires, m_Pins.m_pins[pin].m_nNumber);
        if (wire >= 0)
            DetachWire(pin, wire);
    }
    m_Passes.RepairLinks();
}

// The wires leaving the output are made again between the same pins, in
// their old order, so they take fresh routes after the caller moved the
// pin. A wire that ran to a split point is not made again: its pair goes.
void CTamblePCView::RemovePinWithLinks(CItemBase* item, int label, int direction)
{
    const CString text = LabelText(label);
    int wires = 0;
    for (int i = 0; i < WalkCount(m_Pins); ++i) {
        const CPin& pin = m_Pins.m_pins[i];
        if (pin.m_strOwner == item->m_strName && pin.m_strLabel == text
            && pin.m_nDirection == direction) {
            wires = pin.m_nLinkCount;
        }
    }

    for (int k = 0; k < wires; ++k) {
        DetachedLink link{kNoPin, kNoPin};
        const int pin = FirstPinIndexOf(m_Pins, item->m_strName, text, direction);
        const int wire = pin >= 0 ? FirstWireIndexAtPin(m_Wires, m_Pins.m_pins[pin].m_nNumber) : -1;
        if (wire >= 0)
            link = DetachWire(pin, wire);
        m_relinkPairs.emplace_back(link.sourceNumber, link.targetNumber);
    }

    for (const auto& [sourceNumber, targetNumber] : m_relinkPairs) {
        if (sourceNumber == kNoPin || targetNumber == kNoPin)
            continue;
        const CPin* source = m_Pins.FindPin(sourceNumber);
        const CPin* target = m_Pins.FindPin(targetNumber);
        if (source && target)
            AddLink(*source, *target, TRUE);
    }
    m_relinkPairs.clear();
    m_Passes.RepairLinks();
}

void CTamblePCView::RelabelInputPin(CItemBase* item, int oldLabel, int newLabel)
{
    const int pin = FirstPinIndexOf(m_Pins, item->m_strName, LabelText(oldLabel), 0);
    if (pin >= 0) {
        m_Pins.m_pins[pin].m_strLabel = LabelText(newLabel);
        m_Pins.MarkChanged();
    }
}
