// Making wires and re-attaching their ends, with the link bookkeeping of both
// pins: an output counts its wires, an input names the block and the pin
// that feed it.
#include "view/CTamblePCView.h"

#include "diagram/DiagramLookup.h"

#include <utility>

void CTamblePCView::AddLink(CPin source, CPin target, BOOL bDirect)
{
    int sourceIndex = LastPinIndexNumbered(m_Pins, source.m_nNumber);
    int targetIndex = LastPinIndexNumbered(m_Pins, target.m_nNumber);
    if (sourceIndex < 0 || targetIndex < 0)
        return;
    if (!bDirect) {
        if (!m_LinkRules.CheckLink(source, target, FALSE, FALSE))
            return;
        // The user may start a link at either end; the wire runs from the
        // output.
        if (source.m_nDirection != 1) {
            std::swap(source, target);
            std::swap(sourceIndex, targetIndex);
        }
    }
    AppendLink(sourceIndex, targetIndex, source, target);
}

void CTamblePCView::ConnectPins(int sourceIndex, int targetIndex)
{
    const int pinCount = WalkCount(m_Pins);
    if (sourceIndex < 0 || sourceIndex >= pinCount || targetIndex < 0 || targetIndex >= pinCount)
        return;
    const CPin source = m_Pins.m_pins[sourceIndex];
    const CPin target = m_Pins.m_pins[targetIndex];
    AppendLink(sourceIndex, targetIndex, source, target);
}

// A new wire from `source` to `target` (which name its ends), counted at the
// pin at sourceIndex and recorded at the pin at targetIndex, then routed.
void CTamblePCView::AppendLink(int sourceIndex, int targetIndex, const CPin& source,
                               const CPin& target)
{
    CWire wire;
    wire.m_nSourcePin = source.m_nNumber;
    wire.m_strSource = source.m_strOwner;
    wire.m_nTargetPin = target.m_nNumber;
    wire.m_strTarget = target.m_strOwner;
    m_Wires.m_wires.push_back(wire);
    ++m_Wires.m_nCount;

    m_Pins.m_pins[sourceIndex].m_nLinkCount += 1;
    CPin& input = m_Pins.m_pins[targetIndex];
    input.m_strSource = wire.m_strSource;
    input.m_nSourcePin = wire.m_nSourcePin;
    input.m_bConnected = 1;
    RebuildWires(m_Wires.m_nCount - 1);
}

void CTamblePCView::MoveLinkEnd(int wireIndex, int end, int pinIndex, BOOL bDirect)
{
    if (wireIndex < 0 || wireIndex >= WalkCount(m_Wires) || pinIndex < 0
        || pinIndex >= WalkCount(m_Pins)) {
        return;
    }
    if (bDirect) {
        if (end != 0)
            MoveTargetEndForSplit(wireIndex, pinIndex);
        return;
    }
    if (end == 0)
        MoveSourceEnd(wireIndex, pinIndex);
    else
        MoveTargetEnd(wireIndex, pinIndex);
}

// The cutter hands the wire's target end to the new split point; it sets up
// the point's connection and routes the wire itself.
void CTamblePCView::MoveTargetEndForSplit(int wireIndex, int pinIndex)
{
    CWire& wire = m_Wires.m_wires[wireIndex];
    const int oldTarget = FirstPinIndexNumbered(m_Pins, wire.m_nTargetPin);
    if (oldTarget >= 0) {
        m_Pins.m_pins[oldTarget].m_bConnected = 0;
        m_Pins.m_pins[oldTarget].m_strSource.Empty();
    }
    CPin& newTarget = m_Pins.m_pins[pinIndex];
    wire.m_nTargetPin = newTarget.m_nNumber;
    wire.m_strTarget = newTarget.m_strOwner;
    wire.m_points.clear();
    newTarget.m_strSource = wire.m_strSource;
    newTarget.m_nSourcePin = wire.m_nSourcePin;
}

void CTamblePCView::MoveSourceEnd(int wireIndex, int pinIndex)
{
    CWire& wire = m_Wires.m_wires[wireIndex];
    const int oldSource = LastPinIndexNumbered(m_Pins, wire.m_nSourcePin);
    const int target = LastPinIndexNumbered(m_Pins, wire.m_nTargetPin);
    if (target < 0)
        return;
    const CPin newSource = m_Pins.m_pins[pinIndex];
    if (!m_LinkRules.CheckLink(newSource, m_Pins.m_pins[target], TRUE, FALSE))
        return;

    wire.m_strSource = newSource.m_strOwner;
    wire.m_nSourcePin = newSource.m_nNumber;
    wire.m_points.clear();
    if (oldSource >= 0)
        m_Pins.m_pins[oldSource].m_nLinkCount -= 1;
    m_Pins.m_pins[pinIndex].m_nLinkCount += 1;
    m_Pins.m_pins[target].m_strSource = newSource.m_strOwner;
    m_Pins.m_pins[target].m_nSourcePin = newSource.m_nNumber;
    RebuildWires(wireIndex);
}

// The old target keeps the number of its former source pin; it is no longer
// connected.
void CTamblePCView::MoveTargetEnd(int wireIndex, int pinIndex)
{
    CWire& wire = m_Wires.m_wires[wireIndex];
    const int source = LastPinIndexNumbered(m_Pins, wire.m_nSourcePin);
    const int oldTarget = LastPinIndexNumbered(m_Pins, wire.m_nTargetPin);
    if (source < 0)
        return;
    const CPin newTarget = m_Pins.m_pins[pinIndex];
    if (!m_LinkRules.CheckLink(m_Pins.m_pins[source], newTarget, TRUE, TRUE))
        return;

    wire.m_strTarget = newTarget.m_strOwner;
    wire.m_nTargetPin = newTarget.m_nNumber;
    wire.m_points.clear();
    if (oldTarget >= 0) {
        m_Pins.m_pins[oldTarget].m_bConnected = 0;
        m_Pins.m_pins[oldTarget].m_strSource.Empty();
    }
    CPin& input = m_Pins.m_pins[pinIndex];
    input.m_bConnected = 1;
    input.m_strSource = wire.m_strSource;
    input.m_nSourcePin = wire.m_nSourcePin;
    RebuildWires(wireIndex);
}
