#pragma once
// The in-place editor of one cell of a CGridListCtrl. Up and Down (and Ctrl+Home,
// Ctrl+End) move it to the same column of another row; Ctrl+C and Ctrl+V
// go to the list's owner; the end of the edit sends LVN_ENDLABELEDIT to
// the list's parent, after Esc without the text.
#include "edits/CInPlaceCellEdit.h"

class CGridListCtrl;

class CListCellEdit : public CInPlaceCellEdit {
    DECLARE_DYNAMIC(CListCellEdit)
public:
    CListCellEdit(CGridListCtrl* pList, int nItem, int nSubItem, const CString& strInitText);

    // Sends the text (or the cancellation) to the list's parent.
    void EndEdit() override;

    CGridListCtrl* m_pList;
    BOOL m_bCancel = FALSE;

protected:
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    UINT OnGetDlgCode();

    DECLARE_MESSAGE_MAP()
};
