/*
 * Shows a window's scroll state on native bars and carries the user's bar actions back to that
 * window. Show reads position, thumb, range and page for both axes from a CScrollView or
 * CListCtrl, and Place then creates, positions or hides each bar. Bar events come back through
 * OnScroll, which sends a scroll message to the window Show last stored in m_hWnd. With no stored
 * window, those events are dropped.
 */
#include "backend/wx/WxViewScrollBars.h"
#include "backend/wx/WxInput.h"
#include "ui/controls/CListCtrl.h"
#include "ui/docview/CScrollView.h"

#include <wx/scrolbar.h>
#include <wx/settings.h>

#include <algorithm>

wxScrollBar* WxViewScrollBars::Bar(BOOL vertical)
{
    // A reference to the member, so the assignment below stores the new bar and later calls reuse
    // it.
    wxScrollBar*& bar = vertical ? m_pVertical : m_pHorizontal;
    if (!bar) {
        bar = new wxScrollBar(m_pCanvas, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                              vertical ? wxSB_VERTICAL : wxSB_HORIZONTAL);
        // The handlers keep this pointer, so this object must outlive the bars' events.
        for (const wxEventTypeTag<wxScrollEvent>& type :
             {wxEVT_SCROLL_TOP, wxEVT_SCROLL_BOTTOM, wxEVT_SCROLL_LINEUP, wxEVT_SCROLL_LINEDOWN, wxEVT_SCROLL_PAGEUP,
              wxEVT_SCROLL_PAGEDOWN, wxEVT_SCROLL_THUMBTRACK, wxEVT_SCROLL_THUMBRELEASE})
            bar->Bind(type, [this, vertical](wxScrollEvent& event) { OnScroll(event, vertical); });
    }
    return bar;
}

namespace {
struct Axes {
    BOOL scrolls = FALSE;
    int position[2] = {0, 0};
    int thumb[2] = {0, 0};
    int range[2] = {0, 0};
    int page[2] = {1, 1};
};

int ColumnsWidth(const CListCtrl& list)
{
    int width = 0;
    for (const ReportColumn& column : list.m_hWnd->report.columns)
        width += column.width;
    return width;
}

// [0] across, [1] down.
Axes AxesOf(const CWnd* layer)
{
    // A null or other kind of layer fails both casts and leaves scrolls FALSE.
    Axes axes;
    CRect client;
    if (const auto* view = dynamic_cast<const CScrollView*>(layer)) {
        view->GetClientRect(&client);
        axes.scrolls = TRUE;
        axes.position[0] = view->GetScrollPosition().x;
        axes.position[1] = view->GetScrollPosition().y;
        axes.thumb[0] = client.Width();
        axes.thumb[1] = client.Height();
        axes.range[0] = view->GetTotalSize().cx;
        axes.range[1] = view->GetTotalSize().cy;
        axes.page[0] = std::max(1, int(view->GetPageSize().cx));
        axes.page[1] = std::max(1, int(view->GetPageSize().cy));
    } else if (const auto* list = dynamic_cast<const CListCtrl*>(layer)) {
        list->GetClientRect(&client);
        axes.scrolls = TRUE;
        axes.position[0] = list->GetScrollOffsetX();
        axes.position[1] = list->GetTopIndex();
        axes.thumb[0] = axes.page[0] = std::max(1, int(client.Width()));
        axes.thumb[1] = axes.page[1] = std::max(1, list->GetCountPerPage());
        // Across counts pixels but down counts rows: 100 items with 20 to a page give range 100
        // and thumb 20.
        axes.range[0] = ColumnsWidth(*list);
        axes.range[1] = list->GetItemCount();
    }
    return axes;
}
}

void WxViewScrollBars::Place(BOOL vertical, const Axis& axis, const CRect& area, int thickness, BOOL otherShown)
{
    wxScrollBar* shown = vertical ? m_pVertical : m_pHorizontal;
    // Contents that just fit need no bar, and a bar never needed is never created.
    if (axis.range <= axis.thumb) {
        if (shown)
            shown->Hide();
        return;
    }
    wxScrollBar* bar = Bar(vertical);
    // Leaves the corner free when both bars show: in a 200 by 100 area with thickness 15, the
    // vertical bar is 85 high and the horizontal one 185 wide.
    const int shorter = otherShown ? thickness : 0;
    if (vertical)
        bar->SetSize(area.right - thickness, area.top, thickness, area.Height() - shorter);
    else
        bar->SetSize(area.left, area.bottom - thickness, area.Width() - shorter, thickness);
    bar->SetScrollbar(axis.position, axis.thumb, axis.range, axis.page);
    bar->Show();
}

void WxViewScrollBars::Show(HWND hWnd, int clientLeft, int clientTop)
{
    const CWnd* layer = IsWindow(hWnd) ? CWnd::FromHandlePermanent(hWnd) : nullptr;
    const Axes axes = AxesOf(layer);
    m_hWnd = axes.scrolls ? hWnd : nullptr;
    CRect client;
    if (layer)
        layer->GetClientRect(&client);
    client.OffsetRect(clientLeft, clientTop);
    const int thickness = wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, m_pCanvas);
    const Axis across{axes.position[0], axes.thumb[0], axes.scrolls ? axes.range[0] : 0, axes.page[0]};
    const Axis down{axes.position[1], axes.thumb[1], axes.scrolls ? axes.range[1] : 0, axes.page[1]};
    // These tests must stay the exact opposite of Place's hiding test, or a bar would leave room
    // for one that is hidden.
    Place(FALSE, across, client, thickness, down.range > down.thumb);
    Place(TRUE, down, client, thickness, across.range > across.thumb);
}

void WxViewScrollBars::OnScroll(wxScrollEvent& event, BOOL vertical)
{
    if (!m_hWnd || !IsWindow(m_hWnd))
        return;
    HWND hWnd = m_hWnd;
    CWnd* layer = CWnd::FromHandle(hWnd);
    const auto* listBefore = dynamic_cast<CListCtrl*>(layer);
    const int before = listBefore ? (vertical ? listBefore->GetTopIndex() : listBefore->GetScrollOffsetX()) : 0;
    layer->SendMessage(vertical ? WM_VSCROLL : WM_HSCROLL,
                       MAKEWPARAM(int(ScrollCodeOf(event.GetEventType())), event.GetPosition()));
    // The message may have destroyed the window, so its handle is checked and the list looked up
    // again.
    auto* list = IsWindow(hWnd) ? dynamic_cast<CListCtrl*>(CWnd::FromHandle(hWnd)) : nullptr;
    if (!list)
        return;
    const int after = vertical ? list->GetTopIndex() : list->GetScrollOffsetX();
    if (after != before)
        return;
    // Scroll takes pixels, so rows are multiplied out: from row 10 to bar position 25 at row
    // height 16 is 240 pixels.
    const int moved = event.GetPosition() - after;
    list->Scroll(vertical ? CSize(0, moved * list->GetRowHeight()) : CSize(moved, 0));
}
