#include "CWindowStopwatch.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

using Clock = std::chrono::steady_clock;

// How often the X server is asked whether the window shows.
const std::chrono::milliseconds kLookEvery(1);
// A window not shown by then never shows.
const std::chrono::seconds kLookLimit(20);
// The longest title read: far longer than any window's of the suite.
const uint32_t kTitleWords = 256;

struct FreeReply {
    void operator()(void* reply) const { free(reply); }
};
template <class Reply>
using ReplyOf = std::unique_ptr<Reply, FreeReply>;

// The reply to a request; none where it failed (the window asked about has
// gone meanwhile): on this connection the error is the request's alone,
// where Xlib would hand it to the error handler the whole process shares
// with the toolkit.
template <class Reply, class Cookie>
ReplyOf<Reply> ReplyTo(xcb_connection_t* connection, Cookie asked,
                       Reply* (*take)(xcb_connection_t*, Cookie, xcb_generic_error_t**))
{
    xcb_generic_error_t* error = nullptr;
    ReplyOf<Reply> reply(take(connection, asked, &error));
    free(error);
    return reply;
}

xcb_atom_t AtomOf(xcb_connection_t* connection, xcb_intern_atom_cookie_t asked)
{
    const auto reply = ReplyTo(connection, asked, xcb_intern_atom_reply);
    return reply ? reply->atom : xcb_atom_t(XCB_NONE);
}

xcb_intern_atom_cookie_t AskAtom(xcb_connection_t* connection, const char* name)
{
    return xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name);
}

// A text property's text; "" where the window has none or has gone.
std::string TextOf(xcb_connection_t* connection, xcb_get_property_cookie_t asked)
{
    const auto reply = ReplyTo(connection, asked, xcb_get_property_reply);
    if (!reply || reply->format != 8)
        return std::string();
    return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                       size_t(xcb_get_property_value_length(reply.get())));
}

// What is asked of one window, all at once: its names and whether it is
// viewable.
struct WindowQuestions {
    xcb_window_t window;
    xcb_get_property_cookie_t netName;
    xcb_get_property_cookie_t name;
    xcb_get_window_attributes_cookie_t attributes;
};

} // namespace

// The stopwatch's own connection to the X server, and the atoms it reads
// titles by.
struct CWindowStopwatch::Server {
    xcb_connection_t* connection = nullptr;
    xcb_window_t root = XCB_NONE;
    xcb_atom_t netName = XCB_NONE;
    xcb_atom_t utf8 = XCB_NONE;

    ~Server() { xcb_disconnect(connection); }

    // The windows titled `title` that the server shows: top-level windows,
    // and windows inside an unnamed one shown (a window manager's frame).
    // A named window of another title is a program's own: its windows are
    // not looked into, so each look costs a few round trips, each question
    // of a level of windows sent at once.
    std::vector<uint32_t> ShownWindowsTitled(const std::string& title) const
    {
        std::vector<uint32_t> shown;
        std::vector<xcb_window_t> parents{root};
        while (!parents.empty()) {
            std::vector<WindowQuestions> asked;
            for (xcb_window_t child : ChildrenOf(parents))
                asked.push_back(Ask(child));
            parents.clear();
            for (const WindowQuestions& window : asked) {
                const std::string netText = TextOf(connection, window.netName);
                const std::string text = TextOf(connection, window.name);
                const auto attributes = ReplyTo(connection, window.attributes, xcb_get_window_attributes_reply);
                if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE)
                    continue;
                const std::string& named = netText.empty() ? text : netText;
                if (named == title)
                    shown.push_back(window.window);
                else if (named.empty())
                    parents.push_back(window.window);
            }
        }
        return shown;
    }

private:
    std::vector<xcb_window_t> ChildrenOf(const std::vector<xcb_window_t>& parents) const
    {
        std::vector<xcb_query_tree_cookie_t> asked;
        for (xcb_window_t parent : parents)
            asked.push_back(xcb_query_tree(connection, parent));
        std::vector<xcb_window_t> children;
        for (xcb_query_tree_cookie_t question : asked) {
            if (const auto reply = ReplyTo(connection, question, xcb_query_tree_reply)) {
                const xcb_window_t* first = xcb_query_tree_children(reply.get());
                children.insert(children.end(), first, first + xcb_query_tree_children_length(reply.get()));
            }
        }
        return children;
    }

    WindowQuestions Ask(xcb_window_t window) const
    {
        return WindowQuestions{window, xcb_get_property(connection, 0, window, netName, utf8, 0, kTitleWords),
                               xcb_get_property(connection, 0, window, XCB_ATOM_WM_NAME,
                                                XCB_GET_PROPERTY_TYPE_ANY, 0, kTitleWords),
                               xcb_get_window_attributes(connection, window)};
    }
};

CWindowStopwatch::CWindowStopwatch()
{
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return;
    }
    m_server = std::make_unique<Server>();
    m_server->connection = connection;
    xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int skipped = 0; skipped < screenNumber && screen.rem > 0; ++skipped)
        xcb_screen_next(&screen);
    m_server->root = screen.data->root;
    const xcb_intern_atom_cookie_t netName = AskAtom(connection, "_NET_WM_NAME");
    const xcb_intern_atom_cookie_t utf8 = AskAtom(connection, "UTF8_STRING");
    m_server->netName = AtomOf(connection, netName);
    m_server->utf8 = AtomOf(connection, utf8);
    m_watcher = std::thread([this] { Watch(); });
}

CWindowStopwatch::~CWindowStopwatch()
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_bEnding = true;
    }
    m_changed.notify_all();
    if (m_watcher.joinable())
        m_watcher.join();
}

void CWindowStopwatch::Arm(const std::string& title)
{
    // The windows of the title shown already are not the one timed.
    std::vector<uint32_t> shown = m_server ? m_server->ShownWindowsTitled(title) : std::vector<uint32_t>();
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_title = title;
        m_shownWhenArmed = std::move(shown);
        m_elapsed.reset();
        m_bArmed = m_server != nullptr;
        m_bStopped = !m_bArmed;
        m_armedAt = Clock::now();
    }
    m_changed.notify_all();
}

bool CWindowStopwatch::HasStopped() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_bStopped;
}

bool CWindowStopwatch::AwaitStop(std::chrono::milliseconds limit) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, limit, [this] { return m_bStopped; });
}

std::optional<CWindowStopwatch::Milliseconds> CWindowStopwatch::Elapsed() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_elapsed;
}

void CWindowStopwatch::Watch()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_bEnding) {
        if (!m_bArmed) {
            m_changed.wait(lock);
            continue;
        }
        const std::string title = m_title;
        const std::vector<uint32_t> before = m_shownWhenArmed;
        const Clock::time_point armedAt = m_armedAt;
        lock.unlock();
        const std::vector<uint32_t> shown = m_server->ShownWindowsTitled(title);
        const Clock::time_point lookedAt = Clock::now();
        lock.lock();
        // Armed anew meanwhile: the look was for the window before.
        if (!m_bArmed || m_armedAt != armedAt)
            continue;
        const bool newlyShown = std::any_of(shown.begin(), shown.end(), [&before](uint32_t window) {
            return std::find(before.begin(), before.end(), window) == before.end();
        });
        if (newlyShown || lookedAt - armedAt >= kLookLimit) {
            if (newlyShown)
                m_elapsed = Milliseconds(lookedAt - armedAt);
            m_bArmed = false;
            m_bStopped = true;
            m_changed.notify_all();
        } else {
            m_changed.wait_for(lock, kLookEvery);
        }
    }
}
