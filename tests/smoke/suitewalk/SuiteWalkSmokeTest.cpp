// The suite's real programs as a user starts them, under a private X server:
// SuiteLauncher with a saved ladder program on its command line starts the
// real RungStudio, which opens the program while the launcher waits out of
// sight; closing RungStudio's window brings the launcher back, and closing
// that ends it. The test watches the X server for the windows and closes
// them as a window manager's close button does; the picture of RungStudio
// shows the program's rungs. Pictures of each stage land
// in the test-picture folder.
#include "smoke/support/WalkProgramFile.h"
#include "smoke/support/XvfbDisplay.h"

#include "backend/wx/WxAutomation.h"
#include "support/TestPictures.h"

#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
const int kWindowWaitMs = 60000;
const int kSettleMs = 1500;
const int kEndWaitMs = 30000;

std::string WindowName(Display* display, Window window)
{
    const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string name;
    if (XGetWindowProperty(display, window, netName, 0, 256, False, utf8, &type, &format, &count, &after, &data)
            == Success
        && data) {
        name.assign(reinterpret_cast<char*>(data), count);
        XFree(data);
    }
    char* plain = nullptr;
    if (name.empty() && XFetchName(display, window, &plain) && plain) {
        name = plain;
        XFree(plain);
    }
    return name;
}

bool IsShown(Display* display, Window window)
{
    XWindowAttributes attributes{};
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

long WindowPid(Display* display, Window window)
{
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    long pid = 0;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data)
            == Success
        && data) {
        if (count == 1)
            pid = *reinterpret_cast<long*>(data);
        XFree(data);
    }
    return pid;
}

// A shown, named top-level window of the launcher's process (`ofLauncher`)
// or of another one; 0 when there is none.
Window FindShownWindow(Display* display, pid_t launcher, bool ofLauncher)
{
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    Window found = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return 0;
    for (unsigned int i = 0; i < count && !found; ++i) {
        const long pid = WindowPid(display, children[i]);
        if (pid != 0 && (pid == launcher) == ofLauncher && IsShown(display, children[i])
            && !WindowName(display, children[i]).empty())
            found = children[i];
    }
    if (children)
        XFree(children);
    return found;
}

// Waits on the X server's notifications of windows coming and going (never
// longer than `ms` in all) until such a window is shown.
Window WaitForShownWindow(Display* display, pid_t launcher, bool ofLauncher, int ms)
{
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(ms);
    while (Clock::now() < end) {
        if (const Window window = FindShownWindow(display, launcher, ofLauncher))
            return window;
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
        XFlush(display);
        if (!XPending(display))
            poll(&connection, 1, int(std::max<long long>(left, 0)));
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
        }
    }
    return 0;
}

// Lets the shown program paint: the X server's traffic for a while.
void Settle(Display* display, int ms)
{
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(ms);
    while (Clock::now() < end) {
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
        poll(&connection, 1, int(std::max<long long>(left, 0)));
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
        }
    }
}

void AskToClose(Display* display, Window window)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

// The launcher's exit status once it ended within `ms`, or -1.
int WaitForEnd(pid_t pid, Display* display, int ms)
{
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(ms);
    int status = 0;
    while (Clock::now() < end) {
        if (waitpid(pid, &status, WNOHANG) == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        Settle(display, 100);
    }
    kill(pid, SIGTERM);
    waitpid(pid, &status, 0);
    return -1;
}

std::string Picture(const char* name, std::vector<std::string>& pictures)
{
    const CString path = TestPicturePath(name);
    if (WxSaveScreenshot(path))
        pictures.emplace_back(path.c_str());
    return path.c_str();
}

} // namespace

TEST(SuiteWalkSmokeTest, TheLauncherStartsRungStudioOnAProgramAndComesBackWhenItEnds)
{
    XvfbDisplay server;
    if (!server.Start())
        GTEST_SKIP() << "no X server could be started (Xvfb missing)";
    char pattern[] = "/tmp/suitewalk-smoke-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string dir = pattern;
    setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
    setenv("XDG_CONFIG_HOME", dir.c_str(), 1);
    const std::string program = dir + "/walk.rng";
    ASSERT_TRUE(WriteWalkProgram(program));

    // The programs' leak report would be about the libraries they load, and
    // would turn their exit status into a failure.
    setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    std::string launcherPath = SUITE_BIN_DIR "/SuiteLauncher";
    std::string file = program;
    char* argv[] = {launcherPath.data(), file.data(), nullptr};
    pid_t launcher = 0;
    ASSERT_EQ(posix_spawn(&launcher, launcherPath.c_str(), nullptr, nullptr, argv, environ), 0);

    std::vector<std::string> pictures;
    const Window editor = WaitForShownWindow(display, launcher, false, kWindowWaitMs);
    const std::string editorName = editor ? WindowName(display, editor) : "";
    bool launcherHidden = false;
    if (editor) {
        Settle(display, kSettleMs);
        Picture("suitewalk-rungstudio.png", pictures);
        launcherHidden = FindShownWindow(display, launcher, true) == 0;
        AskToClose(display, editor);
    }
    const Window back = editor ? WaitForShownWindow(display, launcher, true, kWindowWaitMs) : 0;
    if (back) {
        Settle(display, kSettleMs);
        Picture("suitewalk-launcher-back.png", pictures);
        AskToClose(display, back);
    }
    const int exitCode = WaitForEnd(launcher, display, back ? kEndWaitMs : 0);
    XCloseDisplay(display);

    ASSERT_NE(editor, 0u) << "RungStudio never showed the program";
    EXPECT_NE(editorName.find("RungStudio"), std::string::npos) << editorName;
    EXPECT_TRUE(launcherHidden) << "the launcher waits out of sight";
    EXPECT_NE(back, 0u) << "the launcher did not come back";
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(pictures.size(), 2u);
    std::system(("rm -rf '" + dir + "'").c_str());
}
