/*
 * Holds a scroll position and keeps it between zero and the part of the total size that the window
 * cannot show. Scroll bar messages, the mouse wheel, new sizes and window resizing all end in
 * ScrollToPosition, which clamps the position and asks for a repaint only if it changed.
 * OnPrepareDC then turns the position into the drawing origin.
 */
#include "ui/docview/CScrollView.h"
#include "ui/detail/UiBackend.h"

#include "gdi/CDC.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CScrollView, CView)

BEGIN_MESSAGE_MAP(CScrollView, CView)
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_WM_MOUSEWHEEL()
    ON_WM_SIZE()
END_MESSAGE_MAP()

const SIZE CScrollView::sizeDefault = {0, 0};

namespace {
const int kWheelDelta = 120;
const int kLinesPerWheelNotch = 3;
}

void CScrollView::SetScrollSizes(int nMapMode, SIZE sizeTotal, const SIZE& sizePage, const SIZE& sizeLine)
{
    const CSize total(sizeTotal);
    // A step given as zero becomes a tenth of the next larger size: a total of 2000 with neither
    // page nor line gives a page of 200 and a line of 20.
    const CSize page(sizePage.cx ? sizePage.cx : total.cx / 10, sizePage.cy ? sizePage.cy : total.cy / 10);
    const CSize line(sizeLine.cx ? sizeLine.cx : page.cx / 10, sizeLine.cy ? sizeLine.cy : page.cy / 10);
    // Views set their sizes as they paint: the same sizes again change
    // nothing, and telling the window would ask for the next paint, and so
    // on while the program is idle.
    if (nMapMode == m_nMapMode && total == m_totalLog && page == m_pageDev && line == m_lineDev)
        return;
    m_nMapMode = nMapMode;
    m_totalLog = total;
    m_pageDev = page;
    m_lineDev = line;
    // A smaller total can leave the old position out of range, so it is clamped again. The
    // notification below is still needed, because an unchanged position sends none.
    ScrollToPosition(m_ptScroll);
    NotifyChanged(WC_CONTENT);
}

CPoint CScrollView::MaxScrollPosition() const
{
    CRect client;
    GetClientRect(&client);
    // A total of 1000 in a window of 300 scrolls up to 700; a window larger than the total gives
    // 0, not a negative limit.
    return CPoint(std::max(0, int(m_totalLog.cx - client.Width())), std::max(0, int(m_totalLog.cy - client.Height())));
}

void CScrollView::GetScrollRange(int nBar, int* lpMinPos, int* lpMaxPos) const
{
    *lpMinPos = 0;
    *lpMaxPos = nBar == SB_HORZ ? m_totalLog.cx : m_totalLog.cy;
}

void CScrollView::ScrollToPosition(POINT pt)
{
    const CPoint limit = MaxScrollPosition();
    const CPoint clamped(std::min(std::max(int(pt.x), 0), int(limit.x)), std::min(std::max(int(pt.y), 0), int(limit.y)));
    if (clamped == m_ptScroll)
        return;
    m_ptScroll = clamped;
    NotifyChanged(WC_CONTENT);
    Invalidate(TRUE);
}

void CScrollView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo)
{
    // The origin is shifted only when there is no print information. At position (0, 50) a point
    // drawn at y 50 lands on the window's top edge.
    if (!pInfo && pDC)
        pDC->SetViewportOrg(-m_ptScroll.x, -m_ptScroll.y);
    CView::OnPrepareDC(pDC, pInfo);
}

int CScrollView::ScrolledTo(UINT nSBCode, UINT nPos, int current, int page, int line, int maximum) const
{
    // The result may lie outside the range, for instance a line up from 0; the callers pass it to
    // ScrollToPosition, which clamps it. Unknown codes keep the position.
    switch (nSBCode) {
    case SB_LINEUP: return current - line;
    case SB_LINEDOWN: return current + line;
    case SB_PAGEUP: return current - page;
    case SB_PAGEDOWN: return current + page;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: return int(nPos);
    case SB_TOP: return 0;
    case SB_BOTTOM: return maximum;
    default: return current;
    }
}

void CScrollView::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar*)
{
    const int x = ScrolledTo(nSBCode, nPos, m_ptScroll.x, m_pageDev.cx, m_lineDev.cx, MaxScrollPosition().x);
    ScrollToPosition(CPoint(x, m_ptScroll.y));
}

void CScrollView::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar*)
{
    const int y = ScrolledTo(nSBCode, nPos, m_ptScroll.y, m_pageDev.cy, m_lineDev.cy, MaxScrollPosition().y);
    ScrollToPosition(CPoint(m_ptScroll.x, y));
}

BOOL CScrollView::OnMouseWheel(UINT, short zDelta, CPoint)
{
    // Positive wheel movement scrolls towards the top: a delta of 120 gives -3 lines, one of -240
    // gives 6.
    const int lines = -zDelta * kLinesPerWheelNotch / kWheelDelta;
    ScrollToPosition(CPoint(m_ptScroll.x, m_ptScroll.y + lines * m_lineDev.cy));
    return TRUE;
}

void CScrollView::OnSize(UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    // A larger window shortens the range: with a total height of 1000, growing from 300 to 500
    // moves a position of 700 back to 500.
    ScrollToPosition(m_ptScroll);
}
