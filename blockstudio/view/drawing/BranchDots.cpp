// The dots where wires leaving one output part from one another, drawn on
// every paint and filed by page row for the printed pages.
#include "view/CTamblePCView.h"

#include "diagram/CDiagramMapping.h"

#include "gdi/CBrush.h"
#include "gdi/CDC.h"

#include <array>
#include <cstdlib>
#include <utility>

namespace {

const int kDotHalf = 3;   // a dot is 6 units across

// A wire's path from the shared output S: its four route points and the
// position of its target.
struct BranchPath {
    std::array<CPoint, CWire::kRoutePoints> route;
    CPoint target;
};

bool Near(int a, int b)
{
    return std::abs(a - b) <= 1;
}

bool OnSegment(const CPoint& p, const CPoint& a, const CPoint& b)
{
    return CTamblePCView::PointOnSegment(p.x, p.y, a.x, a.y, b.x, b.y) != FALSE;
}

// The point lies on one of the five segments of the path from S.
bool OnPath(const CPoint& p, const CPoint& s, const BranchPath& path)
{
    CPoint from = s;
    for (const CPoint& bend : path.route) {
        if (OnSegment(p, from, bend))
            return true;
        from = bend;
    }
    return OnSegment(p, from, path.target);
}

// The target is level with the output or straight across from it.
bool TargetInLine(const CPoint& target, const CPoint& s)
{
    return Near(target.x, s.x) || Near(target.y, s.y);
}

// The point where the paths of A and B part, A being the later wire; the
// rules are tried in order and the first that applies decides.
CPoint FindJunction(const CPoint& s, BranchPath& a, const BranchPath& original)
{
    BranchPath b = original;
    if (b.target.x < s.x && s.x < a.target.x)
        std::swap(a, b);
    const CPoint& at = a.target;
    const CPoint& bt = b.target;
    if (OnPath(a.route[3], s, b)) {
        if (!TargetInLine(at, s))
            return a.route[3];
        return OnSegment(b.route[0], s, at) ? b.route[0] : at;
    }
    if (OnPath(b.route[3], s, a)) {
        if (!TargetInLine(bt, s))
            return b.route[3];
        return OnSegment(a.route[0], s, bt) ? a.route[0] : bt;
    }
    if (OnPath(a.route[2], s, b))
        return TargetInLine(at, s) && bt.x >= s.x ? at : a.route[2];
    if (OnPath(b.route[2], s, a))
        return TargetInLine(bt, s) && s.x < at.x ? bt : b.route[2];
    if (OnPath(a.route[1], s, b)) {
        if (!TargetInLine(at, s) || bt.x < s.x)
            return a.route[1];
        return OnSegment(b.route[0], s, at) ? b.route[0] : at;
    }
    if (OnPath(b.route[1], s, a)) {
        if (!TargetInLine(bt, s) || at.x >= s.x)
            return b.route[1];
        return OnSegment(a.route[0], s, bt) ? a.route[0] : bt;
    }
    const CPoint& a0 = a.route[0];
    if (OnPath(a0, s, b) && !(Near(a0.x, s.x) && Near(a0.y, s.y)))
        return a0;
    return OnPath(b.route[0], s, a) ? b.route[0] : s;
}

void DrawDot(CDC* dc, const CDiagramMapping& map, const CPoint& dot)
{
    CBrush black;
    black.CreateSolidBrush(RGB(0, 0, 0));
    CBrush* previous = dc->SelectObject(&black);
    dc->Ellipse(map.X(dot.x - kDotHalf), map.Y(dot.y - kDotHalf), map.X(dot.x + kDotHalf),
                map.Y(dot.y + kDotHalf));
    dc->SelectObject(previous);
    black.DeleteObject();
}

}  // namespace

void CTamblePCView::DrawBranchDots(CDC* pDC, int originX, int originY, int scrollX, int scrollY,
                                   float zoom)
{
    for (std::deque<CPoint>& dots : m_PageDots)
        dots.clear();
    const CDiagramMapping map(originX, originY, scrollX, scrollY, zoom);
    const auto pathOf = [&](const CWire& wire, BranchPath& path) {
        const CPin* target = m_Pins.FindPin(wire.m_nTargetPin);
        if (!target || wire.m_points.size() < size_t(CWire::kRoutePoints))
            return false;
        std::copy_n(wire.m_points.begin(), CWire::kRoutePoints, path.route.begin());
        path.target = CPoint(target->m_nX, target->m_nY);
        return true;
    };
    for (int p = 0; p < m_Pins.m_nCount && p < int(m_Pins.m_pins.size()); ++p) {
        const CPin& output = m_Pins.m_pins[p];
        if (output.m_nDirection != 1 || output.m_nLinkCount <= 1)
            continue;
        m_BranchWires.clear();
        for (int w = 0; w < m_Wires.m_nCount && w < int(m_Wires.m_wires.size()); ++w) {
            if (m_Wires.m_wires[w].m_nSourcePin == output.m_nNumber)
                m_BranchWires.push_back(w);
        }
        m_nBranchWireCount = int(m_BranchWires.size());
        const CPoint s(output.m_nX, output.m_nY);
        for (int k = 1; k < m_nBranchWireCount; ++k) {
            BranchPath a;
            if (!pathOf(m_Wires.m_wires[m_BranchWires[k]], a))
                continue;
            for (int j = 0; j < k; ++j) {
                BranchPath b;
                if (!pathOf(m_Wires.m_wires[m_BranchWires[j]], b))
                    continue;
                const CPoint dot = FindJunction(s, a, b);
                DrawDot(pDC, map, dot);
                const int row = dot.y / m_nPageCellHeight;
                if (row >= 0 && row < kDotPageRows)
                    m_PageDots[row].push_back(dot);
            }
        }
    }
}
