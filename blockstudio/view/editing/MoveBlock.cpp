// Moving one block with its wires: its pins move along and every wire on
// them is re-shaped so that it stays orthogonal. A wire is forward while its
// input lies at or right of its output (by the input's stagger) and then
// has one vertical segment; otherwise it loops back, 20 units out of the
// output, across at half height and 20 units before the input.
#include "view/CTamblePCView.h"

#include "blocks/CItemBase.h"
#include "diagram/DiagramLookup.h"
#include "diagram/InputStagger.h"

namespace {

struct MovedPin {
    int oldX;
    CPoint now;
    CPoint delta;
};

// The wire lies between two blocks that the drag translates whole.
bool IsDraggedWhole(const CWire& wire, const CItemList& items)
{
    if (!wire.m_bSelected)
        return false;
    const CItemBase* source = LastItemNamed(items, wire.m_strSource);
    const CItemBase* target = LastItemNamed(items, wire.m_strTarget);
    return source && target && source->m_bSelected && target->m_bSelected;
}

void FollowMovedSource(std::deque<CPoint>& r, const MovedPin& p, CPoint target, int stagger)
{
    const int px = p.now.x, py = p.now.y, tx = target.x, ty = target.y;
    const bool wasBackward = tx < p.oldX + stagger;
    const bool isBackward = tx < px + stagger;
    if (wasBackward && isBackward) {
        r[0].x += p.delta.x;
        r[0].y = py;
        r[1].x = r[0].x;
    } else if (wasBackward) {
        const int m = px + (tx - px) / 2;
        r[0] = CPoint(m, py);
        r[1] = CPoint(m, ty);
        r[2] = target;
        r[3] = r[2];
    } else if (!isBackward) {
        if (r[0].x < px)
            r[0] = p.now;
        else
            r[0].y = py;
        r[1] = r[0];
        r[2].x = r[0].x;
        r[3] = r[2];
    } else {
        const int h = (ty - py) / 2;
        r[0] = CPoint(px + 20, py);
        r[1] = CPoint(px + 20, py + h);
        r[2] = CPoint(tx - 20, py + h);
        r[3] = CPoint(tx - 20, ty);
    }
}

void FollowMovedTarget(std::deque<CPoint>& r, const MovedPin& p, CPoint source, int stagger)
{
    const int px = p.now.x, py = p.now.y, sx = source.x, sy = source.y;
    const bool wasForward = p.oldX >= sx + stagger;
    const bool isForward = px >= sx + stagger;
    if (wasForward && isForward) {
        if (r[3].x < px) {
            r[3].y += p.delta.y;
            r[2] = r[3];
        } else {
            r[3] = p.now;
            r[2] = r[3];
            r[0].x = r[3].x;
            r[1] = r[0];
        }
    } else if (wasForward) {
        const int h = (py - sy) / 2;
        r[0] = CPoint(sx + 20, sy);
        r[1] = CPoint(sx + 20, sy + h);
        r[2] = CPoint(px - 20, sy + h);
        r[3] = CPoint(px - 20, py);
    } else if (isForward) {
        const int m = sx + (px - sx) / 2;
        r[0] = CPoint(m, sy);
        r[1] = r[0];
        r[3] = CPoint(m, py);
        r[2] = r[3];
    } else if (px < r[3].x) {
        r[3] = p.now;
        r[2].x = px;
    } else {
        r[3].y = py;
    }
}

// Re-shapes every wire at the pin that has just moved.
void FollowPin(const CPin& pin, const MovedPin& moved, CProgramDiagram& diagram, bool skipDragged)
{
    for (int w = 0; w < WalkCount(diagram.m_Wires); ++w) {
        CWire& wire = diagram.m_Wires.m_wires[w];
        if (skipDragged && IsDraggedWhole(wire, diagram.m_Items))
            continue;
        if (wire.m_points.size() < size_t(CWire::kRoutePoints))
            continue;
        const bool isSource = wire.m_nSourcePin == pin.m_nNumber;
        if (!isSource && wire.m_nTargetPin != pin.m_nNumber)
            continue;
        const int farIndex = FirstPinIndexNumbered(diagram.m_Pins,
                                              isSource ? wire.m_nTargetPin : wire.m_nSourcePin);
        if (farIndex < 0)
            continue;
        const CPin& farPin = diagram.m_Pins.m_pins[farIndex];
        const CPoint farPoint(farPin.m_nX, farPin.m_nY);
        if (isSource) {
            FollowMovedSource(wire.m_points, moved, farPoint, InputStagger(farPin, diagram.m_Items));
        } else {
            const int stagger = farPin.m_nDirection == 1 ? InputStagger(pin, diagram.m_Items) : 0;
            FollowMovedTarget(wire.m_points, moved, farPoint, stagger);
        }
    }
}

} // namespace

// A wire without its four bends, or whose far pin is gone, is left alone.
void CTamblePCView::MoveItemWithWires(int dx, int dy, int index, BOOL bSkipDragged)
{
    if (index < 0 || index >= WalkCount(m_Items))
        return;
    const CString name = m_Items.m_items[index]->m_strName;
    for (int i = 0; i < WalkCount(m_Pins); ++i) {
        CPin& pin = m_Pins.m_pins[i];
        if (pin.m_strOwner != name)
            continue;
        const MovedPin moved{pin.m_nX, CPoint(pin.m_nX + dx, pin.m_nY + dy), CPoint(dx, dy)};
        pin.m_nX = moved.now.x;
        pin.m_nY = moved.now.y;
        FollowPin(pin, moved, *this, bSkipDragged);
    }
}
