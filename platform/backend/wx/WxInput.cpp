#include "backend/wx/WxInput.h"
#include "backend/wx/CWxBackend.h"
#include "backend/wx/WxGtkFunction.h"
#include "backend/wx/WxLayoutKey.h"
#include "backend/wx/WxText.h"
#include "ui/CWnd.h"
#include "ui/KeyState.h"
#include "ui/detail/InputPreTranslation.h"

#include <wx/event.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>
#include <wx/window.h>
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
    const int kKeyPress = 8, kKeyRelease = 9;
    int type = 0;
    return ReadCurrentToolkitEvent(&type, state) && (type == kKeyPress || type == kKeyRelease);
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

BOOL ReadCurrentToolkitEvent(int* type, unsigned* state)
{
    using CurrentEvent = void* (*)();
    using EventType = int (*)(void*);
    using EventState = int (*)(void*, unsigned*);
    using FreeEvent = void (*)(void*);
    static const auto currentEvent = GtkFunction<CurrentEvent>("gtk_get_current_event");
    static const auto eventType = GtkFunction<EventType>("gdk_event_get_event_type");
    static const auto eventState = GtkFunction<EventState>("gdk_event_get_state");
    static const auto freeEvent = GtkFunction<FreeEvent>("gdk_event_free");
    void* event = currentEvent && eventType && eventState && freeEvent ? currentEvent() : nullptr;
    if (!event)
        return FALSE;
    *type = eventType(event);
    unsigned modifiers = 0;
    *state = eventState(event, &modifiers) ? modifiers : 0;
    freeEvent(event);
    return TRUE;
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
    return CharacterCodeInText(char32_t(ch), kind);
}

UINT CharacterCodeInText(char32_t character, TextKind kind)
{
    const CString bytes = CharacterInText(character, kind);
    UINT code = 0;
    for (int i = 0; i < bytes.GetLength(); ++i)
        code = code << 8 | static_cast<unsigned char>(bytes[i]);
    return code;
}

BOOL IsCharacterOfNoKey(const wxKeyEvent& event)
{
    // The toolkit gives such an event no time, and leaves its raw key
    // fields unset.
    return event.GetTimestamp() == 0;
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

namespace {
void EndInputMethodFocusBelow(wxWindow* window, const wxWindow* focused)
{
    static const auto focusOut = GtkFunction<void (*)(void*)>("gtk_im_context_focus_out");
    if (focusOut && window != focused && window->m_imContext)
        focusOut(window->m_imContext);
    for (wxWindow* child : window->GetChildren()) {
        if (!child->IsTopLevel())
            EndInputMethodFocusBelow(child, focused);
    }
}

// The input method's focus taken from whatever context of the program holds
// it (a field's of a window gone, which the toolkit never told it lost the
// focus): a context of the backend's own takes the focus and gives it up.
void TakeInputMethodFocusFromAll()
{
    static const auto makeContext = GtkFunction<void* (*)()>("gtk_im_multicontext_new");
    static const auto focusIn = GtkFunction<void (*)(void*)>("gtk_im_context_focus_in");
    static const auto focusOut = GtkFunction<void (*)(void*)>("gtk_im_context_focus_out");
    static void* const sink = makeContext ? makeContext() : nullptr;
    if (sink && focusIn && focusOut) {
        focusIn(sink);
        focusOut(sink);
    }
}
} // namespace

void KeepInputMethodFocusWith(wxWindow* focused)
{
    static const auto focusIn = GtkFunction<void (*)(void*)>("gtk_im_context_focus_in");
    for (wxWindow* window : wxTopLevelWindows)
        EndInputMethodFocusBelow(window, focused);
    // A native field's own input method takes the focus with the field.
    if (dynamic_cast<wxTextCtrl*>(focused))
        return;
    TakeInputMethodFocusFromAll();
    if (focusIn && focused->m_imContext)
        focusIn(focused->m_imContext);
}

namespace {
// The window of ours whose input method context is `context`; nullptr for
// a native field's own, which types through the field.
wxWindow* WindowOfInputMethod(wxWindow* window, const void* context)
{
    if (window->m_imContext == context)
        return window;
    for (wxWindow* child : window->GetChildren()) {
        if (wxWindow* found = WindowOfInputMethod(child, context))
            return found;
    }
    return nullptr;
}

HWND LayerWindowAround(wxWindow* window)
{
    CWxBackend* backend = CWxBackend::Get();
    for (wxWindow* native = window; native && backend; native = native->GetParent()) {
        if (HWND hWnd = backend->FindHandle(native))
            return hWnd;
        if (native->IsTopLevel())
            break;
    }
    return nullptr;
}

// The window that takes a character committed to `window`: the layer's
// focus where it lies in it, as a key goes to the focus.
HWND CommittedCharacterTarget(HWND window)
{
    CWnd* focus = CWnd::GetFocus();
    for (HWND inside = focus ? focus->m_hWnd : nullptr; inside; inside = inside->parent) {
        if (inside == window)
            return focus->m_hWnd;
    }
    return window;
}

// A character the input method commits to a window other than a field, as
// the system the layer stands in for gives it to the window's focus: a key
// the input method took (VK_PROCESSKEY) whose character it is
// (TypedCharactersOfKey), which the windows up to the top level may take in
// PreTranslateMessage, then the character itself.
void TypeCommittedCharacter(HWND window, char32_t character)
{
    HWND target = CommittedCharacterTarget(window);
    const UINT byte = CharacterByte(wxChar32(character));
    AfxSetKeyCharacters(VK_PROCESSKEY, byte ? CString(char(byte)) : CString());
    MSG down{target, WM_KEYDOWN, VK_PROCESSKEY, 1};
    if (PreTranslateInput(down) || !IsWindow(target))
        return;
    CWnd::FromHandle(target)->SendMessage(WM_KEYDOWN, VK_PROCESSKEY, 1);
    if (!byte || !IsWindow(target))
        return;
    MSG typed{target, WM_CHAR, byte, 1};
    CWnd::DeliverInput(typed);
}

// The text an input method commits to a window of ours other than a field,
// outside the toolkit's own handling of a key for it (which gives the
// characters as character events of the key): the desktop's input method
// commits after the key, or takes the key before the toolkit sees it. The
// toolkit would give only part of such a text, as character events of no
// key, which the windows leave alone.
void TypeTextCommittedOutsideKeys(void* context, const char* text)
{
    wxWindow* window = nullptr;
    for (wxWindow* topLevel : wxTopLevelWindows) {
        if ((window = WindowOfInputMethod(topLevel, context)) != nullptr)
            break;
    }
    HWND hWnd = window && !window->m_imKeyEvent ? LayerWindowAround(window) : nullptr;
    if (!hWnd || !text)
        return;
    const wxString committed = wxString::FromUTF8(text);
    for (wxString::const_iterator it = committed.begin(); it != committed.end() && IsWindow(hWnd); ++it)
        TypeCommittedCharacter(hWnd, char32_t(wxUniChar(*it).GetValue()));
}
} // namespace

void WatchCommittedText()
{
    // A signal's values as GLib hands them to a hook.
    struct SignalValue {
        unsigned long type;
        void* data[2];
    };
    using Hook = int (*)(void*, unsigned, const SignalValue*, void*);
    static const auto contextType = GtkFunction<unsigned long (*)()>("gtk_im_context_get_type");
    static const auto classRef = GtkFunction<void* (*)(unsigned long)>("g_type_class_ref");
    static const auto lookup = GtkFunction<unsigned (*)(const char*, unsigned long)>("g_signal_lookup");
    static const auto addHook = GtkFunction<unsigned long (*)(unsigned, unsigned, Hook, void*, void*)>(
        "g_signal_add_emission_hook");
    static const auto objectOf = GtkFunction<void* (*)(const SignalValue*)>("g_value_get_object");
    static const auto stringOf = GtkFunction<const char* (*)(const SignalValue*)>("g_value_get_string");
    // Once for the program, whichever backends come and go: a second hook
    // would type the text twice.
    static bool watching = false;
    if (watching || !contextType || !classRef || !lookup || !addHook || !objectOf || !stringOf)
        return;
    watching = true;
    const Hook committed = [](void*, unsigned count, const SignalValue* values, void*) {
        if (count == 2 && CWxBackend::Get())
            TypeTextCommittedOutsideKeys(objectOf(&values[0]), stringOf(&values[1]));
        return 1;   // stays for every commit
    };
    classRef(contextType());
    addHook(lookup("commit", contextType()), 0, committed, nullptr, nullptr);
}
