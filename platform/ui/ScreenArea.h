#pragma once
// The screen top-level windows are placed on, so dialogs and notices can be
// kept where the user sees them whole.
#include "core/CRect.h"

class CWnd;

// The screen's work area (without the desktop's panels); empty when no
// backend runs.
CRect GetScreenArea();
// How far the top-level window reaches on the screen beyond its rectangle
// on each side: the frame a window manager put around it (its caption and
// borders) and a menu bar above its client area.
CRect GetScreenFrame(const CWnd& window);
// `window` with the `frame` around it, as the screen shows it.
CRect WithFrame(const CRect& window, const CRect& frame);
// `window` moved, not resized, so that it lies on the screen together with
// the `frame` around it; a window larger than the screen keeps its frame's
// top-left corner on it.
CRect KeptOnScreen(const CRect& window, const CRect& frame = CRect());
