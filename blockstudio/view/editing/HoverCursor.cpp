// The pointer tells what a click would do: place a block or a comment,
// connect, cut, move a wire segment, or toggle an input while simulating.
// Near the sheet's right and bottom edges the placing cursors give way to the
// arrow, since a symbol placed there would not fit.
#include "view/CTamblePCView.h"

#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"

#include "ui/Afx.h"
#include "ui/MouseCapture.h"

namespace {

const UINT kCommentCursor = 248;
const UINT kBlockCursor = 249;
const UINT kConnectCursor = 254;
const UINT kSidewaysCursor = 255;
const UINT kUpDownCursor = 256;
const UINT kSliderCursor = 565;
const UINT kClickCursor = 567;
const UINT kCutterCursor = 576;

// Margins kept from the sheet's right and bottom edges, logical units.
const CSize kToolMargin(15, 10);
const CSize kBlockMargin(25, 30);
const CSize kSegmentMargin(2, 2);

bool IsBlockTool(int tool)
{
    return (tool >= BlockType::Input && tool <= BlockType::VInput)
        || (tool >= BlockType::AtInput && tool <= 39) || (tool >= 50 && tool <= 54) || tool == 57
        || tool == 58;
}

void ShowCursor(UINT id)
{
    if (id != 0)
        ::SetCursor(::LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(id)));
    else
        ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
}

} // namespace

BOOL CTamblePCView::InSheetArea(CPoint client, CSize margin)
{
    CRect rect;
    GetClientRect(&rect);
    const CPoint offset = GetSheetOffset(CSize(rect.Width(), rect.Height()));
    const CPoint logical = client + GetScrollPosition();
    const int width = int(float(m_nPagesAcross * m_nPageCellWidth) * m_fZoom);
    const int height = int(float(m_nPagesDown * m_nPageCellHeight) * m_fZoom);
    return logical.x >= offset.x && logical.y >= offset.y
        && logical.x < width + offset.x - margin.cx && logical.y < height + offset.y - margin.cy;
}

void CTamblePCView::SimulationHover(UINT nFlags, CPoint client)
{
    if (nFlags == MK_LBUTTON)
        return;
    const CPoint at = ClientToDiagram(client);
    m_nHoverItem = m_Items.HitTest(at.x, at.y);
    if (m_nHoverItem < 0)
        return;
    switch (m_Items.m_items[size_t(m_nHoverItem)]->m_nType) {
    case BlockType::Input: case BlockType::XInput: case BlockType::Marker: case BlockType::NMarker:
        ShowCursor(kClickCursor);
        break;
    case BlockType::HighSpeedInput:
        ShowCursor(kSliderCursor);
        break;
    default:
        break;
    }
}

void CTamblePCView::ShowToolCursor(CPoint client)
{
    const CPoint at = ClientToDiagram(client);
    m_nHoverItem = m_Items.HitTest(at.x, at.y);
    UINT cursor = 0;
    if (m_nCurTool == BlockType::ConnectTool) {
        if (m_nHoverPin <= 0 && InSheetArea(client, kToolMargin))
            cursor = kConnectCursor;
    } else if (m_nCurTool == BlockType::CommentTool) {
        if (InSheetArea(client, kToolMargin))
            cursor = kCommentCursor;
    } else if (IsBlockTool(m_nCurTool) && InSheetArea(client, kBlockMargin)) {
        cursor = kBlockCursor;
    }
    ShowCursor(cursor);
    Redraw(TRUE);
}

void CTamblePCView::IdleHover(CPoint client)
{
    ClipCursor(nullptr);
    const CPoint at = ClientToDiagram(client);
    m_nHoverItem = m_Items.HitTest(at.x, at.y);
    UINT cursor = 0;
    if (m_nCurTool == BlockType::CutterTool) {
        if (InSheetArea(client, kToolMargin))
            cursor = kCutterCursor;
    } else if (m_nSelWireCount > 0 && m_nSelItemCount == 0 && m_nSelCommentCount == 0) {
        cursor = SegmentCursorAt(at, client);
    }
    ShowCursor(cursor);
    Redraw(TRUE);
}

// The first straight segment of a selected wire under the point decides;
// slanted or empty segments are passed over.
UINT CTamblePCView::SegmentCursorAt(CPoint at, CPoint client)
{
    for (int index : m_SelWires) {
        const std::deque<CPoint>& route = m_Wires.m_wires[size_t(index)].m_points;
        for (size_t n = 1; n < route.size() && n < size_t(CWire::kRoutePoints); ++n) {
            const CPoint a = route[n - 1];
            const CPoint b = route[n];
            if (!PointOnSegment(at.x, at.y, a.x, a.y, b.x, b.y) || (a.x != b.x && a.y != b.y))
                continue;
            if (!InSheetArea(client, kSegmentMargin))
                return 0;
            return a.x == b.x ? kSidewaysCursor : kUpDownCursor;
        }
    }
    return 0;
}
