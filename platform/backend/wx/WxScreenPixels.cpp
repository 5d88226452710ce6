/*
 * Copies a window's rectangle out of the root window's image, so what other windows cover it with
 * is read too. The connection is opened and closed within each call.
 */
#include "backend/wx/WxScreenPixels.h"

#include <wx/window.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

bool VisitScreenPixels(wxWindow* window, const std::function<void(unsigned long pixel)>& visit)
{
    Display* display = window ? XOpenDisplay(nullptr) : nullptr;
    if (!display)
        return false;
    const wxPoint origin = window->GetScreenPosition();
    const wxSize size = window->GetClientSize();
    // X refuses an image without width or height, so an empty window is never asked for.
    XImage* image = size.x > 0 && size.y > 0
        ? XGetImage(display, DefaultRootWindow(display), origin.x, origin.y, unsigned(size.x), unsigned(size.y),
                    AllPlanes, ZPixmap)
        : nullptr;
    for (int y = 0; image && y < image->height; ++y)
        for (int x = 0; x < image->width; ++x)
            visit(XGetPixel(image, x, y) & 0xFFFFFF);
    if (image)
        XDestroyImage(image);
    XCloseDisplay(display);
    return image != nullptr;
}
