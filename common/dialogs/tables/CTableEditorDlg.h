#pragma once
// The simulation response table editor: a tree with one item per rule and
// the page of the rule the tree has selected. It works on a copy of the
// program's rules; OK puts the copy in their place, Cancel drops it. Each
// editor shows it with its own texts.
#include "dialogs/tables/CTablePageDlg.h"
#include "dialogs/tables/TableEditorTexts.h"

#include "diagram/CTreeTableRecord.h"

#include "ui/CDialog.h"
#include "ui/controls/CTabCtrl.h"
#include "ui/controls/CTreeCtrl.h"

#include "common_table_dialog_ids.h"

#include <vector>

class CTableEditorDlg : public CDialog {
public:
    enum { IDD = IDD_TABLE_EDITOR };
    static const int kMaxRules = 256;

    // `rules` is the program's table, replaced on OK.
    CTableEditorDlg(std::vector<CTreeTableRecord>& rules, const TableEditorTexts& texts, CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnAdd();
    void OnDelete();
    // Every change of the tree's selection, by mouse or keyboard.
    void OnSelChangedTree(NMHDR* pNMHDR, LRESULT* pResult);

    // Whether the OK replaced the rules by different ones: the program
    // then has changed and must be saved.
    BOOL RulesChanged() const { return m_bChanged; }

    CTablePageDlg m_page;
    std::vector<CTreeTableRecord> m_records;
    CTreeCtrl m_tree;
    CTabCtrl m_tab;

private:
    void PlacePage();
    void RebuildTree();
    HTREEITEM ItemOfRule(int number) const;
    // The rule (from 1) of the selected item; 0 for the root or none.
    int SelectedRuleNumber() const;
    CTreeTableRecord* SelectedRule();
    // Shows the page with the selected rule, or hides it.
    void ShowSelectedRule();

    std::vector<CTreeTableRecord>& m_rules;
    const TableEditorTexts m_texts;
    BOOL m_bChanged = FALSE;

    DECLARE_MESSAGE_MAP()
};
