#pragma once
// The in-place editor of the ladder editor's editable list (the operand
// list window). It takes any character and widens with its text; Tab and
// Shift+Tab move it along the row and on to the next or previous row, Enter
// ends the edit, Esc ends it leaving the cell as it was. The text it
// writes back is trimmed and padded to the text limit as its alignment
// mode says (1 left, 2 right, 3 centred). Losing the focus also tells the
// list's parent (WM_KILLFOCUS with the list's control id).
#include "edits/CListNumberEdit.h"

class CLadderListEdit : public CListNumberEdit {
    DECLARE_DYNAMIC(CLadderListEdit)
public:
    CLadderListEdit(CEditableListCtrl* pList, int nItem, int nSubItem, const CString& strInitText);

protected:
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnKillFocus(CWnd* pNewWnd);

    DECLARE_MESSAGE_MAP()

private:
    void MoveTo(int nItem, int nSubItem);
};
