#include "backend/wx/WxPersonInput.h"
#include "backend/wx/WxAutomation.h"
#include "backend/wx/WxGtkFunction.h"

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/stopwatch.h>
#include <wx/timer.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

namespace {
// How long a person holds a button or a key down.
const int kHoldMs = 100;
// A press comes up after this long at most, however busy the program is:
// a key held longer repeats, a tab row's arrow held longer (half a second)
// steps on by itself, and a menu's title held longer takes its release as
// a choice. The release rides on the program's own timer, which a loaded
// machine may fire late, so the bound keeps well clear of those.
const int kMostHoldMs = 200;
// The two clicks of a double click are held shorter at most, so that the
// second press follows the first within the toolkit's double-click time.
const int kMostDoubleClickHoldMs = 150;
// How long the program may take to handle the work an input gave it
// before the next input goes anyway; shorter between the clicks of a
// double click.
const int kHandleMs = 300;
const int kDoubleClickGapMs = 80;
const int kSliceMs = 5;

// Lets the button or key come up from the program's own event loop: the
// press may open a menu or a dialog whose loop runs until it closes, and
// a person lets go meanwhile, into that menu or dialog.
class ReleaseLater : public wxTimer {
public:
    ReleaseLater(std::function<bool()> release, int mostHoldMs)
        : m_release(std::move(release)), m_nMostHoldMs(mostHoldMs)
    {
        Start(kSliceMs);
    }
    ~ReleaseLater() override { Stop(); }

    void Notify() override
    {
        const long held = m_held.Time();
        if (held < kHoldMs || (held < m_nMostHoldMs && WxProgramHasWorkWaiting()))
            return;
        ReleaseNow();
    }

    // Lets go now if it has not yet; whether the release could be sent.
    bool ReleaseNow()
    {
        if (!m_bSent) {
            Stop();
            m_bSent = true;
            m_bReleased = m_release();
        }
        return m_bReleased;
    }

    bool Sent() const { return m_bSent; }

private:
    std::function<bool()> m_release;
    int m_nMostHoldMs;
    wxStopWatch m_held;
    bool m_bSent = false;
    bool m_bReleased = false;
};

// Presses, holds while the program works, and releases.
bool PressHoldRelease(const std::function<bool()>& press, std::function<bool()> release, int mostHoldMs)
{
    if (!press())
        return false;
    ReleaseLater later(std::move(release), mostHoldMs);
    wxStopWatch waited;
    while (!later.Sent() && waited.Time() < mostHoldMs + kHandleMs)
        WxProcessEventsFor(kSliceMs);
    return later.ReleaseNow();
}

// The key that gives the character on the server's keyboard (a US
// layout), and the Shift it needs.
void KeyOfCharacter(char character, int& key, int& modifiers)
{
    static const char kUnshifted[] = "`1234567890-=\\[];',./";
    static const char kShifted[] = "~!@#$%^&*()_+|{}:\"<>?";
    key = static_cast<unsigned char>(character);
    modifiers = std::isupper(key) ? wxMOD_SHIFT : wxMOD_NONE;
    if (const char* shifted = character ? std::strchr(kShifted, character) : nullptr) {
        key = static_cast<unsigned char>(kUnshifted[shifted - kShifted]);
        modifiers = wxMOD_SHIFT;
    }
}
} // namespace

bool WxPersonClickAtScreen(const wxPoint& point, int button, int count)
{
    wxUIActionSimulator simulator;
    if (!simulator.MouseMove(point))
        return false;
    WxSettle(kHandleMs);
    const int mostHoldMs = count > 1 ? kMostDoubleClickHoldMs : kMostHoldMs;
    for (int click = 0; click < count; ++click) {
        if (click > 0)
            WxSettle(kDoubleClickGapMs);
        if (!PressHoldRelease([&] { return simulator.MouseDown(button); },
                              [&] { return simulator.MouseUp(button); }, mostHoldMs))
            return false;
    }
    WxSettle(kHandleMs);
    return true;
}

bool WxPersonPressKey(int key, int modifiers)
{
    wxUIActionSimulator simulator;
    const bool pressed = PressHoldRelease([&] { return simulator.KeyDown(key, modifiers); },
                                          [&] { return simulator.KeyUp(key, modifiers); }, kMostHoldMs);
    WxSettle(kHandleMs);
    return pressed;
}

// Through the X server's test extension on a connection of its own, which
// knows the keyboard layout the server has now.
bool WxPersonPressLayoutKey(unsigned long symbol, bool control, bool alt, bool shift, bool altGr)
{
    using FakeKeyEvent = int (*)(Display*, unsigned int keycode, int isPress, unsigned long delay);
    static const auto fakeKeyEvent = GtkFunction<FakeKeyEvent>("XTestFakeKeyEvent");
    Display* display = fakeKeyEvent ? XOpenDisplay(nullptr) : nullptr;
    if (!display)
        return false;
    std::vector<KeyCode> keys;   // pressed in this order, released in the other
    if (control)
        keys.push_back(XKeysymToKeycode(display, XK_Control_L));
    if (alt)
        keys.push_back(XKeysymToKeycode(display, XK_Alt_L));
    if (shift)
        keys.push_back(XKeysymToKeycode(display, XK_Shift_L));
    if (altGr)
        keys.push_back(XKeysymToKeycode(display, XK_ISO_Level3_Shift));
    if (symbol)
        keys.push_back(XKeysymToKeycode(display, KeySym(symbol)));
    const auto send = [&](KeyCode keycode, bool down) {
        const bool sent = fakeKeyEvent(display, keycode, down, CurrentTime);
        XFlush(display);
        return sent;
    };
    const auto press = [&] {
        return std::all_of(keys.begin(), keys.end(), [&](KeyCode key) { return send(key, true); });
    };
    const auto release = [&] {
        return std::all_of(keys.rbegin(), keys.rend(), [&](KeyCode key) { return send(key, false); });
    };
    const bool known = !keys.empty() && std::find(keys.begin(), keys.end(), KeyCode(0)) == keys.end();
    const bool pressed = known && PressHoldRelease(press, release, kMostHoldMs);
    XCloseDisplay(display);
    WxSettle(kHandleMs);
    return pressed;
}

bool WxPersonTypeText(const char* text)
{
    for (const char* character = text; *character; ++character) {
        int key = 0, modifiers = wxMOD_NONE;
        KeyOfCharacter(*character, key, modifiers);
        if (!WxPersonPressKey(key, modifiers))
            return false;
    }
    return true;
}

bool WxProgramHasWorkWaiting()
{
    wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    return (loop && loop->Pending()) || (wxTheApp && wxTheApp->HasPendingEvents());
}
