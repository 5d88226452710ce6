// Adjusting a wire by hand: a grabbed segment moves sideways (or, for the
// middle of a backward wire, up and down) within the span its ends allow,
// and a wire end pulled off a split point is re-attached on release. Each
// move works from the offsets the press saved, so earlier moves leave no
// trace; each release is one undo step.
#include "view/CTamblePCView.h"

#include "diagram/DiagramLookup.h"

#include "ui/Afx.h"
#include "ui/MouseCapture.h"

#include <deque>

namespace {

const UINT kSidewaysCursor = 255;
const UINT kUpDownCursor = 256;
// Segments stay this far inside the top of the sheet and the left edge.
const int kEdgeMargin = 2;

// One move of a grabbed segment: route R, offsets o saved by the press,
// pointer m (diagram) and py (logical y), the source and target x.
struct SegmentMove {
    std::deque<CPoint>& r;
    const CPoint* o;
    CPoint m;
    int py;
    int sx;
    int tx;
    int rightBound;   // backward wires: how far right the first segment goes
    int bottomBound;  // logical y the middle segment stays above

    bool Between(int x) const { return sx <= x && x <= tx; }
};

bool IsVertical(const SegmentMove& s, int n)
{
    return s.r[size_t(n - 1)].x == s.r[size_t(n)].x;
}

// Segment n, running up or down from point n - 1 to point n, follows the
// pointer sideways while its x stays within low..high.
UINT MoveSideways(SegmentMove& s, int n, int low, int high)
{
    const int x = s.m.x + s.o[n - 1].x;
    if (low <= x && x <= high) {
        s.r[size_t(n - 1)].x = x;
        s.r[size_t(n)].x = s.m.x + s.o[n].x;
    }
    return kSidewaysCursor;
}

// The last segment keeps clear of the sheet's left edge.
UINT MoveLastSideways(SegmentMove& s)
{
    return MoveSideways(s, 3, kEdgeMargin + 1, s.tx);
}

UINT MoveBackward(SegmentMove& s, int n)
{
    std::deque<CPoint>& r = s.r;
    if (n == 1 && IsVertical(s, 1))
        return MoveSideways(s, 1, s.sx, s.rightBound);
    if (n == 2 && IsVertical(s, 2))
        return MoveSideways(s, 2, s.sx, s.tx);
    if (n == 2 && r[1].y == r[2].y) {
        if (s.o[1].y + s.m.y > kEdgeMargin && s.o[1].y + s.py < s.bottomBound - kEdgeMargin) {
            r[1].y = s.o[1].y + s.m.y;
            r[2].y = s.o[2].y + s.m.y;
        }
        return kUpDownCursor;
    }
    if (n == 3 && IsVertical(s, 3))
        return MoveLastSideways(s);
    return 0;
}

// The middle segment of a forward wire drags the corners at both its ends.
UINT MoveForwardMiddle(SegmentMove& s)
{
    std::deque<CPoint>& r = s.r;
    if (r[1].x != r[2].x)
        return 0;
    const int x = s.m.x + s.o[1].x;
    if (s.Between(x)) {
        r[1].x = x;
        r[2].x = s.m.x + s.o[2].x;
        r[0] = r[1];
        r[3] = r[2];
    }
    return kSidewaysCursor;
}

// The usual forward route has one vertical run with both corners doubled:
// whichever piece is grabbed, the whole run moves.
UINT MoveTwoCorner(SegmentMove& s, int n)
{
    std::deque<CPoint>& r = s.r;
    if (n == 2)
        return MoveForwardMiddle(s);
    if (n != 1 && n != 3)
        return 0;
    const int x = s.m.x + s.o[n - 1].x;
    const bool allowed = n == 1 ? s.Between(x) : (x <= s.tx && x > kEdgeMargin);
    if (allowed) {
        r[0].x = x;
        r[1] = r[0];
        r[2].x = x;
        r[3] = r[2];
    }
    return kSidewaysCursor;
}

UINT MoveForward(SegmentMove& s, int n)
{
    std::deque<CPoint>& r = s.r;
    if (r[0] == r[1] && r[2] == r[3])
        return MoveTwoCorner(s, n);
    if (n == 1 && IsVertical(s, 1))
        return MoveSideways(s, 1, s.sx, s.tx);
    if (n == 2)
        return MoveForwardMiddle(s);
    if (n == 3 && IsVertical(s, 3))
        return MoveLastSideways(s);
    return 0;
}

void ShowCursorOrArrow(UINT id)
{
    if (id != 0)
        ::SetCursor(::LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(id)));
    else
        ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
}

} // namespace

void CTamblePCView::DragWireSegment(CPoint client)
{
    if (m_nDragWire < 0 || m_nDragWire >= WalkCount(m_Wires))
        return;
    CWire& wire = m_Wires.m_wires[size_t(m_nDragWire)];
    const int source = FirstPinIndexNumbered(m_Pins, wire.m_nSourcePin);
    const int target = FirstPinIndexNumbered(m_Pins, wire.m_nTargetPin);
    if (wire.m_points.size() < size_t(CWire::kRoutePoints) || source < 0 || target < 0)
        return;
    CRect rect;
    GetClientRect(&rect);
    const CPoint offset = GetSheetOffset(CSize(rect.Width(), rect.Height()));
    const int sheetBottom = int(float(m_nPagesDown * m_nPageCellHeight) * m_fZoom) + offset.y;
    SegmentMove move{wire.m_points,
                     m_ptWirePointOffset,
                     ClientToDiagram(client),
                     client.y + GetScrollPosition().y,
                     m_Pins.m_pins[size_t(source)].m_nX,
                     m_Pins.m_pins[size_t(target)].m_nX,
                     m_nPagesAcross * m_nPageCellWidth,
                     sheetBottom};
    const UINT cursor = move.tx < move.sx ? MoveBackward(move, m_nDragSegment)
                                          : MoveForward(move, m_nDragSegment);
    Redraw(TRUE);
    ShowCursorOrArrow(cursor);
}

void CTamblePCView::TrackWireEnd(CPoint client)
{
    m_ptLineEnd = client + GetScrollPosition();
    const CPoint at = ClientToDiagram(client);
    const int pin = m_Pins.FindItemPinAt(at.x, at.y);
    m_nHoverPin = pin > 0 ? pin : -1;
    Redraw(TRUE);
    ShowCursorOrArrow(0);
}

// A segment release always counts as a step, moved or not; a wire end
// counts only when let go over a connection point, even one the link rules
// refuse.
void CTamblePCView::FinishWireDrag()
{
    if (m_bDragWireSegment) {
        m_bDragWireSegment = 0;
        m_nDragSegment = 0;
        SaveUndoState();
        MarkModifiedAndRedraw();
        return;
    }
    if (!m_bDragWireEnd)
        return;
    m_bDragWireEnd = 0;
    if (m_nHoverPin < 1)
        return;
    MoveLinkEnd(m_nDragWire, m_nDragWireEndSide, FirstPinIndexNumbered(m_Pins, m_nHoverPin), FALSE);
    SaveUndoState();
    MarkModifiedAndRedraw();
}
