// The list's own painting: rows on the window colour (selected rows in the
// highlight colours), cell texts in the column's alignment, optional grid
// lines, and the heading over them. A derived list that paints more calls
// Default() first and draws over it.
#include "gdi/CDC.h"
#include "gdi/CFont.h"
#include "gdi/SysColors.h"
#include "ui/CPaintDC.h"
#include "ui/controls/CListCtrl.h"

namespace {
// In pixels, used on both sides of a cell's text and also in front of the row's icon.
const int kCellPadding = 3;

// Masks out the justification bits first, so other flags in a column format do not affect the
// choice; whatever is neither right nor centred is drawn left.
UINT TextAlignment(int format)
{
    switch (format & LVCFMT_JUSTIFYMASK) {
    case LVCFMT_RIGHT: return DT_RIGHT;
    case LVCFMT_CENTER: return DT_CENTER;
    default: return DT_LEFT;
    }
}

// The cell is taken by value, so the inset here never reaches the caller's rectangle. DT_VCENTER
// works only together with DT_SINGLELINE, and DT_NOPREFIX keeps an ampersand in the data from
// becoming an underline.
void DrawCell(CDC& dc, CRect cell, const CString& text, int format)
{
    cell.DeflateRect(kCellPadding, 0);
    dc.DrawText(text, &cell, TextAlignment(format) | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}
}  // namespace

LRESULT CListCtrl::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Only marks the list for repainting; the focus message still goes on to the base class below.
    if (m_hWnd && (message == WM_SETFOCUS || message == WM_KILLFOCUS))
        Invalidate();
    if (message != WM_PAINT || !m_hWnd)
        return CWnd::DefWindowProc(message, wParam, lParam);
    PaintReport();
    return 0;
}

// Paints back to front: background, rows, focus mark, then the heading, which must come last to
// cover whatever reaches into its strip.
void CListCtrl::PaintReport()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    CFont fallback;
    CFont* font = GetFont();
    if (!font) {
        // The size is in tenths of a point, so 80 is 8 points.
        fallback.CreatePointFont(80, "MS Sans Serif");
        font = &fallback;
    }
    CFont* old = dc.SelectObject(font);
    dc.FillSolidRect(&client, GetSysColor(COLOR_WINDOW));
    dc.SetBkMode(TRANSPARENT);
    PaintRows(dc, client);
    PaintFocusMark(dc);
    PaintHeader(dc, client.Width());
    // The old font goes back before `fallback` is destroyed, which happens ahead of `dc` because
    // it was declared later.
    dc.SelectObject(old);
}

void CListCtrl::PaintHeader(CDC& dc, int width) const
{
    if (GetHeaderHeight() == 0)
        return;
    dc.FillSolidRect(0, 0, width, GetHeaderHeight(), GetSysColor(COLOR_BTNFACE));
    dc.SetTextColor(GetSysColor(COLOR_BTNTEXT));
    // Headings shift with the horizontal scroll: at offset 30, columns 100 and 50 wide span -30 to
    // 70 and 70 to 120.
    int left = -GetScrollOffsetX();
    for (const ReportColumn& column : Report().columns) {
        const CRect cell(left, 0, left + column.width, GetHeaderHeight());
        dc.Draw3dRect(&cell, GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_BTNSHADOW));
        DrawCell(dc, cell, column.heading, column.format);
        left += column.width;
    }
}

void CListCtrl::PaintIcon(CDC& dc, int image, CRect& cell) const
{
    CImageList* icons = GetImageList(LVSIL_SMALL);
    if (!icons)
        return;
    const CSize size = icons->GetImageSize();
    if (image >= 0)
        icons->Draw(&dc, image, CPoint(cell.left + kCellPadding, cell.top + (cell.Height() - size.cy) / 2),
                    ILD_TRANSPARENT);
    // Moves the caller's cell even when the row has no icon (negative image), so first-column
    // texts line up. With 16-pixel icons a cell starting at 0 now starts at 19, and DrawCell pads
    // the text to 22.
    cell.left += kCellPadding + size.cx;
}

void CListCtrl::PaintRows(CDC& dc, const CRect& client) const
{
    const ReportState& report = Report();
    const BOOL gridLines = (report.extendedStyle & LVS_EX_GRIDLINES) != 0;
    for (int row = GetTopIndex(); row < GetItemCount(); ++row) {
        CRect bounds;
        GetItemRect(row, &bounds, LVIR_BOUNDS);
        // A row that is cut off by the bottom edge is still painted; the first one wholly below it
        // ends the loop.
        if (bounds.top >= client.bottom)
            break;
        const BOOL selected = (report.rows[size_t(row)].state & LVIS_SELECTED) != 0;
        if (selected)
            dc.FillSolidRect(&bounds, GetSysColor(COLOR_HIGHLIGHT));
        dc.SetTextColor(GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
        for (size_t column = 0; column < report.columns.size(); ++column) {
            CRect cell;
            GetSubItemRect(row, int(column), LVIR_BOUNDS, cell);
            if (column == 0)
                PaintIcon(dc, report.rows[size_t(row)].image, cell);
            const std::vector<CString>& cells = report.rows[size_t(row)].cells;
            // A row may hold fewer cells than there are columns; the rest are drawn empty.
            DrawCell(dc, cell, column < cells.size() ? cells[column] : CString(), report.columns[column].format);
            // Drawn after the text, on the cell's last pixel column, so neither text nor highlight
            // hides the line.
            if (gridLines)
                dc.FillSolidRect(cell.right - 1, cell.top, 1, cell.Height(), GetSysColor(COLOR_BTNFACE));
        }
        if (gridLines)
            dc.FillSolidRect(bounds.left, bounds.bottom - 1, bounds.Width(), 1, GetSysColor(COLOR_BTNFACE));
    }
}

void CListCtrl::PaintFocusMark(CDC& dc) const
{
    if (GetFocus() != this || GetItemCount() == 0)
        return;
    int row = GetNextItem(-1, LVNI_FOCUSED);
    if (row < 0)
        row = GetNextItem(-1, LVNI_SELECTED);
    if (row < 0)
        row = GetTopIndex();
    CRect bounds;
    if (!GetItemRect(row, &bounds, LVIR_BOUNDS))
        return;
    const BOOL selected = (Report().rows[size_t(row)].state & LVIS_SELECTED) != 0;
    // PaintRows leaves the text colour of the last row it painted, so the colour is chosen again
    // for this row.
    dc.SetTextColor(GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    dc.DrawFocusRect(&bounds);
}
