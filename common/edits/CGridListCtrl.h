#pragma once
// A report list whose cells are changed in place by a CListCellEdit. The
// vertical scroll bar and the mouse wheel give it the focus (which ends an
// open edit); vertical scrolling also redraws its rows and is passed on to
// its owner.
#include "ui/controls/CListCtrl.h"

class CListCellEdit;

class CGridListCtrl : public CListCtrl {
    DECLARE_DYNAMIC(CGridListCtrl)
public:
    // Opens an editor over the cell with its text; none for column 0, rows
    // that do not exist, columns beyond the header and columns 4 pixels
    // wide or less.
    CListCellEdit* EditSubItem(int nItem, int nSubItem);
    // The editor EditSubItem opens (the ladder editor's lists make one of
    // their own); its window is made by EditSubItem.
    virtual CListCellEdit* MakeCellEditor(int nItem, int nSubItem, const CString& text);

protected:
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);

    DECLARE_MESSAGE_MAP()

private:
    void TakeFocus();
};
