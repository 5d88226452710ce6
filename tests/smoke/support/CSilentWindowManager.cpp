/*
 * Sets the root window properties by which clients detect a window manager, and then handles no
 * events. Closing the connection destroys the check window, so the property left on the root names
 * a window that is gone and the claim lapses.
 */
#include "CSilentWindowManager.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {
void SetCardinals(Display* display, Window root, const char* name, const std::vector<long>& values)
{
    XChangeProperty(display, root, XInternAtom(display, name, False), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(values.data()), int(values.size()));
}
}

CSilentWindowManager::CSilentWindowManager(const std::vector<long>& workAreas, long desktopShown)
    : m_display(XOpenDisplay(nullptr))
{
    if (!m_display)
        return;
    const Window root = DefaultRootWindow(m_display);
    // The check window names itself, as a running window manager's does.
    const Window check = XCreateSimpleWindow(m_display, root, -1, -1, 1, 1, 0, 0, 0);
    const Atom named = XInternAtom(m_display, "_NET_SUPPORTING_WM_CHECK", False);
    // Clients follow the root's property to the check window and expect the same property there,
    // naming itself.
    for (Window window : {check, root})
        XChangeProperty(m_display, window, named, XA_WINDOW, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&check), 1);
    std::vector<Atom> supported = {named, XInternAtom(m_display, "_NET_REQUEST_FRAME_EXTENTS", False),
                                   XInternAtom(m_display, "_NET_FRAME_EXTENTS", False)};
    // Without work areas both hints stay unset and unlisted, and desktopShown is ignored. Two
    // desktops take eight values, four each.
    if (!workAreas.empty()) {
        for (const char* hint : {"_NET_WORKAREA", "_NET_CURRENT_DESKTOP"})
            supported.push_back(XInternAtom(m_display, hint, False));
        SetCardinals(m_display, root, "_NET_WORKAREA", workAreas);
        SetCardinals(m_display, root, "_NET_CURRENT_DESKTOP", {desktopShown});
    }
    XChangeProperty(m_display, root, XInternAtom(m_display, "_NET_SUPPORTED", False), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(supported.data()), int(supported.size()));
    // Waits until the server has handled the requests, so a program started after the constructor
    // finds the whole claim.
    XSync(m_display, False);
}

CSilentWindowManager::~CSilentWindowManager()
{
    if (m_display)
        XCloseDisplay(m_display);
}
