/*
 * Lays out a status bar's panes from left to right and draws their borders and texts. One pane
 * takes the width the others leave, and painting uses the rectangles in the same order as the
 * bar's panes.
 */
#include "backend/wx/WxStatusBarPart.h"
#include "gdi/CDC.h"
#include "gdi/CFont.h"
#include "gdi/SysColors.h"
#include "ui/docview/CStatusBar.h"

#include <algorithm>

namespace {
const int kPaneGap = 2;
const int kPaneMargin = 3;
const int kTextPadding = 4;

// The first pane with the stretch style wins; without one, pane 0 stretches.
int StretchingPane(const CStatusBar& bar)
{
    for (int i = 0; i < bar.GetCount(); ++i) {
        if (bar.GetPaneStyle(i) & SBPS_STRETCH)
            return i;
    }
    return 0;
}
}

std::vector<CRect> WxStatusBarPart::PaneRects(const CStatusBar& bar, const CRect& window)
{
    const int count = bar.GetCount();
    const int stretching = StretchingPane(bar);
    int fixed = 0;
    for (int i = 0; i < count; ++i) {
        if (i != stretching)
            fixed += bar.GetPanes()[size_t(i)].width + 2 * kTextPadding + kPaneGap;
    }
    // With a width of 300 and one other pane of 40, fixed is 40 + 8 + 2 = 50 and the room 300 - 6
    // - 50 - 2 = 242. If the stretching pane comes first, it spans 3 to 245 and the other 247 to
    // 295.
    const int room = window.Width() - 2 * kPaneMargin - fixed - kPaneGap;
    std::vector<CRect> rects;
    int left = window.left + kPaneMargin;
    for (int i = 0; i < count; ++i) {
        // In a window too narrow for the fixed panes the stretching one shrinks to nothing instead
        // of getting a negative width.
        const int width = i == stretching ? std::max(0, room) : bar.GetPanes()[size_t(i)].width + 2 * kTextPadding;
        rects.emplace_back(left, window.top + kPaneMargin, left + width, window.bottom - 1);
        left += width + kPaneGap;
    }
    return rects;
}

void WxStatusBarPart::Paint(cairo_t* cr, HWND hWnd, const CRect& window, const CRect&)
{
    FillCairoRect(cr, window, GetSysColor(COLOR_BTNFACE));
    const CStatusBar* bar = dynamic_cast<const CStatusBar*>(CWnd::FromHandle(hWnd));
    if (!bar)
        return;
    CDC dc;
    dc.Attach(cr, window.Width(), window.Height());
    CFont font;
    // The size is in tenths of a point, so 80 means 8 points.
    font.CreatePointFont(80, "MS Sans Serif");
    CFont* old = dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(GetSysColor(COLOR_BTNTEXT));
    const std::vector<CRect> rects = PaneRects(*bar, window);
    for (int i = 0; i < bar->GetCount(); ++i) {
        const CStatusBar::Pane& pane = bar->GetPanes()[size_t(i)];
        CRect rect = rects[size_t(i)];
        if (!(pane.style & SBPS_NOBORDERS))
            DrawCairoEdge(cr, rect, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT));
        // A disabled pane keeps its border and its place but shows no text.
        if (pane.style & SBPS_DISABLED)
            continue;
        rect.DeflateRect(kTextPadding, 0);
        dc.DrawText(bar->GetShownText(i), &rect, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_WINDOWTEXT);
    }
    // The old font goes back before the local one is destroyed, and the context is detached
    // because it belongs to the caller.
    dc.SelectObject(old);
    dc.Detach();
}
