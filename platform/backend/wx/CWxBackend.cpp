// The wx backend: native windows for the layer's windows, their geometry,
// visibility, texts and menus, and the loops.
#include "backend/wx/CWxBackend.h"
#include "backend/wx/WxCanvas.h"
#include "backend/wx/WxControlEvents.h"
#include "backend/wx/WxInput.h"
#include "backend/wx/WxControls.h"
#include "backend/wx/WxGtkFunction.h"
#include "backend/wx/WxMenuBarBuilder.h"
#include "backend/wx/xserver/WxServerStacking.h"
#include "backend/wx/xserver/WxWindowManagerFrame.h"
#include "backend/wx/WxText.h"
#include "backend/wx/WxTopLevel.h"
#include "gdi/CDC.h"
#include "ui/CDialog.h"
#include "ui/docview/CFrameWnd.h"
#include "ui/docview/CMDIChildWnd.h"
#include "ui/docview/CWinApp.h"
#include "ui/detail/MessageQueue.h"

#include <wx/app.h>
#include <wx/cmndata.h>
#include <wx/dialog.h>
#include <wx/display.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/html/helpctrl.h>
#include <wx/menu.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/utils.h>

#include <cairo.h>

#include <algorithm>
#include <iterator>
#include <limits>

namespace {
CWxBackend* g_backend = nullptr;

// A timer of a layer window: WM_TIMER while the window still has it.
class WxLayerTimer : public wxTimer {
public:
    WxLayerTimer(HWND hWnd, UINT_PTR id) : m_hWnd(hWnd), m_id(id) {}
    void Notify() override
    {
        if (IsWindow(m_hWnd) && m_hWnd->timers.count(m_id))
            CWnd::FromHandle(m_hWnd)->SendMessage(WM_TIMER, m_id);
    }

private:
    HWND m_hWnd;
    UINT_PTR m_id;
};

BOOL IsTopLevelKind(WxWindowKind kind)
{
    return kind == WxWindowKind::Frame || kind == WxWindowKind::Dialog;
}

BOOL HasCaption(const WindowState& state)
{
    return (state.style & WS_CAPTION) == WS_CAPTION;
}

long FrameStyle(const WindowState& state, BOOL owned)
{
    if (!HasCaption(state))
        return wxBORDER_NONE | wxFRAME_NO_TASKBAR | wxFRAME_TOOL_WINDOW | (owned ? wxFRAME_FLOAT_ON_PARENT : 0);
    long style = wxCAPTION | wxCLOSE_BOX | wxSYSTEM_MENU | wxCLIP_CHILDREN;
    if (state.style & WS_THICKFRAME)
        style |= wxRESIZE_BORDER | wxMAXIMIZE_BOX | wxMINIMIZE_BOX;
    return style;
}

// A dialog without a caption (a picker popping up beside a list) has no
// frame of the window manager either.
long DialogStyle(const WindowState& state)
{
    if (!HasCaption(state))
        return wxBORDER_NONE;
    long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX;
    if (state.style & WS_THICKFRAME)
        style |= wxRESIZE_BORDER;
    return style;
}

// Brings a shown top-level window to the top of the screen's stack without
// giving it the keyboard focus (wxWidgets' Raise activates the window).
void RaiseWithoutActivating(wxWindow* window)
{
    using WindowOf = void* (*)(void*);
    using Raise = void (*)(void*);
    static const auto windowOf = GtkFunction<WindowOf>("gtk_widget_get_window");
    static const auto raise = GtkFunction<Raise>("gdk_window_raise");
    void* native = windowOf && raise && window->IsShown() ? windowOf(window->GetHandle()) : nullptr;
    if (native)
        raise(native);
}

// Whether the X server shows the window: a window manager has framed it
// and mapped it, and it can be restacked among the others.
BOOL ServerShows(wxWindow* window)
{
    using WindowOf = void* (*)(void*);
    using Viewable = int (*)(void*);
    static const auto windowOf = GtkFunction<WindowOf>("gtk_widget_get_window");
    static const auto viewable = GtkFunction<Viewable>("gdk_window_is_viewable");
    void* native = windowOf && viewable ? windowOf(window->GetHandle()) : nullptr;
    return native && viewable(native);
}

// A modal dialog holds the input of the windows of its toolkit window
// group; a popup of its own (a picker beside one of its lists) joins a
// group of its own, so the user's clicks reach it.
void GiveOwnWindowGroup(wxTopLevelWindow* popup)
{
    using GroupNew = void* (*)();
    using GroupAdd = void (*)(void*, void*);
    using Unref = void (*)(void*);
    static const auto groupNew = GtkFunction<GroupNew>("gtk_window_group_new");
    static const auto groupAdd = GtkFunction<GroupAdd>("gtk_window_group_add_window");
    static const auto unref = GtkFunction<Unref>("g_object_unref");
    if (!groupNew || !groupAdd || !unref)
        return;
    void* group = groupNew();
    groupAdd(group, popup->GetHandle());
    unref(group);   // the window keeps the group
}

// The toolkit sends its requests to the display server when it next waits
// for events; a window just shown is sent at once, so that it shows while
// the program goes on with what follows.
void SendToDisplayNow()
{
    using Flush = void (*)(void*);
    static const auto flush = GtkFunction<Flush>("gdk_display_flush");
    static const auto defaultDisplay = GtkFunction<void* (*)()>("gdk_display_get_default");
    void* display = flush && defaultDisplay ? defaultDisplay() : nullptr;
    if (display)
        flush(display);
}
}

// Marks native changes made by the backend itself, whose events are not
// reported back.
class CWxBackend::ApplyingScope {
public:
    explicit ApplyingScope(CWxBackend& backend) : m_backend(backend) { ++m_backend.m_nApplying; }
    ~ApplyingScope() { --m_backend.m_nApplying; }
    ApplyingScope(const ApplyingScope&) = delete;
    ApplyingScope& operator=(const ApplyingScope&) = delete;

private:
    CWxBackend& m_backend;
};

CWxBackend::CWxBackend() : m_pPrevious(AfxGetBackend())
{
    g_backend = this;
    AfxSetBackend(this);
    InstallServices();
    WatchCommittedText();
    const CSize screen = GetScreenSize();
    CDC::SetScreenCaps(screen.cx, screen.cy, GetScreenDpi());
    wxTheApp->Bind(wxEVT_IDLE, [](wxIdleEvent& event) {
        if (g_backend)
            g_backend->Idle();
        event.Skip();
    });
}

// Native windows the program left open stop reporting to the layer; the
// toolkit closes them as it ends.
CWxBackend::~CWxBackend()
{
    for (auto& timer : m_timers)
        timer.second->Stop();
    m_timers.clear();
    for (auto& entry : m_entries) {
        if (auto* canvas = dynamic_cast<WxCanvas*>(entry.second.clientArea))
            canvas->Forget();
    }
    m_handles.clear();
    UninstallServices();
    AfxSetBackend(m_pPrevious);
    g_backend = nullptr;
}

CWxBackend* CWxBackend::Get()
{
    return g_backend;
}

// --- lookups ------------------------------------------------------------------------

HWND CWxBackend::FindHandle(const wxWindow* window) const
{
    const auto found = m_handles.find(window);
    return found == m_handles.end() ? nullptr : found->second;
}

wxWindow* CWxBackend::FindWindow(HWND hWnd) const
{
    const auto found = m_entries.find(hWnd);
    return found == m_entries.end() ? nullptr : found->second.window;
}

wxWindow* CWxBackend::FindClientArea(HWND hWnd) const
{
    const auto found = m_entries.find(hWnd);
    return found == m_entries.end() ? nullptr : found->second.clientArea;
}

WxCanvas* CWxBackend::FindCanvas(HWND hWnd) const
{
    return dynamic_cast<WxCanvas*>(FindClientArea(hWnd));
}

wxTopLevelWindow* CWxBackend::TopLevelOf(HWND hWnd) const
{
    for (HWND walk = hWnd; walk; walk = walk->parent) {
        if (auto* window = dynamic_cast<wxTopLevelWindow*>(FindWindow(walk)))
            return window;
    }
    return nullptr;
}

CPoint CWxBackend::ClientOffsetOf(HWND parent) const
{
    const auto found = m_entries.find(parent);
    if (found == m_entries.end() || IsTopLevelKind(found->second.kind) || !IsCanvasKind(found->second.kind))
        return CPoint(0, 0);
    const CRect insets = const_cast<CWxBackend*>(this)->GetFrameInsets(parent->style, parent->exStyle);
    return CPoint(insets.left, insets.top);
}

// --- windows ------------------------------------------------------------------------

wxWindow* CWxBackend::CreateTopLevel(HWND hWnd, WxWindowKind kind, wxWindow*& clientArea)
{
    wxTopLevelWindow* owner = hWnd->owner ? TopLevelOf(hWnd->owner) : nullptr;
    const wxPoint pos(hWnd->rect.left, hWnd->rect.top);
    wxTopLevelWindow* window = nullptr;
    if (kind == WxWindowKind::Dialog)
        window = new wxDialog(owner, wxID_ANY, WindowTextToWx(hWnd->text), pos, wxDefaultSize, DialogStyle(*hWnd));
    else
        window = new wxFrame(owner, wxID_ANY, WindowTextToWx(hWnd->text), pos, wxDefaultSize,
                             FrameStyle(*hWnd, owner != nullptr));
    if (owner && !HasCaption(*hWnd))
        GiveOwnWindowGroup(window);
    window->SetClientSize(hWnd->rect.Width(), hWnd->rect.Height());
    clientArea = new WxCanvas(window, hWnd, kind, wxPoint(0, 0), window->GetClientSize());
    if (hWnd->font) {
        const wxFont font = NativeFontOf(hWnd);
        if (font.IsOk())
            window->SetFont(font);
    }
    window->Bind(wxEVT_ACTIVATE, [window](wxActivateEvent& event) {
        event.Skip();
        if (CWxBackend* backend = Get())
            backend->TopLevelActivated(window, event.GetActive());
    });
    BindTopLevelEvents(window);
    return window;
}

wxWindow* CWxBackend::CreateNativeWindow(HWND hWnd, WxWindowKind kind, wxWindow*& clientArea)
{
    if (IsTopLevelKind(kind))
        return CreateTopLevel(hWnd, kind, clientArea);
    wxWindow* parent = FindClientArea(hWnd->parent);
    if (!parent)
        return nullptr;
    const CPoint offset = ClientOffsetOf(hWnd->parent);
    const wxPoint pos(hWnd->rect.left + offset.x, hWnd->rect.top + offset.y);
    const wxSize size(std::max(0, int(hWnd->rect.Width())), std::max(0, int(hWnd->rect.Height())));
    wxWindow* window = IsCanvasKind(kind) ? new WxCanvas(parent, hWnd, kind, pos, size)
                                          : CreateNativeControl(kind, parent, hWnd, pos, size);
    clientArea = window;
    return window;
}

void CWxBackend::WindowCreated(CWnd* wnd)
{
    HWND hWnd = wnd->m_hWnd;
    ApplyingScope applying(*this);
    const WxWindowKind kind = ClassifyWindow(hWnd);
    wxWindow* clientArea = nullptr;
    wxWindow* window = CreateNativeWindow(hWnd, kind, clientArea);
    if (!window)
        return;
    Entry& entry = m_entries[hWnd];
    entry.kind = kind;
    entry.window = window;
    entry.clientArea = clientArea;
    m_handles[window] = hWnd;
    m_handles[clientArea] = hWnd;
    entry.font = hWnd->font;
    ApplyAll(hWnd, entry);
}

void CWxBackend::ScheduleDestruction(wxWindow* window)
{
    if (auto* topLevel = dynamic_cast<wxTopLevelWindow*>(window)) {
        topLevel->Destroy();
        return;
    }
    window->Hide();
    wxTheApp->ScheduleForDestruction(window);
}

void CWxBackend::WindowDestroyed(CWnd* wnd)
{
    HWND hWnd = wnd->m_hWnd;
    ClosePreviewsOf(hWnd);
    for (auto timer = m_timers.begin(); timer != m_timers.end();) {
        auto next = std::next(timer);
        if (timer->first.first == hWnd)
            DiscardTimer(timer);
        timer = next;
    }
    const auto found = m_entries.find(hWnd);
    if (found == m_entries.end())
        return;
    ApplyingScope applying(*this);
    Entry& entry = found->second;
    m_handles.erase(entry.window);
    m_handles.erase(entry.clientArea);
    if (auto* canvas = dynamic_cast<WxCanvas*>(entry.clientArea))
        canvas->Forget();
    if (auto* frame = dynamic_cast<wxFrame*>(entry.window); frame && entry.menus) {
        wxMenuBar* bar = frame->GetMenuBar();
        frame->SetMenuBar(nullptr);
        delete bar;
    }
    m_frontOrder.erase(std::remove(m_frontOrder.begin(), m_frontOrder.end(), hWnd), m_frontOrder.end());
    ScheduleDestruction(entry.window);
    m_entries.erase(found);
}

void CWxBackend::WindowChanged(CWnd* wnd, UINT changes)
{
    HWND hWnd = wnd->m_hWnd;
    const auto found = m_entries.find(hWnd);
    if (found == m_entries.end())
        return;
    ApplyingScope applying(*this);
    Entry& entry = found->second;
    if (changes & (WC_TEXT | WC_STYLE))
        ApplyText(hWnd, entry);
    if (changes & (WC_STYLE | WC_ENABLED))
        entry.window->Enable(!(hWnd->style & WS_DISABLED));
    if (changes & WC_STYLE)
        ApplyControlStyle(entry.kind, entry.window, hWnd);
    // A top-level window shown again keeps its place: its geometry is
    // applied only when it changed.
    if ((changes & WC_RECT) || ((changes & WC_VISIBLE) && !IsTopLevelKind(entry.kind)))
        ApplyGeometry(hWnd, entry);
    if (changes & (WC_RECT | WC_CONTENT)) {
        if (auto* canvas = dynamic_cast<WxCanvas*>(entry.window))
            canvas->LayerStateChanged();
    }
    if (changes & (WC_VISIBLE | WC_STYLE))
        ApplyVisibility(hWnd, entry);
    if ((changes & WC_CONTENT) && !IsCanvasKind(entry.kind))
        ApplyControlContent(entry.kind, entry.window, hWnd);
    if (changes & WC_MENU)
        ApplyMenu(hWnd, entry);
    if (changes & WC_ZORDER) {
        entry.window->Raise();
        CameToFront(hWnd);
        KeepPopupsAbove(TopLevelOf(hWnd));
    }
    if (changes & WC_BARS) {
        for (auto& other : m_entries) {
            if (other.second.kind == WxWindowKind::ChildFrame || other.second.kind == WxWindowKind::ToolBar)
                static_cast<WxCanvas*>(other.second.window)->RequestPaint(FALSE);
        }
    }
}

void CWxBackend::ApplyAll(HWND hWnd, Entry& entry)
{
    ApplyGeometry(hWnd, entry);
    entry.window->Enable(!(hWnd->style & WS_DISABLED));
    ApplyMenu(hWnd, entry);
    ApplyVisibility(hWnd, entry);
}

void CWxBackend::ApplyText(HWND hWnd, const Entry& entry)
{
    if (auto* topLevel = dynamic_cast<wxTopLevelWindow*>(entry.window))
        topLevel->SetTitle(WindowTextToWx(hWnd->text));
    else if (auto* canvas = dynamic_cast<WxCanvas*>(entry.window))
        canvas->RequestPaint(FALSE);
    else
        ApplyControlText(entry.kind, entry.window, hWnd);
}

void CWxBackend::ApplyGeometry(HWND hWnd, const Entry& entry)
{
    if (auto* topLevel = dynamic_cast<wxTopLevelWindow*>(entry.window)) {
        ApplyTopLevelGeometry(hWnd, topLevel);
        return;
    }
    const CPoint offset = ClientOffsetOf(hWnd->parent);
    const CRect& rect = hWnd->rect;
    const wxSize layerSize(std::max(0, int(rect.Width())), std::max(0, int(rect.Height())));
    const wxPoint place(rect.left + offset.x, rect.top + offset.y);
    const wxRect wanted(place, NativeControlSize(entry.kind, entry.window, layerSize,
                                                 RoomBeside(hWnd, wxRect(place, layerSize))));
    if (entry.window->GetRect() != wanted)
        entry.window->SetSize(wanted);
}

// How far a control may reach to its right before it lies over a sibling
// beside it, as the siblings are drawn (a combo box without its list).
int CWxBackend::RoomBeside(HWND hWnd, const wxRect& own) const
{
    int room = std::numeric_limits<int>::max();
    if (!hWnd->parent)
        return room;
    for (HWND other : hWnd->parent->children) {
        const auto sibling = m_entries.find(other);
        if (other == hWnd || sibling == m_entries.end())
            continue;
        const wxRect rect = sibling->second.window->GetRect();
        if (rect.x > own.x && rect.y < own.GetBottom() && rect.GetBottom() > own.y)
            room = std::min(room, rect.x - own.x);
    }
    return room;
}

void CWxBackend::ApplyTopLevelGeometry(HWND hWnd, wxTopLevelWindow* window)
{
    if (m_bReportingGeometry)
        return;
    if (hWnd->minimized) {
        window->Iconize(true);
        return;
    }
    if (hWnd->maximized) {
        if (!window->IsMaximized()) {
            window->SetSize(wxDisplay(window).GetClientArea());
            window->Maximize(true);
        }
        return;
    }
    if (window->IsMaximized())
        window->Maximize(false);
    const CRect& rect = hWnd->rect;
    if (window->GetClientSize() != wxSize(rect.Width(), rect.Height()))
        window->SetClientSize(rect.Width(), rect.Height());
    PlaceByFrame(hWnd, window, window->IsShown());
}

// The layer places the client area; the toolkit places the frame. A window
// not shown is placed by the toolkit's guess of its frame while the window
// manager's answer is on its way, and by that answer as it is about to
// show (one the window manager was asked about).
void CWxBackend::PlaceByFrame(HWND hWnd, wxTopLevelWindow* window, BOOL awaitFrame)
{
    if (m_bReportingGeometry || hWnd->minimized || hWnd->maximized)
        return;
    const CRect frame = ScreenFrameInsetsOf(window, awaitFrame);
    const wxPoint place(hWnd->rect.left - frame.left, hWnd->rect.top - frame.top);
    if (window->GetPosition() != place)
        window->Move(place);
}

void CWxBackend::PlaceBeforeShowing(HWND hWnd, wxTopLevelWindow* window)
{
    if (WindowManagerFrameAsked(window))
        PlaceByFrame(hWnd, window, TRUE);
}

void CWxBackend::ApplyVisibility(HWND hWnd, const Entry& entry)
{
    const BOOL visible = (hWnd->style & WS_VISIBLE) != 0;
    // A modal dialog is shown by its modal loop.
    const CDialog* dialog = dynamic_cast<const CDialog*>(CWnd::FromHandlePermanent(hWnd));
    if (entry.kind == WxWindowKind::Dialog && dialog && dialog->IsModal())
        return;
    if (entry.window->IsShown() == bool(visible))
        return;
    // A child dialog shown after its parent brings its controls' fonts along.
    if (visible)
        ApplyFontsOfFamily(hWnd);
    if (!visible || !IsTopLevelKind(entry.kind)) {
        entry.window->Show(visible);
        return;
    }
    auto* topLevel = static_cast<wxTopLevelWindow*>(entry.window);
    // A window shown without activation (a picker beside a list of a modal
    // dialog) leaves the keyboard focus where it is, so that window stays
    // the active one and is not brought back over it.
    CameToFront(hWnd);
    PlaceBeforeShowing(hWnd, topLevel);
    if (hWnd->showWithoutActivating) {
        topLevel->ShowWithoutActivating();
    } else {
        topLevel->Show(true);
        topLevel->Raise();
        KeepPopupsAbove(topLevel);
    }
    SendToDisplayNow();
    // The menu bar and the window manager decide the client area only now.
    TopLevelGeometryChanged(topLevel);
}

// Bringing a window to the front (showing it, or giving one of its
// controls the focus while it is not active) would cover the popups it
// owns; they go back on top of it.
void CWxBackend::KeepPopupsAbove(wxTopLevelWindow* owner)
{
    if (!owner)
        return;
    for (const auto& other : m_entries) {
        const HWND popup = other.first;
        if (IsTopLevelKind(other.second.kind) && other.second.window != owner && !HasCaption(*popup)
            && popup->owner && TopLevelOf(popup->owner) == owner)
            RaiseWithoutActivating(other.second.window);
    }
}

// The window manager brings a window the user activates to the front with
// the windows it owns above it, as the desktop keeps them; one that leaves
// some of them behind it (jwm raises every other one) has them all raised
// again, in the order they came to the front. They are left alone where
// the window manager kept them above: a window restacked on request hears
// of its place anew.
void CWxBackend::BringBackOwnedWindows(wxTopLevelWindow* owner)
{
    std::vector<wxWindow*> owned;
    BOOL leftBehind = FALSE;
    for (HWND hWnd : m_frontOrder) {
        wxWindow* window = FindWindow(hWnd);
        if (!window || window == owner || !hWnd->owner || TopLevelOf(hWnd->owner) != owner || !HasCaption(*hWnd)
            || !ServerShows(window))
            continue;
        owned.push_back(window);
        leftBehind = leftBehind || !WxServerStacksAbove(window, owner);
    }
    if (!leftBehind)
        return;
    for (wxWindow* window : owned)
        RaiseWithoutActivating(window);
}

// Activated, a window comes to the front, and the windows it owns go back
// above it.
void CWxBackend::TopLevelActivated(wxTopLevelWindow* window, BOOL active)
{
    HWND hWnd = active ? FindHandle(window) : nullptr;
    if (!hWnd)
        return;
    CameToFront(hWnd);
    BringBackOwnedWindows(window);
}

void CWxBackend::CameToFront(HWND hWnd)
{
    m_frontOrder.erase(std::remove(m_frontOrder.begin(), m_frontOrder.end(), hWnd), m_frontOrder.end());
    m_frontOrder.push_back(hWnd);
}

// The layer gives controls their font after making them (a dialog's font
// goes to every control of its template), and says nothing: fonts are
// brought over before a window shows and when it repaints.
void CWxBackend::ApplyFont(HWND hWnd, Entry& entry)
{
    if (hWnd->font == entry.font || IsCanvasKind(entry.kind) || IsTopLevelKind(entry.kind))
        return;
    entry.font = hWnd->font;
    const wxFont font = NativeFontOf(hWnd);
    if (!font.IsOk())
        return;
    entry.window->SetFont(font);
    // Controls whose height is their own take it anew with the font.
    ApplyGeometry(hWnd, entry);
}

void CWxBackend::ApplyFontsOfFamily(HWND hWnd)
{
    for (HWND child : hWnd->children) {
        const auto found = m_entries.find(child);
        if (found != m_entries.end())
            ApplyFont(child, found->second);
        ApplyFontsOfFamily(child);
    }
}

void CWxBackend::ApplyMenu(HWND hWnd, Entry& entry)
{
    auto* frame = dynamic_cast<wxFrame*>(entry.window);
    if (!frame || (!hWnd->menu && !entry.menus))
        return;
    if (!entry.menus)
        entry.menus = std::make_unique<WxMenuBarBuilder>();
    wxMenuBar* old = frame->GetMenuBar();
    frame->SetMenuBar(hWnd->menu ? entry.menus->BuildMenuBar(hWnd->menu) : nullptr);
    delete old;
}

void CWxBackend::TopLevelGeometryChanged(wxTopLevelWindow* window)
{
    HWND hWnd = FindHandle(window);
    const auto found = m_entries.find(hWnd);
    if (found == m_entries.end())
        return;
    const wxSize client = window->GetClientSize();
    found->second.clientArea->SetSize(client);
    if (m_bReportingGeometry || !window->IsShown() || window->IsIconized())
        return;
    // The frame's place as the window manager last reported it: a window
    // just shown is still where it was asked to go until the window manager
    // has put it in its frame there.
    const CRect frame = ScreenFrameInsetsOf(window);
    const wxPoint origin = window->GetPosition() + wxPoint(frame.left, frame.top);
    const CRect actual(origin.x, origin.y, origin.x + client.x, origin.y + client.y);
    if (actual == hWnd->rect)
        return;
    m_bReportingGeometry = TRUE;
    CWnd::FromHandle(hWnd)->MoveWindow(&actual, TRUE);
    m_bReportingGeometry = FALSE;
}

void CWxBackend::ActivateChildFrameOf(HWND hWnd)
{
    for (HWND walk = hWnd; walk && IsWindow(walk); walk = walk->parent) {
        if (auto* child = dynamic_cast<CMDIChildWnd*>(CWnd::FromHandlePermanent(walk))) {
            child->MDIActivate();
            return;
        }
    }
}

void CWxBackend::NativeFocusChanged(wxWindow* window)
{
    if (IsApplyingState())
        return;
    HWND hWnd = FindHandle(window);
    if (!hWnd || !IsWindow(hWnd) || IsTopLevelKind(m_entries[hWnd].kind))
        return;
    if (CWnd::GetFocus() != CWnd::FromHandle(hWnd))
        CWnd::FromHandle(hWnd)->SetFocus();
}

// A one-line field that holds the toolkit's focus already (a click gave it,
// the layer hearing of it only with the next key) is not given it again:
// the toolkit would select its whole text and bring its window to the
// front, as if the user came back to it. Any other control is, so that the
// toolkit takes it for the focus even in a window it does not count active
// (a picker shown beside a list).
void CWxBackend::FocusChanged(CWnd* wnd)
{
    wxWindow* window = FindClientArea(wnd->m_hWnd);
    if (window)
        KeepInputMethodFocusWith(window);
    if (!window || wxWindow::FindFocus() == window)
        return;
    ApplyingScope applying(*this);
    if (!dynamic_cast<wxTextCtrl*>(window) || !HoldsToolkitFocus(window))
        window->SetFocus();
    KeepPopupsAbove(TopLevelOf(wnd->m_hWnd));
}

void CWxBackend::TakeShownSelection(HWND hWnd)
{
    if (wxWindow* control = FindWindow(hWnd))
        TakeNativeSelection(hWnd, control);
}

// --- painting -----------------------------------------------------------------------------

void CWxBackend::Invalidate(CWnd* wnd, const CRect& rect, BOOL erase)
{
    const auto found = m_entries.find(wnd->m_hWnd);
    if (found == m_entries.end())
        return;
    if (WxCanvas* canvas = FindCanvas(wnd->m_hWnd)) {
        canvas->RequestPaint(rect, erase);
        return;
    }
    ApplyingScope applying(*this);
    ApplyFont(wnd->m_hWnd, found->second);
    found->second.window->Refresh();
}

void CWxBackend::UpdateWindow(CWnd* wnd)
{
    if (WxCanvas* canvas = FindCanvas(wnd->m_hWnd)) {
        canvas->PaintNow();
        canvas->Refresh(false);
    }
}

cairo_t* CWxBackend::BeginDrawing(CWnd* wnd)
{
    WxCanvas* canvas = FindCanvas(wnd->m_hWnd);
    return canvas ? canvas->BeginDrawing() : nullptr;
}

void CWxBackend::EndDrawing(CWnd* wnd, cairo_t* cr)
{
    if (WxCanvas* canvas = FindCanvas(wnd->m_hWnd))
        canvas->EndDrawing(cr);
    else
        cairo_destroy(cr);
}

// --- the mouse ---------------------------------------------------------------------------------------

void CWxBackend::SetCapture(CWnd* wnd)
{
    WxCanvas* canvas = FindCanvas(wnd->m_hWnd);
    if (m_pCaptureCanvas && m_pCaptureCanvas != canvas)
        m_pCaptureCanvas->HoldLayerCapture(FALSE);
    m_pCaptureCanvas = canvas;
    if (canvas)
        canvas->HoldLayerCapture(TRUE);
}

void CWxBackend::ReleaseCapture()
{
    WxCanvas* canvas = m_pCaptureCanvas;
    m_pCaptureCanvas = nullptr;
    if (canvas)
        canvas->HoldLayerCapture(FALSE);
}

void CWxBackend::SetCursor(const CursorShape* cursor)
{
    m_pCursor = cursor;
    if (m_pPointerCanvas)
        m_pPointerCanvas->ShowLayerCursor(cursor);
}

// The pointer moves over the program's main window, whose client point
// the screen point is.
void CWxBackend::MovePointer(POINT screen)
{
    wxWindow* top = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
    if (!top)
        return;
    const wxPoint client = top->ScreenToClient(wxPoint(screen.x, screen.y));
    top->WarpPointer(client.x, client.y);
}

void CWxBackend::ShowToolTip(CWnd* wnd, const CString& tip)
{
    WxCanvas* canvas = wnd ? FindCanvas(wnd->m_hWnd) : nullptr;
    if (!canvas)
        return;
    if (tip.IsEmpty())
        canvas->UnsetToolTip();
    else
        canvas->SetToolTip(ToWx(tip));
}

// The shape set for one window does not follow the pointer into another.
void CWxBackend::PointerOver(WxCanvas* canvas)
{
    if (canvas == m_pPointerCanvas)
        return;
    if (m_pPointerCanvas && m_pCursor)
        m_pPointerCanvas->ShowLayerCursor(nullptr);
    m_pPointerCanvas = canvas;
    m_pCursor = nullptr;
}

void CWxBackend::CanvasGone(WxCanvas* canvas)
{
    if (m_pCaptureCanvas == canvas)
        m_pCaptureCanvas = nullptr;
    if (m_pPointerCanvas == canvas)
        m_pPointerCanvas = nullptr;
}

// --- menus ---------------------------------------------------------------------------------------

void CWxBackend::MenuCommand(wxTopLevelWindow* frame, int wxId)
{
    HWND hWnd = FindHandle(frame);
    const auto found = m_entries.find(hWnd);
    if (found == m_entries.end() || !found->second.menus)
        return;
    const UINT command = found->second.menus->CommandOf(wxId);
    auto* layerFrame = dynamic_cast<CFrameWnd*>(CWnd::FromHandle(hWnd));
    if (command && layerFrame)
        layerFrame->ExecuteCommand(command);
}

void CWxBackend::MenuOpening(wxTopLevelWindow* frame, wxMenu* menu)
{
    HWND hWnd = FindHandle(frame);
    const auto found = m_entries.find(hWnd);
    if (!menu || found == m_entries.end() || !found->second.menus)
        return;
    WxMenuBarBuilder& builder = *found->second.menus;
    auto* layerFrame = dynamic_cast<CFrameWnd*>(CWnd::FromHandle(hWnd));
    if (layerFrame && builder.LayerMenuOf(menu))
        layerFrame->UpdateMenuItems(builder.LayerMenuOf(menu));
    ApplyingScope applying(*this);
    builder.SyncMenu(menu);
}

void CWxBackend::MenuHighlighted(wxTopLevelWindow* frame, int wxId)
{
    HWND hWnd = FindHandle(frame);
    const auto found = m_entries.find(hWnd);
    auto* layerFrame = dynamic_cast<CFrameWnd*>(CWnd::FromHandle(hWnd));
    if (found == m_entries.end() || !found->second.menus || !layerFrame)
        return;
    const UINT command = wxId == wxID_NONE ? 0 : found->second.menus->CommandOf(wxId);
    layerFrame->OnMenuSelect(command, command ? MF_STRING : MF_SEPARATOR, nullptr);
}

void CWxBackend::MenuClosed(wxTopLevelWindow* frame)
{
    if (auto* layerFrame = dynamic_cast<CFrameWnd*>(CWnd::FromHandle(FindHandle(frame))))
        layerFrame->OnMenuSelect(0, 0xFFFF, nullptr);
}

UINT CWxBackend::TrackPopupMenu(CMenu* menu, UINT, CPoint screenPoint, CWnd* owner)
{
    CWnd* anchor = owner && owner->m_hWnd ? owner : AfxGetMainWnd();
    wxWindow* window = anchor ? FindClientArea(anchor->m_hWnd) : nullptr;
    if (!window)
        return 0;
    CFrameWnd* frame = dynamic_cast<CFrameWnd*>(anchor);
    if (!frame)
        frame = anchor->GetParentFrame();
    if (frame)
        frame->GetTopLevelFrame()->UpdateMenuItems(menu);
    WxMenuBarBuilder builder;
    std::unique_ptr<wxMenu> popup(builder.BuildPopup(menu));
    const wxPoint place = window->ScreenToClient(wxPoint(screenPoint.x, screenPoint.y));
    // The items' prompts show in the frame's status bar while the menu is up.
    CFrameWnd* promptFrame = frame ? frame->GetTopLevelFrame() : nullptr;
    auto highlight = [&builder, promptFrame](wxMenuEvent& event) {
        const UINT command = event.GetMenuId() == wxID_NONE ? 0 : builder.CommandOf(event.GetMenuId());
        if (promptFrame)
            promptFrame->OnMenuSelect(command, command ? MF_STRING : MF_SEPARATOR, nullptr);
    };
    window->Bind(wxEVT_MENU_HIGHLIGHT, highlight);
    wxMenu* const outerPopup = m_pOpenPopupMenu;
    m_pOpenPopupMenu = popup.get();
    const int chosen = window->GetPopupMenuSelectionFromUser(*popup, place);
    m_pOpenPopupMenu = outerPopup;
    window->Unbind(wxEVT_MENU_HIGHLIGHT, highlight);
    if (promptFrame)
        promptFrame->OnMenuSelect(0, 0xFFFF, nullptr);
    return chosen == wxID_NONE ? 0 : builder.CommandOf(chosen);
}

// --- loops ------------------------------------------------------------------------------------------

void CWxBackend::RunModalDialog(CDialog* dialog)
{
    auto* native = dynamic_cast<wxDialog*>(FindWindow(dialog->m_hWnd));
    if (!native)
        return;
    {
        ApplyingScope applying(*this);
        ApplyFontsOfFamily(dialog->m_hWnd);
        PlaceBeforeShowing(dialog->m_hWnd, native);
    }
    // Showing the dialog lets the toolkit handle events, and one of them may
    // already have ended it: its loop would then never end.
    if (dialog->ContinueModal())
        native->ShowModal();
}

void CWxBackend::EndModalLoop(CDialog* dialog)
{
    auto* native = dynamic_cast<wxDialog*>(FindWindow(dialog->m_hWnd));
    if (native && native->IsModal())
        native->EndModal(dialog->GetModalResult());
}

int CWxBackend::RunEventLoop()
{
    if (!m_bQuitRequested) {
        wxGUIEventLoop loop;
        m_pLoop = &loop;
        loop.Run();
        m_pLoop = nullptr;
    }
    m_bQuitRequested = FALSE;
    return m_nExitCode;
}

void CWxBackend::QuitEventLoop(int exitCode)
{
    m_nExitCode = exitCode;
    m_bQuitRequested = TRUE;
    if (m_pLoop && m_pLoop->IsRunning())
        m_pLoop->ScheduleExit(exitCode);
}

void CWxBackend::MessagesPosted()
{
    if (wxTheApp)
        wxTheApp->CallAfter([] {
            if (!Get()->m_bWaiting)
                CMessageQueue::PumpPostedMessages();
        });
}

// The toolkit goes on drawing (its UI events) while input, timers and our
// posted messages are kept for after the wait.
void CWxBackend::WaitUntil(const std::function<BOOL()>& finished)
{
    const int kPollMs = 20;
    m_bWaiting = TRUE;
    while (!finished()) {
        if (wxEventLoopBase* loop = wxEventLoopBase::GetActive())
            loop->YieldFor(wxEVT_CATEGORY_UI);
        wxMilliSleep(kPollMs);
    }
    m_bWaiting = FALSE;
    if (CMessageQueue::HasPostedMessages())
        MessagesPosted();
}

namespace {

// Whether the user is in the bar's menus: a title is chosen, its menu
// coming up or shown.
bool IsMenuBarActive(wxMenuBar* bar)
{
    using ParentOf = void* (*)(void*);
    using SelectedItemOf = void* (*)(void*);
    static const auto parentOf = GtkFunction<ParentOf>("gtk_widget_get_parent");
    static const auto selectedItemOf = GtkFunction<SelectedItemOf>("gtk_menu_shell_get_selected_item");
    if (bar->GetMenuCount() == 0 || !parentOf || !selectedItemOf)
        return false;
    void* shell = parentOf(bar->GetMenu(0)->m_owner);
    return shell && selectedItemOf(shell);
}

}  // namespace

void CWxBackend::Idle()
{
    auto* frame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
    if (!frame)
        return;
    frame->OnIdleUpdateCmdUI();
    FillChangedMenus(frame);
}

// GTK sizes a menu as it pops up and draws one whose items change after
// that cut short, so the items the update handlers add, take away or
// rename (the recent files) change while the program is idle, before the
// menu opens.
// Nothing is filled from the click on a title on, while GTK pops its menu up
// or shows it: that would take away the items under the pointer.
void CWxBackend::FillChangedMenus(CFrameWnd* frame)
{
    const auto found = m_entries.find(frame->m_hWnd);
    if (found == m_entries.end() || !found->second.menus)
        return;
    auto* native = dynamic_cast<wxFrame*>(found->second.window);
    wxMenuBar* bar = native ? native->GetMenuBar() : nullptr;
    if (!bar || IsMenuBarActive(bar))
        return;
    WxMenuBarBuilder& builder = *found->second.menus;
    ApplyingScope applying(*this);
    for (size_t i = 0; i < bar->GetMenuCount(); ++i) {
        wxMenu* menu = bar->GetMenu(i);
        if (CMenu* layerMenu = builder.LayerMenuOf(menu)) {
            frame->UpdateMenuItems(layerMenu);
            builder.SyncLayout(menu);
        }
    }
}

// --- timers --------------------------------------------------------------------------------------------

void CWxBackend::StartTimer(CWnd* wnd, UINT_PTR id, UINT elapseMs)
{
    std::unique_ptr<wxTimer>& timer = m_timers[std::make_pair(wnd->m_hWnd, id)];
    if (!timer)
        timer = std::make_unique<WxLayerTimer>(wnd->m_hWnd, id);
    timer->Start(int(std::max(1u, elapseMs)));
}

// A timer may be stopped from its own handler: it is deleted once that
// handler has returned.
void CWxBackend::StopTimer(CWnd* wnd, UINT_PTR id)
{
    const auto found = m_timers.find(std::make_pair(wnd->m_hWnd, id));
    if (found != m_timers.end())
        DiscardTimer(found);
}

void CWxBackend::DiscardTimer(std::map<std::pair<HWND, UINT_PTR>, std::unique_ptr<wxTimer>>::iterator timer)
{
    timer->second->Stop();
    wxTimer* stopped = timer->second.release();
    m_timers.erase(timer);
    wxTheApp->CallAfter([stopped] { delete stopped; });
}

// --- metrics ----------------------------------------------------------------------------------------------

// Top-level windows get their frame from the window manager; child windows
// with frames (MDI child frames, bordered views) are drawn by us.
CRect CWxBackend::GetFrameInsets(DWORD style, DWORD exStyle)
{
    return (style & WS_CHILD) ? ClassicFrameInsets(style, exStyle) : CRect();
}

CRect CWxBackend::GetScreenFrameInsets(HWND hWnd)
{
    const auto* window = dynamic_cast<const wxTopLevelWindow*>(FindWindow(hWnd));
    return window ? ScreenFrameInsetsOf(window) : CRect();
}

// Measured with the font the layer gave the control, which it takes now
// rather than when its window shows. Other controls take theirs as they
// show, when their contents (a row of tabs) are in place to size them by.
CSize CWxBackend::GetFittingSize(HWND hWnd)
{
    const auto found = m_entries.find(hWnd);
    if (found == m_entries.end() || !ShowsTextToFit(found->second.kind))
        return CSize(0, 0);
    Entry& entry = found->second;
    ApplyFont(hWnd, entry);
    const CRect& rect = hWnd->rect;
    const wxSize fitting = entry.kind == WxWindowKind::Edit
        ? EditFittingSize(entry.window, hWnd)
        : NativeFittingSize(entry.kind, entry.window,
                            wxSize(std::max(0, int(rect.Width())), std::max(0, int(rect.Height()))));
    return CSize(fitting.x, fitting.y);
}
