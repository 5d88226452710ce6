#pragma once
// A report-view list: columns with headings, rows of cells, row states
// (selected, focused), data values and row icons. Rows are laid out below a
// header row (none with LVS_NOCOLUMNHEADER) at one height, that of the
// small icons when they are taller than a line, so a caller can find the
// cell under a point and put an in-place editor exactly over a cell
// (GetSubItemRect, HitTest).
#include "ui/controls/CHeaderCtrl.h"
#include "ui/controls/CImageList.h"
#include "ui/CWnd.h"

class CDC;

struct LVITEM {
    UINT mask;
    int iItem;
    int iSubItem;
    UINT state;
    UINT stateMask;
    LPTSTR pszText;
    int cchTextMax;
    int iImage;
    LPARAM lParam;
};
typedef LVITEM LV_ITEM;

struct NMLISTVIEW {
    NMHDR hdr;
    int iItem;
    int iSubItem;
    UINT uNewState;
    UINT uOldState;
    UINT uChanged;
    POINT ptAction;
    LPARAM lParam;
};

struct NMLVDISPINFO {
    NMHDR hdr;
    LVITEM item;
};
typedef NMLVDISPINFO LV_DISPINFO;

// HitTest flags.
enum : UINT {
    LVHT_NOWHERE = 0x1,
    LVHT_ONITEM = 0xE,
};

class CListCtrl : public CWnd {
    DECLARE_DYNAMIC(CListCtrl)
public:
    static constexpr int kHeaderHeight = 20;
    static constexpr int kRowHeight = 17;

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    int InsertColumn(int nCol, LPCTSTR lpszColumnHeading, int nFormat = LVCFMT_LEFT, int nWidth = -1,
                     int nSubItem = -1);
    BOOL DeleteColumn(int nCol);
    int GetColumnWidth(int nCol) const;
    BOOL SetColumnWidth(int nCol, int cx);
    int GetColumnFormat(int nCol) const;
    CHeaderCtrl* GetHeaderCtrl() { return &m_header; }

    int InsertItem(int nItem, LPCTSTR lpszItem);
    // A row with the icon nImage of the small-icon list.
    int InsertItem(int nItem, LPCTSTR lpszItem, int nImage);
    // The row's text (LVIF_TEXT, into pszText), icon (LVIF_IMAGE) and
    // state (LVIF_STATE, masked by stateMask).
    BOOL GetItem(LVITEM* pItem) const;
    // The icons drawn before the rows' texts (LVSIL_SMALL); the list keeps
    // the pointer, the caller the images. The list set before is returned.
    CImageList* SetImageList(CImageList* pImageList, int nImageListType);
    CImageList* GetImageList(int nImageListType) const;
    BOOL DeleteItem(int nItem);
    BOOL DeleteAllItems();
    int GetItemCount() const;
    BOOL SetItemText(int nItem, int nSubItem, LPCTSTR lpszText);
    CString GetItemText(int nItem, int nSubItem) const;
    BOOL SetItemData(int nItem, DWORD_PTR dwData);
    DWORD_PTR GetItemData(int nItem) const;
    UINT GetItemState(int nItem, UINT nMask) const;
    BOOL SetItemState(int nItem, UINT nState, UINT nMask);
    // The next row after `nItem` (-1: from the start) that has the flags.
    int GetNextItem(int nItem, int nFlags) const;
    UINT GetSelectedCount() const;
    DWORD GetExtendedStyle() const;
    DWORD SetExtendedStyle(DWORD dwNewStyle);

    // Layout in client coordinates.
    int GetHeaderHeight() const;
    int GetRowHeight() const;
    BOOL EnsureVisible(int nItem, BOOL bPartialOK);
    int GetTopIndex() const;
    int GetCountPerPage() const;
    BOOL GetItemRect(int nItem, LPRECT lpRect, UINT nCode) const;
    BOOL GetSubItemRect(int iItem, int iSubItem, int nArea, CRect& ref) const;
    BOOL Scroll(CSize size);
    int GetScrollOffsetX() const { return m_nScrollX; }
    // The row under a point (client coordinates), or -1.
    int HitTest(CPoint pt, UINT* pFlags = nullptr) const;

protected:
    // WM_PAINT: the list's own painting, rows and heading; the focus coming
    // or going repaints the mark of the row the keyboard is on.
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void PaintReport();
    void PaintHeader(CDC& dc, int width) const;
    void PaintRows(CDC& dc, const CRect& client) const;
    // The row's icon at the start of its first cell, which then begins after it.
    void PaintIcon(CDC& dc, int image, CRect& cell) const;
    // While the list has the focus: a dotted frame round the focused row,
    // else the first selected row, else the top row.
    void PaintFocusMark(CDC& dc) const;

    ReportState& Report() const { return m_hWnd->report; }
    BOOL IsRow(int nItem) const;
    void NotifyItemChanged(int nItem, UINT oldState, UINT newState);

    CHeaderCtrl m_header{this};
    int m_nScrollX = 0;
};
