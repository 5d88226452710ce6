#pragma once
// A report list whose single cells are changed in place. Ordinary clicks
// are not its own: it hands them to its owner, which finds the cell under
// the click (HitTestCell) and opens an editor over it (EditSubItem). The
// editor writes its text back into the cell when it closes.
#include "gdi/CFont.h"
#include "ui/controls/CListCtrl.h"

class CListNumberEdit;

// Sent to the list's parent when a written cell is now empty: wParam the
// row, lParam the column.
const UINT WM_LIST_CELL_EMPTIED = WM_USER + 4;

class CEditableListCtrl : public CListCtrl {
    DECLARE_DYNAMIC(CEditableListCtrl)
public:
    explicit CEditableListCtrl(const CString& strName = CString());
    ~CEditableListCtrl() override;

    // Opens an editor exactly over the cell; none for columns 0 and 1, rows
    // that do not exist, columns beyond the header and columns 4 pixels wide
    // or less. An open editor closes itself when the new one takes the focus.
    CListNumberEdit* EditSubItem(int nItem, int nSubItem);
    // The editor EditSubItem opens over a cell (the ladder editor's lists
    // make one of their own); its window is made by EditSubItem.
    virtual CListNumberEdit* MakeCellEditor(int nItem, int nSubItem, const CString& text);
    // The row under a point of the client area, or -1; the column goes to
    // pnSubItem when given.
    int HitTestCell(POINT point, int* pnSubItem);
    int GetColumnCount();

    BOOL PreTranslateMessage(MSG* pMsg) override;

    int m_nPaintMode = 0;  // 2: editors take the list's fixed-pitch font
    CString m_strName;
    CFont m_font;

protected:
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    void OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult);

    DECLARE_MESSAGE_MAP()

private:
    BOOL IsListOrEditor(HWND hWnd) const;
    // Scrolling ends an open cell edit: the list takes the focus first.
    void TakeFocus();
};
