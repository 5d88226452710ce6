#pragma once
// How the window manager keeps the program's top-level windows among the
// others, as the X server tells it, for a smoke walk to judge: which frame
// lies above which, which window belongs to which, and which windows the
// window manager lists as programs of their own. Each asks about the
// top-level window that holds the target.
#include "core/Types.h"

class CWnd;
class wxWindow;

// Whether the X server stacks the frame the window manager put the
// top-level window `upper` in above the frame of `lower`; FALSE while it
// does not show both, and on a display that is no X server.
BOOL WxServerStacksAbove(wxWindow* upper, wxWindow* lower);

// Whether the server stacks the frame the window manager put `upper` in
// above the frame of `lower`; FALSE while it does not show both.
BOOL WxStacksAbove(CWnd* upper, CWnd* lower);
// Whether `window` is marked as belonging to `owner`'s window
// (WM_TRANSIENT_FOR).
BOOL WxIsTransientFor(CWnd* window, CWnd* owner);
// Whether the window manager lists `window` in its task list as a program
// of its own: a window it manages (_NET_CLIENT_LIST) that neither asks to
// be left out of the task list (_NET_WM_STATE_SKIP_TASKBAR) nor belongs to
// another window, which the task list leaves to its owner.
BOOL WxIsListedAsProgram(CWnd* window);
