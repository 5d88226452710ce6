#pragma once
// What the in-place editors of list cells share: made on the heap by their
// list over one cell, they open with the cell's text selected in the list's
// font and the focus, end the edit when they lose the focus, and delete
// themselves when their window is gone.
#include "ui/controls/CEdit.h"

class CInPlaceCellEdit : public CEdit {
    DECLARE_DYNAMIC(CInPlaceCellEdit)
public:
    CInPlaceCellEdit(int nItem, int nSubItem, const CString& strInitText);

    // Sends the text (or the cancellation) to the list's parent.
    virtual void EndEdit() = 0;

    int m_nItem;
    int m_nSubItem;
    CString m_strInitText;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnKillFocus(CWnd* pNewWnd);
    void PostNcDestroy() override;

    DECLARE_MESSAGE_MAP()

private:
    // Set once the window is made: from then on the editor frees itself
    // when its window goes; before, whoever made it still owns it.
    BOOL m_bOwnsItself = FALSE;
};
