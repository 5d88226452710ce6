#include "backend/wx/WxTopLevel.h"
#include "backend/wx/CWxBackend.h"
#include "backend/wx/WxControls.h"
#include "backend/wx/WxGtkFunction.h"
#include "backend/wx/WxInput.h"
#include "backend/wx/xserver/WxTrappedServer.h"
#include "backend/wx/xserver/WxWindowManagerFrame.h"
#include "ui/CWnd.h"
#include "ui/KeyState.h"
#include "ui/detail/InputPreTranslation.h"

#include <wx/dialog.h>
#include <wx/menu.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include <X11/Xlib.h>

namespace {
// The innermost window of the toolkit's below `from` whose native widget
// holds the focus of its top-level window, as the toolkit has it now;
// `from` itself when none below it does.
wxWindow* DeepestHoldingToolkitFocus(wxWindow* from)
{
    for (wxWindow* child : from->GetChildren()) {
        if (HoldsToolkitFocus(child))
            return DeepestHoldingToolkitFocus(child);
    }
    return from;
}

// The layer window nearest to the native window the key was pressed in.
// The toolkit's own idea of the focus can lag behind (a dialog opened from
// a mouse handler gets no focus events until its window is activated), so
// the window the key came from decides; the layer's focus follows it, so
// what asks for the focus later (Ctrl+A, the dialog's default button) finds
// the same control.
HWND FocusTarget(wxTopLevelWindow* window, const wxKeyEvent& event)
{
    CWxBackend* backend = CWxBackend::Get();
    auto* origin = dynamic_cast<wxWindow*>(event.GetEventObject());
    if (!origin || origin == window)
        origin = wxWindow::FindFocus();
    // A part of a control that the toolkit does not count as the control
    // (a combo box's button, which holds the focus once its list closed)
    // sends its keys to the window around the control: the control that
    // holds the focus takes them.
    if (wxWindow* focused = DeepestHoldingToolkitFocus(window); !origin || origin->IsDescendant(focused))
        origin = focused;
    for (wxWindow* native = origin; native; native = native->GetParent()) {
        if (HWND hWnd = backend->FindHandle(native)) {
            if (native != window)
                backend->NativeFocusChanged(native);
            return hWnd;
        }
        if (native == window)
            break;
    }
    return backend->FindHandle(window);
}

// The control characters a key press types (TypedCharactersOfKey) go into a
// layer edit from here, Tab only where the edit keeps it (as it answers
// WM_GETDLGCODE): the native window would take those keys for itself (a
// native dialog ends on Escape, the toolkit moves the focus on Tab, and the
// keypad's Enter may type nothing). FALSE for other keys, whose characters
// come through the native control, in the keyboard layout the user has.
BOOL TypeCharacterOfKey(HWND target, const MSG& down)
{
    const auto keepsTab = [&] {
        const LRESULT code = CWnd::FromHandle(target)->SendMessage(WM_GETDLGCODE, down.wParam,
                                                                   reinterpret_cast<LPARAM>(&down));
        return (UINT(code) & (DLGC_WANTTAB | DLGC_WANTALLKEYS)) != 0;
    };
    const CString typedCharacters = down.message == WM_KEYDOWN ? TypedCharactersOfKey(UINT(down.wParam)) : CString();
    const UINT typed = typedCharacters.GetLength() == 1 ? UINT(static_cast<unsigned char>(typedCharacters[0])) : 0;
    const BOOL typesHere = typed && typed < ' ' && (typed != VK_TAB || keepsTab());
    if (!typesHere)
        return FALSE;
    MSG character{target, WM_CHAR, typed, 1};
    CWnd::DeliverInput(character);
    if (IsWindow(target))
        ApplyControlContent(WxWindowKind::Edit, CWxBackend::Get()->FindWindow(target), target);
    return TRUE;
}

// Windows whose keys the layer handles itself (the native window gets none).
BOOL LayerHandlesKeys(WxWindowKind kind)
{
    return kind == WxWindowKind::Edit || IsCanvasKind(kind) || kind == WxWindowKind::Frame
        || kind == WxWindowKind::Dialog;
}

// A letter key of a layout whose letters are not Latin is the letter of
// its place on the US keyboard to the layer, but the toolkit looks a
// mnemonic (a menu title's or a control's underlined letter) up by the
// character the key gives, which none underlines: with Alt, the layer
// gives the window the mnemonic of that letter, as the toolkit finds it on
// a Latin layout. FALSE where the toolkit finds it itself or the window
// has none for the letter.
BOOL ActivateMnemonicOfPlace(wxTopLevelWindow* window, const wxKeyEvent& event, UINT key)
{
    static const auto activate = GtkFunction<int (*)(void*, unsigned, unsigned)>("gtk_window_mnemonic_activate");
    const unsigned kAltModifier = 1u << 3;
    if (!activate || key < 'A' || key > 'Z' || wxChar32(wxToupper(event.GetUnicodeKey())) == key)
        return FALSE;
    return activate(window->GetHandle(), unsigned(key - 'A' + 'a'), kAltModifier) != 0;
}

void OnKeyDown(wxTopLevelWindow* window, wxKeyEvent& event)
{
    ReportModifierKeys(event);
    const UINT key = VirtualKeyFromWx(event);
    AfxSetKeyCharacters(key, TranslateKeyPress(event));
    HWND target = key ? FocusTarget(window, event) : nullptr;
    if (!target || !IsWindow(target)) {
        event.Skip();
        return;
    }
    const BOOL menuKey = IsMenuKeyChord(event);
    MSG msg{target, UINT(menuKey ? WM_SYSKEYDOWN : WM_KEYDOWN), key, 1};
    if (PreTranslateInput(msg) || !IsWindow(target))
        return;
    if (menuKey && ActivateMnemonicOfPlace(window, event, key))
        return;
    CWxBackend* backend = CWxBackend::Get();
    const WxWindowKind kind = ClassifyWindow(target);
    if (!menuKey && LayerHandlesKeys(kind)) {
        CWnd::FromHandle(target)->SendMessage(WM_KEYDOWN, key, 1);
        if (!IsWindow(target))
            return;
        if (kind == WxWindowKind::Edit && TypeCharacterOfKey(target, msg))
            return;
        if (kind == WxWindowKind::Edit)
            ApplyControlContent(kind, backend->FindWindow(target), target);
    }
    // Escape stays with the layer's dialog, not the native dialog's own
    // handling (which would end it behind the layer's back).
    if (key == VK_ESCAPE && dynamic_cast<wxDialog*>(window))
        return;
    event.Skip();
}

// Whether the program itself holds the keyboard now: a popup of its own
// (a field's menu, a combo box's list) took it from the window.
BOOL KeyboardHeldByOwnPopup()
{
    static const auto display = GtkFunction<void* (*)()>("gdk_display_get_default");
    static const auto seatOf = GtkFunction<void* (*)(void*)>("gdk_display_get_default_seat");
    static const auto keyboardOf = GtkFunction<void* (*)(void*)>("gdk_seat_get_keyboard");
    static const auto grabbed = GtkFunction<int (*)(void*, void*)>("gdk_display_device_is_grabbed");
    void* shown = display && seatOf && keyboardOf && grabbed ? display() : nullptr;
    void* seat = shown ? seatOf(shown) : nullptr;
    void* keyboard = seat ? keyboardOf(seat) : nullptr;
    return keyboard && grabbed(shown, keyboard);
}

// The mark a window carries while a popup of its own holds the keyboard.
const char kLentToPopup[] = "suite-lent-to-popup";

void MarkLentToPopup(void* widget, BOOL lent)
{
    static const auto setData = GtkFunction<void (*)(void*, const char*, void*)>("g_object_set_data");
    if (setData && widget)
        setData(widget, kLentToPopup, lent ? widget : nullptr);
}

BOOL IsLentToPopup(void* widget)
{
    static const auto getData = GtkFunction<void* (*)(void*, const char*)>("g_object_get_data");
    return getData && widget && getData(widget, kLentToPopup) != nullptr;
}

// The toolkit deactivates the window as a popup of its own takes the
// keyboard, and activates it as the popup gives it back; the user never
// left the window, which stays active for the layer. Tells whether the
// activation is the user's own, a popup's being noted.
BOOL UserChangedActivation(wxTopLevelWindow* window, BOOL active)
{
    void* widget = window->GetHandle();
    if (!active) {
        const BOOL toPopup = KeyboardHeldByOwnPopup();
        MarkLentToPopup(widget, toPopup);
        return !toPopup;
    }
    const BOOL fromPopup = IsLentToPopup(widget);
    MarkLentToPopup(widget, FALSE);
    return !fromPopup;
}

// Whether the keys go to a window of another program now, none of the
// toolkit's, as the X server routes them: to the window with the keyboard
// focus, or while the focus follows the pointer (the focus on the root
// window, as with no window manager, does the same) to the window under
// the pointer, inside a window manager's frame too.
BOOL KeysGoToOtherProgram()
{
    const WxTrappedServer server;
    Display* display = server.display();
    if (!display)
        return FALSE;
    Window focus = None;
    int revert = 0;
    XGetInputFocus(display, &focus, &revert);
    const Window root = DefaultRootWindow(display);
    if (focus != PointerRoot && focus != root)
        return focus != None && !server.IsOwnWindow(focus);
    const int kMostDepth = 16;
    Window under = root;
    for (int depth = 0; under != None && depth < kMostDepth; ++depth) {
        if (under != root && server.IsOwnWindow(under))
            return FALSE;
        Window pointerRoot = None, child = None;
        int rootX = 0, rootY = 0, x = 0, y = 0;
        unsigned buttons = 0;
        XQueryPointer(display, under, &pointerRoot, &child, &rootX, &rootY, &x, &y, &buttons);
        under = child;
    }
    return TRUE;
}

// The window's activation as the layer takes it: by a click when a mouse
// button is held meanwhile (the click then places what it clicks).
void TellActivation(wxTopLevelWindow* window, BOOL active)
{
    CWxBackend* backend = CWxBackend::Get();
    HWND hWnd = backend && !backend->IsApplyingState() ? backend->FindHandle(window) : nullptr;
    if (!hWnd || !IsWindow(hWnd))
        return;
    const UINT state = !active                                             ? WA_INACTIVE
                       : wxGetMouseState().ButtonIsDown(wxMOUSE_BTN_ANY) ? WA_CLICKACTIVE
                                                                           : WA_ACTIVE;
    CWnd::FromHandle(hWnd)->SendMessage(WM_ACTIVATE, WPARAM(state));
}

// The window the user comes to or leaves is told as its activation.
void OnActivate(wxTopLevelWindow* window, wxActivateEvent& event)
{
    event.Skip();
    if (UserChangedActivation(window, event.GetActive()))
        TellActivation(window, event.GetActive());
}

// A popup of the window's own ends its hold on the window's input (the
// toolkit's grab ends). A user who went to another program's window
// meanwhile has left the window, which no activation tells: it is told
// here, and the window keeps no mark that would take the user's coming back
// for the popup's.
void PopupEnded(void* widget)
{
    if (!IsLentToPopup(widget) || !KeysGoToOtherProgram())
        return;
    MarkLentToPopup(widget, FALSE);
    for (wxWindow* window : wxTopLevelWindows) {
        if (window->GetHandle() == widget)
            TellActivation(static_cast<wxTopLevelWindow*>(window), FALSE);
    }
}

void WatchPopupsEnding(wxTopLevelWindow* window)
{
    using Connect = unsigned long (*)(void*, const char*, void (*)(), void*, void*, int);
    using Notified = void (*)(void*, int, void*);
    static const auto connect = GtkFunction<Connect>("g_signal_connect_data");
    const Notified notified = [](void* widget, int unshadowed, void*) {
        if (unshadowed && CWxBackend::Get())
            PopupEnded(widget);
    };
    if (connect && window->GetHandle())
        connect(window->GetHandle(), "grab-notify", reinterpret_cast<void (*)()>(notified), nullptr, nullptr, 0);
}

void OnClose(wxTopLevelWindow* window, wxCloseEvent& event)
{
    HWND hWnd = CWxBackend::Get()->FindHandle(window);
    if (!hWnd || !IsWindow(hWnd)) {
        event.Skip();
        return;
    }
    if (event.CanVeto())
        event.Veto();
    CWnd::FromHandle(hWnd)->SendMessage(WM_CLOSE);
    if (!event.CanVeto() && IsWindow(hWnd))
        CWnd::FromHandle(hWnd)->DestroyWindow();
}
}

bool HoldsToolkitFocus(wxWindow* window)
{
    static const auto focusOf = GtkFunction<void* (*)(void*)>("gtk_window_get_focus");
    static const auto isAncestor = GtkFunction<int (*)(void*, void*)>("gtk_widget_is_ancestor");
    wxWindow* topLevel = window ? wxGetTopLevelParent(window) : nullptr;
    void* focus = topLevel && focusOf && isAncestor ? focusOf(topLevel->GetHandle()) : nullptr;
    void* widget = focus ? window->GetHandle() : nullptr;
    return widget && (focus == widget || isAncestor(focus, widget));
}

CRect ScreenFrameInsetsOf(const wxTopLevelWindow* window, BOOL awaitAnswer)
{
    // The toolkit counts the frame it believes the window has into its
    // size, and what it lays above the client area (a menu bar). That
    // belief may be a frame seen on another window: the window manager is
    // asked for this window's own frame, and the toolkit's guess stands
    // only where it does not say.
    const auto& believed = window->m_decorSize;
    const wxSize outer = window->GetSize();
    const wxSize client = window->GetClientSize();
    const int above = outer.y - client.y - believed.top - believed.bottom;
    CRect frame(believed.left, believed.top, believed.right, believed.bottom);
    WindowManagerFrameOf(window, frame, awaitAnswer);
    return CRect(frame.left, frame.top + above, frame.right, frame.bottom);
}

// Events that come while the window is being torn down after the backend
// ended go to the toolkit alone.
void BindTopLevelEvents(wxTopLevelWindow* window)
{
    window->Bind(wxEVT_CHAR_HOOK, [window](wxKeyEvent& event) {
        if (CWxBackend::Get())
            OnKeyDown(window, event);
        else
            event.Skip();
    });
    WatchPopupsEnding(window);
    window->Bind(wxEVT_ACTIVATE, [window](wxActivateEvent& event) {
        if (CWxBackend::Get())
            OnActivate(window, event);
        else
            event.Skip();
    });
    window->Bind(wxEVT_CLOSE_WINDOW, [window](wxCloseEvent& event) {
        if (CWxBackend::Get())
            OnClose(window, event);
        else
            event.Skip();
    });
    window->Bind(wxEVT_SIZE, [window](wxSizeEvent& event) {
        if (CWxBackend* backend = CWxBackend::Get())
            backend->TopLevelGeometryChanged(window);
        event.Skip();
    });
    window->Bind(wxEVT_MOVE, [window](wxMoveEvent& event) {
        if (CWxBackend* backend = CWxBackend::Get())
            backend->TopLevelGeometryChanged(window);
        event.Skip();
    });
    window->Bind(wxEVT_MENU, [window](wxCommandEvent& event) {
        if (CWxBackend* backend = CWxBackend::Get())
            backend->MenuCommand(window, event.GetId());
    });
    window->Bind(wxEVT_MENU_OPEN, [window](wxMenuEvent& event) {
        if (CWxBackend* backend = CWxBackend::Get())
            backend->MenuOpening(window, event.GetMenu());
        event.Skip();
    });
    // The layer shows the prompts in its own status bar.
    window->Bind(wxEVT_MENU_HIGHLIGHT, [window](wxMenuEvent& event) {
        if (CWxBackend* backend = CWxBackend::Get())
            backend->MenuHighlighted(window, event.GetMenuId());
    });
    window->Bind(wxEVT_MENU_CLOSE, [window](wxMenuEvent& event) {
        if (CWxBackend* backend = CWxBackend::Get())
            backend->MenuClosed(window);
        event.Skip();
    });
}
