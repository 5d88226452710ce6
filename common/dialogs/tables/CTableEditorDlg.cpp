/*
 * Edits a list of rules through a tree and one page dialog that is reloaded for the selected rule.
 * Tree items carry the rule's number from 1 as item data, and that number less one is the index
 * into the working copy. Selection changes load the page; the page writes its edits straight back
 * into the copy through a callback. Adding and deleting change the copy before the tree, and OK
 * compares the copy with the caller's rules before replacing them.
 */
#include "dialogs/tables/CTableEditorDlg.h"

#include "ui/DDX.h"

#include <algorithm>

namespace {

// The page fills the frame less a margin, below the frame's top edge.
const int kPageMargin = 4;
const int kPageTop = 15;
const UINT kExpand = 2;

CString RuleItemText(const TableEditorTexts& texts, int number)
{
    CString text;
    text.LoadString(texts.nRecordName);
    text.AppendFormat("%d", number);
    return text;
}

// A field added to the record must be compared here too, or an edit to it alone would not count as
// a change.
bool SameRule(const CTreeTableRecord& a, const CTreeTableRecord& b)
{
    return a.m_nValue1 == b.m_nValue1 && a.m_strText1 == b.m_strText1 && a.m_nValue2 == b.m_nValue2
           && a.m_nValue3 == b.m_nValue3 && a.m_nValue4 == b.m_nValue4 && a.m_strText2 == b.m_strText2
           && a.m_nValue5 == b.m_nValue5 && a.m_nValue6 == b.m_nValue6 && a.m_nValue7 == b.m_nValue7
           && a.m_strText3 == b.m_strText3 && a.m_nValue8 == b.m_nValue8;
}

// Order counts: the same rules in another sequence are different.
bool SameRules(const std::vector<CTreeTableRecord>& a, const std::vector<CTreeTableRecord>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (!SameRule(a[i], b[i]))
            return false;
    }
    return true;
}

// A new rule: Q01 on, no second condition, no delay, I01 on, texts "1".
CTreeTableRecord NewRule()
{
    CTreeTableRecord rule;
    rule.m_strText1 = rule.m_strText2 = rule.m_strText3 = "1";
    return rule;
}

} // namespace

BEGIN_MESSAGE_MAP(CTableEditorDlg, CDialog)
    ON_BN_CLICKED(IDC_TABLE_ADD, OnAdd)
    ON_BN_CLICKED(IDC_TABLE_DELETE, OnDelete)
    ON_NOTIFY(TVN_SELCHANGED, IDC_TABLE_TREE, OnSelChangedTree)
END_MESSAGE_MAP()

CTableEditorDlg::CTableEditorDlg(std::vector<CTreeTableRecord>& rules, const TableEditorTexts& texts,
                                 CWnd* pParent)
    : CDialog(IDD, pParent), m_page(texts), m_rules(rules), m_texts(texts)
{
    // The page asks for the rule at each edit instead of keeping a pointer, because adding or
    // erasing in the vector can move the records.
    m_page.m_selectedRule = [this] { return SelectedRule(); };
}

void CTableEditorDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TABLE_TREE, m_tree);
    DDX_Control(pDX, IDC_TABLE_FRAME, m_tab);
}

BOOL CTableEditorDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The page must exist before the first selection, since ShowSelectedRule does nothing without
    // its window.
    m_page.Create(CTablePageDlg::IDD, this);
    PlacePage();
    m_records = m_rules;
    RebuildTree();
    if (!m_records.empty())
        m_tree.SelectItem(ItemOfRule(1));
    // Also needed with no rules, where no item was selected above and the page has to be hidden.
    ShowSelectedRule();
    m_tree.SetFocus();
    // FALSE keeps the focus that was just given to the tree.
    return FALSE;
}

// The page lies over the frame, a child of the dialog beside it, so that
// every backend shows it above the frame.
void CTableEditorDlg::PlacePage()
{
    CRect frame;
    m_tab.GetWindowRect(&frame);
    ScreenToClient(&frame);
    frame.left += kPageMargin;
    frame.right -= kPageMargin;
    frame.top += kPageTop;
    frame.bottom -= kPageMargin;
    m_page.MoveWindow(&frame);
}

void CTableEditorDlg::RebuildTree()
{
    m_tree.DeleteAllItems();
    CString rootText;
    rootText.LoadString(m_texts.nRoot);
    HTREEITEM root = m_tree.InsertItem(rootText);
    // The root carries 0, which SelectedRuleNumber reports as no rule.
    m_tree.SetItemData(root, 0);
    for (size_t n = 1; n <= m_records.size(); ++n) {
        HTREEITEM item = m_tree.InsertItem(RuleItemText(m_texts, int(n)), root);
        m_tree.SetItemData(item, n);
    }
    m_tree.Expand(root, kExpand);
}

HTREEITEM CTableEditorDlg::ItemOfRule(int number) const
{
    for (HTREEITEM item = m_tree.GetChildItem(m_tree.GetRootItem()); item; item = m_tree.GetNextSiblingItem(item)) {
        if (int(m_tree.GetItemData(item)) == number)
            return item;
    }
    return nullptr;
}

int CTableEditorDlg::SelectedRuleNumber() const
{
    HTREEITEM item = m_tree.GetSelectedItem();
    const int number = item ? int(m_tree.GetItemData(item)) : 0;
    // The upper bound matters while the tree is behind the copy: after an erase, an old item may
    // still carry a number past the end.
    return number >= 1 && size_t(number) <= m_records.size() ? number : 0;
}

CTreeTableRecord* CTableEditorDlg::SelectedRule()
{
    const int number = SelectedRuleNumber();
    return number ? &m_records[size_t(number - 1)] : nullptr;
}

void CTableEditorDlg::ShowSelectedRule()
{
    const int number = SelectedRuleNumber();
    if (!m_page.m_hWnd)
        return;
    if (!number) {
        m_page.ShowWindow(SW_HIDE);
        return;
    }
    m_page.Load(m_records[size_t(number - 1)], number);
    m_page.ShowWindow(SW_SHOW);
    m_page.Invalidate();
}

void CTableEditorDlg::OnSelChangedTree(NMHDR*, LRESULT* pResult)
{
    ShowSelectedRule();
    *pResult = 0;
}

void CTableEditorDlg::OnAdd()
{
    if (m_records.size() >= size_t(kMaxRules)) {
        m_texts.showNotice(m_texts.nLimit);
        return;
    }
    // The record goes in before its item is selected; otherwise the new number would be out of
    // range and the page would be hidden.
    m_records.push_back(NewRule());
    const int number = int(m_records.size());
    HTREEITEM item = m_tree.InsertItem(RuleItemText(m_texts, number), m_tree.GetRootItem());
    m_tree.SetItemData(item, DWORD_PTR(number));
    m_tree.SetFocus();
    m_tree.SelectItem(item);
    m_tab.Invalidate();
}

// The rule after the deleted one takes its place in the selection, or the
// last rule when the deleted one was last.
void CTableEditorDlg::OnDelete()
{
    const int number = SelectedRuleNumber();
    if (!number)
        return;
    m_records.erase(m_records.begin() + (number - 1));
    // Built anew because the rules after the deleted one move down by one, which changes both
    // their text and their item data.
    RebuildTree();
    if (!m_records.empty()) {
        // Of five rules, deleting number 2 selects the new number 2; deleting number 5 gives
        // min(5, 4) = 4.
        const int next = std::min(number, int(m_records.size()));
        m_tree.SetFocus();
        m_tree.SelectItem(ItemOfRule(next));
    }
    ShowSelectedRule();
}

void CTableEditorDlg::OnOK()
{
    // Must come before the assignment, after which both lists would be equal. Edits that were
    // undone by hand therefore count as no change.
    m_bChanged = !SameRules(m_records, m_rules);
    m_rules = m_records;
    CDialog::OnOK();
}
