#pragma once
// The screen top-level windows are placed on, so dialogs and notices can be
// kept where the user sees them whole.
#include "core/CRect.h"

// The screen's work area (without the desktop's panels); empty when no
// backend runs.
CRect GetScreenArea();
// `window` moved, not resized, so that it lies on the screen; a window larger
// than the screen keeps its top-left corner on it.
CRect KeptOnScreen(const CRect& window);
