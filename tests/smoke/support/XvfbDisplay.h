#pragma once
// A private X server for one test program: Xvfb on a free display number
// it picks itself, made the program's DISPLAY, stopped at the end. What the
// program shows on it must draw without a critical warning of GTK, and
// without a warning of GTK about a window of ours.
#include "ToolkitCriticalCheck.h"

class XvfbDisplay {
public:
    // A bare server, as the smoke walks mostly run on; or a desktop whose
    // window manager puts every top-level window in a frame of its own and
    // says how wide the frame is, as any user's desktop does; or one whose
    // window manager ended abruptly (as one that crashed), leaving what it
    // said of itself on the root window.
    enum class Desktop { Bare, WindowManaged, WindowManagerEnded };
    // The window managers a managed desktop can have, each framing windows
    // in its own way: jwm unless the run names openbox in
    // SMOKE_WINDOW_MANAGER, so that one walk runs under either.
    enum class WindowManager { Jwm, Openbox };
    static WindowManager WindowManagerOfRun();
    static const char* WindowManagerName();

    XvfbDisplay() = default;
    ~XvfbDisplay();
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    // FALSE when no X server could be started (Xvfb missing). `screen` is
    // the screen's width, height and depth as Xvfb takes them.
    bool Start(const char* screen = "1024x768x24", Desktop desktop = Desktop::Bare);
    // Whether the window manager a desktop other than a bare one asked for
    // has taken the screen (FALSE when it is missing), and, where it ends,
    // has ended.
    bool HasWindowManager() const { return m_bWindowManagerTook; }

private:
    void StartWindowManager();
    void EndWindowManagerAbruptly();

    int m_pid = -1;
    int m_windowManagerPid = -1;
    bool m_bWindowManagerTook = false;
    CToolkitCriticalCheck m_toolkitCriticals;
};
