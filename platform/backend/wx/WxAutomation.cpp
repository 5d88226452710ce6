#include "backend/wx/WxAutomation.h"
#include "backend/wx/CWxBackend.h"
#include "backend/wx/WxCanvas.h"
#include "backend/wx/WxGtkFunction.h"
#include "backend/wx/WxInput.h"
#include "backend/wx/WxPersonInput.h"
#include "backend/wx/WxText.h"
#include "backend/wx/WxTopLevel.h"
#include "ui/CWnd.h"

#include <wx/app.h>
#include <wx/clipbrd.h>
#include <wx/dialog.h>
#include <wx/eventfilter.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/print.h>
#include <wx/stopwatch.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>
#include <wx/utils.h>
#include <wx/window.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/XKBlib.h>
#include <X11/Xutil.h>
#include <cairo.h>

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

namespace {
const int kSliceMs = 5;
// How long a window may take to come up on a loaded machine before a click
// or a key meant for it is sent: one sent before the X server shows it is
// lost.
const int kWindowShownMs = 5000;

// Lets the program work until `ready` holds, a bounded while.
bool WaitUntil(const std::function<bool()>& ready, int ms)
{
    wxStopWatch watch;
    while (!ready()) {
        if (watch.Time() >= ms)
            return false;
        WxProcessEventsFor(kSliceMs);
    }
    return true;
}
}

namespace {

// Counts the button presses and releases and the key presses the program's
// windows take.
class InputCounter : public wxEventFilter {
public:
    static InputCounter& Get()
    {
        // Installed once for the process and kept to its end: the toolkit
        // keeps the filters in a list of its own.
        static InputCounter* counter = [] {
            auto* installed = new InputCounter;
            wxEvtHandler::AddFilter(installed);
            return installed;
        }();
        return *counter;
    }

    int FilterEvent(wxEvent& event) override
    {
        const wxEventType type = event.GetEventType();
        if (type == wxEVT_LEFT_DOWN || type == wxEVT_LEFT_DCLICK)
            Press(m_bLeftDown);
        else if (type == wxEVT_RIGHT_DOWN)
            Press(m_bRightDown);
        else if (type == wxEVT_LEFT_UP)
            Release(m_bLeftDown);
        else if (type == wxEVT_RIGHT_UP)
            Release(m_bRightDown);
        else if (type == wxEVT_KEY_DOWN || type == wxEVT_CHAR_HOOK)
            ++m_taken;
        return Event_Skip;
    }

    long Taken() const { return m_taken; }

private:
    void Press(bool& down)
    {
        down = true;
        ++m_taken;
    }
    // A release whose press went to another window (one that covered
    // ours, gone before the button came up) is no input the program took.
    void Release(bool& down)
    {
        if (down)
            ++m_taken;
        down = false;
    }

    long m_taken = 0;
    bool m_bLeftDown = false;
    bool m_bRightDown = false;
};


// The X server as the toolkit reaches it, with its errors trapped: a window
// asked about may be gone by the time the server answers.
class ServerQuery {
public:
    ServerQuery()
    {
        using DisplayOf = Display* (*)();
        using Default = void* (*)();
        static const auto displayOf = GtkFunction<DisplayOf>("gdk_x11_get_default_xdisplay");
        static const auto defaultDisplay = GtkFunction<Default>("gdk_display_get_default");
        m_display = displayOf ? displayOf() : nullptr;
        m_gdkDisplay = defaultDisplay ? defaultDisplay() : nullptr;
        if (m_gdkDisplay && TrapPush())
            TrapPush()(m_gdkDisplay);
    }
    ~ServerQuery()
    {
        if (m_gdkDisplay && TrapPop())
            TrapPop()(m_gdkDisplay);
    }
    ServerQuery(const ServerQuery&) = delete;
    ServerQuery& operator=(const ServerQuery&) = delete;

    bool Shows(Window window) const
    {
        XWindowAttributes attributes{};
        return m_display && window && XGetWindowAttributes(m_display, window, &attributes)
               && attributes.map_state == IsViewable;
    }

    // The top-level window (a child of the root) that holds `window`.
    Window TopLevelOf(Window window) const
    {
        for (int depth = 0; m_display && window && depth < 64; ++depth) {
            Window root = 0;
            const Window parent = ParentOf(window, root);
            if (!parent)
                return 0;
            if (parent == root)
                return window;
            window = parent;
        }
        return 0;
    }

    // The window's rectangle on the screen, its border included.
    bool PlaceOf(Window window, CRect& place) const
    {
        Window root = 0, child = 0;
        int x = 0, y = 0;
        unsigned width = 0, height = 0, border = 0, depth = 0;
        if (!m_display || !window || !XGetGeometry(m_display, window, &root, &x, &y, &width, &height, &border, &depth)
            || !XTranslateCoordinates(m_display, window, root, 0, 0, &x, &y, &child))
            return false;
        place = CRect(x, y, x + int(width), y + int(height));
        place.InflateRect(int(border), int(border));
        return true;
    }

    CRect WorkArea() const
    {
        CRect area;
        if (!m_display)
            return area;
        const Window root = DefaultRootWindow(m_display);
        if (PlaceOf(root, area)) {
            Atom type = None;
            int format = 0;
            unsigned long count = 0, after = 0;
            unsigned char* data = nullptr;
            const Atom workArea = XInternAtom(m_display, "_NET_WORKAREA", False);
            if (XGetWindowProperty(m_display, root, workArea, 0, 4, False, XA_CARDINAL, &type, &format, &count,
                                   &after, &data) == Success && format == 32 && count == 4) {
                const auto* values = reinterpret_cast<const long*>(data);
                area = CRect(CPoint(int(values[0]), int(values[1])), CSize(int(values[2]), int(values[3])));
            }
            if (data)
                XFree(data);
        }
        return area;
    }

    Window TopLevelUnderPointer() const
    {
        if (!m_display)
            return 0;
        Window root = 0, child = 0;
        int rootX = 0, rootY = 0, x = 0, y = 0;
        unsigned buttons = 0;
        XQueryPointer(m_display, DefaultRootWindow(m_display), &root, &child, &rootX, &rootY, &x, &y, &buttons);
        return child;
    }

    // The top-level window the server sends the keys to: the one that holds
    // the focus, or the one under the pointer while the focus follows it (the
    // focus on the root window, as after a dialog closed with no window
    // manager, does the same).
    Window KeysTopLevel() const
    {
        if (!m_display)
            return 0;
        Window focus = 0;
        int revert = 0;
        XGetInputFocus(m_display, &focus, &revert);
        if (focus == PointerRoot || focus == DefaultRootWindow(m_display))
            return TopLevelUnderPointer();
        return focus != None ? ClientTopLevelOf(focus) : 0;
    }

private:
    // The program's own top-level window that holds `window`: the one a
    // window manager marks as managed (it sits inside the manager's frame),
    // or else the child of the root.
    Window ClientTopLevelOf(Window window) const
    {
        const Atom managed = XInternAtom(m_display, "WM_STATE", False);
        const Window topLevel = TopLevelOf(window);
        for (int depth = 0; window && window != topLevel && depth < 64; ++depth) {
            Atom type = None;
            int format = 0;
            unsigned long count = 0, after = 0;
            unsigned char* data = nullptr;
            XGetWindowProperty(m_display, window, managed, 0, 0, False, AnyPropertyType, &type, &format, &count,
                               &after, &data);
            if (data)
                XFree(data);
            if (type != None)
                return window;
            Window root = 0;
            window = ParentOf(window, root);
        }
        return window ? topLevel : 0;
    }

    // The window's parent, 0 where the server does not know the window;
    // `root` is set to the screen's root window.
    Window ParentOf(Window window, Window& root) const
    {
        Window parent = 0;
        Window* children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(m_display, window, &root, &parent, &children, &count))
            return 0;
        if (children)
            XFree(children);
        return parent;
    }

    using Trap = void (*)(void*);
    static Trap TrapPush()
    {
        static const auto push = GtkFunction<Trap>("gdk_x11_display_error_trap_push");
        return push;
    }
    static Trap TrapPop()
    {
        static const auto pop = GtkFunction<Trap>("gdk_x11_display_error_trap_pop_ignored");
        return pop;
    }

    Display* m_display = nullptr;
    void* m_gdkDisplay = nullptr;
};

// The X window of a GTK widget's top-level window; 0 while it has none.
Window TopLevelXidOfWidget(void* widget)
{
    using TopLevel = void* (*)(void*);
    using WindowOf = void* (*)(void*);
    using XidOf = unsigned long (*)(void*);
    static const auto topLevelOf = GtkFunction<TopLevel>("gtk_widget_get_toplevel");
    static const auto windowOf = GtkFunction<WindowOf>("gtk_widget_get_window");
    static const auto xidOf = GtkFunction<XidOf>("gdk_x11_window_get_xid");
    if (!widget || !topLevelOf || !windowOf || !xidOf)
        return 0;
    void* window = windowOf(topLevelOf(widget));
    return window ? Window(xidOf(window)) : 0;
}

Window TopLevelXid(wxWindow* window)
{
    wxWindow* topLevel = window ? wxGetTopLevelParent(window) : nullptr;
    return topLevel ? TopLevelXidOfWidget(topLevel->GetHandle()) : 0;
}

bool IsModal(wxWindow* topLevel)
{
    const auto* dialog = dynamic_cast<const wxDialog*>(topLevel);
    CWxBackend* backend = CWxBackend::Get();
    return (dialog && dialog->IsModal()) || (backend && topLevel == backend->OpenMessageBox());
}

struct GList {
    void* data;
    GList* next;
    GList* prev;
};

// The program's GTK top-level window that `fits`, native dialogs included;
// nullptr when none does.
template <class Fits>
void* GtkTopLevelWhere(Fits fits)
{
    static const auto listToplevels = GtkFunction<GList* (*)()>("gtk_window_list_toplevels");
    static const auto freeList = GtkFunction<void (*)(GList*)>("g_list_free");
    if (!listToplevels || !freeList)
        return nullptr;
    GList* windows = listToplevels();
    void* found = nullptr;
    for (GList* window = windows; window && !found; window = window->next)
        if (fits(window->data))
            found = window->data;
    freeList(windows);
    return found;
}

// A window of the program's own, or of the toolkit's that it opened (the
// print dialog, the file chooser).
bool IsTopLevelOfProgram(Window window)
{
    if (!window)
        return false;
    for (wxWindow* topLevel : wxTopLevelWindows) {
        if (TopLevelXid(topLevel) == window)
            return true;
    }
    return GtkTopLevelWhere([window](void* gtkWindow) { return TopLevelXidOfWidget(gtkWindow) == window; }) != nullptr;
}

// The modal window the program's keys go to: its message box or its
// innermost modal dialog; none while no modal window is open.
wxWindow* OpenModalWindow()
{
    CWxBackend* backend = CWxBackend::Get();
    if (backend && backend->OpenMessageBox())
        return backend->OpenMessageBox();
    wxWindow* modal = nullptr;
    for (wxWindow* topLevel : wxTopLevelWindows)
        if (IsModal(topLevel))
            modal = topLevel;
    return modal;
}

// Keys reach the window when the server sends them to its top-level
// window, or when that is a modal window shown by the server: the toolkit
// gives it the keys its program's other windows are sent.
bool KeysReach(wxWindow* window)
{
    wxWindow* topLevel = window ? wxGetTopLevelParent(window) : nullptr;
    const Window xid = TopLevelXid(window);
    const ServerQuery server;
    if (!server.Shows(xid))
        return false;
    const Window keys = server.KeysTopLevel();
    return keys == xid || (IsModal(topLevel) && server.Shows(keys) && IsTopLevelOfProgram(keys));
}

// Keys sent now reach the program: its open modal window, or else one of
// its windows that the server shows.
bool KeysReachProgram()
{
    if (wxWindow* modal = OpenModalWindow())
        return KeysReach(modal);
    const ServerQuery server;
    const Window keys = server.KeysTopLevel();
    return server.Shows(keys) && IsTopLevelOfProgram(keys);
}

// Waits a bounded while for the keys to reach the program; they are sent
// after the wait either way, as a user's would be.
void WaitForKeysToReachProgram()
{
    WaitUntil(KeysReachProgram, kWindowShownMs);
}

bool ShownOnScreen(wxWindow* window)
{
    const ServerQuery server;
    return window->IsShownOnScreen() && server.Shows(TopLevelXid(window));
}

// Waits a bounded while for the window to be on the screen.
void WaitUntilShown(wxWindow* window)
{
    WaitUntil([window] { return ShownOnScreen(window); }, kWindowShownMs);
}

WxCanvas* CanvasOf(CWnd* target)
{
    wxWindow* window = target && target->m_hWnd ? CWxBackend::Get()->FindClientArea(target->m_hWnd) : nullptr;
    return dynamic_cast<WxCanvas*>(window);
}

// The screen point of a point of the window's client area, once the
// window is shown (a bounded wait); FALSE when there is no such window.
BOOL ScreenPointOf(CWnd* target, CPoint point, wxPoint& screen)
{
    wxWindow* window = target && target->m_hWnd ? CWxBackend::Get()->FindClientArea(target->m_hWnd) : nullptr;
    if (!window)
        return FALSE;
    WaitUntilShown(window);
    const WxCanvas* canvas = dynamic_cast<const WxCanvas*>(window);
    const CRect insets = canvas ? canvas->GetInsets() : CRect();
    screen = window->ClientToScreen(wxPoint(point.x + insets.left, point.y + insets.top));
    return TRUE;
}

// The pointer onto a point of the window's client area; FALSE when the
// window is not shown or input cannot be simulated.
BOOL MovePointerTo(CWnd* target, CPoint point)
{
    wxPoint screen;
    wxUIActionSimulator simulator;
    return ScreenPointOf(target, point, screen) && simulator.MouseMove(screen);
}

// Clicks as a person does at a point of the window's client area.
BOOL PersonClickAt(CWnd* target, CPoint point, int button, int count)
{
    wxPoint screen;
    return ScreenPointOf(target, point, screen) && WxPersonClickAtScreen(screen, button, count);
}

BOOL ClickAtScreen(const wxPoint& point)
{
    return WxPersonClickAtScreen(point, wxMOUSE_BTN_LEFT);
}

wxMenuBar* MenuBarOf(CWnd* frame)
{
    wxWindow* window = frame && frame->m_hWnd ? CWxBackend::Get()->FindWindow(frame->m_hWnd) : nullptr;
    auto* native = dynamic_cast<wxFrame*>(window);
    return native ? native->GetMenuBar() : nullptr;
}

struct GtkArea {
    int x, y, width, height;
};

// Where a GTK widget that is on the screen lies, in screen pixels.
BOOL ScreenRectOf(void* widget, wxRect& rect)
{
    using IsMapped = int (*)(void*);
    using WindowOf = void* (*)(void*);
    using OriginOf = int (*)(void*, int*, int*);
    using AreaOf = void (*)(void*, GtkArea*);
    const auto isMapped = GtkFunction<IsMapped>("gtk_widget_get_mapped");
    const auto windowOf = GtkFunction<WindowOf>("gtk_widget_get_window");
    const auto originOf = GtkFunction<OriginOf>("gdk_window_get_origin");
    const auto areaOf = GtkFunction<AreaOf>("gtk_widget_get_allocation");
    if (!widget || !isMapped || !windowOf || !originOf || !areaOf || !isMapped(widget))
        return FALSE;
    void* window = windowOf(widget);
    if (!window)
        return FALSE;
    int x = 0, y = 0;
    originOf(window, &x, &y);
    GtkArea area{};
    areaOf(widget, &area);
    rect = wxRect(x + area.x, y + area.y, area.width, area.height);
    return TRUE;
}

// The screen point at the middle of a GTK widget that is on the screen.
BOOL ScreenCentreOf(void* widget, wxPoint& centre)
{
    wxRect rect;
    if (!ScreenRectOf(widget, rect))
        return FALSE;
    centre = wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 2);
    return TRUE;
}

// The window on the screen that shows a GTK widget: a menu's pop-up window
// for a menu item.
BOOL ScreenRectOfTopLevel(void* widget, wxRect& rect)
{
    using TopLevel = void* (*)(void*);
    static const auto topLevelOf = GtkFunction<TopLevel>("gtk_widget_get_toplevel");
    return widget && topLevelOf && ScreenRectOf(topLevelOf(widget), rect);
}

// Whether a menu item's text has all the width it needs on the screen: a
// menu sized before its item's text grew shows the text cut at its edge.
bool LabelHasItsWidth(void* menuItem)
{
    using ChildOf = void* (*)(void*);
    using PreferredWidth = void (*)(void*, int*, int*);
    using AllocatedWidth = int (*)(void*);
    static const auto childOf = GtkFunction<ChildOf>("gtk_bin_get_child");
    static const auto preferredWidth = GtkFunction<PreferredWidth>("gtk_widget_get_preferred_width");
    static const auto allocatedWidth = GtkFunction<AllocatedWidth>("gtk_widget_get_allocated_width");
    void* label = childOf ? childOf(menuItem) : nullptr;
    if (!label || !preferredWidth || !allocatedWidth)
        return false;
    int least = 0, natural = 0;
    preferredWidth(label, &least, &natural);
    return allocatedWidth(label) >= natural;
}

// How long a menu may take to show on a loaded machine, after a click on
// its title or before a click on one of its items.
const int kMenuShownMs = 5000;
const int kMenuShownTries = 3;

bool IsMapped(void* widget)
{
    using IsMappedFunction = int (*)(void*);
    static const auto isMapped = GtkFunction<IsMappedFunction>("gtk_widget_get_mapped");
    return widget && isMapped && isMapped(widget);
}

// Lets the program work until the widget is on the screen, a bounded while.
bool WaitUntilMapped(void* widget, int ms)
{
    return WaitUntil([widget] { return IsMapped(widget); }, ms);
}

// Clicks the menu's title until the menu is shown: a click the X server
// gave before the bar was ready is lost. Every click sent again is said on
// the standard error, so a program that loses clicks shows in the log.
bool OpenMenu(wxMenu* menu, const char* title)
{
    for (int tries = 0; tries < kMenuShownTries; ++tries) {
        if (IsMapped(menu->m_menu))
            return true;
        if (tries > 0)
            std::fprintf(stderr, "smoke action: the menu \"%s\" was not shown %d ms after the click on its title; "
                         "the title clicked again\n", title, kMenuShownMs);
        wxPoint centre;
        if (!ScreenCentreOf(menu->m_owner, centre) || !ClickAtScreen(centre))
            return false;
        if (WaitUntilMapped(menu->m_menu, kMenuShownMs))
            return true;
    }
    return false;
}

}  // namespace

BOOL WxTypeText(const char* text)
{
    WaitForKeysToReachProgram();
    return WxPersonTypeText(text);
}

// The toolkit's simulator lets the program handle each key before it sends
// the next; this sends them all through the X server's test extension on a
// connection of its own, which the toolkit already loaded. A printable
// character's key symbol is its own code; Shift is held for the characters
// the key gives only with it.
BOOL WxTypeTextAtOnce(const char* text)
{
    using FakeKeyEvent = int (*)(Display*, unsigned int keycode, int isPress, unsigned long delay);
    static const auto fakeKeyEvent = GtkFunction<FakeKeyEvent>("XTestFakeKeyEvent");
    WaitForKeysToReachProgram();
    Display* display = fakeKeyEvent ? XOpenDisplay(nullptr) : nullptr;
    if (!display)
        return FALSE;
    const KeyCode shift = XKeysymToKeycode(display, XK_Shift_L);
    bool typed = true;
    for (const char* character = text; *character && typed; ++character) {
        const KeySym symbol = static_cast<unsigned char>(*character);
        const KeyCode code = XKeysymToKeycode(display, symbol);
        const bool shifted = code != 0 && XkbKeycodeToKeysym(display, code, 0, 0) != symbol;
        typed = code != 0 && (!shifted || fakeKeyEvent(display, shift, True, CurrentTime))
            && fakeKeyEvent(display, code, True, CurrentTime) && fakeKeyEvent(display, code, False, CurrentTime)
            && (!shifted || fakeKeyEvent(display, shift, False, CurrentTime));
    }
    XSync(display, False);
    XCloseDisplay(display);
    WxProcessEventsFor(50);
    return typed;
}

namespace {

// The menu of the frame's menu bar under that title; nullptr when none.
wxMenu* TitleMenuOf(CWnd* frame, const char* title)
{
    wxMenuBar* bar = MenuBarOf(frame);
    const int index = bar ? bar->FindMenu(title) : wxNOT_FOUND;
    return index != wxNOT_FOUND ? bar->GetMenu(size_t(index)) : nullptr;
}

wxMenuItem* MenuItemOf(CWnd* frame, const char* title, const char* item)
{
    wxMenu* menu = TitleMenuOf(frame, title);
    const int id = menu ? menu->FindItem(item) : wxNOT_FOUND;
    return id != wxNOT_FOUND ? menu->FindItem(id) : nullptr;
}

}  // namespace

BOOL WxClickMenuTitle(CWnd* frame, const char* title)
{
    wxMenu* menu = TitleMenuOf(frame, title);
    return menu && OpenMenu(menu, title);
}

BOOL WxIsMenuShown(CWnd* frame, const char* title)
{
    wxMenu* menu = TitleMenuOf(frame, title);
    return menu && IsMapped(menu->m_menu);
}

BOOL WxIsPopupMenuShown()
{
    wxMenu* popup = CWxBackend::Get() ? CWxBackend::Get()->OpenPopupMenu() : nullptr;
    return popup && IsMapped(popup->m_menu);
}

BOOL WxIsMenuItemShownWhole(CWnd* frame, const char* title, const char* item)
{
    wxMenuItem* native = MenuItemOf(frame, title, item);
    wxRect itemRect, menuRect;
    return native && ScreenRectOf(native->GetMenuItem(), itemRect)
        && ScreenRectOfTopLevel(native->GetMenuItem(), menuRect) && menuRect.Contains(itemRect)
        && LabelHasItsWidth(native->GetMenuItem());
}

BOOL WxClickMenuItem(CWnd* frame, const char* title, const char* item)
{
    wxMenuItem* native = MenuItemOf(frame, title, item);
    if (!native)
        return FALSE;
    // The menu a click on its title opened may be shown late on a loaded
    // machine, or that click lost: the item is clicked once it is shown.
    if (!WaitUntilMapped(native->GetMenuItem(), kMenuShownMs)) {
        std::fprintf(stderr, "smoke action: the menu \"%s\" was not shown %d ms after the click on its title; "
                     "opened again for its item \"%s\"\n", title, kMenuShownMs, item);
        if (!OpenMenu(TitleMenuOf(frame, title), title))
            return FALSE;
    }
    wxPoint centre;
    return WaitUntilMapped(native->GetMenuItem(), kMenuShownMs) && ScreenCentreOf(native->GetMenuItem(), centre)
        && ClickAtScreen(centre);
}

BOOL WxMoveMouseTo(CWnd* target, CPoint point)
{
    const BOOL moved = MovePointerTo(target, point);
    WxProcessEventsFor(50);
    return moved;
}

CString WxToolTipOf(CWnd* target)
{
    WxCanvas* canvas = target ? CWxBackend::Get()->FindCanvas(target->m_hWnd) : nullptr;
    return canvas ? FromWx(canvas->GetToolTipText()) : CString();
}

// GTK's tool tip is a top-level window of its own with the tool tip hint.
BOOL WxToolTipShown()
{
    struct List {
        void* data;
        List* next;
        List* prev;
    };
    const int kTooltipHint = 10;
    const auto listToplevels = GtkFunction<List* (*)()>("gtk_window_list_toplevels");
    const auto isVisible = GtkFunction<int (*)(void*)>("gtk_widget_get_visible");
    const auto typeHint = GtkFunction<int (*)(void*)>("gtk_window_get_type_hint");
    const auto freeList = GtkFunction<void (*)(List*)>("g_list_free");
    if (!listToplevels || !isVisible || !typeHint || !freeList)
        return FALSE;
    List* windows = listToplevels();
    BOOL shown = FALSE;
    for (List* window = windows; window; window = window->next)
        shown = shown || (isVisible(window->data) && typeHint(window->data) == kTooltipHint);
    freeList(windows);
    return shown;
}

BOOL WxDragTo(CWnd* target, CPoint from, CPoint to)
{
    // Both points where the window stands as the drag begins: a window
    // dragged by its caption moves under the pointer.
    wxPoint start, end;
    if (!ScreenPointOf(target, from, start) || !ScreenPointOf(target, to, end))
        return FALSE;
    wxUIActionSimulator simulator;
    if (!simulator.MouseMove(start))
        return FALSE;
    WxProcessEventsFor(50);
    if (!simulator.MouseDown())
        return FALSE;
    WxProcessEventsFor(50);
    // In a few steps, as a hand moves: every step is a motion with the
    // button held.
    const int steps = 4;
    for (int i = 1; i <= steps; ++i) {
        const wxPoint step(start.x + (end.x - start.x) * i / steps, start.y + (end.y - start.y) * i / steps);
        if (!simulator.MouseMove(step))
            return FALSE;
        WxProcessEventsFor(30);
    }
    const bool released = simulator.MouseUp();
    WxProcessEventsFor(50);
    return released;
}

long long WxPaintedPixels(CWnd* target)
{
    const WxCanvas* canvas = CanvasOf(target);
    return canvas ? canvas->GetPaintedPixels() : 0;
}

BOOL WxClickAt(CWnd* target, CPoint point)
{
    return PersonClickAt(target, point, wxMOUSE_BTN_LEFT, 1);
}

BOOL WxClickScreenAt(CPoint screen)
{
    return WxPersonClickAtScreen(wxPoint(screen.x, screen.y), wxMOUSE_BTN_LEFT);
}

BOOL WxRightClickAt(CWnd* target, CPoint point)
{
    return PersonClickAt(target, point, wxMOUSE_BTN_RIGHT, 1);
}

BOOL WxPressAt(CWnd* target, CPoint point)
{
    if (!MovePointerTo(target, point))
        return FALSE;
    wxUIActionSimulator simulator;
    WxProcessEventsFor(50);
    const bool pressed = simulator.MouseDown();
    WxProcessEventsFor(50);
    return pressed;
}

BOOL WxReleaseButton()
{
    wxUIActionSimulator simulator;
    const bool released = simulator.MouseUp();
    WxProcessEventsFor(50);
    return released;
}

BOOL WxDoubleClickAt(CWnd* target, CPoint point)
{
    return PersonClickAt(target, point, wxMOUSE_BTN_LEFT, 2);
}

BOOL WxClickAndType(CWnd* target, const char* text)
{
    wxWindow* window = target && target->m_hWnd ? CWxBackend::Get()->FindWindow(target->m_hWnd) : nullptr;
    if (!window)
        return FALSE;
    WaitUntilShown(window);
    const wxRect area = window->GetScreenRect();
    const wxPoint middle(area.GetLeft() + area.GetWidth() / 2, area.GetTop() + area.GetHeight() / 2);
    return WxPersonClickAtScreen(middle, wxMOUSE_BTN_LEFT) && WxPersonTypeText(text);
}

BOOL WxHasToolkitFocus(CWnd* target)
{
    wxWindow* window = target && target->m_hWnd ? CWxBackend::Get()->FindWindow(target->m_hWnd) : nullptr;
    return HoldsToolkitFocus(window);
}

std::string WxFieldShownText(CWnd* field)
{
    static const auto textOf = GtkFunction<const char* (*)(void*)>("gtk_entry_get_text");
    auto* edit = field && field->m_hWnd ? dynamic_cast<wxTextCtrl*>(CWxBackend::Get()->FindWindow(field->m_hWnd))
                                        : nullptr;
    const char* text = edit && !edit->IsMultiLine() && textOf ? textOf(edit->GetHandle()) : nullptr;
    return text ? std::string(text) : std::string();
}

BOOL WxFieldTextPoint(CWnd* field, int offset, CPoint* point)
{
    struct PangoRectangle {
        int x, y, width, height;
    };
    const int pangoScale = 1024;
    static const auto textOf = GtkFunction<const char* (*)(void*)>("gtk_entry_get_text");
    static const auto layoutOf = GtkFunction<void* (*)(void*)>("gtk_entry_get_layout");
    static const auto layoutOffsets = GtkFunction<void (*)(void*, int*, int*)>("gtk_entry_get_layout_offsets");
    static const auto layoutIndex = GtkFunction<int (*)(void*, int)>("gtk_entry_text_index_to_layout_index");
    static const auto placeOf = GtkFunction<void (*)(void*, int, PangoRectangle*)>("pango_layout_index_to_pos");
    auto* edit = field && field->m_hWnd ? dynamic_cast<wxTextCtrl*>(CWxBackend::Get()->FindWindow(field->m_hWnd))
                                        : nullptr;
    const char* text = edit && !edit->IsMultiLine() && textOf ? textOf(edit->GetHandle()) : nullptr;
    const wxString shown = text ? wxString::FromUTF8(text) : wxString();
    if (!text || !layoutOf || !layoutOffsets || !layoutIndex || !placeOf || offset < 0
        || size_t(offset) > shown.length())
        return FALSE;
    const int byteIndex = int(shown.Left(size_t(offset)).utf8_str().length());
    PangoRectangle place{};
    placeOf(layoutOf(edit->GetHandle()), layoutIndex(edit->GetHandle(), byteIndex), &place);
    int x = 0, y = 0;
    layoutOffsets(edit->GetHandle(), &x, &y);
    *point = CPoint(x + place.x / pangoScale, edit->GetClientSize().GetHeight() / 2);
    return TRUE;
}

BOOL WxPressKey(UINT virtualKey, UINT modifiers)
{
    const int key = WxKeyFromVirtualKey(virtualKey);
    if (key == 0)
        return FALSE;
    if (modifiers & WX_KEY_ALTGR)
        return WxPressLayoutKey(unsigned(std::tolower(key)), modifiers);
    int wxModifiers = wxMOD_NONE;
    if (modifiers & WX_KEY_CONTROL)
        wxModifiers |= wxMOD_CONTROL;
    if (modifiers & WX_KEY_ALT)
        wxModifiers |= wxMOD_ALT;
    if (modifiers & WX_KEY_SHIFT)
        wxModifiers |= wxMOD_SHIFT;
    WaitForKeysToReachProgram();
    return WxPersonPressKey(key, wxModifiers);
}

BOOL WxPressAltGr()
{
    return WxPressLayoutKey(0, WX_KEY_ALTGR);
}

BOOL WxPressLayoutKey(unsigned keySymbol, UINT modifiers)
{
    WaitForKeysToReachProgram();
    return WxPersonPressLayoutKey(keySymbol, modifiers & WX_KEY_CONTROL, modifiers & WX_KEY_ALT,
                                  modifiers & WX_KEY_SHIFT, modifiers & WX_KEY_ALTGR);
}

BOOL WxPressKeypadEnter()
{
    WaitForKeysToReachProgram();
    return WxPersonPressKey(WXK_NUMPAD_ENTER, wxMOD_NONE);
}

BOOL WxKeyDown(UINT virtualKey)
{
    const int key = WxKeyFromVirtualKey(virtualKey);
    WaitForKeysToReachProgram();
    wxUIActionSimulator simulator;
    const bool pressed = key != 0 && simulator.KeyDown(key);
    WxProcessEventsFor(50);
    return pressed;
}

BOOL WxKeyUp(UINT virtualKey)
{
    const int key = WxKeyFromVirtualKey(virtualKey);
    wxUIActionSimulator simulator;
    const bool released = key != 0 && simulator.KeyUp(key);
    WxProcessEventsFor(50);
    return released;
}

BOOL WxToggleNumLock()
{
    return WxPersonPressKey(WXK_NUMLOCK, wxMOD_NONE);
}

BOOL WxIsShownOnScreen(CWnd* target)
{
    CWxBackend* backend = CWxBackend::Get();
    wxWindow* window = backend && target && target->m_hWnd ? backend->FindWindow(target->m_hWnd) : nullptr;
    return window && ShownOnScreen(window);
}

BOOL WxServerPlaceOf(CWnd* target, CRect* window, CRect* frame)
{
    CWxBackend* backend = CWxBackend::Get();
    wxWindow* native = backend && target && target->m_hWnd ? backend->FindWindow(target->m_hWnd) : nullptr;
    const ServerQuery server;
    const Window own = TopLevelXid(native);
    return server.Shows(own) && server.PlaceOf(own, *window) && server.PlaceOf(server.TopLevelOf(own), *frame);
}

CRect WxServerWorkArea()
{
    return ServerQuery().WorkArea();
}

BOOL WxHasKeyboard(CWnd* target)
{
    CWxBackend* backend = CWxBackend::Get();
    wxWindow* window = backend && target && target->m_hWnd ? backend->FindWindow(target->m_hWnd) : nullptr;
    return window && KeysReach(window);
}

BOOL WxIsMessageBoxOpen()
{
    return CWxBackend::Get() && CWxBackend::Get()->OpenMessageBox();
}

BOOL WxMessageBoxHasKeyboard()
{
    wxWindow* box = CWxBackend::Get() ? CWxBackend::Get()->OpenMessageBox() : nullptr;
    return box && KeysReach(box);
}

CString WxMessageBoxText()
{
    return CWxBackend::Get() ? CWxBackend::Get()->OpenMessageBoxText() : CString();
}

long WxMessageBoxNumber()
{
    return CWxBackend::Get() ? CWxBackend::Get()->OpenMessageBoxNumber() : 0;
}

// Asked on a connection of its own: the question may come after the
// program closed the toolkit's.
BOOL WxCanSimulateInput()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return FALSE;
    int opcode = 0, firstEvent = 0, firstError = 0;
    const BOOL hasTest = XQueryExtension(display, "XTEST", &opcode, &firstEvent, &firstError) ? TRUE : FALSE;
    XCloseDisplay(display);
    return hasTest;
}

long WxInputTaken()
{
    // Installed by the first call, before the input it tells about.
    return InputCounter::Get().Taken();
}

void WxProcessEventsFor(int ms)
{
    wxStopWatch watch;
    wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    while (watch.Time() < ms) {
        if (loop)
            loop->YieldFor(wxEVT_CATEGORY_ALL);
        else if (wxTheApp)
            wxTheApp->Yield(true);
        wxMilliSleep(kSliceMs);
    }
}

namespace {

// A round trip to the X server: every event it made for the input sent so
// far is then in the toolkit's queue.
void SyncWithServer()
{
    using Default = void* (*)();
    using Sync = void (*)(void*);
    static const auto defaultDisplay = GtkFunction<Default>("gdk_display_get_default");
    static const auto sync = GtkFunction<Sync>("gdk_display_sync");
    if (defaultDisplay && sync && defaultDisplay())
        sync(defaultDisplay());
}

// The regions asked to be repainted are painted now.
void PaintWhatIsInvalid()
{
    for (wxWindow* window : wxTopLevelWindows) {
        if (window->IsShown())
            window->Update();
    }
}

}

BOOL WxSettle(int mostMs)
{
    wxStopWatch watch;
    while (watch.Time() < mostMs) {
        SyncWithServer();
        PaintWhatIsInvalid();
        if (!WxProgramHasWorkWaiting())
            return TRUE;
        if (wxEventLoopBase* loop = wxEventLoopBase::GetActive())
            loop->YieldFor(wxEVT_CATEGORY_ALL);
        else if (wxTheApp)
            wxTheApp->Yield(true);
    }
    return FALSE;
}

// Read from the root window, so every window on the screen is in it.
BOOL WxClosePrintPreviews()
{
    BOOL closed = FALSE;
    for (wxWindow* window : wxTopLevelWindows) {
        if (auto* preview = dynamic_cast<wxPreviewFrame*>(window); preview && preview->IsShown()) {
            preview->Close(true);
            closed = TRUE;
        }
    }
    return closed;
}

BOOL WxSaveScreenshot(const char* path)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return FALSE;
    const Window root = DefaultRootWindow(display);
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, root, &attributes);
    XImage* image = XGetImage(display, root, 0, 0, unsigned(attributes.width), unsigned(attributes.height), AllPlanes,
                              ZPixmap);
    BOOL saved = FALSE;
    if (image) {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, image->width, image->height);
        unsigned char* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        for (int y = 0; y < image->height; ++y) {
            uint32_t* row = reinterpret_cast<uint32_t*>(data + y * stride);
            for (int x = 0; x < image->width; ++x)
                row[x] = uint32_t(XGetPixel(image, x, y)) & 0xFFFFFF;
        }
        cairo_surface_mark_dirty(surface);
        saved = cairo_surface_write_to_png(surface, path) == CAIRO_STATUS_SUCCESS;
        cairo_surface_destroy(surface);
        XDestroyImage(image);
    }
    XCloseDisplay(display);
    return saved;
}

namespace {

// The program's GTK top-level window that keys pressed now reach: the one
// the server sends them to, or the modal window on the screen, which the
// toolkit gives the keys its program's other windows are sent.
void* KeyboardGtkTopLevel()
{
    static const auto isModal = GtkFunction<int (*)(void*)>("gtk_window_get_modal");
    const ServerQuery server;
    const Window keys = server.KeysTopLevel();
    if (!server.Shows(keys) || !isModal)
        return nullptr;
    void* sentTo = GtkTopLevelWhere([keys](void* window) { return TopLevelXidOfWidget(window) == keys; });
    if (!sentTo || isModal(sentTo))
        return sentTo;
    void* modal = GtkTopLevelWhere([](void* window) { return isModal(window) && IsMapped(window); });
    return modal ? modal : sentTo;
}

} // namespace

BOOL WxPutClipboardText(const char* utf8)
{
    wxClipboardLocker locker;
    return !!locker && wxTheClipboard->SetData(new wxTextDataObject(wxString::FromUTF8(utf8)));
}

std::string WxClipboardText()
{
    wxClipboardLocker locker;
    wxTextDataObject data;
    if (!locker || !wxTheClipboard->IsSupported(wxDF_UNICODETEXT) || !wxTheClipboard->GetData(data))
        return std::string();
    return std::string(data.GetText().utf8_str().data());
}

CString WxKeyboardWindowTitle()
{
    static const auto titleOf = GtkFunction<const char* (*)(void*)>("gtk_window_get_title");
    void* window = KeyboardGtkTopLevel();
    const char* title = window && titleOf ? titleOf(window) : nullptr;
    return title ? CString(title) : CString();
}

namespace {
const char* GtkTypeName(void* instance)
{
    static const auto typeName = GtkFunction<const char* (*)(void*)>("g_type_name_from_instance");
    return typeName && instance ? typeName(instance) : nullptr;
}

// The toolkit's print dialog on the screen; nullptr when none is.
void* ShownPrintDialog()
{
    return GtkTopLevelWhere([](void* window) {
        const char* name = GtkTypeName(window);
        return name && CString(name) == "GtkPrintUnixDialog" && IsMapped(window);
    });
}
} // namespace

CString WxPrintDialogPaper()
{
    static const auto pageSetup = GtkFunction<void* (*)(void*)>("gtk_print_unix_dialog_get_page_setup");
    static const auto paperOf = GtkFunction<void* (*)(void*)>("gtk_page_setup_get_paper_size");
    static const auto paperName = GtkFunction<const char* (*)(void*)>("gtk_paper_size_get_display_name");
    void* dialog = ShownPrintDialog();
    void* setup = dialog && pageSetup ? pageSetup(dialog) : nullptr;
    void* paper = setup && paperOf ? paperOf(setup) : nullptr;
    const char* name = paper && paperName ? paperName(paper) : nullptr;
    return name ? CString(name) : CString();
}

namespace {
// The first widget in `root` (itself included, and the toolkit's inner
// children) that `fits`; nullptr when none does.
template <class Fits>
void* GtkWidgetWhere(void* root, const Fits& fits)
{
    using Visit = void (*)(void*, void*);
    static const auto forall = GtkFunction<void (*)(void*, Visit, void*)>("gtk_container_forall");
    static const auto containerType = GtkFunction<unsigned long (*)()>("gtk_container_get_type");
    static const auto isA = GtkFunction<int (*)(void*, unsigned long)>("g_type_check_instance_is_a");
    if (!root || fits(root))
        return root;
    if (!forall || !containerType || !isA || !isA(root, containerType()))
        return nullptr;
    std::vector<void*> children;
    forall(root, [](void* child, void* list) { static_cast<std::vector<void*>*>(list)->push_back(child); },
           &children);
    for (void* child : children)
        if (void* found = GtkWidgetWhere(child, fits))
            return found;
    return nullptr;
}

bool IsKind(void* widget, const char* kind)
{
    const char* name = GtkTypeName(widget);
    return name && std::strcmp(name, kind) == 0;
}

// Whether a label with its mnemonic mark shows that text: "Select _All"
// shows "Select All".
bool LabelShows(const char* label, const char* text)
{
    if (!label)
        return false;
    CString shown(label);
    shown.Remove('_');
    return shown == text;
}

// The print dialog's field that its label (the text without its
// underline, "Paper size:") names.
void* PrintDialogFieldNamed(const char* label)
{
    static const auto textOf = GtkFunction<const char* (*)(void*)>("gtk_label_get_text");
    static const auto fieldOf = GtkFunction<void* (*)(void*)>("gtk_label_get_mnemonic_widget");
    if (!textOf || !fieldOf)
        return nullptr;
    void* named = GtkWidgetWhere(ShownPrintDialog(), [label](void* widget) {
        const char* text = IsKind(widget, "GtkLabel") && IsMapped(widget) ? textOf(widget) : nullptr;
        return text && std::strcmp(text, label) == 0;
    });
    return named ? fieldOf(named) : nullptr;
}

// The first place in a list field's entries whose first column's value
// `fits`; -1 when none does.
template <class Fits>
int ListIndexWhere(void* list, const Fits& fits)
{
    struct TreeIter {
        int stamp;
        void* data[3];
    };
    static const auto modelOf = GtkFunction<void* (*)(void*)>("gtk_combo_box_get_model");
    static const auto first = GtkFunction<int (*)(void*, TreeIter*)>("gtk_tree_model_get_iter_first");
    static const auto next = GtkFunction<int (*)(void*, TreeIter*)>("gtk_tree_model_iter_next");
    static const auto valuesOf = GtkFunction<void (*)(void*, TreeIter*, ...)>("gtk_tree_model_get");
    void* model = list && modelOf ? modelOf(list) : nullptr;
    if (!model || !first || !next || !valuesOf)
        return -1;
    TreeIter row{};
    for (int index = 0, more = first(model, &row); more; ++index, more = next(model, &row)) {
        void* value = nullptr;
        valuesOf(model, &row, 0, &value, -1);
        if (fits(value))
            return index;
    }
    return -1;
}

// The place in the print dialog's paper list of the paper shown by that
// name; -1 when the list has no such paper. The list keeps a page setup
// on each paper's row (none on its separators and its last entry).
int PaperListIndex(void* list, const char* paper)
{
    static const auto unref = GtkFunction<void (*)(void*)>("g_object_unref");
    static const auto paperOf = GtkFunction<void* (*)(void*)>("gtk_page_setup_get_paper_size");
    static const auto paperName = GtkFunction<const char* (*)(void*)>("gtk_paper_size_get_display_name");
    if (!unref || !paperOf || !paperName)
        return -1;
    return ListIndexWhere(list, [&](void* setup) {
        const bool fits = setup && IsKind(setup, "GtkPageSetup") && std::strcmp(paperName(paperOf(setup)), paper) == 0;
        if (setup)
            unref(setup);
        return fits;
    });
}

// The place of an entry in a list of texts; -1 when it has none such.
int TextListIndex(void* list, const char* text)
{
    static const auto release = GtkFunction<void (*)(void*)>("g_free");
    if (!release)
        return -1;
    return ListIndexWhere(list, [&](void* value) {
        const bool fits = value && std::strcmp(static_cast<const char*>(value), text) == 0;
        release(value);
        return fits;
    });
}

// The text of a list of texts' entry at that place; "" when it has none.
CString TextListEntry(void* list, int index)
{
    static const auto release = GtkFunction<void (*)(void*)>("g_free");
    CString entry;
    int at = 0;
    ListIndexWhere(list, [&](void* value) {
        if (at++ == index && value)
            entry = static_cast<const char*>(value);
        if (release)
            release(value);
        return false;
    });
    return entry;
}

// The list's pop-up menu once it is on the screen; nullptr when it is not
// within the menus' wait.
void* ShownListMenu(void* list)
{
    static const auto menusOf = GtkFunction<GList* (*)(void*)>("gtk_menu_get_for_attach_widget");
    void* menu = nullptr;
    const auto shown = [&] {
        GList* menus = menusOf && list ? menusOf(list) : nullptr;
        menu = menus ? menus->data : nullptr;
        return menu && IsMapped(menu);
    };
    return WaitUntil(shown, kMenuShownMs) ? menu : nullptr;
}

// Whether keys pressed now go to the list (its own button has the focus).
bool ListHasKeys(void* list)
{
    static const auto toplevelOf = GtkFunction<void* (*)(void*)>("gtk_widget_get_toplevel");
    static const auto focusOf = GtkFunction<void* (*)(void*)>("gtk_window_get_focus");
    static const auto isAncestor = GtkFunction<int (*)(void*, void*)>("gtk_widget_is_ancestor");
    void* focus = list && toplevelOf && focusOf && isAncestor ? focusOf(toplevelOf(list)) : nullptr;
    return focus && (focus == list || isAncestor(focus, list));
}

// Opens a drop-down list by `click`, clicked again while its list is not
// shown: on a loaded machine a click may be lost, or held past the time
// the toolkit allows while it builds the list, which then takes the entry
// under the pointer and closes at once. A busy program lets go of every
// click late: with `byKeysOnceFocused` a list that took a click but did not
// show is opened by its keys (Alt+Down), as a person whose clicks do not
// take would. Every action sent again is said on the standard error. The
// list's menu, or nullptr.
void* OpenListByClicks(void* list, const std::function<bool()>& click, bool byKeysOnceFocused = false)
{
    for (int tries = 0; tries < kMenuShownTries; ++tries) {
        const bool byKeys = byKeysOnceFocused && tries > 0 && ListHasKeys(list);
        if (tries > 0)
            std::fprintf(stderr, "smoke action: a drop-down list was not shown %d ms after the click on it; %s\n",
                         kMenuShownMs, byKeys ? "opened by its keys" : "clicked again");
        if (!(byKeys ? WxPersonPressKey(WXK_DOWN, wxMOD_ALT) : click()))
            return nullptr;
        if (void* menu = ShownListMenu(list))
            return menu;
    }
    return nullptr;
}

// The place of a menu's entry among its entries; -1 when it has none such.
int EntryIndex(void* menu, void* entry)
{
    static const auto childrenOf = GtkFunction<GList* (*)(void*)>("gtk_container_get_children");
    static const auto indexOf = GtkFunction<int (*)(GList*, const void*)>("g_list_index");
    static const auto freeList = GtkFunction<void (*)(GList*)>("g_list_free");
    if (!entry || !childrenOf || !indexOf || !freeList)
        return -1;
    GList* entries = childrenOf(menu);
    const int found = indexOf(entries, entry);
    freeList(entries);
    return found;
}

// Moves the open menu's selection onto the entry at that place by keys, as
// a person does in a long list (a page at a time while far, then an entry
// at a time), and takes it by Return; whether the keys went.
bool ChooseMenuEntryByKeys(void* menu, int index)
{
    // A page key moves about a screenful of entries; nearer than this the
    // arrow keys go one by one.
    const int kPageSteps = 12;
    const int kMostKeys = 120;
    static const auto selectedOf = GtkFunction<void* (*)(void*)>("gtk_menu_shell_get_selected_item");
    if (!selectedOf)
        return false;
    for (int keys = 0; keys < kMostKeys; ++keys) {
        const int selected = EntryIndex(menu, selectedOf(menu));
        if (selected == index)
            return WxPersonPressKey(WXK_RETURN, wxMOD_NONE);
        const int distance = selected < 0 ? 1 : index - selected;
        const int key = distance > kPageSteps    ? WXK_PAGEDOWN
                        : distance < -kPageSteps ? WXK_PAGEUP
                        : distance > 0           ? WXK_DOWN
                                                 : WXK_UP;
        if (!WxPersonPressKey(key, wxMOD_NONE))
            return false;
    }
    std::fprintf(stderr, "smoke action: the list's selection did not reach its entry %d in %d keys\n", index,
                 kMostKeys);
    return false;
}
} // namespace

BOOL WxOpenDropDown(CWnd* combo, CPoint point)
{
    wxWindow* window = combo && combo->m_hWnd ? CWxBackend::Get()->FindWindow(combo->m_hWnd) : nullptr;
    const auto click = [combo, point] { return PersonClickAt(combo, point, wxMOUSE_BTN_LEFT, 1); };
    return window && OpenListByClicks(window->GetHandle(), click);
}

BOOL WxClickPrintDialogTab(const char* tab)
{
    static const auto pages = GtkFunction<int (*)(void*)>("gtk_notebook_get_n_pages");
    static const auto pageAt = GtkFunction<void* (*)(void*, int)>("gtk_notebook_get_nth_page");
    static const auto tabOf = GtkFunction<void* (*)(void*, void*)>("gtk_notebook_get_tab_label");
    static const auto tabText = GtkFunction<const char* (*)(void*, void*)>("gtk_notebook_get_tab_label_text");
    static const auto shownPage = GtkFunction<int (*)(void*)>("gtk_notebook_get_current_page");
    void* notebook = GtkWidgetWhere(ShownPrintDialog(), [](void* widget) { return IsKind(widget, "GtkNotebook"); });
    if (!notebook || !pages || !pageAt || !tabOf || !tabText || !shownPage)
        return FALSE;
    for (int page = 0; page < pages(notebook); ++page) {
        const char* text = tabText(notebook, pageAt(notebook, page));
        wxPoint centre;
        if (!text || std::strcmp(text, tab) != 0)
            continue;
        if (!ScreenCentreOf(tabOf(notebook, pageAt(notebook, page)), centre) || !ClickAtScreen(centre))
            return FALSE;
        return WaitUntil([&] { return shownPage(notebook) == page; }, kWindowShownMs);
    }
    return FALSE;
}

namespace {
// Opens a list field of the print dialog and takes its entry at that place
// by keys; whether the dialog then settles on `chosen`. Each click aims at
// where the field lies once the toolkit has laid out what waits: a tab
// just clicked places its page's fields at the next layout, on a loaded
// machine well after the click. The dialog is the toolkit's own, whose
// lists open by their keys too.
BOOL ChoosePrintDialogEntry(void* list, int index, const std::function<bool()>& chosen)
{
    const auto click = [list] {
        WxSettle();
        wxPoint centre;
        return ScreenCentreOf(list, centre) && ClickAtScreen(centre);
    };
    void* menu = index >= 0 ? OpenListByClicks(list, click, true) : nullptr;
    return menu && ChooseMenuEntryByKeys(menu, index) && WaitUntil(chosen, kWindowShownMs);
}

const char kOrientationField[] = "Orientation:";
} // namespace

BOOL WxChoosePrintDialogPaper(const char* paper)
{
    void* list = PrintDialogFieldNamed("Paper size:");
    return ChoosePrintDialogEntry(list, PaperListIndex(list, paper), [paper] { return WxPrintDialogPaper() == paper; });
}

// The orientation list holds the orientations in the order of their codes.
CString WxPrintDialogOrientation()
{
    static const auto pageSetup = GtkFunction<void* (*)(void*)>("gtk_print_unix_dialog_get_page_setup");
    static const auto orientationOf = GtkFunction<int (*)(void*)>("gtk_page_setup_get_orientation");
    void* dialog = ShownPrintDialog();
    void* setup = dialog && pageSetup ? pageSetup(dialog) : nullptr;
    if (!setup || !orientationOf)
        return CString();
    return TextListEntry(PrintDialogFieldNamed(kOrientationField), orientationOf(setup));
}

BOOL WxChoosePrintDialogOrientation(const char* orientation)
{
    void* list = PrintDialogFieldNamed(kOrientationField);
    return ChoosePrintDialogEntry(list, TextListIndex(list, orientation),
                                  [orientation] { return WxPrintDialogOrientation() == orientation; });
}

BOOL WxClickPrintDialogPrint()
{
    const int kPrintResponse = -5;
    static const auto buttonFor = GtkFunction<void* (*)(void*, int)>("gtk_dialog_get_widget_for_response");
    void* dialog = ShownPrintDialog();
    wxPoint centre;
    return dialog && buttonFor && ScreenCentreOf(buttonFor(dialog, kPrintResponse), centre) && ClickAtScreen(centre);
}

// The choice of pages to print takes the focus into its field, its text
// selected; a click the X server gave before the dialog was ready is lost,
// so the choice is clicked again while the field does not have the focus.
// No ranges are typed as a person empties the field: BackSpace.
BOOL WxTypePrintDialogPages(const char* pages)
{
    static const auto focusOf = GtkFunction<void* (*)(void*)>("gtk_window_get_focus");
    static const auto textOf = GtkFunction<const char* (*)(void*)>("gtk_entry_get_text");
    void* dialog = ShownPrintDialog();
    void* choice = PrintDialogFieldNamed("Pages:");
    if (!dialog || !choice || !focusOf || !textOf)
        return FALSE;
    void* field = nullptr;
    const auto fieldFocused = [&] {
        field = focusOf(dialog);
        return field && IsKind(field, "GtkEntry");
    };
    for (int tries = 0; !fieldFocused(); ++tries) {
        wxPoint centre;
        if (tries == kMenuShownTries || !ScreenCentreOf(choice, centre) || !ClickAtScreen(centre))
            return FALSE;
        if (tries > 0)
            std::fprintf(stderr, "smoke action: the print dialog's page range field took no focus after a click on "
                         "its choice; clicked again\n");
        WaitUntil(fieldFocused, kWindowShownMs);
    }
    const BOOL typed = *pages ? WxTypeText(pages) : WxPressKey(VK_BACK);
    return typed && WaitUntil([&] { return std::strcmp(textOf(field), pages) == 0; }, kWindowShownMs);
}

BOOL WxClickPrintDialogButton(const char* text)
{
    static const auto buttonType = GtkFunction<unsigned long (*)()>("gtk_button_get_type");
    static const auto isA = GtkFunction<int (*)(void*, unsigned long)>("g_type_check_instance_is_a");
    static const auto labelOf = GtkFunction<const char* (*)(void*)>("gtk_button_get_label");
    static const auto isFocus = GtkFunction<int (*)(void*)>("gtk_widget_is_focus");
    if (!buttonType || !isA || !labelOf || !isFocus)
        return FALSE;
    void* button = GtkWidgetWhere(ShownPrintDialog(), [text](void* widget) {
        return isA(widget, buttonType()) && IsMapped(widget) && LabelShows(labelOf(widget), text);
    });
    wxPoint centre;
    return button && ScreenCentreOf(button, centre) && ClickAtScreen(centre)
           && WaitUntil([button] { return isFocus(button) != 0; }, kWindowShownMs);
}

CString WxPrintDialogPrinter()
{
    static const auto selectedPrinter = GtkFunction<void* (*)(void*)>("gtk_print_unix_dialog_get_selected_printer");
    static const auto printerName = GtkFunction<const char* (*)(void*)>("gtk_printer_get_name");
    if (!selectedPrinter || !printerName)
        return CString();
    void* dialog = ShownPrintDialog();
    void* printer = dialog ? selectedPrinter(dialog) : nullptr;
    const char* name = printer ? printerName(printer) : nullptr;
    return name ? CString(name) : CString();
}

BOOL WxToggleCapsLock()
{
    return WxPersonPressKey(WXK_CAPITAL, wxMOD_NONE);
}

namespace {
const char* MenuItemLabel(void* menuItem)
{
    static const auto labelOf = GtkFunction<const char* (*)(void*)>("gtk_menu_item_get_label");
    return labelOf && menuItem ? labelOf(menuItem) : nullptr;
}

// An item of the toolkit's own menu of a text field that is on the screen
// and shows that text without its mnemonic mark ("Select _All" for "Select
// All"); nullptr when no such item is shown.
void* ShownFieldMenuItem(const char* item)
{
    const auto isItem = [item](void* widget) {
        return IsKind(widget, "GtkMenuItem") && IsMapped(widget) && LabelShows(MenuItemLabel(widget), item);
    };
    void* menu = GtkTopLevelWhere([&isItem](void* window) {
        return IsMapped(window) && GtkWidgetWhere(window, isItem) != nullptr;
    });
    return menu ? GtkWidgetWhere(menu, isItem) : nullptr;
}

// The label of that item (with its mnemonic mark); nullptr when it is not shown.
const char* ShownFieldMenuLabel(const char* item)
{
    return MenuItemLabel(ShownFieldMenuItem(item));
}

// Opens the field's own menu by a right click, again while it does not
// show its item `item`; the item's label, nullptr when it never showed.
const char* OpenFieldMenu(CWnd* field, CPoint point, const char* item)
{
    const char* label = nullptr;
    for (int tries = 0; tries < kMenuShownTries && !label; ++tries) {
        if (tries > 0)
            std::fprintf(stderr, "smoke action: the field's menu with \"%s\" was not shown %d ms after the right "
                         "click; clicked again\n", item, kMenuShownMs);
        if (!WxRightClickAt(field, point))
            return nullptr;
        WaitUntil([&label, item] { return (label = ShownFieldMenuLabel(item)) != nullptr; }, kMenuShownMs);
    }
    return label;
}

// Presses the key while the field's menu with its item `item` stays open.
BOOL PressKeyUntilFieldMenuCloses(int key, const char* item)
{
    for (int tries = 0; tries < kMenuShownTries; ++tries) {
        if (!WxPersonPressKey(key, wxMOD_NONE))
            return FALSE;
        if (WaitUntil([item] { return ShownFieldMenuLabel(item) == nullptr; }, kMenuShownMs))
            return TRUE;
        std::fprintf(stderr, "smoke action: the field's menu stayed open after the key for \"%s\"; pressed again\n",
                     item);
    }
    return FALSE;
}
}  // namespace

BOOL WxChooseFieldMenuItem(CWnd* field, CPoint point, const char* item)
{
    const char* label = OpenFieldMenu(field, point, item);
    const char* mark = label ? std::strchr(label, '_') : nullptr;
    if (!mark || !std::isalnum(static_cast<unsigned char>(mark[1])))
        return FALSE;
    return PressKeyUntilFieldMenuCloses(std::toupper(static_cast<unsigned char>(mark[1])), item);
}

BOOL WxClickFieldMenuItem(CWnd* field, CPoint point, const char* item)
{
    wxPoint centre;
    return OpenFieldMenu(field, point, item) && ScreenCentreOf(ShownFieldMenuItem(item), centre)
        && ClickAtScreen(centre) && WaitUntil([item] { return ShownFieldMenuLabel(item) == nullptr; }, kMenuShownMs);
}

// An item every field's menu shows.
const char kFieldMenuItem[] = "Select All";

BOOL WxOpenFieldMenu(CWnd* field, CPoint point)
{
    return OpenFieldMenu(field, point, kFieldMenuItem) != nullptr;
}

BOOL WxEscapeShownFieldMenu()
{
    return PressKeyUntilFieldMenuCloses(WXK_ESCAPE, kFieldMenuItem);
}

BOOL WxEscapeFieldMenu(CWnd* field, CPoint point)
{
    return WxOpenFieldMenu(field, point) && WxEscapeShownFieldMenu();
}
