/*
 * Reads the wires of old program files, which hold two route points each, and extends them to the
 * four points of current routes. This takes two passes: ReadOldWires fills the list, and
 * CompleteOldWireRoutes runs once the connection points, stored after the wires, have been read.
 */
#include "document/CTamblePCDoc.h"
#include "document/legacy/OldWireRecords.h"

#include "diagram/CPinList.h"
#include "diagram/CWireList.h"
#include "document/ProgramRecordIO.h"

#include <algorithm>

namespace {

const int kOldRoutePoints = 2;
// Two empty names, two pin numbers and two points.
const int kMinOldWireBytes = 1 + 4 + 1 + 4 + kOldRoutePoints * 8;

// The target end is stored before the source end.
void ReadOldWire(CProgramRecordIO& io, CWire& wire)
{
    io.Text(wire.m_strTarget);
    io.Int(wire.m_nTargetPin);
    io.Text(wire.m_strSource);
    io.Int(wire.m_nSourcePin);
    wire.m_points.clear();
    for (int i = 0; i < kOldRoutePoints; ++i) {
        CPoint point;
        io.Int(point.x);
        io.Int(point.y);
        wire.m_points.push_back(point);
    }
}

// The first pin with the number wins. The pointer refers into the list and holds only while the
// list is unchanged.
const CPin* FirstPinNumbered(const CPinList& pins, int number)
{
    const auto found = std::find_if(pins.m_pins.begin(), pins.m_pins.end(),
                                    [number](const CPin& pin) { return pin.m_nNumber == number; });
    return found == pins.m_pins.end() ? nullptr : &*found;
}

void CompleteRoute(CWire& wire, const CPinList& pins)
{
    // A route already completed has four points and is left alone.
    if (wire.m_points.size() != size_t(kOldRoutePoints))
        return;
    const CPoint p0 = wire.m_points[0];
    const CPoint p1 = wire.m_points[1];
    const CPin* source = FirstPinNumbered(pins, wire.m_nSourcePin);
    const CPin* target = FirstPinNumbered(pins, wire.m_nTargetPin);
    // For a wire running back to the left, the stored points become the middle bends between the
    // pins. Source (300,40), target (100,80) and points (320,60), (80,60) give (300,40), (320,60),
    // (80,60), (100,80). Otherwise, or when a pin is not found, each stored point is doubled.
    if (source && target && source->m_nX > target->m_nX)
        wire.m_points = {CPoint(source->m_nX, source->m_nY), p0, p1,
                         CPoint(target->m_nX, target->m_nY)};
    else
        wire.m_points = {p0, p0, p1, p1};
}

}  // namespace

void CTamblePCDoc::ReadOldWires(CProgramRecordIO& io, CWireList& wires)
{
    wires.m_nCount = 0;
    wires.m_wires.clear();
    const int count = io.ReadCount(kMinOldWireBytes);
    for (int i = 0; i < count; ++i) {
        CWire wire;
        ReadOldWire(io, wire);
        wires.m_wires.push_back(wire);
        // The count follows each added wire, so it matches the list even if a later read throws.
        wires.m_nCount = int(wires.m_wires.size());
    }
}

void CompleteOldWireRoutes(CWireList& wires, const CPinList& pins)
{
    for (CWire& wire : wires.m_wires)
        CompleteRoute(wire, pins);
}
