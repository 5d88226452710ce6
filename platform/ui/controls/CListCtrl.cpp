/*
 * Runs a report list on the columns, rows and top index kept in the window's report data, so calls
 * check for a window or a valid row before they reach into it. A row stores its texts by column
 * index and may have fewer cells than there are columns. Edits to the contents end in
 * NotifyChanged, and a changed item state is also sent to the parent. The geometry methods build
 * on one another: header and row height give the item rectangle, which in turn serves sub-item
 * rectangles and hit testing.
 */
#include "ui/controls/CListCtrl.h"
#include "ui/detail/UiBackend.h"

#include <algorithm>
#include <utility>

IMPLEMENT_DYNAMIC(CListCtrl, CWnd)

namespace {
const int kDefaultColumnWidth = 60;
}

BOOL CListCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("SYSLISTVIEW32", "", dwStyle, rect, pParentWnd, nID);
}

// Includes the window check, so callers that pass it may use Report() and index the rows directly.
BOOL CListCtrl::IsRow(int nItem) const
{
    return m_hWnd && nItem >= 0 && nItem < int(Report().rows.size());
}

int CListCtrl::InsertColumn(int nCol, LPCTSTR lpszColumnHeading, int nFormat, int nWidth, int)
{
    if (!m_hWnd || nCol < 0)
        return -1;
    std::vector<ReportColumn>& columns = Report().columns;
    // An index past the end appends: with 3 columns, 10 becomes 3, and 3 is returned.
    nCol = std::min(nCol, int(columns.size()));
    columns.insert(columns.begin() + nCol,
                   ReportColumn{lpszColumnHeading, nFormat, nWidth < 0 ? kDefaultColumnWidth : nWidth});
    for (ReportRow& row : Report().rows) {
        // A new column 0 leaves the cells where they are, so the item's own text stays in cell 0.
        // Further right the later texts move along: cells A, B with a new column 1 become A,
        // empty, B. A row with fewer than nCol cells needs no gap, since missing cells read as
        // empty.
        if (nCol > 0 && int(row.cells.size()) >= nCol)
            row.cells.insert(row.cells.begin() + nCol, CString());
    }
    NotifyChanged(WC_CONTENT);
    return nCol;
}

BOOL CListCtrl::DeleteColumn(int nCol)
{
    if (!m_hWnd || nCol < 0 || nCol >= int(Report().columns.size()))
        return FALSE;
    Report().columns.erase(Report().columns.begin() + nCol);
    for (ReportRow& row : Report().rows) {
        // A short row may have no cell for this column, and then nothing is erased from it.
        if (nCol < int(row.cells.size()))
            row.cells.erase(row.cells.begin() + nCol);
    }
    NotifyChanged(WC_CONTENT);
    return TRUE;
}

int CListCtrl::GetColumnWidth(int nCol) const
{
    if (!m_hWnd || nCol < 0 || nCol >= int(Report().columns.size()))
        return 0;
    return Report().columns[size_t(nCol)].width;
}

BOOL CListCtrl::SetColumnWidth(int nCol, int cx)
{
    if (!m_hWnd || nCol < 0 || nCol >= int(Report().columns.size()))
        return FALSE;
    Report().columns[size_t(nCol)].width = cx;
    NotifyChanged(WC_CONTENT);
    return TRUE;
}

int CListCtrl::GetColumnFormat(int nCol) const
{
    if (!m_hWnd || nCol < 0 || nCol >= int(Report().columns.size()))
        return LVCFMT_LEFT;
    return Report().columns[size_t(nCol)].format;
}

int CListCtrl::InsertItem(int nItem, LPCTSTR lpszItem)
{
    // No image: CImageList::Draw refuses the index -1.
    return InsertItem(nItem, lpszItem, -1);
}

int CListCtrl::InsertItem(int nItem, LPCTSTR lpszItem, int nImage)
{
    if (!m_hWnd || nItem < 0)
        return -1;
    std::vector<ReportRow>& rows = Report().rows;
    nItem = std::min(nItem, int(rows.size()));
    ReportRow row;
    // A row starts with cell 0 alone, empty for a null text; SetItemText adds further cells when
    // they are needed.
    row.cells.push_back(lpszItem ? lpszItem : "");
    row.image = nImage;
    rows.insert(rows.begin() + nItem, row);
    NotifyChanged(WC_CONTENT);
    return nItem;
}

BOOL CListCtrl::GetItem(LVITEM* pItem) const
{
    if (!pItem || !IsRow(pItem->iItem))
        return FALSE;
    const ReportRow& row = Report().rows[size_t(pItem->iItem)];
    // Only the fields named in the mask are written; the others keep what the caller had in them.
    if (pItem->mask & LVIF_IMAGE)
        pItem->iImage = row.image;
    if (pItem->mask & LVIF_STATE)
        pItem->state = row.state & pItem->stateMask;
    if ((pItem->mask & LVIF_TEXT) && pItem->pszText && pItem->cchTextMax > 0) {
        const CString text = GetItemText(pItem->iItem, pItem->iSubItem);
        // One place is kept for the terminator: with cchTextMax 4, "Hello" is copied as "Hel" and
        // the closing null.
        const size_t length = std::min(size_t(text.GetLength()), size_t(pItem->cchTextMax - 1));
        std::copy_n(LPCTSTR(text), length, pItem->pszText);
        pItem->pszText[length] = '\0';
    }
    return TRUE;
}

CImageList* CListCtrl::SetImageList(CImageList* pImageList, int nImageListType)
{
    if (!m_hWnd || nImageListType != LVSIL_SMALL)
        return nullptr;
    // Only the pointer is kept, so the image list must outlive its use here. The previous one is
    // handed back to the caller.
    CImageList* old = std::exchange(Report().smallImages, pImageList);
    NotifyChanged(WC_CONTENT);
    return old;
}

CImageList* CListCtrl::GetImageList(int nImageListType) const
{
    return m_hWnd && nImageListType == LVSIL_SMALL ? Report().smallImages : nullptr;
}

int CListCtrl::GetHeaderHeight() const
{
    return (GetStyle() & LVS_NOCOLUMNHEADER) ? 0 : kHeaderHeight;
}

// Icons keep a pixel of air below them.
int CListCtrl::GetRowHeight() const
{
    const CImageList* icons = GetImageList(LVSIL_SMALL);
    // Icons only ever raise the height: one 16 pixels high asks for 17, which counts if that is
    // more than kRowHeight.
    return icons ? std::max(int(kRowHeight), icons->GetImageSize().cy + 1) : kRowHeight;
}

BOOL CListCtrl::DeleteItem(int nItem)
{
    if (!IsRow(nItem))
        return FALSE;
    Report().rows.erase(Report().rows.begin() + nItem);
    NotifyChanged(WC_CONTENT);
    return TRUE;
}

BOOL CListCtrl::DeleteAllItems()
{
    if (!m_hWnd)
        return FALSE;
    Report().rows.clear();
    // The old top index would point past the end of the emptied list.
    Report().top = 0;
    NotifyChanged(WC_CONTENT);
    return TRUE;
}

int CListCtrl::GetItemCount() const
{
    return m_hWnd ? int(Report().rows.size()) : 0;
}

BOOL CListCtrl::SetItemText(int nItem, int nSubItem, LPCTSTR lpszText)
{
    if (!IsRow(nItem) || nSubItem < 0)
        return FALSE;
    std::vector<CString>& cells = Report().rows[size_t(nItem)].cells;
    // Setting sub-item 3 in a row of one cell makes it four cells long, with cells 1 and 2 empty.
    if (int(cells.size()) <= nSubItem)
        cells.resize(size_t(nSubItem) + 1);
    cells[size_t(nSubItem)] = lpszText ? lpszText : "";
    NotifyChanged(WC_CONTENT);
    return TRUE;
}

CString CListCtrl::GetItemText(int nItem, int nSubItem) const
{
    if (!IsRow(nItem) || nSubItem < 0)
        return CString();
    const std::vector<CString>& cells = Report().rows[size_t(nItem)].cells;
    return nSubItem < int(cells.size()) ? cells[size_t(nSubItem)] : CString();
}

BOOL CListCtrl::SetItemData(int nItem, DWORD_PTR dwData)
{
    if (!IsRow(nItem))
        return FALSE;
    Report().rows[size_t(nItem)].data = dwData;
    return TRUE;
}

DWORD_PTR CListCtrl::GetItemData(int nItem) const
{
    return IsRow(nItem) ? Report().rows[size_t(nItem)].data : 0;
}

UINT CListCtrl::GetItemState(int nItem, UINT nMask) const
{
    return IsRow(nItem) ? Report().rows[size_t(nItem)].state & nMask : 0;
}

BOOL CListCtrl::SetItemState(int nItem, UINT nState, UINT nMask)
{
    // Index -1 applies the change row by row, so the parent hears of each row that really changes.
    if (nItem == -1) {
        for (int i = 0; i < GetItemCount(); ++i)
            SetItemState(i, nState, nMask);
        return m_hWnd != nullptr;
    }
    if (!IsRow(nItem))
        return FALSE;
    ReportRow& row = Report().rows[size_t(nItem)];
    const UINT old = row.state;
    // In a single-selection list the other rows are deselected first, so their notifications reach
    // the parent before the new selection's. The inner call passes state 0 and therefore does not
    // enter this branch again.
    if ((nState & nMask & LVIS_SELECTED) && (GetStyle() & LVS_SINGLESEL)) {
        for (int i = 0; i < GetItemCount(); ++i) {
            if (i != nItem && (Report().rows[size_t(i)].state & LVIS_SELECTED))
                SetItemState(i, 0, LVIS_SELECTED);
        }
    }
    // Bits outside nMask are kept: state 1 with nState 2 and nMask 2 becomes 3.
    row.state = (row.state & ~nMask) | (nState & nMask);
    // Setting a state the row already has sends nothing, so a handler that repeats the same state
    // does not set off another round.
    if (row.state != old) {
        NotifyChanged(WC_CONTENT);
        NotifyItemChanged(nItem, old, row.state);
    }
    return TRUE;
}

void CListCtrl::NotifyItemChanged(int nItem, UINT oldState, UINT newState)
{
    CWnd* parent = GetParent();
    if (!parent)
        return;
    NMLISTVIEW info{};
    info.hdr = NMHDR{m_hWnd, UINT_PTR(GetDlgCtrlID()), LVN_ITEMCHANGED};
    info.iItem = nItem;
    info.uOldState = oldState;
    info.uNewState = newState;
    info.uChanged = LVIF_STATE;
    // The structure lives on this stack frame, which is enough because SendMessage returns after
    // the parent has handled it.
    parent->SendMessage(WM_NOTIFY, WPARAM(GetDlgCtrlID()), reinterpret_cast<LPARAM>(&info));
}

int CListCtrl::GetNextItem(int nItem, int nFlags) const
{
    // The search begins after nItem, so -1 starts at the first row, and passing the last result
    // back in walks through the matches. The flags are compared directly with the state bits.
    for (int i = nItem + 1; i < GetItemCount(); ++i) {
        if (nFlags == LVNI_ALL || (Report().rows[size_t(i)].state & UINT(nFlags)))
            return i;
    }
    return -1;
}

UINT CListCtrl::GetSelectedCount() const
{
    UINT count = 0;
    for (int i = 0; i < GetItemCount(); ++i)
        count += (Report().rows[size_t(i)].state & LVIS_SELECTED) ? 1 : 0;
    return count;
}

DWORD CListCtrl::GetExtendedStyle() const
{
    return m_hWnd ? Report().extendedStyle : 0;
}

DWORD CListCtrl::SetExtendedStyle(DWORD dwNewStyle)
{
    if (!m_hWnd)
        return 0;
    return std::exchange(Report().extendedStyle, dwNewStyle);
}

int CListCtrl::GetTopIndex() const
{
    return m_hWnd ? Report().top : 0;
}

int CListCtrl::GetCountPerPage() const
{
    CRect client;
    GetClientRect(&client);
    // Counts whole rows: 110 pixels below the header with rows of 20 give 5. A client area lower
    // than the header gives 0 and not a negative count.
    return std::max(0, (client.Height() - GetHeaderHeight()) / GetRowHeight());
}

BOOL CListCtrl::EnsureVisible(int nItem, BOOL bPartialOK)
{
    if (!IsRow(nItem))
        return FALSE;
    // At least one row is assumed; with 0 the step below would put top one past the item. A partly
    // visible row counts as one more when the caller accepts it.
    const int perPage = std::max(1, GetCountPerPage() + (bPartialOK ? 1 : 0));
    int& top = Report().top;
    // Moves no further than needed: with top 0 and 5 rows per page, item 7 sets top to 3, which
    // shows rows 3 to 7.
    if (nItem < top)
        top = nItem;
    else if (nItem >= top + perPage)
        top = nItem - perPage + 1;
    NotifyChanged(WC_CONTENT);
    return TRUE;
}

BOOL CListCtrl::GetItemRect(int nItem, LPRECT lpRect, UINT) const
{
    if (!IsRow(nItem))
        return FALSE;
    int width = 0;
    for (const ReportColumn& column : Report().columns)
        width += column.width;
    // Positions are relative to the top row, so rows scrolled off above get coordinates smaller
    // than the header height. With a header of 20, rows of 20 and top 3, item 5 starts at 60.
    const int top = GetHeaderHeight() + (nItem - Report().top) * GetRowHeight();
    *lpRect = CRect(-m_nScrollX, top, width - m_nScrollX, top + GetRowHeight());
    return TRUE;
}

BOOL CListCtrl::GetSubItemRect(int iItem, int iSubItem, int, CRect& ref) const
{
    if (!GetItemRect(iItem, &ref, LVIR_BOUNDS) || iSubItem < 0 || iSubItem >= int(Report().columns.size()))
        return FALSE;
    // The row's left edge already includes the horizontal scroll. With columns 60, 40 and 80 wide,
    // sub-item 2 starts 100 pixels to its right and is 80 wide.
    int left = ref.left;
    for (int i = 0; i < iSubItem; ++i)
        left += Report().columns[size_t(i)].width;
    ref.left = left;
    ref.right = left + Report().columns[size_t(iSubItem)].width;
    return TRUE;
}

BOOL CListCtrl::Scroll(CSize size)
{
    if (!m_hWnd)
        return FALSE;
    m_nScrollX = std::max(0, m_nScrollX + size.cx);
    // Vertical scrolling goes by whole rows and drops the rest: 45 pixels with rows of 20 move 2
    // rows, 15 pixels move none.
    const int rows = size.cy / GetRowHeight();
    // The last row may come up to the top but no further; an empty list stays at 0.
    Report().top = std::min(std::max(0, Report().top + rows), std::max(0, GetItemCount() - 1));
    NotifyChanged(WC_CONTENT);
    return TRUE;
}

int CListCtrl::HitTest(CPoint pt, UINT* pFlags) const
{
    // Starting at the top row leaves out rows scrolled off above, whose rectangles could lie under
    // the header. A row ends with its last column, so a point to the right of that hits nothing.
    for (int i = GetTopIndex(); i < GetItemCount(); ++i) {
        CRect row;
        GetItemRect(i, &row, LVIR_BOUNDS);
        if (row.PtInRect(pt)) {
            if (pFlags)
                *pFlags = LVHT_ONITEM;
            return i;
        }
    }
    if (pFlags)
        *pFlags = LVHT_NOWHERE;
    return -1;
}
