#include "ui/ScreenArea.h"

#include "ui/detail/UiBackend.h"

#include <algorithm>

CRect GetScreenArea()
{
    CUiBackend* backend = AfxGetBackend();
    return backend ? backend->GetWorkArea() : CRect();
}

CRect KeptOnScreen(const CRect& window)
{
    const CRect screen = GetScreenArea();
    if (screen.IsRectEmpty())
        return window;
    const int x = std::max(screen.left, std::min(window.left, screen.right - window.Width()));
    const int y = std::max(screen.top, std::min(window.top, screen.bottom - window.Height()));
    return CRect(CPoint(x, y), window.Size());
}
