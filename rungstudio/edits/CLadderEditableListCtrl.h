#pragma once
// The editable list of the ladder editor's operand list window. Its cells
// are edited with a CLadderListEdit, and after the list's own painting its
// paint mode redraws some cells: mode 1 frames the cells of columns 7 and 8
// in rows 0, 1, 3, 4 and 5 in light grey on white; mode 2 redraws column 2
// of every row on white in the list's fixed-pitch font, as wide as its text
// (not cut at the column's edge).
#include "edits/CEditableListCtrl.h"

class CLadderEditableListCtrl : public CEditableListCtrl {
    DECLARE_DYNAMIC(CLadderEditableListCtrl)
public:
    using CEditableListCtrl::CEditableListCtrl;

    CListNumberEdit* MakeCellEditor(int nItem, int nSubItem, const CString& text) override;
    // Tab pressed in the cell editor is the editor's (it moves the edit
    // along the row); on the list itself it does nothing, as in the base.
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void OnPaint();

    DECLARE_MESSAGE_MAP()

private:
    // The cell's rectangle; FALSE for a column that does not exist or is 4
    // pixels wide or less.
    BOOL GetPaintedCell(int nItem, int nColumn, CRect& cell);
    void PaintFramedCells(CDC& dc);
    void PaintWideColumn(CDC& dc);
};
