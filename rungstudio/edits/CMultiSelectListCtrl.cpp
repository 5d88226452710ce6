#include "edits/CMultiSelectListCtrl.h"
#include "edits/ListCellEditing.h"

#include "gdi/CFont.h"
#include "ui/CClientDC.h"

IMPLEMENT_DYNAMIC(CMultiSelectListCtrl, CGridListCtrl)

BEGIN_MESSAGE_MAP(CMultiSelectListCtrl, CGridListCtrl)
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_RBUTTONDOWN()
    ON_WM_KEYDOWN()
    ON_WM_KEYUP()
    ON_WM_HSCROLL()
    ON_WM_PAINT()
END_MESSAGE_MAP()

namespace {
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kFirstSelectedFrame = RGB(10, 33, 192);
// The drag nears the bottom edge within this many pixels of the bottom of
// the 20th row shown, the top edge within a few pixels of the first.
const int kRowsToBottomEdge = 19;
const int kBottomEdgeMargin = 50;
const int kTopEdgeMargin = 5;
const int kMarkerInset = 2;
const int kMarkerIndent = 10;
const int kMarkerWidth = 3;

// The text shortened with "..." until it fits the width.
CString FitWithEllipsis(CDC& dc, const CString& text, int width)
{
    if (dc.GetTextExtent(text).cx <= width)
        return text;
    CString shortened = text;
    while (!shortened.IsEmpty() && dc.GetTextExtent(shortened + "...").cx > width)
        shortened = shortened.Left(shortened.GetLength() - 1);
    return shortened + "...";
}
}  // namespace

CMultiSelectListCtrl::CMultiSelectListCtrl(const CString& strName) : m_strName(strName)
{
}

// A click on no row selects every row, as a row index of -1 does.
void CMultiSelectListCtrl::OnLButtonDown(UINT, CPoint point)
{
    SetItemState(ListCellAt(*this, point, nullptr), LVIS_SELECTED, LVIS_SELECTED);
    Invalidate();
}

void CMultiSelectListCtrl::UpdateScrollEdges(CPoint point)
{
    const int top = GetTopIndex();
    CRect row;
    m_bScrollDown =
        GetItemRect(top + kRowsToBottomEdge, &row, LVIR_BOUNDS) && point.y >= row.bottom - kBottomEdgeMargin;
    m_bScrollUp = top > 0 && GetItemRect(top, &row, LVIR_BOUNDS) && point.y < row.top + kTopEdgeMargin;
}

// The rows from the anchor to the row under the pointer, in drag order; the
// direction away from an edge the pointer is near is not taken.
void CMultiSelectListCtrl::RebuildDragRows(int nRow)
{
    std::vector<int> rows;
    if (nRow > m_nAnchorRow && !m_bScrollUp) {
        for (int r = m_nAnchorRow; r <= nRow; ++r)
            rows.push_back(r);
    } else if (nRow <= m_nAnchorRow && !m_bScrollDown) {
        for (int r = m_nAnchorRow; r >= nRow; --r)
            rows.push_back(r);
    } else {
        return;
    }
    const BOOL countChanged = rows.size() != m_DragRows.size();
    m_DragRows = rows;
    if (countChanged)
        Invalidate();
}

void CMultiSelectListCtrl::OnMouseMove(UINT nFlags, CPoint point)
{
    Default();
    const BOOL onlyLeftButton = (nFlags & MK_LBUTTON) && !(nFlags & (MK_SHIFT | MK_CONTROL));
    if (!onlyLeftButton || !m_bDragSelect)
        return;
    SetFocus();
    UpdateScrollEdges(point);
    const int row = ListCellAt(*this, point, nullptr);
    if (row < 0)
        return;
    m_nHoverRow = row;
    RebuildDragRows(row);
}

void CMultiSelectListCtrl::OnLButtonUp(UINT, CPoint)
{
    m_bScrollUp = m_bScrollDown = FALSE;
}

void CMultiSelectListCtrl::OnRButtonDown(UINT, CPoint)
{
}

void CMultiSelectListCtrl::OnKeyDown(UINT, UINT, UINT)
{
}

void CMultiSelectListCtrl::OnKeyUp(UINT nChar, UINT, UINT)
{
    if (nChar == VK_SHIFT)
        m_bShiftDown = FALSE;
}

void CMultiSelectListCtrl::OnHScroll(UINT, UINT, CScrollBar*)
{
    if (GetFocus() != this)
        SetFocus();
    Default();
    GetClientRect(&m_rcClient);
    m_nVisibleRight = m_rcClient.Width() - GetColumnWidth(2);
}

void CMultiSelectListCtrl::SendToOwners(const MSG& msg, BOOL bOwnersOwner)
{
    CWnd* owner = GetOwner();
    CWnd* ownersOwner = owner ? owner->GetOwner() : nullptr;
    if (bOwnersOwner && ownersOwner)
        ownersOwner->SendMessage(msg.message, msg.wParam, msg.lParam);
    if (CWnd* parent = GetParent())
        parent->SendMessage(msg.message, msg.wParam, msg.lParam);
}

BOOL CMultiSelectListCtrl::PreTranslateMessage(MSG* pMsg)
{
    switch (pMsg->message) {
    case WM_KEYDOWN:
        if (pMsg->wParam == VK_TAB)
            return TRUE;
        SendToOwners(*pMsg, TRUE);
        break;
    case WM_LBUTTONDBLCLK:
        SendToOwners(*pMsg, FALSE);
        return TRUE;
    case WM_LBUTTONDOWN:
        m_bClickInProgress = TRUE;
        SendToOwners(*pMsg, TRUE);
        m_bClickInProgress = FALSE;
        break;
    case WM_RBUTTONDOWN:
        SendToOwners(*pMsg, FALSE);
        break;
    default:
        break;
    }
    return CGridListCtrl::PreTranslateMessage(pMsg);
}

void CMultiSelectListCtrl::OnPaint()
{
    Default();
    CClientDC dc(this);
    GetClientRect(&m_rcClient);
    dc.SetBkMode(TRANSPARENT);
    PaintFirstSelectedRow(dc);
    PaintMarkers(dc);
}

// The face of the list's font, or of the font a list without one shows.
LOGFONT CMultiSelectListCtrl::ListFace()
{
    if (CFont* font = GetFont())
        return font->GetLogFontRef();
    CFont shown;
    shown.CreatePointFont(80, "MS Sans Serif");
    return shown.GetLogFontRef();
}

// Left as the list drew it while the row stands less than a row's height
// below the top of the client area (under the heading or scrolled away).
void CMultiSelectListCtrl::PaintFirstSelectedRow(CDC& dc)
{
    const int row = GetNextItem(-1, LVNI_SELECTED);
    CRect bounds;
    if (row < 0 || !GetItemRect(row, &bounds, LVIR_BOUNDS) || bounds.top < m_rcClient.top + GetRowHeight())
        return;
    dc.FillSolidRect(&bounds, kWhite);
    CFont normal;
    LOGFONT face = ListFace();
    face.lfWeight = FW_NORMAL;
    normal.CreateFontIndirect(&face);
    CFont* old = dc.SelectObject(&normal);
    dc.SetTextColor(RGB(0, 0, 0));
    for (int column = 0; column < GetHeaderCtrl()->GetItemCount(); ++column) {
        CRect cell;
        GetSubItemRect(row, column, LVIR_BOUNDS, cell);
        const CString text = FitWithEllipsis(dc, GetItemText(row, column), cell.Width());
        dc.DrawText(text, &cell, DT_CENTER | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    }
    dc.SelectObject(old);
    dc.Draw3dRect(&bounds, kFirstSelectedFrame, kFirstSelectedFrame);
}

void CMultiSelectListCtrl::PaintMarkers(CDC& dc)
{
    for (int row = 0; row < int(m_MarkColors.size()) && row < GetItemCount(); ++row) {
        CRect cell;
        if (!GetSubItemRect(row, 0, LVIR_BOUNDS, cell))
            return;
        CRect inside = cell;
        inside.DeflateRect(kMarkerInset, kMarkerInset);
        dc.FillSolidRect(&inside, kWhite);
        const int middle = cell.top + cell.Height() / 2;
        dc.FillSolidRect(cell.left + kMarkerIndent, middle - kMarkerWidth / 2,
                         cell.Width() - 2 * kMarkerIndent, kMarkerWidth, m_MarkColors[size_t(row)]);
    }
}
