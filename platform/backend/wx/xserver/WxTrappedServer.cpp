/*
 * Puts questions to the X server over the display connection that GTK already uses. The
 * constructor pushes a GDK error trap and the destructor pops it, so the member queries are
 * covered for as long as the object lives. The X display and the GDK display are either both set
 * or both null, and the queries check them before asking. The static functions need no object and
 * push no trap.
 */
#include "backend/wx/xserver/WxTrappedServer.h"

#include "backend/wx/WxGtkFunction.h"

#include <wx/utils.h>
#include <wx/window.h>

namespace {
using Trap = void (*)(void*);

Trap PushTrap()
{
    static const auto push = GtkFunction<Trap>("gdk_x11_display_error_trap_push");
    return push;
}

// This way of popping does not wait for the server: errors of requests made under the trap are
// ignored even when they arrive later.
Trap PopTrap()
{
    static const auto pop = GtkFunction<Trap>("gdk_x11_display_error_trap_pop_ignored");
    return pop;
}
} // namespace

Display* WxTrappedServer::ToolkitDisplay()
{
    const wxDisplayInfo shown = wxGetDisplayInfo();
    return shown.type == wxDisplayX11 ? static_cast<Display*>(shown.dpy) : nullptr;
}

Window WxTrappedServer::WindowOf(const wxWindow* window)
{
    using WindowOf = void* (*)(void*);
    using XidOf = unsigned long (*)(void*);
    static const auto windowOf = GtkFunction<WindowOf>("gtk_widget_get_window");
    static const auto xidOf = GtkFunction<XidOf>("gdk_x11_window_get_xid");
    // A widget has no GDK window until it is realized, which gives 0. The display is checked first
    // because an X id can be asked only of an X11 GDK window.
    void* native = window && window->GetHandle() && windowOf && xidOf && ToolkitDisplay()
                       ? windowOf(window->GetHandle())
                       : nullptr;
    return native ? Window(xidOf(native)) : 0;
}

WxTrappedServer::WxTrappedServer()
{
    static const auto defaultDisplay = GtkFunction<void* (*)()>("gdk_display_get_default");
    m_display = ToolkitDisplay();
    // Both trap functions must be found before either is used, since a trap pushed without a way
    // to pop it would stay on the display.
    m_gdkDisplay = m_display && defaultDisplay && PushTrap() && PopTrap() ? defaultDisplay() : nullptr;
    // Without its trap the connection is not used: an error would end the
    // program.
    if (!m_gdkDisplay)
        m_display = nullptr;
    else
        PushTrap()(m_gdkDisplay);
}

WxTrappedServer::~WxTrappedServer()
{
    if (m_gdkDisplay)
        PopTrap()(m_gdkDisplay);
}

BOOL WxTrappedServer::IsOwnWindow(Window window) const
{
    static const auto ownWindow = GtkFunction<void* (*)(void*, unsigned long)>("gdk_x11_window_lookup_for_display");
    // GDK finds only windows it knows itself, so a frame made by a window manager gives FALSE.
    return m_gdkDisplay && ownWindow && window && ownWindow(m_gdkDisplay, window) != nullptr;
}

std::vector<Window> WxTrappedServer::ChildrenOf(Window window, Window* parent) const
{
    Window root = 0, above = 0;
    Window* children = nullptr;
    unsigned count = 0;
    std::vector<Window> held;
    if (m_display && window && XQueryTree(m_display, window, &root, &above, &children, &count))
        held.assign(children, children + count);
    if (children)
        XFree(children);
    // Written on failure as well, as 0, which is what ends the climb in FrameOf when a window has
    // gone.
    if (parent)
        *parent = above;
    return held;
}

Window WxTrappedServer::FrameOf(Window window) const
{
    const Window root = m_display ? DefaultRootWindow(m_display) : 0;
    // Climbs one parent at a time: for a window in a decoration in a frame on the root, the third
    // step meets the root and returns the frame. The limit of 64 steps bounds the number of round
    // trips.
    for (int depth = 0; window && depth < 64; ++depth) {
        Window parent = 0;
        ChildrenOf(window, &parent);
        if (parent == root)
            return window;
        window = parent;
    }
    return 0;
}

std::vector<unsigned long> WxTrappedServer::ListProperty(Window window, const char* name, Atom type) const
{
    std::vector<unsigned long> values;
    Atom actual = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // Reads at most 4096 values from the start of the property; later ones are left out. A
    // property of another type comes back with a count of 0, and a missing one with format 0, so
    // both give an empty list.
    if (m_display && window
        && XGetWindowProperty(m_display, window, XInternAtom(m_display, name, False), 0, 4096, False, type, &actual,
                              &format, &count, &after, &data) == Success
        && format == 32 && data) {
        // Xlib hands out 32-bit items as longs, even where a long has 64 bits, so they must not be
        // read as 32-bit integers.
        const auto* items = reinterpret_cast<const unsigned long*>(data);
        values.assign(items, items + count);
    }
    // Freed outside the test above, because Xlib may allocate data even when its format or count
    // leaves nothing to copy.
    if (data)
        XFree(data);
    return values;
}
