// The route of a new wire: four bends from its source pin to its target
// pin. A forward wire runs down one vertical segment between the two
// heights; a wire whose input lies left of its output loops back, 20 units
// out of the output and 20 units before the input. A further wire from an
// output that already drives one is bent onto the first wire's path, so
// that branches share one trunk.
#include "view/CTamblePCView.h"

#include "diagram/DiagramLookup.h"
#include "diagram/InputStagger.h"

#include <array>

namespace {

using Route = std::array<CPoint, CWire::kRoutePoints>;

Route Straight(int x, int y1, int y2)
{
    return {CPoint(x, y1), CPoint(x, y1), CPoint(x, y2), CPoint(x, y2)};
}

Route AllAt(CPoint point)
{
    return {point, point, point, point};
}

bool HeightsOnOppositeSides(int y1, int y2, int from)
{
    return (static_cast<long long>(y1) - from) * (static_cast<long long>(y2) - from) < 0;
}

// From the output O to the input I, which turns `stagger` units early.
Route RouteFromOutput(const CPin& output, const CPin& input, int stagger)
{
    const int ox = output.m_nX, oy = output.m_nY, ix = input.m_nX, iy = input.m_nY;
    const int turnX = ix - stagger;
    if (turnX == ox)
        return Straight(ox, oy, iy);
    if (oy == iy && ix < ox)
        return {CPoint(ox, oy), CPoint(ox, oy), CPoint(ix - 5, iy), CPoint(ix - 5, iy)};
    if (oy == iy)
        return AllAt(CPoint((ox + ix) / 2, oy));
    if (turnX < ox) {
        const int h = (oy + iy) / 2;
        return {CPoint(ox + 20, oy), CPoint(ox + 20, h), CPoint(turnX - 20, h),
                CPoint(turnX - 20, iy)};
    }
    return Straight((turnX + ox) / 2, oy, iy);
}

// A wire listed from its input: the bends run from I to O.
Route RouteFromInput(const CPin& output, const CPin& input, int stagger)
{
    const int ox = output.m_nX, oy = output.m_nY, ix = input.m_nX, iy = input.m_nY;
    const int turnX = ix - stagger;
    const int w = (ix + ox) / 2;
    const int h = (iy + oy) / 2;
    if (turnX == ox)
        return Straight(ox, iy, oy);
    if (iy == oy)
        return AllAt(CPoint(w, iy));
    if (turnX < ox)
        return {CPoint(turnX, iy), CPoint(w, iy), CPoint(w, oy), CPoint(w, oy)};
    return {CPoint(turnX, iy), CPoint(turnX, h), CPoint(ox, h), CPoint(ox, h)};
}

bool IsBackward(const Route& route)
{
    return route[0] != route[1] && route[2] != route[3];
}

// The first wire at the output and its two pins, when it is routed and
// both pins exist.
struct Trunk {
    Route bends;
    CPoint source;
    CPoint target;
};

bool FindTrunk(const CWireList& wires, const CPinList& pins, int outputNumber, Trunk& trunk)
{
    const int index = FirstWireIndexAtPin(wires, outputNumber);
    if (index < 0)
        return false;
    const CWire& wire = wires.m_wires[index];
    if (wire.m_points.size() < size_t(CWire::kRoutePoints))
        return false;
    const int source = LastPinIndexNumbered(pins, wire.m_nSourcePin);
    const int target = LastPinIndexNumbered(pins, wire.m_nTargetPin);
    if (source < 0 || target < 0)
        return false;
    for (int i = 0; i < CWire::kRoutePoints; ++i)
        trunk.bends[i] = wire.m_points[i];
    trunk.source = CPoint(pins.m_pins[source].m_nX, pins.m_pins[source].m_nY);
    trunk.target = CPoint(pins.m_pins[target].m_nX, pins.m_pins[target].m_nY);
    return true;
}

// Branching off a trunk that loops back.
void ShareBackwardTrunk(Route& r, const Trunk& trunk, CPoint o, CPoint i)
{
    const Route& p = trunk.bends;
    const CPoint t = trunk.target;
    if (o.x < i.x) {
        if (i.x < p[0].x) {
            r = Straight(o.x, o.y, i.y);
        } else {
            for (CPoint& bend : r)
                bend.x = p[0].x;
            r[1].y = r[0].y;
            r[3].y = r[2].y;
        }
        return;
    }
    const int g = (t.y + o.y) / 2;
    const int h = (o.y + i.y) / 2;
    const bool opposite = HeightsOnOppositeSides(t.y, i.y, o.y);
    if (i.y == g)
        r = {p[0], CPoint(p[0].x, h), CPoint(i.x, h), i};
    else if (p[3].x < i.x && t.y == i.y)
        r = {p[0], CPoint(p[0].x, g), CPoint(t.x, g), t};
    else if (p[3].x < i.x && !opposite)
        r = {p[0], p[1], p[2], CPoint(p[2].x, i.y)};
    else if (p[3].x >= i.x && !opposite) {
        r[0] = p[0];
        r[1] = p[1];
        r[2].y = p[2].y;
    } else
        r = {o, CPoint(o.x, h), CPoint(i.x, h), i};
}

// Branching off a forward trunk.
void ShareForwardTrunk(Route& r, const Trunk& trunk, CPoint o, CPoint i)
{
    const Route& p = trunk.bends;
    const CPoint t = trunk.target;
    const int c = (t.x + o.x) / 2;
    if (!IsBackward(r)) {
        if (o.x < p[0].x)
            r = Straight(i.x, o.y, i.y);
        if (t.y != i.y)
            r = Straight(c, o.y, i.y);
        return;
    }
    if (!HeightsOnOppositeSides(t.y, i.y, o.y) && t.y != i.y) {
        r[0] = p[0];
        r[1].x = p[1].x;
    } else {
        const int h = (o.y + i.y) / 2;
        r = {CPoint(c, o.y), CPoint(c, h), CPoint(i.x, h), i};
    }
}

void ShareBranch(Route& route, const Trunk& trunk, CPoint o, CPoint i)
{
    if (trunk.target.x == trunk.source.x || trunk.target.y == trunk.source.y || i.x == o.x
        || i.y == o.y) {
        return;
    }
    if (IsBackward(trunk.bends))
        ShareBackwardTrunk(route, trunk, o, i);
    else
        ShareForwardTrunk(route, trunk, o, i);
}

} // namespace

// A wire whose pins are not both in the diagram is left without bends.
void CTamblePCView::RebuildWires(int wireIndex)
{
    if (wireIndex < 0 || wireIndex >= WalkCount(m_Wires))
        return;
    CWire& wire = m_Wires.m_wires[wireIndex];
    const int sourceIndex = LastPinIndexNumbered(m_Pins, wire.m_nSourcePin);
    const int targetIndex = LastPinIndexNumbered(m_Pins, wire.m_nTargetPin);
    if (sourceIndex < 0 || targetIndex < 0 || !wire.m_points.empty())
        return;

    const CPin& source = m_Pins.m_pins[sourceIndex];
    const CPin& target = m_Pins.m_pins[targetIndex];
    const bool fromOutput = source.m_nDirection == 1;
    const CPin& output = fromOutput ? source : target;
    const CPin& input = fromOutput ? target : source;
    const int stagger = InputStagger(input, m_Items);

    Route route = fromOutput ? RouteFromOutput(output, input, stagger)
                             : RouteFromInput(output, input, stagger);
    Trunk trunk;
    if (fromOutput && output.m_nLinkCount > 1
        && FindTrunk(m_Wires, m_Pins, output.m_nNumber, trunk)) {
        ShareBranch(route, trunk, CPoint(output.m_nX, output.m_nY),
                    CPoint(input.m_nX, input.m_nY));
    }
    wire.m_points.insert(wire.m_points.end(), route.begin(), route.end());
}
