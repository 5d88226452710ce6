/*
 * Gives a plain list its click behaviour in two steps around the layer object's own handling.
 * OnMouse notes the first selected row before the object sees the event, and AfterMouse looks
 * again. Only if that row is unchanged does it select the row under the pointer and send the
 * parent a WM_NOTIFY.
 */
#include "backend/wx/WxListPart.h"
#include "backend/wx/WxCanvas.h"
#include "gdi/SysColors.h"
#include "ui/controls/CListCtrl.h"

#include <wx/event.h>

#include <typeinfo>

namespace {
void NotifyParent(const CListCtrl& list, int code, int item)
{
    CWnd* parent = list.GetParent();
    if (!parent)
        return;
    NMLISTVIEW info{};
    info.hdr = NMHDR{list.m_hWnd, UINT_PTR(list.GetDlgCtrlID()), code};
    info.iItem = item;
    parent->SendMessage(WM_NOTIFY, WPARAM(list.GetDlgCtrlID()), reinterpret_cast<LPARAM>(&info));
}
}

COLORREF WxListPart::Background(HWND) const
{
    return GetSysColor(COLOR_WINDOW);
}

BOOL WxListPart::OnMouse(WxCanvas&, HWND hWnd, const wxMouseEvent&)
{
    const CListCtrl* list = dynamic_cast<const CListCtrl*>(CWnd::FromHandle(hWnd));
    m_nSelectedBefore = list ? list->GetNextItem(-1, LVNI_SELECTED) : -1;
    return FALSE;
}

void WxListPart::AfterMouse(WxCanvas& canvas, HWND hWnd, const wxMouseEvent& event)
{
    if (!(event.LeftDown() || event.LeftDClick()) || !IsWindow(hWnd))
        return;
    CListCtrl* list = dynamic_cast<CListCtrl*>(CWnd::FromHandle(hWnd));
    // A program's own list decides for itself what a click does.
    if (!list || typeid(*list) != typeid(CListCtrl) || list->GetNextItem(-1, LVNI_SELECTED) != m_nSelectedBefore)
        return;
    // The event counts from the canvas's corner, the list from inside the insets: with a left
    // inset of 2, x 12 becomes 10.
    const CRect insets = canvas.GetInsets();
    const int row = list->HitTest(CPoint(event.GetX() - insets.left, event.GetY() - insets.top));
    if (row >= 0)
        list->SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    // Changing the selection may run program code that destroys the window, so it is checked
    // again. A click on no row is still reported, with the negative row.
    if (IsWindow(hWnd))
        NotifyParent(*list, event.LeftDClick() ? NM_DBLCLK : NM_CLICK, row);
}
