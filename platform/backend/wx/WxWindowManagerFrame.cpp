#include "backend/wx/WxWindowManagerFrame.h"

#include "backend/wx/WxGtkFunction.h"

#include <wx/toplevel.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <vector>
#include <poll.h>

namespace {
// A window manager that takes requests for frames answers at once; one that
// is stuck gets no more than this, and the toolkit's guess stands.
const int kFrameAnswerWaitMs = 1000;

// A connection of the backend's own to the toolkit's X server, kept for the
// program's run: the window manager's answers arrive on it, so the toolkit's
// own events are neither taken nor held up while they are awaited.
Display* OwnConnection()
{
    using DisplayOf = Display* (*)();
    static Display* const display = [] {
        static const auto toolkitDisplay = GtkFunction<DisplayOf>("gdk_x11_get_default_xdisplay");
        Display* shared = toolkitDisplay ? toolkitDisplay() : nullptr;
        return shared ? XOpenDisplay(DisplayString(shared)) : nullptr;
    }();
    return display;
}

// The window's X window, made (not shown) when it has none yet, so that
// the window manager can be asked about it before it is shown; 0 while it
// has none.
Window XWindowOf(const wxTopLevelWindow* window)
{
    using WindowOf = void* (*)(void*);
    using XidOf = unsigned long (*)(void*);
    using Realize = void (*)(void*);
    static const auto windowOf = GtkFunction<WindowOf>("gtk_widget_get_window");
    static const auto xidOf = GtkFunction<XidOf>("gdk_x11_window_get_xid");
    static const auto realize = GtkFunction<Realize>("gtk_widget_realize");
    void* widget = window->GetHandle();
    if (!widget || !windowOf || !xidOf || !realize)
        return 0;
    // Only a window with a caption is framed; the toolkit gives no other
    // an X window before it shows it.
    if (!windowOf(widget) && window->HasFlag(wxCAPTION))
        realize(widget);
    void* native = windowOf(widget);
    return native ? Window(xidOf(native)) : 0;
}

std::vector<long> CardinalsOf(Display* display, Window window, Atom property, Atom type)
{
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::vector<long> values;
    if (XGetWindowProperty(display, window, property, 0, 1024, False, type, &actualType, &format, &count, &after,
                           &data) == Success
        && actualType == type && format == 32) {
        const auto* items = reinterpret_cast<const long*>(data);
        values.assign(items, items + count);
    }
    if (data)
        XFree(data);
    return values;
}

Atom AtomNamed(Display* display, const char* name)
{
    return XInternAtom(display, name, False);
}

BOOL WindowManagerRuns(Display* display)
{
    return !CardinalsOf(display, DefaultRootWindow(display), AtomNamed(display, "_NET_SUPPORTING_WM_CHECK"),
                        XA_WINDOW).empty();
}

BOOL WindowManagerSupports(Display* display, const char* hint)
{
    const Atom wanted = AtomNamed(display, hint);
    for (long supported : CardinalsOf(display, DefaultRootWindow(display), AtomNamed(display, "_NET_SUPPORTED"),
                                      XA_ATOM)) {
        if (Atom(supported) == wanted)
            return TRUE;
    }
    return FALSE;
}

BOOL IsShownByServer(Display* display, Window window)
{
    XWindowAttributes attributes{};
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

// Asks the window manager for the frame the window will get and waits,
// within a bounded time, until it has set it on the window.
BOOL RequestFrame(Display* display, Window window, Atom extents)
{
    XSelectInput(display, window, PropertyChangeMask);
    XSync(display, False);
    XEvent event{};
    while (XPending(display))
        XNextEvent(display, &event);
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = window;
    request.xclient.message_type = AtomNamed(display, "_NET_REQUEST_FRAME_EXTENTS");
    request.xclient.format = 32;
    const Window root = DefaultRootWindow(display);
    XSendEvent(display, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &request);
    XFlush(display);
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kFrameAnswerWaitMs);
    for (;;) {
        while (XCheckTypedWindowEvent(display, window, PropertyNotify, &event)) {
            if (event.xproperty.atom == extents)
                return TRUE;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return FALSE;
        pollfd server{ConnectionNumber(display), POLLIN, 0};
        poll(&server, 1, int(left.count()));
    }
}
}

BOOL WindowManagerFrameOf(const wxTopLevelWindow* window, CRect& frame)
{
    Display* display = OwnConnection();
    if (!display)
        return FALSE;
    if (!WindowManagerRuns(display)) {
        frame = CRect();
        return TRUE;
    }
    const Window native = XWindowOf(window);
    if (!native)
        return FALSE;
    const Atom extents = AtomNamed(display, "_NET_FRAME_EXTENTS");
    // A window manager clears the frame of a window it lets go, and sets it
    // before it shows the window in its frame.
    if (!IsShownByServer(display, native)
        && !(WindowManagerSupports(display, "_NET_REQUEST_FRAME_EXTENTS") && RequestFrame(display, native, extents)))
        return FALSE;
    const std::vector<long> sides = CardinalsOf(display, native, extents, XA_CARDINAL);
    if (sides.size() != 4)
        return FALSE;
    frame = CRect(int(sides[0]), int(sides[2]), int(sides[1]), int(sides[3]));
    return TRUE;
}
