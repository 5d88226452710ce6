#pragma once
// What the in-place cell editors of both editable lists share: where an
// editor of a cell goes, and the notification that ends an edit.
#include "core/CPoint.h"
#include "core/CRect.h"
#include "core/CString.h"
#include "core/Types.h"

class CListCtrl;

// Makes the row visible and the column visible in the list's width, and
// gives the cell's rectangle (client coordinates) and the edit alignment of
// the column's format. FALSE for a row that does not exist, a column beyond
// the header or one 4 pixels wide or less.
BOOL PlaceCellEditor(CListCtrl& list, int nItem, int nSubItem, CRect& cell, DWORD& alignment);

// The row under a point of the client area among the rows shown, or -1;
// its column goes to pnSubItem when given (0 when none is found).
int ListCellAt(CListCtrl& list, POINT point, int* pnSubItem);

// Sends LVN_ENDLABELEDIT for the cell as WM_NOTIFY to the list's parent:
// with the text, or without one when the edit was cancelled (null text).
void SendEndLabelEdit(CListCtrl& list, UINT_PTR editorId, int nItem, int nSubItem, CString* text);
