/*
 * Runs setxkbmap as a child process to set layouts, locks a group over an X connection of its own,
 * and presses a layout's keys by symbol.
 */
#include "KeyboardLayout.h"

#include "backend/wx/WxAutomation.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>

extern char** environ;

bool SetKeyboardLayout(const char* layout)
{
    char program[] = "setxkbmap";
    char* arguments[] = {program, const_cast<char*>(layout), nullptr};
    pid_t child = -1;
    if (posix_spawnp(&child, program, nullptr, nullptr, arguments, environ) != 0) {
        std::fprintf(stderr, "smoke: setxkbmap could not be started to set the keyboard layout %s\n", layout);
        return false;
    }
    int status = 0;
    // A child ended by a signal or with a nonzero exit code counts as a failure.
    const bool set = waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    // The toolkit takes the new keymap from the X server's notice of it.
    WxSettle();
    return set;
}

bool SetKeyboardLayoutGroup(const char* layouts, int group)
{
    // The layouts come first because `group` indexes them: with "us,de", group 1 is German.
    if (!SetKeyboardLayout(layouts))
        return false;
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    const bool locked = XkbLockGroup(display, XkbUseCoreKbd, unsigned(group));
    // XkbLockGroup only queues its request; XSync waits until the server has processed it.
    XSync(display, False);
    XCloseDisplay(display);
    WxSettle();
    return locked;
}

bool PressLayoutKeys(const LayoutKeys& typing, BOOL& layoutSet)
{
    layoutSet = SetKeyboardLayout(typing.layout) && layoutSet;
    bool pressed = true;
    for (const LayoutKey& key : typing.keys)
        pressed = WxPressLayoutKey(key.symbol, key.modifiers) && pressed;
    return pressed;
}
