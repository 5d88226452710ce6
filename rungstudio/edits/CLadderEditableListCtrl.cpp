/*
 * Paints chosen cells again on top of the list control's own output and supplies the list's cell
 * editor. The paint mode picks one of two painters; both ask GetPaintedCell for a rectangle and
 * skip the cell or stop where there is none. Tab pressed in an editor goes round the base class's
 * message handling.
 */
#include "edits/CLadderEditableListCtrl.h"
#include "edits/CLadderListEdit.h"

#include "ui/CClientDC.h"

IMPLEMENT_DYNAMIC(CLadderEditableListCtrl, CEditableListCtrl)

BEGIN_MESSAGE_MAP(CLadderEditableListCtrl, CEditableListCtrl)
    ON_WM_PAINT()
END_MESSAGE_MAP()

namespace {
const int kFramedRows[] = {0, 1, 3, 4, 5};
const int kFramedColumns[] = {7, 8};
const int kWideColumn = 2;
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kFrameGrey = RGB(220, 220, 220);
const int kTextIndent = 5;
const int kCharWidth = 10;
const int kNarrowestPaintedColumn = 5;

void FillFramed(CDC& dc, const CRect& rect, COLORREF frame)
{
    dc.FillSolidRect(&rect, kWhite);
    dc.Draw3dRect(&rect, frame, frame);
}
}  // namespace

CListNumberEdit* CLadderEditableListCtrl::MakeCellEditor(int nItem, int nSubItem, const CString& text)
{
    return new CLadderListEdit(this, nItem, nSubItem, text);
}

BOOL CLadderEditableListCtrl::PreTranslateMessage(MSG* pMsg)
{
    // Only a window that already has a CWnd object and is a child of this list counts as the
    // editor.
    const CWnd* target = CWnd::FromHandlePermanent(pMsg->hwnd);
    const BOOL tabInEditor = pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_TAB && pMsg->hwnd != m_hWnd
        && target && target->GetParent() == this;
    return tabInEditor ? CListCtrl::PreTranslateMessage(pMsg) : CEditableListCtrl::PreTranslateMessage(pMsg);
}

BOOL CLadderEditableListCtrl::GetPaintedCell(int nItem, int nColumn, CRect& cell)
{
    if (nColumn >= GetColumnCount() || GetColumnWidth(nColumn) < kNarrowestPaintedColumn)
        return FALSE;
    return GetSubItemRect(nItem, nColumn, LVIR_BOUNDS, cell);
}

void CLadderEditableListCtrl::OnPaint()
{
    // The control paints first, since its output would otherwise cover the cells drawn below. That
    // painting also validates the window, so the rest is drawn through a client DC.
    Default();
    if (m_nPaintMode != 1 && m_nPaintMode != 2)
        return;
    CClientDC dc(this);
    dc.SetBkMode(TRANSPARENT);
    if (m_nPaintMode == 1)
        PaintFramedCells(dc);
    else
        PaintWideColumn(dc);
}

void CLadderEditableListCtrl::PaintFramedCells(CDC& dc)
{
    CFont* old = GetFont() ? dc.SelectObject(GetFont()) : nullptr;
    for (const int row : kFramedRows) {
        for (const int column : kFramedColumns) {
            CRect cell;
            // The row is checked first, as the list may hold fewer than six rows.
            if (row >= GetItemCount() || !GetPaintedCell(row, column, cell))
                continue;
            FillFramed(dc, cell, kFrameGrey);
            CRect text = cell;
            text.left += kTextIndent;
            dc.DrawText(GetItemText(row, column), &text, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
        }
    }
    if (old)
        dc.SelectObject(old);
}

void CLadderEditableListCtrl::PaintWideColumn(CDC& dc)
{
    CFont* old = dc.SelectObject(&m_font);
    for (int row = GetTopIndex(); row < GetItemCount(); ++row) {
        CRect cell;
        // Whether the column exists and is wide enough is the same for every row, so a failure
        // ends the loop.
        if (!GetPaintedCell(row, kWideColumn, cell))
            break;
        // Keeps what the list drew in the two leftmost pixels and the bottom one.
        cell.left += 2;
        cell.bottom -= 1;
        FillFramed(dc, cell, kWhite);
        const CString text = GetItemText(row, kWideColumn);
        // Ten pixels per character: a 12-character text gets 120, even where that passes the
        // column's edge.
        CRect textRect(cell.left + kTextIndent, cell.top, cell.left + kTextIndent + kCharWidth * text.GetLength(),
                       cell.bottom);
        dc.DrawText(text, &textRect, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    dc.SelectObject(old);
}
