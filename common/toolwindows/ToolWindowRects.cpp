#include "toolwindows/CToolWindowRects.h"

#include "ui/CWnd.h"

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
    if (m_bRemembered[which]) {
        wnd.MoveWindow(&m_rect[which]);
        return;
    }
    CRect rect;
    wnd.GetWindowRect(&rect);
    wnd.MoveWindow(first.x, first.y, rect.Width(), rect.Height());
    wnd.GetWindowRect(&m_rect[which]);
    m_bRemembered[which] = 1;
}
