/*
 * Asks the backend for the work area and a window's frame, and shifts a framed window back into
 * that area.
 */
#include "ui/ScreenArea.h"

#include "ui/CWnd.h"
#include "ui/detail/UiBackend.h"

#include <algorithm>

CRect GetScreenArea()
{
    CUiBackend* backend = AfxGetBackend();
    return backend ? backend->GetWorkArea() : CRect();
}

CRect GetScreenFrame(const CWnd& window)
{
    CUiBackend* backend = AfxGetBackend();
    return backend && window.m_hWnd ? backend->GetScreenFrameInsets(window.m_hWnd) : CRect();
}

CRect WithFrame(const CRect& window, const CRect& frame)
{
    return CRect(window.left - frame.left, window.top - frame.top, window.right + frame.right,
                 window.bottom + frame.bottom);
}

CRect KeptOnScreen(const CRect& window, const CRect& frame)
{
    const CRect screen = GetScreenArea();
    if (screen.IsRectEmpty())
        return window;
    const CRect outer = WithFrame(window, frame);
    // The max is applied last, so an oversized window aligns left. On a screen from 0 to 800, an
    // outer rectangle at 700 and 300 wide gets min(700, 500) = 500.
    const int x = std::max(screen.left, std::min(outer.left, screen.right - outer.Width()));
    const int y = std::max(screen.top, std::min(outer.top, screen.bottom - outer.Height()));
    return CRect(CPoint(x + frame.left, y + frame.top), window.Size());
}
