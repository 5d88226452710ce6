#include "backend/wx/xserver/WxWindowManagerFrame.h"

#include "backend/wx/WxGtkFunction.h"
#include "backend/wx/xserver/WxTrappedServer.h"

#include <wx/toplevel.h>

#include <X11/Xlib.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <vector>
#include <poll.h>

namespace {
// A window manager that takes requests for frames answers within a
// millisecond; one that says it takes them and is stuck, or never answers,
// gets no more than this once, and the toolkit's guess stands.
const int kFrameAnswerWaitMs = 200;

int g_nRequestsRunOut = 0;

enum NamedAtom {
    kSupportingCheck,
    kSupported,
    kRequestFrameExtents,
    kFrameExtents,
    kWorkArea,
    kCurrentDesktop,
    kWorkAreasPerScreen,
    kNamedAtoms
};
const char* const kAtomNames[kNamedAtoms] = {"_NET_SUPPORTING_WM_CHECK", "_NET_SUPPORTED",
                                             "_NET_REQUEST_FRAME_EXTENTS", "_NET_FRAME_EXTENTS",
                                             "_NET_WORKAREA", "_NET_CURRENT_DESKTOP",
                                             "_GTK_WORKAREAS"};

struct FreeReply {
    void operator()(void* reply) const { free(reply); }
};
template <class Reply>
using ReplyOf = std::unique_ptr<Reply, FreeReply>;

// The reader's own connection to the toolkit's X server, kept for the
// program's run: the window manager's answers arrive on it, so the
// toolkit's own events are neither taken nor held up while they are
// awaited; and a question about a window that has gone fails on it alone,
// where the toolkit would take the X error for a fault of its own.
struct ReaderConnection {
    xcb_connection_t* server = nullptr;
    xcb_window_t root = XCB_NONE;
    xcb_atom_t atoms[kNamedAtoms] = {};
    // The window manager's check window as last named on the root window:
    // asked about with everything else, as it mostly stays the same.
    xcb_window_t lastCheck = XCB_NONE;
    // The check windows of window managers that once left a request for a
    // frame unanswered: they are not asked again.
    std::set<xcb_window_t> silent;
    // The window the window manager (by its check window) last answered
    // for while the window was not shown: the frame it set stays on the
    // window until it shows it, so it is read, not asked for again, while
    // the toolkit lays the window out before showing it.
    xcb_window_t answeredWindow = XCB_NONE;
    xcb_window_t answeredBy = XCB_NONE;
    // The window whose frame was asked for and whose answer is not awaited
    // yet, the window manager asked, and until when the answer is awaited:
    // the toolkit goes on making the window's controls meanwhile.
    xcb_window_t askedWindow = XCB_NONE;
    xcb_window_t askedOf = XCB_NONE;
    std::chrono::steady_clock::time_point answerDue;
};

// The atoms asked for together, in one round trip.
void InternAtoms(ReaderConnection& reader)
{
    xcb_intern_atom_cookie_t asked[kNamedAtoms];
    for (int atom = 0; atom < kNamedAtoms; ++atom)
        asked[atom] = xcb_intern_atom(reader.server, 0, uint16_t(strlen(kAtomNames[atom])), kAtomNames[atom]);
    for (int atom = 0; atom < kNamedAtoms; ++atom) {
        ReplyOf<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(reader.server, asked[atom], nullptr));
        reader.atoms[atom] = reply ? reply->atom : XCB_NONE;
    }
}

ReaderConnection* OpenReader(Display* toolkit)
{
    xcb_connection_t* server = xcb_connect(DisplayString(toolkit), nullptr);
    if (xcb_connection_has_error(server)) {
        xcb_disconnect(server);
        return nullptr;
    }
    auto* reader = new ReaderConnection;
    reader->server = server;
    reader->root = xcb_window_t(DefaultRootWindow(toolkit));
    InternAtoms(*reader);
    return reader;
}

// The reader; none off X, or when its connection failed.
ReaderConnection* Reader(Display* toolkit)
{
    if (!toolkit)
        return nullptr;
    static ReaderConnection* const reader = OpenReader(toolkit);
    return reader && !xcb_connection_has_error(reader->server) ? reader : nullptr;
}


// The window's X window, made (not shown) when it has none yet, so that
// the window manager can be asked about it before it is shown; 0 while it
// has none. Only a window with a caption is framed; the toolkit gives no
// other an X window before it shows it.
Window MadeXWindowOf(const wxTopLevelWindow* window)
{
    using Realize = void (*)(void*);
    static const auto realize = GtkFunction<Realize>("gtk_widget_realize");
    if (!WxTrappedServer::WindowOf(window) && window->HasFlag(wxCAPTION) && window->GetHandle() && realize)
        realize(window->GetHandle());
    return WxTrappedServer::WindowOf(window);
}

xcb_get_property_cookie_t AskProperty(const ReaderConnection& reader, xcb_window_t window, NamedAtom property,
                                      xcb_atom_t type)
{
    return xcb_get_property(reader.server, 0, window, reader.atoms[property], type, 0, 1024);
}

// The property's values; none when it is missing or of another type, or
// the window has gone.
std::vector<uint32_t> ValuesOf(const ReaderConnection& reader, xcb_get_property_cookie_t asked, xcb_atom_t type)
{
    xcb_generic_error_t* error = nullptr;
    ReplyOf<xcb_get_property_reply_t> reply(xcb_get_property_reply(reader.server, asked, &error));
    free(error);
    std::vector<uint32_t> values;
    if (reply && reply->type == type && reply->format == 32) {
        const auto* items = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
        values.assign(items, items + xcb_get_property_value_length(reply.get()) / 4);
    }
    return values;
}

// A check window that names itself as the window manager's: the window
// manager made it and runs. One that has ended leaves its name on the root
// window, but its check window went with it.
BOOL NamesItself(const ReaderConnection& reader, xcb_window_t check, xcb_get_property_cookie_t asked)
{
    const std::vector<uint32_t> named = ValuesOf(reader, asked, XCB_ATOM_WINDOW);
    return named.size() == 1 && named[0] == check;
}

// What the desktop and the window are like, asked all at once.
struct Seen {
    xcb_window_t check = XCB_NONE;        // the running window manager's check window
    std::vector<uint32_t> supported;      // what it says it takes
    BOOL shown = FALSE;                   // the window, as the X server shows it
    std::vector<uint32_t> frame;          // the frame it has, if any
    std::vector<uint32_t> workAreas;      // the work area of each desktop, if asked
    std::vector<uint32_t> desktop;        // the desktop shown, if asked
    CSize screen;                         // the root window's size, if asked
};

// The questions of one look, sent together: one round trip answers them.
struct Questions {
    Window window;
    xcb_window_t lastCheck;
    BOOL workArea;
    xcb_get_property_cookie_t named, supported, lastNamesItself, frame, workAreas, desktop;
    xcb_get_window_attributes_cookie_t attributes;
    xcb_get_geometry_cookie_t screen;
};

Questions Ask(const ReaderConnection& reader, Window window, BOOL workArea)
{
    Questions asked{window, reader.lastCheck, workArea, {}, {}, {}, {}, {}, {}, {}, {}};
    asked.named = AskProperty(reader, reader.root, kSupportingCheck, XCB_ATOM_WINDOW);
    asked.supported = AskProperty(reader, reader.root, kSupported, XCB_ATOM_ATOM);
    if (asked.lastCheck)
        asked.lastNamesItself = AskProperty(reader, asked.lastCheck, kSupportingCheck, XCB_ATOM_WINDOW);
    if (window) {
        asked.attributes = xcb_get_window_attributes(reader.server, xcb_window_t(window));
        asked.frame = AskProperty(reader, xcb_window_t(window), kFrameExtents, XCB_ATOM_CARDINAL);
    }
    if (workArea) {
        asked.workAreas = AskProperty(reader, reader.root, kWorkArea, XCB_ATOM_CARDINAL);
        asked.desktop = AskProperty(reader, reader.root, kCurrentDesktop, XCB_ATOM_CARDINAL);
        asked.screen = xcb_get_geometry(reader.server, reader.root);
    }
    return asked;
}

void ReadWorkArea(const ReaderConnection& reader, const Questions& asked, Seen& seen)
{
    seen.workAreas = ValuesOf(reader, asked.workAreas, XCB_ATOM_CARDINAL);
    seen.desktop = ValuesOf(reader, asked.desktop, XCB_ATOM_CARDINAL);
    ReplyOf<xcb_get_geometry_reply_t> screen(xcb_get_geometry_reply(reader.server, asked.screen, nullptr));
    if (screen)
        seen.screen = CSize(screen->width, screen->height);
}

// The toolkit's requests not sent yet (a window it has just asked to
// show) go first, so that the server answers for what the toolkit asked.
Seen Look(ReaderConnection& reader, Display* toolkit, Window window, BOOL workArea = FALSE)
{
    XFlush(toolkit);
    const Questions asked = Ask(reader, window, workArea);
    Seen seen;
    const std::vector<uint32_t> check = ValuesOf(reader, asked.named, XCB_ATOM_WINDOW);
    seen.supported = ValuesOf(reader, asked.supported, XCB_ATOM_ATOM);
    const BOOL lastRuns = asked.lastCheck && NamesItself(reader, asked.lastCheck, asked.lastNamesItself);
    if (window) {
        ReplyOf<xcb_get_window_attributes_reply_t> reply(
            xcb_get_window_attributes_reply(reader.server, asked.attributes, nullptr));
        seen.shown = reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
        seen.frame = ValuesOf(reader, asked.frame, XCB_ATOM_CARDINAL);
    }
    if (workArea)
        ReadWorkArea(reader, asked, seen);
    if (check.size() != 1)
        return seen;
    reader.lastCheck = check[0];
    // A window manager other than the one last seen is asked about after.
    const BOOL runs = check[0] == asked.lastCheck
                          ? lastRuns
                          : NamesItself(reader, check[0],
                                        AskProperty(reader, check[0], kSupportingCheck, XCB_ATOM_WINDOW));
    seen.check = runs ? check[0] : XCB_NONE;
    return seen;
}

BOOL Supports(const ReaderConnection& reader, const Seen& seen, NamedAtom hint)
{
    for (uint32_t atom : seen.supported) {
        if (atom == reader.atoms[hint])
            return TRUE;
    }
    return FALSE;
}

void DropEvents(xcb_connection_t* server)
{
    while (xcb_generic_event_t* event = xcb_poll_for_event(server))
        free(event);
}

BOOL IsFrameSetOn(const xcb_generic_event_t& event, xcb_window_t window, xcb_atom_t frame)
{
    if ((event.response_type & ~0x80) != XCB_PROPERTY_NOTIFY)
        return FALSE;
    const auto& change = reinterpret_cast<const xcb_property_notify_event_t&>(event);
    return change.window == window && change.atom == frame;
}

// Waits, until the time given at most, until the window manager has set
// the window's frame.
BOOL AwaitFrameSet(xcb_connection_t* server, xcb_window_t window, xcb_atom_t frame,
                   std::chrono::steady_clock::time_point until)
{
    for (;;) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(server)) {
            const BOOL set = IsFrameSetOn(*event, window, frame);
            free(event);
            if (set)
                return TRUE;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        if (left.count() <= 0 || xcb_connection_has_error(server))
            return FALSE;
        pollfd connection{xcb_get_file_descriptor(server), POLLIN, 0};
        poll(&connection, 1, int(left.count()));
    }
}

// The window's changes are of no interest to the reader any more.
void StopWatching(const ReaderConnection& reader, xcb_window_t window)
{
    const uint32_t noEvents = 0;
    xcb_change_window_attributes(reader.server, window, XCB_CW_EVENT_MASK, &noEvents);
}

// Asks the window manager for the frame the window will get; its answer
// is awaited later, and one asked about another window is given up. The toolkit has sent the window to the X server first:
// the window manager cannot answer for a window the server does not know
// yet.
void AskFrame(ReaderConnection& reader, Display* toolkit, xcb_window_t window, xcb_window_t check)
{
    if (reader.askedWindow)
        StopWatching(reader, reader.askedWindow);
    XSync(toolkit, False);
    DropEvents(reader.server);
    const uint32_t propertyChanges = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(reader.server, window, XCB_CW_EVENT_MASK, &propertyChanges);
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = window;
    request.type = reader.atoms[kRequestFrameExtents];
    xcb_send_event(reader.server, 0, reader.root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(reader.server);
    reader.askedWindow = window;
    reader.askedOf = check;
    reader.answerDue = std::chrono::steady_clock::now() + std::chrono::milliseconds(kFrameAnswerWaitMs);
}

// Waits, within the time the request was given, until the window manager
// has set the frame of the window asked about.
BOOL AwaitAskedFrame(ReaderConnection& reader)
{
    const xcb_window_t window = reader.askedWindow;
    reader.askedWindow = XCB_NONE;
    const BOOL answered = AwaitFrameSet(reader.server, window, reader.atoms[kFrameExtents], reader.answerDue);
    StopWatching(reader, window);
    return answered;
}

BOOL SetFrame(const std::vector<uint32_t>& sides, CRect& frame)
{
    if (sides.size() != 4)
        return FALSE;
    frame = CRect(int(sides[0]), int(sides[2]), int(sides[1]), int(sides[3]));
    return TRUE;
}

// The frame the window will get, asked of the window manager whose check
// window is `check`, if it takes such requests and answers in time. Not
// awaited, the answer is only asked for, and the toolkit's guess stands.
BOOL RequestedFrame(ReaderConnection& reader, Display* toolkit, const wxTopLevelWindow* window, xcb_window_t check,
                    BOOL awaitAnswer, CRect& frame)
{
    const Window native = MadeXWindowOf(window);
    if (!native || reader.silent.count(check))
        return FALSE;
    if (reader.askedWindow != xcb_window_t(native) || reader.askedOf != check)
        AskFrame(reader, toolkit, xcb_window_t(native), check);
    if (!awaitAnswer)
        return FALSE;
    if (!AwaitAskedFrame(reader)) {
        ++g_nRequestsRunOut;
        reader.silent.insert(check);
        return FALSE;
    }
    reader.answeredWindow = xcb_window_t(native);
    reader.answeredBy = check;
    return SetFrame(ValuesOf(reader, AskProperty(reader, xcb_window_t(native), kFrameExtents, XCB_ATOM_CARDINAL),
                             XCB_ATOM_CARDINAL),
                    frame);
}
}

BOOL WindowManagerFrameOf(const wxTopLevelWindow* window, CRect& frame, BOOL awaitAnswer)
{
    Display* toolkit = WxTrappedServer::ToolkitDisplay();
    ReaderConnection* reader = Reader(toolkit);
    if (!reader)
        return FALSE;
    const Window existing = WxTrappedServer::WindowOf(window);
    const Seen seen = Look(*reader, toolkit, existing);
    if (!seen.check) {
        frame = CRect();
        return TRUE;
    }
    const BOOL answered = existing && xcb_window_t(existing) == reader->answeredWindow
                          && seen.check == reader->answeredBy;
    // A window manager clears the frame of a window it lets go, and sets it
    // before it shows the window in its frame.
    if (seen.shown) {
        if (answered)
            reader->answeredWindow = XCB_NONE;
        return SetFrame(seen.frame, frame);
    }
    // A window the toolkit has asked to show is the window manager's to
    // frame now: it sets the frame as it shows the window, and answers
    // requests only about windows that are not to be shown yet.
    if (window->IsShown())
        return FALSE;
    if (answered && SetFrame(seen.frame, frame))
        return TRUE;
    return Supports(*reader, seen, kRequestFrameExtents)
           && RequestedFrame(*reader, toolkit, window, seen.check, awaitAnswer, frame);
}

BOOL WindowManagerFrameAsked(const wxTopLevelWindow* window)
{
    Display* toolkit = WxTrappedServer::ToolkitDisplay();
    ReaderConnection* reader = Reader(toolkit);
    const Window native = WxTrappedServer::WindowOf(window);
    return reader && native
           && (reader->askedWindow == xcb_window_t(native) || reader->answeredWindow == xcb_window_t(native));
}

BOOL WindowManagerWorkArea(CSize screen, CRect& area)
{
    Display* toolkit = WxTrappedServer::ToolkitDisplay();
    ReaderConnection* reader = Reader(toolkit);
    if (!reader)
        return FALSE;
    const Seen seen = Look(*reader, toolkit, 0, TRUE);
    // A screen the toolkit scales, or whose window manager gives each
    // monitor a work area of its own, is left to the toolkit.
    if (seen.screen != screen || (seen.check && Supports(*reader, seen, kWorkAreasPerScreen)))
        return FALSE;
    area = CRect(CPoint(0, 0), screen);
    if (!seen.check || !Supports(*reader, seen, kWorkArea))
        return TRUE;
    const size_t desktop = seen.desktop.size() == 1 ? seen.desktop[0] : 0;
    if (seen.workAreas.size() % 4 != 0 || (desktop + 1) * 4 > seen.workAreas.size())
        return TRUE;
    const uint32_t* shown = &seen.workAreas[desktop * 4];
    const CRect workArea(int(shown[0]), int(shown[1]), int(shown[0] + shown[2]), int(shown[1] + shown[3]));
    if (!area.IntersectRect(area, workArea))
        area = CRect(CPoint(0, 0), screen);
    return TRUE;
}

int WindowManagerFrameRequestsRunOut()
{
    return g_nRequestsRunOut;
}
