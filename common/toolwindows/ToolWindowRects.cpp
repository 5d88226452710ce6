#include "toolwindows/CToolWindowRects.h"

#include "ui/CWnd.h"
#include "ui/ScreenArea.h"

namespace {

const int kAnalogToolGap = 20;

} // namespace

void CToolWindowRects::CloseWindow(Window which, CWnd& wnd)
{
    wnd.GetWindowRect(&m_rect[which]);
    wnd.DestroyWindow();
}

void CToolWindowRects::HideWindow(Window which, CWnd& wnd)
{
    wnd.GetWindowRect(&m_rect[which]);
    wnd.ShowWindow(SW_HIDE);
}

void CToolWindowRects::PlaceWindow(Window which, CWnd& wnd, CPoint first)
{
    MoveToPlace(which, wnd, first);
    MarkPlaced(which, wnd);
}

void CToolWindowRects::MoveToPlace(Window which, CWnd& wnd, CPoint first) const
{
    if (m_bRemembered[which]) {
        wnd.MoveWindow(&m_rect[which]);
        return;
    }
    // A first place worked out beside the view may reach off the screen
    // (a view narrower than its tools); the window opens whole.
    CRect rect;
    wnd.GetWindowRect(&rect);
    const CRect place = KeptOnScreen(CRect(first, rect.Size()), GetScreenFrame(wnd));
    wnd.MoveWindow(&place);
}

void CToolWindowRects::MarkPlaced(Window which, const CWnd& wnd)
{
    wnd.GetWindowRect(&m_rect[which]);
    m_bRemembered[which] = 1;
}

CPoint CToolWindowRects::SimAnalogFirstPlace(const CRect& view, CSize tool) const
{
    return CPoint(view.right - tool.cx, view.top + (view.Height() - tool.cy) / 2);
}

CPoint CToolWindowRects::AnalogToolFirstPlace(const CRect& view, CSize tool) const
{
    if (m_nSimAnalogCreated != 1)
        return CPoint(view.right - 2 * tool.cx - kAnalogToolGap, view.bottom - tool.cy);
    // Left of the channels tool, level with it.
    const CSize channels = m_rect[SimAnalogTool].Size();
    return CPoint(view.right - channels.cx - tool.cx, view.top + (view.Height() - channels.cy) / 2);
}
