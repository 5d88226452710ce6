#include "backend/wx/WxServerStacking.h"
#include "backend/wx/CWxBackend.h"
#include "backend/wx/WxGtkFunction.h"
#include "ui/CWnd.h"

#include <wx/toplevel.h>
#include <wx/utils.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <vector>

namespace {

// The X window of the native top-level window; 0 while it has none.
Window ServerWindowOf(wxWindow* topLevel)
{
    using WindowOf = void* (*)(void*);
    using XidOf = unsigned long (*)(void*);
    static const auto windowOf = GtkFunction<WindowOf>("gtk_widget_get_window");
    static const auto xidOf = GtkFunction<XidOf>("gdk_x11_window_get_xid");
    if (!topLevel || !windowOf || !xidOf || wxGetDisplayInfo().type != wxDisplayX11)
        return 0;
    void* window = windowOf(topLevel->GetHandle());
    return window ? Window(xidOf(window)) : 0;
}

// The X window of the top-level window that holds the target; 0 while it
// has none.
Window ServerWindowOf(CWnd* target)
{
    CWxBackend* backend = CWxBackend::Get();
    wxWindow* native = backend && target && target->m_hWnd ? backend->FindWindow(target->m_hWnd) : nullptr;
    return ServerWindowOf(native ? wxGetTopLevelParent(native) : nullptr);
}

// The toolkit's connection to the X server, its errors trapped while the
// object lives: a window asked about may be gone by the time the server
// answers. No connection on a display that is no X server.
class TrappedServer {
public:
    TrappedServer()
    {
        static const auto defaultDisplay = GtkFunction<void* (*)()>("gdk_display_get_default");
        const wxDisplayInfo shown = wxGetDisplayInfo();
        m_display = shown.type == wxDisplayX11 ? static_cast<Display*>(shown.dpy) : nullptr;
        m_gdkDisplay = m_display && defaultDisplay ? defaultDisplay() : nullptr;
        if (m_gdkDisplay && Push())
            Push()(m_gdkDisplay);
    }
    ~TrappedServer()
    {
        if (m_gdkDisplay && Pop())
            Pop()(m_gdkDisplay);
    }
    TrappedServer(const TrappedServer&) = delete;
    TrappedServer& operator=(const TrappedServer&) = delete;

    Display* display() const { return m_display; }

    // The windows a window holds, from the bottom of its stack to the top.
    std::vector<Window> ChildrenOf(Window window, Window* parent = nullptr) const
    {
        Window root = 0, above = 0;
        Window* children = nullptr;
        unsigned count = 0;
        std::vector<Window> held;
        if (m_display && window && XQueryTree(m_display, window, &root, &above, &children, &count))
            held.assign(children, children + count);
        if (children)
            XFree(children);
        if (parent)
            *parent = above;
        return held;
    }

    // The window the window manager framed it in: the child of the root
    // that holds it (the window itself where none framed it); 0 when the
    // server does not know it.
    Window FrameOf(Window window) const
    {
        const Window root = m_display ? DefaultRootWindow(m_display) : 0;
        for (int depth = 0; window && depth < 64; ++depth) {
            Window parent = 0;
            ChildrenOf(window, &parent);
            if (parent == root)
                return window;
            window = parent;
        }
        return 0;
    }

    // The atoms or windows a 32-bit list property of the window holds.
    std::vector<unsigned long> ListProperty(Window window, const char* name, Atom type) const
    {
        std::vector<unsigned long> values;
        Atom actual = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        if (m_display && window
            && XGetWindowProperty(m_display, window, XInternAtom(m_display, name, False), 0, 4096, False, type,
                                  &actual, &format, &count, &after, &data) == Success
            && format == 32 && data) {
            const auto* items = reinterpret_cast<const unsigned long*>(data);
            values.assign(items, items + count);
        }
        if (data)
            XFree(data);
        return values;
    }

    BOOL Holds(const std::vector<unsigned long>& values, unsigned long value) const
    {
        for (unsigned long held : values) {
            if (held == value)
                return TRUE;
        }
        return FALSE;
    }

private:
    using Trap = void (*)(void*);
    static Trap Push()
    {
        static const auto push = GtkFunction<Trap>("gdk_x11_display_error_trap_push");
        return push;
    }
    static Trap Pop()
    {
        static const auto pop = GtkFunction<Trap>("gdk_x11_display_error_trap_pop_ignored");
        return pop;
    }

    Display* m_display = nullptr;
    void* m_gdkDisplay = nullptr;
};

} // namespace

namespace {
BOOL StacksAbove(Window upper, Window lower)
{
    const TrappedServer server;
    const Window upperFrame = server.FrameOf(upper);
    const Window lowerFrame = server.FrameOf(lower);
    if (!server.display() || !upperFrame || !lowerFrame || upperFrame == lowerFrame)
        return FALSE;
    BOOL lowerSeen = FALSE;
    for (Window frame : server.ChildrenOf(DefaultRootWindow(server.display()))) {
        if (frame == lowerFrame)
            lowerSeen = TRUE;
        else if (frame == upperFrame)
            return lowerSeen;
    }
    return FALSE;
}
} // namespace

BOOL WxServerStacksAbove(wxWindow* upper, wxWindow* lower)
{
    return StacksAbove(ServerWindowOf(upper), ServerWindowOf(lower));
}

BOOL WxStacksAbove(CWnd* upper, CWnd* lower)
{
    return StacksAbove(ServerWindowOf(upper), ServerWindowOf(lower));
}

BOOL WxIsTransientFor(CWnd* window, CWnd* owner)
{
    const TrappedServer server;
    const Window own = ServerWindowOf(window);
    const Window owners = ServerWindowOf(owner);
    Window markedFor = 0;
    return server.display() && own && owners && XGetTransientForHint(server.display(), own, &markedFor)
        && markedFor == owners;
}

BOOL WxIsListedAsProgram(CWnd* window)
{
    const TrappedServer server;
    Display* display = server.display();
    const Window own = ServerWindowOf(window);
    if (!display || !own)
        return FALSE;
    const BOOL managed = server.Holds(server.ListProperty(DefaultRootWindow(display), "_NET_CLIENT_LIST", XA_WINDOW),
                                      own);
    const BOOL leftOut = server.Holds(server.ListProperty(own, "_NET_WM_STATE", XA_ATOM),
                                      XInternAtom(display, "_NET_WM_STATE_SKIP_TASKBAR", False));
    Window markedFor = 0;
    const BOOL belongs = XGetTransientForHint(display, own, &markedFor) && markedFor;
    return managed && !leftOut && !belongs;
}
