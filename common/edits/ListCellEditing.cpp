/*
 * Turns a point into a row and column, a cell into an editor rectangle, and a finished edit into a
 * notification to the list's parent. Column positions are summed from the widths in index order,
 * starting at the row's left edge, so horizontal scrolling is already included. No state is kept
 * between calls.
 */
#include "edits/ListCellEditing.h"

#include "ui/controls/CListCtrl.h"

#include <algorithm>

namespace {
const int kNarrowestEditableColumn = 5;
} // namespace

BOOL PlaceCellEditor(CListCtrl& list, int nItem, int nSubItem, CRect& cell, DWORD& alignment)
{
    // Comes before the rectangle is read, because it may scroll the rows and move this one.
    if (!list.EnsureVisible(nItem, TRUE))
        return FALSE;
    if (nSubItem < 0 || nSubItem >= list.GetHeaderCtrl()->GetItemCount()
        || list.GetColumnWidth(nSubItem) < kNarrowestEditableColumn)
        return FALSE;
    int offset = 0;
    for (int column = 0; column < nSubItem; ++column)
        offset += list.GetColumnWidth(column);
    CRect row, client;
    list.GetItemRect(nItem, &row, LVIR_BOUNDS);
    list.GetClientRect(&client);
    // A cell outside the visible width is scrolled to the list's left edge.
    if (row.left + offset < 0 || row.left + offset > client.right) {
        // With row.left -50 and offset 30 the scroll is -20; row.left becomes -30 and the cell
        // starts at 0.
        const int scroll = row.left + offset;
        list.Scroll(CSize(scroll, 0));
        row.left -= scroll;
    }
    cell = CRect(row.left + offset, row.top, 0, row.bottom);
    cell.right = std::min(cell.left + list.GetColumnWidth(nSubItem), int(client.right));
    switch (list.GetColumnFormat(nSubItem) & LVCFMT_JUSTIFYMASK) {
    case LVCFMT_RIGHT: alignment = ES_RIGHT; break;
    case LVCFMT_CENTER: alignment = ES_CENTER; break;
    default: alignment = ES_LEFT; break;
    }
    return TRUE;
}

int ListCellAt(CListCtrl& list, POINT point, int* pnSubItem)
{
    const CPoint pt(point);
    if (pnSubItem)
        *pnSubItem = 0;
    if ((list.GetStyle() & LVS_TYPEMASK) != LVS_REPORT)
        return list.HitTest(pt);
    // One row past the full page is included, for a row cut off at the bottom. An empty list gives
    // -1, so the loop does not run.
    const int last = std::min(list.GetTopIndex() + list.GetCountPerPage(), list.GetItemCount() - 1);
    for (int item = list.GetTopIndex(); item <= last; ++item) {
        CRect row;
        list.GetItemRect(item, &row, LVIR_BOUNDS);
        if (!row.PtInRect(pt))
            continue;
        int left = row.left;
        for (int column = 0; column < list.GetHeaderCtrl()->GetItemCount(); ++column) {
            const int width = list.GetColumnWidth(column);
            // Both borders count, so a shared border goes to the left column: with two columns of
            // 50 from 0, x = 50 is column 0.
            if (pt.x >= left && pt.x <= left + width) {
                if (pnSubItem)
                    *pnSubItem = column;
                return item;
            }
            left += width;
        }
    }
    return -1;
}

void SendEndLabelEdit(CListCtrl& list, UINT_PTR editorId, int nItem, int nSubItem, CString* text)
{
    LV_DISPINFO info{};
    info.hdr.hwndFrom = list.m_hWnd;
    info.hdr.idFrom = editorId;
    info.hdr.code = LVN_ENDLABELEDIT;
    info.item.mask = LVIF_TEXT;
    info.item.iItem = nItem;
    info.item.iSubItem = nSubItem;
    // The text stays the caller's. SendMessage returns only after the parent has handled it, so
    // the pointer and the local info stay valid that long.
    info.item.pszText = text ? text->GetBuffer() : nullptr;
    info.item.cchTextMax = text ? text->GetLength() : 0;
    if (CWnd* parent = list.GetParent())
        parent->SendMessage(WM_NOTIFY, WPARAM(list.GetDlgCtrlID()), reinterpret_cast<LPARAM>(&info));
}
