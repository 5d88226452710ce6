#pragma once
// Where a smoke test presses to hit a diagram point: the client point of
// the program's view that shows it (one pixel in), at the view's zoom and
// scroll position.
#include "view/CTamblePCView.h"

inline CPoint ViewClientPoint(CTamblePCView& view, CPoint at)
{
    CRect area;
    view.GetClientRect(&area);
    const CPoint offset = view.GetSheetOffset(CSize(area.Width(), area.Height()));
    const CPoint scroll = view.GetScrollPosition();
    return CPoint(offset.x + int(float(at.x) * view.m_fZoom) + 1 - scroll.x,
                  offset.y + int(float(at.y) * view.m_fZoom) + 1 - scroll.y);
}
