// Scrolling the grid by whole display lines, with the scroll bar and with
// the wheel; the wheel also shows the element label of the line under the
// pointer when it rests on the coil column. The panel does not scroll by
// lines.
#include "view/CQM5LADDERView.h"

#include "view/drawing/LadderGridGeometry.h"

#include <algorithm>
#include <climits>

namespace {

int ScrolledPosition(UINT nSBCode, UINT nPos, int current)
{
    switch (nSBCode) {
    case SB_LINEUP:
    case SB_PAGEUP:
        return current - kGridPitch;
    case SB_LINEDOWN:
    case SB_PAGEDOWN:
        return current + kGridPitch;
    case SB_THUMBTRACK:
        return int(nPos) / kGridPitch * kGridPitch;
    case SB_TOP:
        return 0;
    case SB_BOTTOM:
        return INT_MAX;
    default:
        return current;
    }
}

} // namespace

void CQM5LADDERView::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    if (m_bPanelMode) {
        CScrollView::OnVScroll(nSBCode, nPos, pScrollBar);
        return;
    }
    const CPoint scroll = GetScrollPosition();
    ScrollToPosition(CPoint(scroll.x, ScrolledPosition(nSBCode, nPos, scroll.y)));
    UpdateWindow();
    InvalidateScrolledStrips();
}

// The rungs, the line numbers left of them and the labels right of them.
void CQM5LADDERView::InvalidateScrolledStrips()
{
    const int x0 = GridOriginX() - GetScrollPosition().x;
    const BOOL four = IsFourCellLayout();
    CRect client;
    GetClientRect(&client);
    const int bottom = std::max(client.bottom, m_rcWidestClient.bottom);
    const CRect strips[] = {
        CRect(x0 - 18, kGridTop, x0 + (four ? 413 : 661), bottom),
        CRect(x0 - 60, kGridTop, x0 - 25, bottom),
        CRect(x0 + (four ? 416 : 664), kGridTop, x0 + (four ? 726 : 973), bottom),
    };
    for (const CRect& strip : strips)
        InvalidateRect(&strip, TRUE);
}

BOOL CQM5LADDERView::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt)
{
    if (m_bPanelMode)
        return TRUE;
    if (nFlags & (MK_SHIFT | MK_CONTROL))
        return FALSE;
    SendMessage(WM_VSCROLL, zDelta < 0 ? SB_LINEDOWN : SB_LINEUP, 0);
    ClearLabelHover();
    CPoint client = pt;
    ScreenToClient(&client);
    MarkHoverUnderPointer(client);
    InvalidateRowEndArea();
    return TRUE;
}

// The coil column is the last grid column of the layout in force.
void CQM5LADDERView::MarkHoverUnderPointer(CPoint client)
{
    const CPoint logical = client + GetScrollPosition();
    if (logical.y <= kGridTop)
        return;
    const int column = (logical.x - GridOriginX() + 20) / kGridPitch;
    const int line = (logical.y - kGridTop) / kGridPitch;
    const int coilColumn = IsFourCellLayout() ? 6 : 10;
    if (column == coilColumn && line < kMaxDisplayLines && !IsCommentLine(line))
        m_LabelHover[line] = 1;
}
