// The selection press: what lies under the press is selected (a block
// before a comment before a wire), and the offsets and bounds of the drag
// that may follow are recorded relative to the press. A press on the
// selection keeps it; a press on empty sheet starts a rubber band.
#include "view/CTamblePCView.h"

#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "diagram/DiagramLookup.h"

#include <algorithm>
#include <climits>

namespace {

const int kSymbolSize = 60;
const int kTallSymbolHeight = 120;
// The bottom search compares a tall block's corner with this allowance.
const int kTallAllowance = 50;

bool IsTall(const CItemBase& block)
{
    return block.m_nType == BlockType::Pid || block.m_nType == BlockType::Multiplexer
        || block.m_nType == BlockType::Ramp;
}

// Only the size is multiplied by the zoom; the value must already be in screen units. A value of
// 100 with size 60 at zoom 1.5 gives 190, and any fraction is cut off.
int Scaled(int value, int size, float zoom)
{
    return int(float(value) + float(size) * zoom);
}

// Flag, index list, count and m_bHasSelection change together here. An index already listed would
// be added twice, so SelectionPress reaches this only with no selection or just after
// ClearSelection.
template <class Object>
void Select(Object& object, int index, std::deque<int>& selected, int& count, int& hasSelection)
{
    object.m_bSelected = 1;
    selected.push_back(index);
    ++count;
    hasSelection = 1;
}

} // namespace

void CTamblePCView::SelectionPress(CPoint at, CPoint logical)
{
    // Stored on every press, whatever is hit, because EndRubberBand measures the band from this
    // point and treats a release on the same point as a plain click.
    m_ptBandStartDiagram = at;
    // The offset lists run parallel to the selection lists and are only ever appended to below, so
    // what an earlier press left must go first.
    m_ItemDragOffsets.clear();
    m_ItemScreenOffsets.clear();
    m_CommentDragOffsets.clear();
    m_CommentCornerOffsets.clear();
    if (!m_bHasSelection) {
        SingleObjectPress(at, logical);
        return;
    }
    // A selection of wires alone never reaches PrepareSelectionDrag, so its bounds stay at this
    // empty rectangle.
    m_rcDragBounds.SetRect(0, 0, 0, 0);
    if (PressOnSelection(at, logical))
        return;
    // The press missed the selection, so that is dropped and the press is then handled as if
    // nothing had been selected.
    ClearSelection();
    // The old selection marks must disappear even when nothing new is taken.
    if (!SingleObjectPress(at, logical))
        Redraw(TRUE);
}

// Returns TRUE once something is taken. The first kind that is hit ends the search, so at most one
// object is selected; FALSE means the press met neither block, comment nor wire.
BOOL CTamblePCView::SingleObjectPress(CPoint at, CPoint logical)
{
    const int item = m_Items.HitTest(at.x, at.y);
    if (item >= 0) {
        CItemBase& block = *m_Items.m_items[size_t(item)];
        Select(block, item, m_SelItems, m_nSelItemCount, m_bHasSelection);
        m_ItemDragOffsets.push_back(CPoint(block.m_nX - at.x, block.m_nY - at.y));
        // Left and top are measured from the diagram position and the press in diagram units,
        // right and bottom from the screen position and the logical press. With m_nX 100, at.x
        // 110, m_ptScreen.x 200, logical.x 220 and zoom 2, left is -10 and right is -20 + 120 =
        // 100.
        m_rcDragBounds.SetRect(block.m_nX - at.x, block.m_nY - at.y,
                               Scaled(block.m_ptScreen.x - logical.x, kSymbolSize, m_fZoom),
                               Scaled(block.m_ptScreen.y - logical.y,
                                      IsTall(block) ? kTallSymbolHeight : kSymbolSize, m_fZoom));
        Redraw(TRUE);
        return TRUE;
    }
    const int note = m_Comments.HitTest(at.x, at.y);
    if (note >= 0) {
        CComment& comment = m_Comments.m_comments[size_t(note)];
        Select(comment, note, m_SelComments, m_nSelCommentCount, m_bHasSelection);
        m_CommentDragOffsets.push_back(CPoint(comment.m_nX - at.x, comment.m_nY - at.y));
        // The text rectangle's width and height are added as they are, without the zoom factor
        // that a block's size gets.
        m_rcDragBounds.SetRect(comment.m_nX - at.x, comment.m_nY - at.y,
                               comment.m_rcText.Width() + comment.m_ptScreen.x - logical.x,
                               comment.m_rcText.Height() + comment.m_ptScreen.y - logical.y);
        Redraw(TRUE);
        return TRUE;
    }
    const int wire = m_Wires.HitTest(at.x, at.y, m_Pins);
    if (wire < 0)
        return FALSE;
    Select(m_Wires.m_wires[size_t(wire)], wire, m_SelWires, m_nSelWireCount, m_bHasSelection);
    // Each segment is tested on its own: at a shared corner the later one wins.
    for (int segment = 1; segment <= 3; ++segment)
        GrabWireSegment(wire, segment, at);
    Redraw(TRUE);
    return TRUE;
}

// Segment n joins route points n - 1 and n, counted from 1. When the press lies on it, the drag
// state for DragWireSegment is set; otherwise nothing changes and FALSE comes back.
BOOL CTamblePCView::GrabWireSegment(int wireIndex, int segment, CPoint at)
{
    const std::deque<CPoint>& route = m_Wires.m_wires[size_t(wireIndex)].m_points;
    if (route.size() < size_t(CWire::kRoutePoints))
        return FALSE;
    const CPoint a = route[size_t(segment - 1)];
    const CPoint b = route[size_t(segment)];
    if (!PointOnSegment(at.x, at.y, a.x, a.y, b.x, b.y))
        return FALSE;
    // Both ends are kept as distances from the press, and the drag adds the pointer to them again.
    // A corner at x 120 pressed at 118 saves 2, so a pointer at 130 puts that corner at 132.
    m_ptWirePointOffset[segment - 1] = a - at;
    m_ptWirePointOffset[segment] = b - at;
    m_nDragSegment = segment;
    m_nDragWire = wireIndex;
    m_bDragWireSegment = 1;
    return TRUE;
}

// Only listed objects are tested, so a selected one keeps the selection even where an unselected
// one lies over it. TRUE means the press met the selection, not that a drag of a wire was
// prepared.
BOOL CTamblePCView::PressOnSelection(CPoint at, CPoint logical)
{
    bool hit = false;
    for (int index : m_SelItems)
        hit = hit || m_Items.m_items[size_t(index)]->HitTest(at.x, at.y);
    for (int index : m_SelComments)
        hit = hit || m_Comments.m_comments[size_t(index)].HitTest(at.x, at.y);
    for (int index : m_SelWires)
        hit = hit || m_Wires.m_wires[size_t(index)].HitTest(at.x, at.y, m_Pins);
    if (!hit)
        return FALSE;
    // A wire's segment or end can be grabbed only when wires alone are selected; with a block or
    // comment in the selection the press prepares a drag of the whole group.
    if (m_nSelItemCount > 0 || m_nSelCommentCount > 0)
        PrepareSelectionDrag(at, logical);
    else
        GrabSelectedWire(at);
    return TRUE;
}

void CTamblePCView::PrepareSelectionDrag(CPoint at, CPoint logical)
{
    // The extreme start values let the first block replace left, top and right. Bottom is not
    // gathered in the loop, since SelectionBlocksBottom works it out afterwards.
    CRect blocks(INT_MAX, INT_MAX, INT_MIN, 0);
    for (int index : m_SelItems) {
        const CItemBase& block = *m_Items.m_items[size_t(index)];
        const CPoint offset(block.m_nX - at.x, block.m_nY - at.y);
        const CPoint screen = block.m_ptScreen - logical;
        m_ItemDragOffsets.push_back(offset);
        m_ItemScreenOffsets.push_back(screen);
        blocks.left = std::min<int>(blocks.left, offset.x);
        blocks.top = std::min<int>(blocks.top, offset.y);
        blocks.right = std::max<int>(blocks.right, screen.x);
    }
    CRect notes(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
    for (int index : m_SelComments) {
        const CComment& comment = m_Comments.m_comments[size_t(index)];
        const CPoint offset(comment.m_nX - at.x, comment.m_nY - at.y);
        // The comment's lower right corner relative to the logical press, so unlike a block's
        // offset it already includes the size.
        const CPoint corner = comment.m_ptScreen + CPoint(comment.m_rcText.Width(), comment.m_rcText.Height())
            - logical;
        m_CommentDragOffsets.push_back(offset);
        m_CommentCornerOffsets.push_back(corner);
        notes.SetRect(std::min<int>(notes.left, offset.x), std::min<int>(notes.top, offset.y),
                      std::max<int>(notes.right, corner.x), std::max<int>(notes.bottom, corner.y));
    }
    // SelectionBlocksBottom reads the first screen offset without a check, so it may run only when
    // a block is selected.
    if (m_nSelItemCount > 0) {
        blocks.right = Scaled(blocks.right, kSymbolSize, m_fZoom);
        blocks.bottom = SelectionBlocksBottom();
    }
    // A kind with nothing selected still holds its extreme start values, so it must be kept out of
    // the result; the two rectangles are merged only when both kinds are present.
    if (m_nSelCommentCount == 0) {
        m_rcDragBounds = blocks;
    } else if (m_nSelItemCount == 0) {
        m_rcDragBounds = notes;
    } else {
        m_rcDragBounds.SetRect(std::min<int>(blocks.left, notes.left), std::min<int>(blocks.top, notes.top),
                               std::max<int>(blocks.right, notes.right),
                               std::max<int>(blocks.bottom, notes.bottom));
    }
}

// The drawn bottom of the lowest selected block relative to the press; a
// tall block counts only when it reaches lower than the allowance says.
int CTamblePCView::SelectionBlocksBottom() const
{
    // Entry i of m_ItemScreenOffsets belongs to entry i of m_SelItems, so PrepareSelectionDrag
    // must have filled the offsets in that order. For two ordinary blocks at 40 and 90 with zoom
    // 1, the second wins and the result is 90 + 60 = 150.
    const int tallExtent = int(float(kSymbolSize) * m_fZoom);
    const auto tall = [this](size_t i) { return IsTall(*m_Items.m_items[size_t(m_SelItems[i])]); };
    int value = m_ItemScreenOffsets[0].y + (tall(0) ? tallExtent : 0);
    size_t lowest = 0;
    for (size_t i = 1; i < m_ItemScreenOffsets.size(); ++i) {
        const int y = m_ItemScreenOffsets[i].y;
        if (tall(i) ? y + kTallAllowance > value : y > value) {
            value = tall(i) ? y + tallExtent : y;
            lowest = i;
        }
    }
    if (tall(lowest))
        value -= kTallAllowance;
    return Scaled(value, tall(lowest) ? kTallSymbolHeight : kSymbolSize, m_fZoom);
}

void CTamblePCView::GrabSelectedWire(CPoint at)
{
    // Within a wire the segments are tried before the ends, and the first segment under the press
    // ends the search.
    for (int index : m_SelWires) {
        for (int segment = 1; segment <= 3; ++segment) {
            if (GrabWireSegment(index, segment, at))
                return;
        }
        const CWire& wire = m_Wires.m_wires[size_t(index)];
        for (int side = 0; side <= 1; ++side) {
            const int pinIndex = FirstPinIndexNumbered(m_Pins, side == 0 ? wire.m_nSourcePin : wire.m_nTargetPin);
            // A pin number that is not in the pin list gives a negative index, and that side is
            // passed over.
            if (pinIndex < 0)
                continue;
            const CPin& pin = m_Pins.m_pins[size_t(pinIndex)];
            // Only the ends at split points can be pulled away.
            const CString& owner = side == 0 ? wire.m_strSource : wire.m_strTarget;
            if (!owner.IsEmpty() && owner[0] == '1' && PointNearPin(at.x, at.y, pin.m_nX, pin.m_nY)) {
                m_nDragWire = index;
                // Side 0 is the source end and 1 the target end; FinishWireDrag hands this value
                // on to MoveLinkEnd.
                m_nDragWireEndSide = side;
                m_bDragWireEnd = 1;
                m_ptLineAnchor = CPoint(pin.m_nX, pin.m_nY);
                break;
            }
        }
    }
}
