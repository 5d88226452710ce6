#pragma once
// The in-place editor of one cell of a CGridListCtrl. It opens with the
// cell's text selected in the list's font; Up and Down (and Ctrl+Home,
// Ctrl+End) move it to the same column of another row; Ctrl+C and Ctrl+V
// go to the list's owner; losing the focus ends the edit with
// LVN_ENDLABELEDIT to the list's parent, Esc without the text. It is made
// on the heap by the list and deletes itself when its window is gone.
#include "ui/controls/CEdit.h"

class CGridListCtrl;

class CListCellEdit : public CEdit {
    DECLARE_DYNAMIC(CListCellEdit)
public:
    CListCellEdit(CGridListCtrl* pList, int nItem, int nSubItem, const CString& strInitText);

    // Sends the text (or the cancellation) to the list's parent.
    void EndEdit();

    CGridListCtrl* m_pList;
    int m_nItem;
    int m_nSubItem;
    CString m_strInitText;
    BOOL m_bCancel = FALSE;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnKillFocus(CWnd* pNewWnd);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    UINT OnGetDlgCode();
    void PostNcDestroy() override;

    DECLARE_MESSAGE_MAP()

private:
    // Set once the window is made: from then on the editor frees itself
    // when its window goes; before, whoever made it still owns it.
    BOOL m_bOwnsItself = FALSE;
};
