#pragma once
// The frame a window manager puts around one native top-level window, asked
// of the window manager for that window each time: window managers give
// windows of one kind frames of different sizes, and some clear a window's
// frame as they let it go (a window hidden or closed), so no frame seen on
// another window, or earlier on this one, tells.
#include "core/CRect.h"

class wxTopLevelWindow;

// The frame's width on each side (left, top, right, bottom): nothing where
// no window manager runs (none started, or the one that said it runs has
// ended); the one around the window while it is shown; the one it will get,
// asked of the window manager, while it is not. FALSE when the window
// manager does not say (it reports no frames, or left such a request
// unanswered before), and off X (a Wayland session), where no X window
// manager frames the window.
// Not awaiting the answer, the window manager is asked and the window
// goes on being made: FALSE until a later call awaits it.
BOOL WindowManagerFrameOf(const wxTopLevelWindow* window, CRect& frame, BOOL awaitAnswer = TRUE);

// Whether the window manager was asked for the frame of the window, not
// shown yet: the toolkit may have placed it by its own guess of the frame
// while the answer was on its way.
BOOL WindowManagerFrameAsked(const wxTopLevelWindow* window);

// The screen's work area (without the desktop's panels) as the window
// manager gives it for the desktop shown, read in one round trip: the
// toolkit makes three of each question. FALSE where the toolkit is to be
// asked: off X, on a screen the toolkit scales (its size is not `screen`),
// and where the window manager gives each monitor a work area of its own.
BOOL WindowManagerWorkArea(CSize screen, CRect& area);

// How many requests for a frame the window manager left unanswered until
// their wait ran out, since the program started: the toolkit's own guess
// stood for each. A window manager that answers does so at once, so the
// walks under one expect none.
int WindowManagerFrameRequestsRunOut();
