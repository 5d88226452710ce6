#pragma once
// The toolkit's own connection to the X server, its X errors trapped while
// the object lives: a window asked about may be gone by the time the server
// answers, and an error the toolkit did not expect ends the program. No
// connection on a display that is no X server (a Wayland session).
#include "core/Types.h"

#include <X11/Xlib.h>

#include <vector>

class wxWindow;

class WxTrappedServer {
public:
    WxTrappedServer();
    ~WxTrappedServer();
    WxTrappedServer(const WxTrappedServer&) = delete;
    WxTrappedServer& operator=(const WxTrappedServer&) = delete;

    // The toolkit's X display; nullptr on a display of another kind.
    static Display* ToolkitDisplay();
    // The X window the toolkit made for the native window; 0 while it has
    // none, and off X.
    static Window WindowOf(const wxWindow* window);

    Display* display() const { return m_display; }
    // Whether the X window is one of the toolkit's windows in this program.
    BOOL IsOwnWindow(Window window) const;
    // The windows a window holds, from the bottom of its stack to the top.
    std::vector<Window> ChildrenOf(Window window, Window* parent = nullptr) const;
    // The window the window manager framed it in: the child of the root
    // that holds it (the window itself where none framed it); 0 when the
    // server does not know it.
    Window FrameOf(Window window) const;
    // The atoms or windows a 32-bit list property of the window holds.
    std::vector<unsigned long> ListProperty(Window window, const char* name, Atom type) const;

private:
    Display* m_display = nullptr;
    void* m_gdkDisplay = nullptr;
};
