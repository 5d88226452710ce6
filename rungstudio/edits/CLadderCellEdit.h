#pragma once
// The value editor over a data register's value cell. Each typed character
// is checked against the kind of the row's value (the record's byte 1):
// decimal digits within 0..65535 for a constant (a sign too and -32768..32767
// with signed registers), the operand's digits up to its largest number
// otherwise; a refused character only beeps. A paste, however it comes, is
// held to the same check: the text it puts in is taken only when each of
// its characters typed in turn would be and none was cut off at the cell's
// limit, else it only beeps. Enter and
// losing the focus write the text into the record, Esc leaves record and
// cell as they were.
#include "edits/CListCellEdit.h"

class CLadderGridListCtrl;

class CLadderCellEdit : public CListCellEdit {
    DECLARE_DYNAMIC(CLadderCellEdit)
public:
    CLadderCellEdit(CLadderGridListCtrl* pList, int nItem, int nSubItem, const CString& strInitText);

    // Writes the value into the record (unless cancelled) and sends the
    // end of the edit to the list's parent.
    void EndEdit() override;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    LRESULT OnPaste(WPARAM wParam, LPARAM lParam);
    void OnMaxText();

    DECLARE_MESSAGE_MAP()

private:
    CLadderGridListCtrl& LadderList() const;
    void StoreValue();

    BOOL m_bTextCut = FALSE;   // the edit's limit cut off what was put in
};
