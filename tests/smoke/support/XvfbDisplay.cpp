#include "XvfbDisplay.h"
#include "ChildProcesses.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

// Every program that starts the private X server runs GTK, and GTK and
// fontconfig keep memory until the process ends, by design. The program
// links this file for its X server, which brings this setting along.
extern "C" const char* __asan_default_options()
{
    return "detect_leaks=0";
}

namespace {
const int kNotFound = 127;
// A window manager has taken the screen within this time, or never will.
const int kWindowManagerWaitMs = 10000;
const char kJwmSettings[] = SUITE_SOURCE_DIR "/tests/smoke/support/windowmanager.jwmrc";
const char kOpenboxSettings[] = SUITE_SOURCE_DIR "/tests/smoke/support/windowmanager-openbox.xml";

// The check window the window manager names on the root window as it says
// it runs; None while it has not.
Window CheckWindowNamed(Display* display, Atom check)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    Window named = None;
    if (XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type, &format,
                           &count, &after, &data) == Success
        && type == XA_WINDOW && format == 32 && count == 1)
        named = Window(*reinterpret_cast<const long*>(data));
    if (data)
        XFree(data);
    return named;
}

bool WindowManagerRuns(Display* display, Atom check)
{
    return CheckWindowNamed(display, check) != None;
}

// Waits, within a bounded time, until the X server has destroyed `window`
// (StructureNotifyMask selected on it): false when it still stands.
bool AwaitDestroyed(Display* display, Window window)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWindowManagerWaitMs);
    for (;;) {
        XEvent event;
        if (XCheckTypedWindowEvent(display, window, DestroyNotify, &event))
            return true;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        pollfd server{ConnectionNumber(display), POLLIN, 0};
        poll(&server, 1, int(left.count()));
    }
}

// Waits, within a bounded time, until the window manager runs, by the root
// window's property changes; false when it ended or never said so.
bool AwaitWindowManager(int pid)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    XSelectInput(display, DefaultRootWindow(display), PropertyChangeMask);
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWindowManagerWaitMs);
    bool runs = WindowManagerRuns(display, check);
    while (!runs && waitpid(pid, nullptr, WNOHANG) == 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            break;
        pollfd server{ConnectionNumber(display), POLLIN, 0};
        if (!XPending(display))
            poll(&server, 1, int(left.count()));
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
        }
        runs = WindowManagerRuns(display, check);
    }
    XCloseDisplay(display);
    return runs;
}
}

XvfbDisplay::WindowManager XvfbDisplay::WindowManagerOfRun()
{
    const char* chosen = std::getenv("SMOKE_WINDOW_MANAGER");
    return chosen && std::string(chosen) == "openbox" ? WindowManager::Openbox : WindowManager::Jwm;
}

const char* XvfbDisplay::WindowManagerName()
{
    return WindowManagerOfRun() == WindowManager::Openbox ? "openbox" : "jwm";
}

bool XvfbDisplay::Start(const char* screen, Desktop desktop)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return false;
    m_pid = fork();
    if (m_pid == 0) {
        // The server ends with the test program, however that ends.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        close(pipeFds[0]);
        const std::string fd = std::to_string(pipeFds[1]);
        // No key repeat: a key a test holds down while a slow repaint runs
        // would otherwise repeat faster than the program can paint.
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen, "-nolisten", "tcp",
               "-noreset", "-r", static_cast<char*>(nullptr));
        _exit(kNotFound);
    }
    close(pipeFds[1]);
    const std::string number = m_pid > 0 ? ReadLineOf(pipeFds[0]) : std::string();
    close(pipeFds[0]);
    if (number.empty())
        return false;
    setenv("DISPLAY", (":" + number).c_str(), 1);
    setenv("GDK_BACKEND", "x11", 1);
    setenv("NO_AT_BRIDGE", "1", 1);
    setenv("GSETTINGS_BACKEND", "memory", 1);
    // The toolkit's own input method, whatever the machine has installed:
    // a walk through a desktop's input method starts it itself.
    setenv("GTK_IM_MODULE", "gtk-im-context-simple", 1);
    // No animated widgets: a picture taken once the program has nothing
    // left to do shows a check box or a radio button as it ends up.
    setenv("XDG_CONFIG_DIRS", SUITE_SOURCE_DIR "/tests/smoke/support/xdg", 1);
    if (desktop != Desktop::Bare)
        StartWindowManager();
    if (desktop == Desktop::WindowManagerEnded && m_bWindowManagerTook)
        EndWindowManagerAbruptly();
    return true;
}

void XvfbDisplay::StartWindowManager()
{
    m_windowManagerPid = fork();
    if (m_windowManagerPid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (WindowManagerOfRun() == WindowManager::Openbox)
            execlp("openbox", "openbox", "--config-file", kOpenboxSettings, static_cast<char*>(nullptr));
        else
            execlp("jwm", "jwm", "-f", kJwmSettings, static_cast<char*>(nullptr));
        _exit(kNotFound);
    }
    m_bWindowManagerTook = m_windowManagerPid > 0 && AwaitWindowManager(m_windowManagerPid);
    if (!m_bWindowManagerTook) {
        StopChild(m_windowManagerPid);
        m_windowManagerPid = -1;
    }
}

// Kills the window manager as a crash ends it: it leaves its properties on
// the root window, and the X server destroys its check window with its
// connection, awaited here.
void XvfbDisplay::EndWindowManagerAbruptly()
{
    Display* display = XOpenDisplay(nullptr);
    const Window check = display ? CheckWindowNamed(display, XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False))
                                 : None;
    if (check != None) {
        XSelectInput(display, check, StructureNotifyMask);
        XSync(display, False);
    }
    kill(m_windowManagerPid, SIGKILL);
    waitpid(m_windowManagerPid, nullptr, 0);
    m_windowManagerPid = -1;
    m_bWindowManagerTook = check != None && AwaitDestroyed(display, check);
    if (display)
        XCloseDisplay(display);
}

XvfbDisplay::~XvfbDisplay()
{
    StopChild(m_windowManagerPid);
    StopChild(m_pid);
}
