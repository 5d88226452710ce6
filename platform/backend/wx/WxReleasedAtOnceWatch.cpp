// The presses released at once that the program took (see
// WxPressesReleasedAtOnce), and how long the program held the last one.
#include "backend/wx/WxAutomation.h"
#include "backend/wx/WxGtkFunction.h"

#include <chrono>
#include <map>

namespace {

// Watches, through the toolkit's own signals, the presses of buttons and
// keys that the program's widgets take (menus and native controls too): a
// press whose release comes before the program's event loop went idle once
// is a press released at once, a click no person makes.
class ReleasedAtOnceWatch {
public:
    static ReleasedAtOnceWatch& Get()
    {
        // Installed once for the process and kept to its end, as the
        // toolkit keeps its hooks.
        static ReleasedAtOnceWatch* watch = new ReleasedAtOnceWatch;
        return *watch;
    }

    long ReleasedAtOnce() const { return m_nReleasedAtOnce; }
    long LastHeldMs() const { return m_nLastHeldMs; }

private:
    using Hook = int (*)(void* hint, unsigned count, const void* values, void* data);
    using Idle = int (*)(void* data);

    ReleasedAtOnceWatch()
    {
        using TypeOf = unsigned long (*)();
        using Lookup = unsigned (*)(const char*, unsigned long);
        using AddHook = unsigned long (*)(unsigned, unsigned, Hook, void*, void (*)(void*));
        const auto widgetType = GtkFunction<TypeOf>("gtk_widget_get_type");
        const auto lookup = GtkFunction<Lookup>("g_signal_lookup");
        const auto addHook = GtkFunction<AddHook>("g_signal_add_emission_hook");
        if (!widgetType || !lookup || !addHook)
            return;
        for (const char* signal : {"button-press-event", "button-release-event", "key-press-event", "key-release-event"})
            if (const unsigned id = lookup(signal, widgetType()))
                addHook(id, 0, &ReleasedAtOnceWatch::OnInput, this, nullptr);
    }

    // GValue as GLib lays it out: the event is the signal's second value.
    struct Value {
        unsigned long type;
        void* data[2];
    };
    enum { kButtonPress = 4, kButtonRelease = 7, kKeyPress = 8, kKeyRelease = 9 };

    static int OnInput(void*, unsigned count, const void* values, void* data)
    {
        using EventType = int (*)(const void*);
        using ButtonOf = int (*)(const void*, unsigned*);
        using KeycodeOf = int (*)(const void*, unsigned short*);
        static const auto eventType = GtkFunction<EventType>("gdk_event_get_event_type");
        static const auto buttonOf = GtkFunction<ButtonOf>("gdk_event_get_button");
        static const auto keycodeOf = GtkFunction<KeycodeOf>("gdk_event_get_keycode");
        const void* event = count > 1 ? static_cast<const Value*>(values)[1].data[0] : nullptr;
        if (!event || !eventType || !buttonOf || !keycodeOf)
            return TRUE;
        const int type = eventType(event);
        unsigned button = 0;
        unsigned short keycode = 0;
        int press = -1;
        if ((type == kButtonPress || type == kButtonRelease) && buttonOf(event, &button))
            press = int(button);
        else if ((type == kKeyPress || type == kKeyRelease) && keycodeOf(event, &keycode))
            press = 1000 + keycode;
        if (press >= 0)
            static_cast<ReleasedAtOnceWatch*>(data)->Saw(press, type == kButtonPress || type == kKeyPress);
        return TRUE;
    }

    // A press is seen by every widget the toolkit passes it on to; only the
    // first sight counts.
    void Saw(int press, bool down)
    {
        const Clock::time_point now = Clock::now();
        if (down) {
            if (m_pressed.emplace(press, Pressed{m_nIdlePasses, now}).second)
                AskForIdlePass();
            return;
        }
        const auto held = m_pressed.find(press);
        if (held == m_pressed.end())
            return;
        if (held->second.idlePass == m_nIdlePasses)
            ++m_nReleasedAtOnce;
        m_nLastHeldMs = long(std::chrono::duration_cast<std::chrono::milliseconds>(now - held->second.at).count());
        m_pressed.erase(held);
    }

    void AskForIdlePass()
    {
        using AddIdle = unsigned (*)(Idle, void*);
        static const auto addIdle = GtkFunction<AddIdle>("g_idle_add");
        if (m_bIdleAsked || !addIdle)
            return;
        m_bIdleAsked = true;
        addIdle(&ReleasedAtOnceWatch::OnIdle, this);
    }

    static int OnIdle(void* data)
    {
        auto* watch = static_cast<ReleasedAtOnceWatch*>(data);
        ++watch->m_nIdlePasses;
        watch->m_bIdleAsked = false;
        return FALSE;
    }

    using Clock = std::chrono::steady_clock;
    // A press the program's widgets took and that is not released yet:
    // the idle pass and the moment it came in.
    struct Pressed {
        long idlePass;
        Clock::time_point at;
    };

    std::map<int, Pressed> m_pressed;
    long m_nIdlePasses = 0;
    bool m_bIdleAsked = false;
    long m_nReleasedAtOnce = 0;
    long m_nLastHeldMs = -1;
};

} // namespace

long WxPressesReleasedAtOnce()
{
    // Installed by the first call, before the input it tells about.
    return ReleasedAtOnceWatch::Get().ReleasedAtOnce();
}

long WxLastPressHeldMs()
{
    return ReleasedAtOnceWatch::Get().LastHeldMs();
}
