/*
 * Opens a second X connection and maps one plain window on it, which the server treats as another
 * client's. Title, place and state are set as properties before the mapping, because a window
 * manager reads them when the window is mapped. Without a display m_display stays null: the
 * questions to the server answer false and TakeFocus does nothing.
 */
#include "COtherProgramWindow.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {
// The window manager keeps the window above the others (and places it
// where it asked to be).
void AskToStayAbove(Display* display, Window window)
{
    const Atom state = XInternAtom(display, "_NET_WM_STATE", False);
    Atom above = XInternAtom(display, "_NET_WM_STATE_ABOVE", False);
    // Xlib takes format 32 data as an array of long, the size of an Atom, even where long has 64
    // bits.
    XChangeProperty(display, window, state, XA_ATOM, 32, PropModeReplace, reinterpret_cast<unsigned char*>(&above),
                    1);
}

void AskForPlace(Display* display, Window window, const CRect& place)
{
    XSizeHints hints{};
    // The US flags present the place as the user's own choice, which window managers tend to
    // honour over a program's.
    hints.flags = USPosition | USSize;
    hints.x = place.left;
    hints.y = place.top;
    hints.width = place.Width();
    hints.height = place.Height();
    XSetWMNormalHints(display, window, &hints);
}
} // namespace

COtherProgramWindow::COtherProgramWindow(const CRect& place) : m_place(place)
{
    m_display = XOpenDisplay(nullptr);
    if (!m_display)
        return;
    const int screen = DefaultScreen(m_display);
    m_window = XCreateSimpleWindow(m_display, RootWindow(m_display, screen), place.left, place.top,
                                   unsigned(place.Width()), unsigned(place.Height()), 0,
                                   BlackPixel(m_display, screen), WhitePixel(m_display, screen));
    XStoreName(m_display, m_window, "Other program");
    AskForPlace(m_display, m_window, place);
    AskToStayAbove(m_display, m_window);
    XMapWindow(m_display, m_window);
    // No event loop runs on this connection to send the buffered requests, so they are flushed
    // here.
    XFlush(m_display);
}

COtherProgramWindow::~COtherProgramWindow()
{
    if (!m_display)
        return;
    XDestroyWindow(m_display, m_window);
    XCloseDisplay(m_display);
}

bool COtherProgramWindow::IsShown() const
{
    XWindowAttributes attributes{};
    // IsViewable needs the ancestors mapped too: a mapped window inside an unmapped frame does not
    // count.
    return m_display && XGetWindowAttributes(m_display, m_window, &attributes) && attributes.map_state == IsViewable;
}

bool COtherProgramWindow::HasKeyboard() const
{
    if (!m_display)
        return false;
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(m_display, &focus, &revert);
    return focus == m_window;
}

void COtherProgramWindow::TakeFocus()
{
    if (!m_display)
        return;
    XSetInputFocus(m_display, m_window, RevertToParent, CurrentTime);
    XFlush(m_display);
}
