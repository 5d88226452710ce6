#include "backend/wx/WxAutomation.h"
#include "backend/wx/CWxBackend.h"
#include "backend/wx/WxCanvas.h"
#include "backend/wx/WxInput.h"
#include "ui/CWnd.h"

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/stopwatch.h>
#include <wx/uiaction.h>
#include <wx/utils.h>
#include <wx/window.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <cairo.h>

#include <cstdint>

namespace {
const int kSliceMs = 5;
}

namespace {

WxCanvas* CanvasOf(CWnd* target)
{
    wxWindow* window = target && target->m_hWnd ? CWxBackend::Get()->FindClientArea(target->m_hWnd) : nullptr;
    return dynamic_cast<WxCanvas*>(window);
}

// The pointer onto a point of the window's client area; FALSE when the
// window is not shown or input cannot be simulated.
BOOL MovePointerTo(CWnd* target, CPoint point)
{
    wxWindow* window = target && target->m_hWnd ? CWxBackend::Get()->FindClientArea(target->m_hWnd) : nullptr;
    if (!window)
        return FALSE;
    const WxCanvas* canvas = dynamic_cast<const WxCanvas*>(window);
    const CRect insets = canvas ? canvas->GetInsets() : CRect();
    const wxPoint screen = window->ClientToScreen(wxPoint(point.x + insets.left, point.y + insets.top));
    wxUIActionSimulator simulator;
    return simulator.MouseMove(screen);
}

}  // namespace

BOOL WxMoveMouseTo(CWnd* target, CPoint point)
{
    const BOOL moved = MovePointerTo(target, point);
    WxProcessEventsFor(50);
    return moved;
}

BOOL WxDragTo(CWnd* target, CPoint from, CPoint to)
{
    if (!MovePointerTo(target, from))
        return FALSE;
    wxUIActionSimulator simulator;
    WxProcessEventsFor(50);
    if (!simulator.MouseDown())
        return FALSE;
    WxProcessEventsFor(50);
    // In a few steps, as a hand moves: every step is a motion with the
    // button held.
    const int steps = 4;
    for (int i = 1; i <= steps; ++i) {
        const CPoint step(from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps);
        if (!MovePointerTo(target, step))
            return FALSE;
        WxProcessEventsFor(30);
    }
    const bool released = simulator.MouseUp();
    WxProcessEventsFor(50);
    return released;
}

long long WxPaintedPixels(CWnd* target)
{
    const WxCanvas* canvas = CanvasOf(target);
    return canvas ? canvas->GetPaintedPixels() : 0;
}

BOOL WxClickAt(CWnd* target, CPoint point)
{
    if (!MovePointerTo(target, point))
        return FALSE;
    wxUIActionSimulator simulator;
    WxProcessEventsFor(50);
    const bool clicked = simulator.MouseClick();
    WxProcessEventsFor(50);
    return clicked;
}

BOOL WxDoubleClickAt(CWnd* target, CPoint point)
{
    if (!MovePointerTo(target, point))
        return FALSE;
    wxUIActionSimulator simulator;
    WxProcessEventsFor(50);
    const bool clicked = simulator.MouseDblClick();
    WxProcessEventsFor(50);
    return clicked;
}

BOOL WxClickAndType(CWnd* target, const char* text)
{
    wxWindow* window = target && target->m_hWnd ? CWxBackend::Get()->FindWindow(target->m_hWnd) : nullptr;
    if (!window)
        return FALSE;
    wxUIActionSimulator simulator;
    const wxRect area = window->GetScreenRect();
    if (!simulator.MouseMove(area.GetLeft() + area.GetWidth() / 2, area.GetTop() + area.GetHeight() / 2))
        return FALSE;
    WxProcessEventsFor(50);
    if (!simulator.MouseClick())
        return FALSE;
    WxProcessEventsFor(50);
    const bool typed = simulator.Text(text);
    WxProcessEventsFor(50);
    return typed;
}

BOOL WxPressKey(UINT virtualKey, UINT modifiers)
{
    const int key = WxKeyFromVirtualKey(virtualKey);
    if (key == 0)
        return FALSE;
    int wxModifiers = wxMOD_NONE;
    if (modifiers & WX_KEY_CONTROL)
        wxModifiers |= wxMOD_CONTROL;
    if (modifiers & WX_KEY_ALT)
        wxModifiers |= wxMOD_ALT;
    if (modifiers & WX_KEY_SHIFT)
        wxModifiers |= wxMOD_SHIFT;
    wxUIActionSimulator simulator;
    const bool pressed = simulator.Char(key, wxModifiers);
    WxProcessEventsFor(50);
    return pressed;
}

void WxProcessEventsFor(int ms)
{
    wxStopWatch watch;
    wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    while (watch.Time() < ms) {
        if (loop)
            loop->YieldFor(wxEVT_CATEGORY_ALL);
        else if (wxTheApp)
            wxTheApp->Yield(true);
        wxMilliSleep(kSliceMs);
    }
}

// Read from the root window, so every window on the screen is in it.
BOOL WxSaveScreenshot(const char* path)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return FALSE;
    const Window root = DefaultRootWindow(display);
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, root, &attributes);
    XImage* image = XGetImage(display, root, 0, 0, unsigned(attributes.width), unsigned(attributes.height), AllPlanes,
                              ZPixmap);
    BOOL saved = FALSE;
    if (image) {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, image->width, image->height);
        unsigned char* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        for (int y = 0; y < image->height; ++y) {
            uint32_t* row = reinterpret_cast<uint32_t*>(data + y * stride);
            for (int x = 0; x < image->width; ++x)
                row[x] = uint32_t(XGetPixel(image, x, y)) & 0xFFFFFF;
        }
        cairo_surface_mark_dirty(surface);
        saved = cairo_surface_write_to_png(surface, path) == CAIRO_STATUS_SUCCESS;
        cairo_surface_destroy(surface);
        XDestroyImage(image);
    }
    XCloseDisplay(display);
    return saved;
}
