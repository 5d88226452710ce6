#include "CSilentWindowManager.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

CSilentWindowManager::CSilentWindowManager() : m_display(XOpenDisplay(nullptr))
{
    if (!m_display)
        return;
    const Window root = DefaultRootWindow(m_display);
    // The check window names itself, as a running window manager's does.
    const Window check = XCreateSimpleWindow(m_display, root, -1, -1, 1, 1, 0, 0, 0);
    const Atom named = XInternAtom(m_display, "_NET_SUPPORTING_WM_CHECK", False);
    for (Window window : {check, root})
        XChangeProperty(m_display, window, named, XA_WINDOW, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&check), 1);
    const Atom supported[] = {named, XInternAtom(m_display, "_NET_REQUEST_FRAME_EXTENTS", False),
                              XInternAtom(m_display, "_NET_FRAME_EXTENTS", False)};
    XChangeProperty(m_display, root, XInternAtom(m_display, "_NET_SUPPORTED", False), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(supported), 3);
    XSync(m_display, False);
}

CSilentWindowManager::~CSilentWindowManager()
{
    if (m_display)
        XCloseDisplay(m_display);
}
