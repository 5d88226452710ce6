#pragma once
// The choice of a data register's value kind, a drop-down list over the
// kind cell of a CLadderGridListCtrl. Choosing an entry sets the record's
// kind and first value at once and shows them with the allowed range in
// the row; losing the focus ends the edit (LVN_ENDLABELEDIT with the chosen
// text to the list's parent) and the combo goes.
#include "ui/controls/CComboBox.h"

class CLadderGridListCtrl;

class CCellComboBox : public CComboBox {
    DECLARE_DYNAMIC(CCellComboBox)
public:
    CCellComboBox(CLadderGridListCtrl* pList, int nItem, int nColumn, const CString& strText);

    // Left clicks reach the combo straight, past the dialog.
    BOOL PreTranslateMessage(MSG* pMsg) override;

    CLadderGridListCtrl* m_pList;
    int m_nItem;
    int m_nColumn;
    CString m_strText;
    BOOL m_bCancel = FALSE;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnKillFocus(CWnd* pNewWnd);
    void OnSelChange();
    void PostNcDestroy() override;

    DECLARE_MESSAGE_MAP()

private:
    void EndEdit();

    BOOL m_bOwnsItself = FALSE;
};
