#pragma once
// The events of a native top-level window that go to the layer: the close
// box (WM_CLOSE; the layer decides), moves and resizes by the user, menu
// items, menus opening, and key presses, which run through the layer's
// PreTranslateMessage chain (accelerators, dialog keys) before the window
// with the focus gets them. And where a native top-level window's client
// area, the layer's rectangle of the window, lies in the window's frame.
#include "core/CRect.h"

class wxTopLevelWindow;
class wxWindow;

void BindTopLevelEvents(wxTopLevelWindow* window);

// Whether the toolkit's own focus in the window's top-level window, the
// widget keys go to, is the window or lies inside it. A click gives it
// there even where the toolkit tells nobody (in a window it does not count
// active, as a dialog with no window manager to activate it).
bool HoldsToolkitFocus(wxWindow* window);

// How far the window reaches on the screen beyond its client area on each
// side (left, top, right, bottom): the frame the window manager puts around
// it, as large as the window manager said its frames are, and what the
// toolkit lays above the client area (a menu bar). The toolkit places a
// window by its frame's top-left corner, at the client area's place less
// the left and top insets; known before the window is shown, as the window
// manager tells for this window. Not awaiting its answer, the toolkit's
// guess stands until the window manager's answer is awaited.
CRect ScreenFrameInsetsOf(const wxTopLevelWindow* window, BOOL awaitAnswer = TRUE);
