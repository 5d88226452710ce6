#pragma once
// The ladder editor's simulation response table editor: the shared editor
// with the ladder's texts, refusals in the class library's message box, and
// an OK that keeps the dialog open while the page holds a delay out of its
// range, so a typed delay is never dropped unnoticed.
#include "dialogs/tables/CTableEditorDlg.h"

class CLadderTableTabDlg : public CTableEditorDlg {
public:
    // `records` is the program's table, replaced on OK.
    explicit CLadderTableTabDlg(std::vector<CTreeTableRecord>& records, CWnd* pParent = nullptr);

    void OnOK() override;

    CTablePageDlg& m_Page = m_page;
    std::vector<CTreeTableRecord>& m_Records = m_records;
    CTreeCtrl& m_Tree = m_tree;
};
