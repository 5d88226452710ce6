#include "backend/wx/WxInput.h"
#include "backend/wx/WxGtkFunction.h"
#include "backend/wx/WxLayoutKey.h"
#include "backend/wx/WxText.h"
#include "ui/KeyState.h"

#include <wx/event.h>
#include <wx/kbdstate.h>
#include <wx/mousestate.h>
#include <wx/utils.h>

#include <map>

namespace {
// Keys named by what they do, not by a character they give.
const std::map<int, UINT>& NamedKeys()
{
    static const std::map<int, UINT> keys = {
        {WXK_BACK, VK_BACK},       {WXK_TAB, VK_TAB},           {WXK_RETURN, VK_RETURN},
        {WXK_NUMPAD_ENTER, VK_RETURN}, {WXK_ESCAPE, VK_ESCAPE}, {WXK_SPACE, VK_SPACE},
        {WXK_DELETE, VK_DELETE},   {WXK_NUMPAD_DELETE, VK_DELETE}, {WXK_INSERT, VK_INSERT},
        {WXK_NUMPAD_INSERT, VK_INSERT}, {WXK_SHIFT, VK_SHIFT},  {WXK_CONTROL, VK_CONTROL},
        {WXK_ALT, VK_MENU},        {WXK_PAGEUP, VK_PRIOR},      {WXK_NUMPAD_PAGEUP, VK_PRIOR},
        {WXK_PAGEDOWN, VK_NEXT},   {WXK_NUMPAD_PAGEDOWN, VK_NEXT}, {WXK_END, VK_END},
        {WXK_NUMPAD_END, VK_END},  {WXK_HOME, VK_HOME},         {WXK_NUMPAD_HOME, VK_HOME},
        {WXK_LEFT, VK_LEFT},       {WXK_NUMPAD_LEFT, VK_LEFT},  {WXK_UP, VK_UP},
        {WXK_NUMPAD_UP, VK_UP},    {WXK_RIGHT, VK_RIGHT},       {WXK_NUMPAD_RIGHT, VK_RIGHT},
        {WXK_DOWN, VK_DOWN},       {WXK_NUMPAD_DOWN, VK_DOWN},
        {WXK_MULTIPLY, 0x6A},      {WXK_NUMPAD_MULTIPLY, 0x6A}, {WXK_ADD, 0x6B},
        {WXK_NUMPAD_ADD, 0x6B},    {WXK_SUBTRACT, 0x6D},        {WXK_NUMPAD_SUBTRACT, 0x6D},
        {WXK_DECIMAL, 0x6E},       {WXK_NUMPAD_DECIMAL, 0x6E},  {WXK_DIVIDE, 0x6F},
        {WXK_NUMPAD_DIVIDE, 0x6F},
        // The number pad's 5 with Num Lock off.
        {WXK_NUMPAD_BEGIN, VK_CLEAR},
    };
    return keys;
}

// The modifier state GDK gives the key event the toolkit handles now;
// FALSE when the event handled now is no key event.
BOOL CurrentKeyEventState(unsigned* state)
{
    using CurrentEvent = void* (*)();
    using EventType = int (*)(void*);
    using EventState = int (*)(void*, unsigned*);
    using FreeEvent = void (*)(void*);
    static const auto currentEvent = GtkFunction<CurrentEvent>("gtk_get_current_event");
    static const auto eventType = GtkFunction<EventType>("gdk_event_get_event_type");
    static const auto eventState = GtkFunction<EventState>("gdk_event_get_state");
    static const auto freeEvent = GtkFunction<FreeEvent>("gdk_event_free");
    const int kKeyPress = 8, kKeyRelease = 9;
    void* event = currentEvent && eventType && eventState && freeEvent ? currentEvent() : nullptr;
    if (!event)
        return FALSE;
    const int type = eventType(event);
    const BOOL read = (type == kKeyPress || type == kKeyRelease) && eventState(event, state);
    freeEvent(event);
    return read;
}

// Whether the Ctrl and Alt the toolkit reports with a key are the layout's
// AltGr, the key that gives a key's further characters (@ { [ on many
// layouts): the toolkit reports it as both held, while the desktop holds
// neither.
BOOL IsAltGrAlone(const wxKeyEvent& event)
{
    const unsigned kControlMask = 1u << 2, kAltMask = 1u << 3;
    unsigned state = 0;
    return event.RawControlDown() && event.AltDown() && CurrentKeyEventState(&state)
        && (state & (kControlMask | kAltMask)) == 0;
}
}

BOOL IsCommandChord(const wxKeyEvent& event)
{
    return (event.RawControlDown() || event.AltDown()) && !IsAltGrAlone(event);
}

CString TranslateKeyPress(const wxKeyEvent& event)
{
    // A command chord types nothing, and takes a waiting accent away too.
    const std::u32string characters = TranslateLayoutKey(event);
    CString typed;
    if (IsCommandChord(event))
        return typed;
    for (const char32_t character : characters) {
        if (const UINT byte = CharacterByte(wxChar32(character)))
            typed += char(byte);
    }
    return typed;
}

UINT TypedCharacterOf(const wxKeyEvent& event, TextKind kind)
{
    const wxChar32 ch = event.GetUnicodeKey();
    if (ch == WXK_NONE)
        return 0;
    const BOOL printable = ch >= 0x20 && ch != 0x7F;
    if (printable && IsCommandChord(event))
        return 0;
    const CString bytes = CharacterInText(char32_t(ch), kind);
    UINT typed = 0;
    for (int i = 0; i < bytes.GetLength(); ++i)
        typed = typed << 8 | static_cast<unsigned char>(bytes[i]);
    return typed;
}

namespace {
// The code of a key named by what it does: a function key, a key of the
// number pad, a key that moves or edits; 0 for the keys that give
// characters.
UINT VirtualKeyOfNamedKey(int code)
{
    if (code >= WXK_F1 && code <= WXK_F12)
        return VK_F1 + UINT(code - WXK_F1);
    if (code >= WXK_NUMPAD0 && code <= WXK_NUMPAD9)
        return VK_NUMPAD0 + UINT(code - WXK_NUMPAD0);
    const auto found = NamedKeys().find(code);
    return found == NamedKeys().end() ? 0 : found->second;
}

// The code of a key by the character the toolkit names it with (what it
// gives unshifted on the layout's first group), where the layout cannot be
// asked.
UINT VirtualKeyOfKeyName(int code)
{
    if ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9'))
        return UINT(code);
    if (code >= 'a' && code <= 'z')
        return UINT(code - 'a' + 'A');
    return VirtualKeyOfUsPunctuation(unsigned(code));
}
} // namespace

// Every key that gives a character is a key press, on every layout: its
// code comes from what the user's layout puts on it.
UINT VirtualKeyFromWx(const wxKeyEvent& event)
{
    const int code = event.GetKeyCode();
    if (const UINT named = VirtualKeyOfNamedKey(code))
        return named;
    if (const UINT key = VirtualKeyOfLayoutKey(event))
        return key;
    return VirtualKeyOfKeyName(code);
}

int WxKeyFromVirtualKey(UINT virtualKey)
{
    if ((virtualKey >= 'A' && virtualKey <= 'Z') || (virtualKey >= '0' && virtualKey <= '9'))
        return int(virtualKey);
    if (virtualKey >= VK_F1 && virtualKey <= VK_F12)
        return WXK_F1 + int(virtualKey - VK_F1);
    if (virtualKey >= VK_NUMPAD0 && virtualKey <= VK_NUMPAD9)
        return WXK_NUMPAD0 + int(virtualKey - VK_NUMPAD0);
    if (const int punctuation = WxKeyOfUsPunctuation(virtualKey))
        return punctuation;
    for (const auto& [wxKey, key] : NamedKeys()) {
        if (key == virtualKey)
            return wxKey;
    }
    return 0;
}

UINT MouseKeyFlags(const wxMouseState& state)
{
    UINT flags = 0;
    if (state.LeftIsDown())
        flags |= MK_LBUTTON;
    if (state.RightIsDown())
        flags |= MK_RBUTTON;
    if (state.ShiftDown())
        flags |= MK_SHIFT;
    if (state.ControlDown())
        flags |= MK_CONTROL;
    return flags;
}

BOOL IsMenuKeyChord(const wxKeyboardState& state)
{
    return state.AltDown() && !state.ControlDown();
}

void ReportModifierKeys(const wxKeyboardState& state)
{
    AfxSetKeyState(VK_SHIFT, state.ShiftDown());
    AfxSetKeyState(VK_CONTROL, state.ControlDown());
    AfxSetKeyState(VK_MENU, state.AltDown());
}

void ReportModifierKeys(const wxKeyEvent& event)
{
    ReportModifierKeys(static_cast<const wxKeyboardState&>(event));
    AfxSetCapsLock(wxGetKeyState(WXK_CAPITAL));
}

UINT ScrollCodeOf(int eventType)
{
    if (eventType == wxEVT_SCROLL_TOP) return SB_TOP;
    if (eventType == wxEVT_SCROLL_BOTTOM) return SB_BOTTOM;
    if (eventType == wxEVT_SCROLL_LINEUP) return SB_LINEUP;
    if (eventType == wxEVT_SCROLL_LINEDOWN) return SB_LINEDOWN;
    if (eventType == wxEVT_SCROLL_PAGEUP) return SB_PAGEUP;
    if (eventType == wxEVT_SCROLL_PAGEDOWN) return SB_PAGEDOWN;
    if (eventType == wxEVT_SCROLL_THUMBTRACK) return SB_THUMBTRACK;
    if (eventType == wxEVT_SCROLL_THUMBRELEASE) return SB_THUMBPOSITION;
    return SB_ENDSCROLL;
}
