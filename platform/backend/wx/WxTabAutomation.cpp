#include "backend/wx/WxTabAutomation.h"
#include "backend/wx/CWxBackend.h"
#include "ui/CWnd.h"

#include <wx/notebook.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

wxWindow* NativeOf(CWnd* window)
{
    CWxBackend* backend = CWxBackend::Get();
    return backend && window && window->m_hWnd ? backend->FindWindow(window->m_hWnd) : nullptr;
}

} // namespace

int WxShownTab(CWnd* tabs)
{
    auto* notebook = dynamic_cast<wxNotebook*>(NativeOf(tabs));
    return notebook ? notebook->GetSelection() : -1;
}

int WxTabAt(CWnd* tabs, CPoint point)
{
    auto* notebook = dynamic_cast<wxNotebook*>(NativeOf(tabs));
    return notebook ? notebook->HitTest(wxPoint(point.x, point.y)) : -1;
}

unsigned long long WxScreenDigest(CWnd* window)
{
    wxWindow* native = NativeOf(window);
    Display* display = native ? XOpenDisplay(nullptr) : nullptr;
    if (!display)
        return 0;
    const wxPoint origin = native->GetScreenPosition();
    const wxSize size = native->GetClientSize();
    XImage* image = size.x > 0 && size.y > 0
        ? XGetImage(display, DefaultRootWindow(display), origin.x, origin.y, unsigned(size.x), unsigned(size.y),
                    AllPlanes, ZPixmap)
        : nullptr;
    unsigned long long digest = 0;
    if (image) {
        digest = 1469598103934665603ull;
        for (int y = 0; y < image->height; ++y)
            for (int x = 0; x < image->width; ++x)
                digest = (digest ^ (XGetPixel(image, x, y) & 0xFFFFFF)) * 1099511628211ull;
        XDestroyImage(image);
    }
    XCloseDisplay(display);
    return digest;
}
