#pragma once
// A status bar drawn from the layer's CStatusBar: sunken panes with their
// texts; the stretching pane (the first one unless another says so) takes
// the room the fixed-width panes leave.
#include "backend/wx/WxCanvasPart.h"

#include <vector>

class CStatusBar;

class WxStatusBarPart : public WxCanvasPart {
public:
    void Paint(cairo_t* cr, HWND hWnd, const CRect& window, const CRect& insets) override;

    // The panes' rectangles within a bar of this size.
    static std::vector<CRect> PaneRects(const CStatusBar& bar, const CRect& window);
};
