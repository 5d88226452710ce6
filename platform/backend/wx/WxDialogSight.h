#pragma once
// A dialog's controls as the toolkit shows them, for tests of its layout:
// where each control is drawn in the dialog's client area and the least
// room the toolkit needs to draw its whole text there.
#include "core/CRect.h"
#include "core/CSize.h"

#include <vector>

class CWnd;

struct WxControlSight {
    CWnd* control = nullptr;
    CRect rect;                 // as drawn, in the dialog's client coordinates
    BOOL shown = FALSE;
    BOOL hasText = FALSE;       // a label, button, check box, radio button,
                                // group box, combo box or one-line edit
                                // with text to show
    int neededWidth = 0;        // the toolkit's least width for its text
    int neededHeight = 0;       // the toolkit's height for it at its width
    int padding = 0;            // a one-line edit's padding and frame on
                                // one side, as its style gives them
    CRect caption;              // a group box's caption as drawn over its top
                                // edge, in the group box's coordinates
};

struct WxDialogSight {
    CRect window;               // the dialog's frame as drawn on the screen
    CSize client;               // the dialog's client area as drawn
    std::vector<WxControlSight> controls;
};

// FALSE when the dialog has no native window.
BOOL WxSeeDialog(CWnd* dialog, WxDialogSight& sight);
