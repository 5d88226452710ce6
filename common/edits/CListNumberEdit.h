#pragma once
// The in-place editor of one list cell. It takes only the characters 0 and
// 1, moves to the same column of another row with the arrow and page keys,
// and sends its text to the list (LVN_ENDLABELEDIT) when it loses the
// focus; Esc ends the edit without changing the cell. It is made on the heap
// by the list and deletes itself when its window is gone.
#include "edits/CInPlaceCellEdit.h"

class CEditableListCtrl;

class CListNumberEdit : public CInPlaceCellEdit {
    DECLARE_DYNAMIC(CListNumberEdit)
public:
    CListNumberEdit(CEditableListCtrl* pList, int nItem, int nSubItem, const CString& strInitText);

    // Sends the text (or the cancellation) to the list's parent.
    void EndEdit() override;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    int m_nAlign = 0;  // padding of the text: 1 left, 2 right, 3 centred, other none
    CEditableListCtrl* m_pList;
    BOOL m_bEscape = FALSE;

protected:
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    UINT OnGetDlgCode();

    // The editor grows with its text, but not beyond the list's client area.
    void WidenToText();

    DECLARE_MESSAGE_MAP()

private:
    CString AlignedText() const;
    void MoveToRow(int nItem);
};
