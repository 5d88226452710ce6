#pragma once
// The list of the find dialog and of the hit list window: a report list
// whose rows can be taken by dragging from an anchor row (m_DragRows, in
// drag order, for the owner to act on), with a coloured marker line in
// column 0 of the first rows (m_MarkColors) and the first selected row
// redrawn on white inside a blue frame.
//
// Keys and clicks are its owners' first: a key down goes to the owner's
// owner and to the parent before the list, a left click likewise, a double
// click only to the parent, a right click to the parent before the list;
// Tab is swallowed, so it never moves the dialog's focus.
#include "edits/CGridListCtrl.h"
#include "gdi/CFont.h"

#include <vector>

class CMultiSelectListCtrl : public CGridListCtrl {
    DECLARE_DYNAMIC(CMultiSelectListCtrl)
public:
    explicit CMultiSelectListCtrl(const CString& strName = CString());

    BOOL PreTranslateMessage(MSG* pMsg) override;

    std::vector<COLORREF> m_MarkColors;
    int m_nHoverRow = 0;
    CString m_strName;
    CRect m_rcClient;
    int m_nVisibleRight = 0;
    BOOL m_bDragSelect = FALSE;
    int m_nAnchorRow = 0;
    BOOL m_bShiftDown = FALSE;
    BOOL m_bClickInProgress = FALSE;
    std::vector<int> m_DragRows;
    BOOL m_bScrollUp = FALSE;
    BOOL m_bScrollDown = FALSE;

protected:
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnPaint();

    DECLARE_MESSAGE_MAP()

private:
    void UpdateScrollEdges(CPoint point);
    void RebuildDragRows(int nRow);
    void SendToOwners(const MSG& msg, BOOL bOwnersOwner);
    LOGFONT ListFace();
    void PaintFirstSelectedRow(CDC& dc);
    void PaintMarkers(CDC& dc);
};
