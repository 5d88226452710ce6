#include "backend/wx/WxListPart.h"
#include "backend/wx/WxCanvas.h"
#include "gdi/CDC.h"
#include "gdi/CFont.h"
#include "gdi/SysColors.h"
#include "ui/controls/CListCtrl.h"

#include <wx/event.h>

#include <cairo.h>

#include <typeinfo>

namespace {
const int kCellPadding = 3;

UINT TextAlignment(int format)
{
    switch (format & LVCFMT_JUSTIFYMASK) {
    case LVCFMT_RIGHT: return DT_RIGHT;
    case LVCFMT_CENTER: return DT_CENTER;
    default: return DT_LEFT;
    }
}

void DrawCell(CDC& dc, CRect cell, const CString& text, int format)
{
    cell.DeflateRect(kCellPadding, 0);
    dc.DrawText(text, &cell, TextAlignment(format) | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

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

void WxListPart::PaintHeader(CDC& dc, const CListCtrl& list, int width)
{
    if (list.GetHeaderHeight() == 0)
        return;
    const ReportState& report = list.m_hWnd->report;
    dc.FillSolidRect(0, 0, width, list.GetHeaderHeight(), GetSysColor(COLOR_BTNFACE));
    dc.SetTextColor(GetSysColor(COLOR_BTNTEXT));
    int left = -list.GetScrollOffsetX();
    for (const ReportColumn& column : report.columns) {
        const CRect cell(left, 0, left + column.width, list.GetHeaderHeight());
        dc.Draw3dRect(&cell, GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_BTNSHADOW));
        DrawCell(dc, cell, column.heading, column.format);
        left += column.width;
    }
}

// The row's icon at the start of its first cell, which then begins after
// it.
void WxListPart::PaintIcon(CDC& dc, const CListCtrl& list, int image, CRect& cell)
{
    CImageList* icons = list.GetImageList(LVSIL_SMALL);
    if (!icons)
        return;
    const CSize size = icons->GetImageSize();
    if (image >= 0)
        icons->Draw(&dc, image, CPoint(cell.left + kCellPadding, cell.top + (cell.Height() - size.cy) / 2),
                    ILD_TRANSPARENT);
    cell.left += kCellPadding + size.cx;
}

void WxListPart::PaintRows(CDC& dc, const CListCtrl& list, const CRect& client)
{
    const ReportState& report = list.m_hWnd->report;
    const BOOL gridLines = (report.extendedStyle & LVS_EX_GRIDLINES) != 0;
    for (int row = list.GetTopIndex(); row < list.GetItemCount(); ++row) {
        CRect bounds;
        list.GetItemRect(row, &bounds, LVIR_BOUNDS);
        if (bounds.top >= client.bottom)
            break;
        const BOOL selected = (report.rows[size_t(row)].state & LVIS_SELECTED) != 0;
        if (selected)
            dc.FillSolidRect(&bounds, GetSysColor(COLOR_HIGHLIGHT));
        dc.SetTextColor(GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
        for (size_t column = 0; column < report.columns.size(); ++column) {
            CRect cell;
            list.GetSubItemRect(row, int(column), LVIR_BOUNDS, cell);
            if (column == 0)
                PaintIcon(dc, list, report.rows[size_t(row)].image, cell);
            const std::vector<CString>& cells = report.rows[size_t(row)].cells;
            DrawCell(dc, cell, column < cells.size() ? cells[column] : CString(), report.columns[column].format);
            if (gridLines)
                dc.FillSolidRect(cell.right - 1, cell.top, 1, cell.Height(), GetSysColor(COLOR_BTNFACE));
        }
        if (gridLines)
            dc.FillSolidRect(bounds.left, bounds.bottom - 1, bounds.Width(), 1, GetSysColor(COLOR_BTNFACE));
    }
}

void WxListPart::Paint(cairo_t* cr, HWND hWnd, const CRect& window, const CRect& insets)
{
    WxCanvasPart::Paint(cr, hWnd, window, insets);
    const CListCtrl* list = dynamic_cast<const CListCtrl*>(CWnd::FromHandle(hWnd));
    if (!list)
        return;
    const CRect client(0, 0, window.Width() - insets.left - insets.right, window.Height() - insets.top - insets.bottom);
    cairo_save(cr);
    cairo_rectangle(cr, insets.left, insets.top, client.Width(), client.Height());
    cairo_clip(cr);
    cairo_translate(cr, insets.left, insets.top);
    CDC dc;
    dc.Attach(cr, client.Width(), client.Height());
    CFont fallback;
    CFont* font = list->GetFont();
    if (!font) {
        fallback.CreatePointFont(80, "MS Sans Serif");
        font = &fallback;
    }
    CFont* old = dc.SelectObject(font);
    dc.FillSolidRect(&client, GetSysColor(COLOR_WINDOW));
    dc.SetBkMode(TRANSPARENT);
    PaintRows(dc, *list, client);
    PaintHeader(dc, *list, client.Width());
    dc.SelectObject(old);
    dc.Detach();
    cairo_restore(cr);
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
    const CRect insets = canvas.GetInsets();
    const int row = list->HitTest(CPoint(event.GetX() - insets.left, event.GetY() - insets.top));
    if (row >= 0)
        list->SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    if (IsWindow(hWnd))
        NotifyParent(*list, event.LeftDClick() ? NM_DBLCLK : NM_CLICK, row);
}
