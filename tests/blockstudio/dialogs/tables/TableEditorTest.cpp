// The response table editor: rules added, deleted and renumbered, the page
// always showing the rule the tree has selected, edits going only into that
// rule, and the program's table replaced on OK only.
#include "blockstudio/dialogs/blocks/BlockDialogFixture.h"

#include "dialogs/tables/CTableTabDlg.h"

#include "fbd_analog_dialog_ids.h"

#include <functional>

namespace {

// Runs the rule editor over m_rules, which plays the part of the program's table. Steps act on the
// open dialog inside RunEditor, so whatever a test wants to know about the page has to be copied
// out there; m_rules and m_bChanged are checked once the dialog has closed.
class TableEditorTest : public BlockDialogFixture {
protected:
    // Rules whose delays are 100, 200, ... so that each is known by it.
    void MakeRules(int count)
    {
        // Replaces all earlier rules, so a test may call this again for each of its cases.
        m_rules.assign(size_t(count), CTreeTableRecord());
        for (int i = 0; i < count; ++i) {
            m_rules[size_t(i)].m_nValue6 = 100 * (i + 1);
            m_rules[size_t(i)].m_strText1 = m_rules[size_t(i)].m_strText2 = m_rules[size_t(i)].m_strText3 = "1";
        }
    }
    // The steps run while the dialog is open, and then the given button closes it; a test that
    // passes none ends with OK.
    INT_PTR RunEditor(std::function<void(CTableTabDlg&)> steps, int button = IDOK)
    {
        CTableTabDlg dialog(m_rules);
        m_backend.OnDialog(CTableTabDlg::IDD, [&](CDialog& shown) {
            steps(static_cast<CTableTabDlg&>(shown));
            CHeadlessBackend::ClickButton(&shown, button);
        });
        const INT_PTR result = dialog.DoModal();
        // Asked after DoModal, so the answer covers the closing button as well as the steps.
        m_bChanged = dialog.RulesChanged();
        return result;
    }
    static void Click(CDialog& dialog, int id) { CHeadlessBackend::ClickButton(&dialog, id); }
    static CDialog& Page(CTableTabDlg& dialog) { return dialog.m_page; }
    static bool PageShown(CTableTabDlg& dialog) { return dialog.m_page.IsWindowVisible() != FALSE; }
    static CString PageDelay(CTableTabDlg& dialog) { return Text(dialog.m_page, IDC_RULE_DELAY); }
    static CString PageTitle(CTableTabDlg& dialog) { return Text(dialog.m_page, IDC_RULE_TITLE); }
    // Selects the tree's item of the rule (0: the root), as a click does.
    static void SelectRule(CTableTabDlg& dialog, int number)
    {
        // The root stands for no rule. Below it each item carries its rule number as item data,
        // and the search goes by that number; if no item has it, the loop ends on null and
        // SelectItem clears the selection.
        HTREEITEM item = dialog.m_tree.GetRootItem();
        if (number)
            for (item = dialog.m_tree.GetChildItem(item); item && int(dialog.m_tree.GetItemData(item)) != number;)
                item = dialog.m_tree.GetNextSiblingItem(item);
        dialog.m_tree.SelectItem(item);
    }
    static std::vector<int> Delays(const std::vector<CTreeTableRecord>& rules)
    {
        std::vector<int> delays;
        for (const CTreeTableRecord& rule : rules)
            delays.push_back(rule.m_nValue6);
        return delays;
    }

    // Handed to the dialog's constructor; holds the edited rules only after OK.
    std::vector<CTreeTableRecord> m_rules;
    BOOL m_bChanged = FALSE;
};

// With no rules there is nothing for the page to show. Add has to create the rule, select it and
// bring up the page in one step, as the test selects nothing itself.
TEST_F(TableEditorTest, AnEmptyTableHidesThePageAndAddMakesRuleOne)
{
    bool shownFirst = true, shownAfterAdd = false;
    CString title;
    RunEditor([&](CTableTabDlg& dialog) {
        shownFirst = PageShown(dialog);
        Click(dialog, IDC_TABLE_ADD);
        shownAfterAdd = PageShown(dialog);
        title = PageTitle(dialog);
    });
    EXPECT_FALSE(shownFirst);
    EXPECT_TRUE(shownAfterAdd);
    EXPECT_EQ(title, "Rule 1 settings");
    ASSERT_EQ(m_rules.size(), 1u);
    const CTreeTableRecord& rule = m_rules[0];
    EXPECT_EQ(rule.m_nValue1, 0);   // Q01
    EXPECT_EQ(rule.m_nValue2, 0);   // on
    EXPECT_EQ(rule.m_nValue3, 0);   // no second condition
    EXPECT_EQ(rule.m_nValue6, 0);
    EXPECT_EQ(rule.m_nValue7, 0);   // I01
    EXPECT_EQ(rule.m_nValue8, 0);
    EXPECT_EQ(rule.m_strText1 + rule.m_strText2 + rule.m_strText3, "111");
    EXPECT_TRUE(m_bChanged);
}

// The table starts exactly full, so a single Add is one too many. The refusal gives one message
// and does not count as a change, even though the dialog then closes with OK.
TEST_F(TableEditorTest, The257thRuleIsRefused)
{
    MakeRules(CTableTabDlg::kMaxRules);
    RunEditor([&](CTableTabDlg& dialog) { Click(dialog, IDC_TABLE_ADD); });
    EXPECT_EQ(m_rules.size(), size_t(CTableTabDlg::kMaxRules));
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0], "The table holds at most 256 rules.");
    EXPECT_FALSE(m_bChanged);
}

// The selection after a delete depends on whether a rule follows. Deleting 2 of 100, 200, 300
// moves the 300 rule up to number 2 and shows it; deleting 3, the last, leaves nothing to move up,
// so the rule before it, 200, is shown. Both end on the title of rule 2, which is why the delay is
// checked too.
TEST_F(TableEditorTest, DeletingRenumbersAndShowsTheRuleThatTakesThePlace)
{
    struct Case {
        int deleted;
        std::vector<int> left;
        const char* shownDelay;
        const char* title;
    } const cases[] = {
        {2, {100, 300}, "300", "Rule 2 settings"},
        {3, {100, 200}, "200", "Rule 2 settings"},
    };
    for (const Case& c : cases) {
        MakeRules(3);
        CString delay, title;
        RunEditor([&](CTableTabDlg& dialog) {
            SelectRule(dialog, c.deleted);
            // Delete acts on the tree's selection, so the rule has to be selected first.
            Click(dialog, IDC_TABLE_DELETE);
            delay = PageDelay(dialog);
            title = PageTitle(dialog);
        });
        EXPECT_EQ(Delays(m_rules), c.left) << c.deleted;
        EXPECT_EQ(delay, c.shownDelay) << c.deleted;
        EXPECT_EQ(title, c.title) << c.deleted;
    }
}

TEST_F(TableEditorTest, ThePageFollowsTheSelectionAndEditsOnlyTheSelectedRule)
{
    MakeRules(2);
    CString shownForRule2;
    bool shownForRoot = true;
    RunEditor([&](CTableTabDlg& dialog) {
        SelectRule(dialog, 2);   // the arrow keys move the selection the same way
        shownForRule2 = PageDelay(dialog);
        // Goes into rule 2 alone; rule 1 must still read 100 at the end.
        Type(Page(dialog), IDC_RULE_DELAY, "4500");
        SelectRule(dialog, 0);
        shownForRoot = PageShown(dialog);
        // The page is hidden but its edit control still takes text. If the edit went to the rule
        // shown last, rule 2 would end as 9 instead of 4500.
        Type(Page(dialog), IDC_RULE_DELAY, "9");   // no rule shown: ignored
    });
    EXPECT_EQ(shownForRule2, "200");
    EXPECT_FALSE(shownForRoot);
    EXPECT_EQ(Delays(m_rules), (std::vector<int>{100, 4500}));
}

// The states are gathered before and after the click, because the three controls must follow the
// check box at once and not only when the page is next filled.
TEST_F(TableEditorTest, TheSecondConditionsCheckBoxEnablesItsControlsAndIsStored)
{
    MakeRules(1);
    std::vector<bool> enabledBefore, enabledAfter;
    RunEditor([&](CTableTabDlg& dialog) {
        for (int id : {IDC_RULE_SIGNAL2, IDC_RULE_STATE2, IDC_RULE_TEXT2})
            enabledBefore.push_back(Enabled(Page(dialog), id));
        // MakeRules leaves the second condition off, so one click turns it on.
        CHeadlessBackend::ClickButton(&Page(dialog), IDC_RULE_USE_SIGNAL2);
        for (int id : {IDC_RULE_SIGNAL2, IDC_RULE_STATE2, IDC_RULE_TEXT2})
            enabledAfter.push_back(Enabled(Page(dialog), id));
        // The position in the list is what gets stored, so choosing entry 9 puts 9 into m_nValue4.
        Choose(Page(dialog), IDC_RULE_SIGNAL2, 9);   // Y02
    });
    EXPECT_EQ(enabledBefore, std::vector<bool>(3, false));
    EXPECT_EQ(enabledAfter, std::vector<bool>(3, true));
    EXPECT_EQ(m_rules[0].m_nValue3, 1);
    EXPECT_EQ(m_rules[0].m_nValue4, 9);
}

// 3600000 is the largest delay accepted. One more, or text that is not a number, leaves the last
// good value in the rule, and that value is what OK writes back.
TEST_F(TableEditorTest, ADelayOutOfRangeOrATextIsNotStored)
{
    MakeRules(1);
    // Answers any message box the refused entries bring up, so that the steps can run on.
    m_backend.SetMessageBoxAnswer([](const CString&, UINT) { return IDOK; });
    RunEditor([&](CTableTabDlg& dialog) {
        Type(Page(dialog), IDC_RULE_DELAY, "3600000");
        Type(Page(dialog), IDC_RULE_DELAY, "3600001");
        Type(Page(dialog), IDC_RULE_DELAY, "1s");
    });
    EXPECT_EQ(m_rules[0].m_nValue6, 3600000);
}

// Covers both ways of leaving the table alone: edits dropped by Cancel, and OK without edits.
TEST_F(TableEditorTest, CancelKeepsTheProgramsRulesAndAnUnchangedOkIsNoChange)
{
    MakeRules(3);
    RunEditor(
        [&](CTableTabDlg& dialog) {
            // An add, a delete and a typed delay together touch the number, the order and the
            // content of the rules, so any of them reaching m_rules before OK would show in the
            // delays.
            Click(dialog, IDC_TABLE_ADD);
            SelectRule(dialog, 1);
            Click(dialog, IDC_TABLE_DELETE);
            Type(Page(dialog), IDC_RULE_DELAY, "7");
        },
        IDCANCEL);
    EXPECT_EQ(Delays(m_rules), (std::vector<int>{100, 200, 300}));

    // Selecting a rule fills the page's controls, which must not be taken for an edit. m_bChanged
    // now holds the result of this second run.
    RunEditor([](CTableTabDlg& dialog) { SelectRule(dialog, 2); });
    EXPECT_EQ(Delays(m_rules), (std::vector<int>{100, 200, 300}));
    EXPECT_FALSE(m_bChanged);
}

}  // namespace
