#include "KeyboardLayout.h"

#include "backend/wx/WxAutomation.h"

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
    const bool set = waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    // The toolkit takes the new keymap from the X server's notice of it.
    WxSettle();
    return set;
}

bool PressLayoutKeys(const LayoutKeys& typing, BOOL& layoutSet)
{
    layoutSet = SetKeyboardLayout(typing.layout) && layoutSet;
    bool pressed = true;
    for (const LayoutKey& key : typing.keys)
        pressed = WxPressLayoutKey(key.character, key.modifiers) && pressed;
    return pressed;
}
