/*
 * Answers questions about top-level windows from what the X server holds rather than from the
 * toolkit's own state. A CWnd is followed through the backend to its native window, that window's
 * top-level parent and then an X window, with 0 standing for none at any step. Stacking is judged
 * on the frames under the root window, while ownership and listing are read from the program's own
 * X window. A lacking window or connection gives FALSE.
 */
#include "backend/wx/xserver/WxServerStacking.h"
#include "backend/wx/CWxBackend.h"
#include "backend/wx/xserver/WxTrappedServer.h"
#include "ui/CWnd.h"

#include <wx/toplevel.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <vector>

namespace {

// The X window of the top-level window that holds the target; 0 while it
// has none.
Window ServerWindowOf(CWnd* target)
{
    CWxBackend* backend = CWxBackend::Get();
    wxWindow* native = backend && target && target->m_hWnd ? backend->FindWindow(target->m_hWnd) : nullptr;
    return WxTrappedServer::WindowOf(native ? wxGetTopLevelParent(native) : nullptr);
}

BOOL Holds(const std::vector<unsigned long>& values, unsigned long value)
{
    for (unsigned long held : values) {
        if (held == value)
            return TRUE;
    }
    return FALSE;
}

BOOL StacksAbove(Window upper, Window lower)
{
    // One trap covers both climbs to the frames and the listing of the root's children.
    const WxTrappedServer server;
    const Window upperFrame = server.FrameOf(upper);
    const Window lowerFrame = server.FrameOf(lower);
    if (!server.display() || !upperFrame || !lowerFrame || upperFrame == lowerFrame)
        return FALSE;
    BOOL lowerSeen = FALSE;
    // The children come from bottom to top, so the first of the two frames met decides. With
    // lower, other, upper the lower frame is seen first and the answer is TRUE; with upper, lower
    // the loop returns FALSE at upper. If either frame has left the list meanwhile, the answer is
    // FALSE too.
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
    return StacksAbove(WxTrappedServer::WindowOf(upper), WxTrappedServer::WindowOf(lower));
}

BOOL WxStacksAbove(CWnd* upper, CWnd* lower)
{
    return StacksAbove(ServerWindowOf(upper), ServerWindowOf(lower));
}

BOOL WxIsTransientFor(CWnd* window, CWnd* owner)
{
    const WxTrappedServer server;
    const Window own = ServerWindowOf(window);
    const Window owners = ServerWindowOf(owner);
    Window markedFor = 0;
    return server.display() && own && owners && XGetTransientForHint(server.display(), own, &markedFor)
        && markedFor == owners;
}

BOOL WxIsListedAsProgram(CWnd* window)
{
    const WxTrappedServer server;
    Display* display = server.display();
    const Window own = ServerWindowOf(window);
    if (!display || !own)
        return FALSE;
    // The list names the windows programs made, not the frames around them, so the window itself
    // is looked up without FrameOf.
    const BOOL managed = Holds(server.ListProperty(DefaultRootWindow(display), "_NET_CLIENT_LIST", XA_WINDOW),
                                      own);
    const BOOL leftOut = Holds(server.ListProperty(own, "_NET_WM_STATE", XA_ATOM),
                                      XInternAtom(display, "_NET_WM_STATE_SKIP_TASKBAR", False));
    Window markedFor = 0;
    // A hint that names window 0 counts as no owner.
    const BOOL belongs = XGetTransientForHint(display, own, &markedFor) && markedFor;
    return managed && !leftOut && !belongs;
}
