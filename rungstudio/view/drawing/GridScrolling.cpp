// Keeping the grid's scroll position: after the line count changed, and to
// bring a display line into view.
#include "view/CQM5LADDERView.h"

#include "view/drawing/LadderGridGeometry.h"

void CQM5LADDERView::RefreshScrollSizes()
{
    const CPoint before = GetScrollPosition();
    OnInitialUpdate();
    ScrollToPosition(CPoint(GetScrollPosition().x, before.y));
}

void CQM5LADDERView::ScrollLineIntoView(int nLine)
{
    const CPoint scroll = GetScrollPosition();
    CRect client;
    GetClientRect(&client);
    const int top = scroll.y / kGridPitch;
    const int last = (scroll.y + client.Height() - kGridTop) / kGridPitch;
    if (nLine > last - 1)
        ScrollToPosition(CPoint(scroll.x, scroll.y + (nLine - last + 1) * kGridPitch));
    else if (nLine < top)
        ScrollToPosition(CPoint(scroll.x, scroll.y - (top - nLine) * kGridPitch));
}

void CQM5LADDERView::ScrollCursorIntoView()
{
    int column = 0;
    int line = 0;
    FindCursor(&column, &line);
    ScrollLineIntoView(line);
}
