// The ladder's response table editor over the view's table: the ladder's
// texts, the refusal of a 257th record, the page's second output after a
// delete, an OK that stays open on a delay out of range, and the command
// that puts the table into the program and greys while monitoring.
#include "rungstudio/support/LadderDocFixture.h"

#include "dialogs/tables/CLadderTableTabDlg.h"
#include "document/CQM5LADDERDoc.h"
#include "view/CQM5LADDERView.h"

#include "ui/CCmdUI.h"
#include "ui/controls/CComboBox.h"
#include "ui/controls/CEdit.h"

#include "common_table_dialog_ids.h"
#include "rungstudio_tools_ids.h"

#include <functional>
#include <vector>

namespace {

// Runs the table editor command without a screen and checks what it leaves behind. MakeRecords
// fills the view's table, then RunCommand registers a handler for the dialog, starts the command
// and lets the test act on the controls while the dialog is up. Control texts have to be copied
// into locals inside that callback; the view's records, the message boxes and the modified flag
// are checked after the command returns.
class LadderTableEditorTest : public LadderDocFixture {
protected:
    void SetUp() override
    {
        // The base fixture goes first, and the model files have to be in place before
        // MakeDocument, which builds the model table from them.
        LadderDocFixture::SetUp();
        UseSuiteModelFiles();
        MakeDocument();
        m_doc->m_nModelCode = 0x14;
    }
    // Records whose delays are 100, 200, ...; the even ones use their
    // second output.
    void MakeRecords(int count)
    {
        std::vector<CTreeTableRecord>& records = m_view->m_TableRecords;
        records.assign(size_t(count), CTreeTableRecord());
        for (int i = 0; i < count; ++i) {
            CTreeTableRecord& record = records[size_t(i)];
            // The delay doubles as a name tag: record 3 carries 300, so a test can still tell
            // which record it sees after a delete has renumbered them.
            record.m_nValue6 = 100 * (i + 1);
            record.m_nValue3 = (i + 1) % 2 == 0;
            record.m_strText1 = record.m_strText2 = record.m_strText3 = "1";
        }
    }
    // The command runs the editor with `steps` as the user, then `button`.
    void RunCommand(std::function<void(CLadderTableTabDlg&)> steps, int button = IDOK)
    {
        // The handler is registered before the command because it runs inside OnTableEditor. That
        // is also why it may capture steps and button by reference.
        m_backend.OnDialog(IDD_TABLE_EDITOR, [&](CDialog& shown) {
            steps(static_cast<CLadderTableTabDlg&>(shown));
            CHeadlessBackend::ClickButton(&shown, button);
        });
        m_view->OnTableEditor();
    }
    static void SelectRecord(CLadderTableTabDlg& dialog, int number)
    {
        // Number 0 selects the root. Other numbers are compared with the item data, which counts
        // records from 1, and the number must be in the tree because the walk stops only on a
        // match.
        HTREEITEM item = dialog.m_Tree.GetRootItem();
        if (number)
            for (item = dialog.m_Tree.GetChildItem(item); int(dialog.m_Tree.GetItemData(item)) != number;)
                item = dialog.m_Tree.GetNextSiblingItem(item);
        dialog.m_Tree.SelectItem(item);
    }
    static void Type(CDialog& page, int id, const char* text)
    {
        auto* edit = static_cast<CEdit*>(page.GetDlgItem(id));
        // With the whole text selected, ReplaceSel overwrites the old value instead of inserting
        // into it.
        edit->SetSel(0, -1);
        edit->ReplaceSel(text);
    }
    static void Choose(CDialog& page, int id, int index)
    {
        auto* combo = static_cast<CComboBox*>(page.GetDlgItem(id));
        combo->SetCurSel(index);
        // SetCurSel sends no CBN_SELCHANGE, so the page would not learn of the choice. The
        // notification is sent by hand, after the index is set, so that a handler reads the new
        // one.
        page.SendMessage(WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo->m_hWnd));
    }
    static CString Text(CDialog& dialog, int id)
    {
        CString text;
        dialog.GetDlgItemText(id, text);
        return text;
    }
    std::vector<int> Delays() const
    {
        std::vector<int> delays;
        for (const CTreeTableRecord& record : m_view->m_TableRecords)
            delays.push_back(record.m_nValue6);
        return delays;
    }
};

TEST_F(LadderTableEditorTest, TheTreeThePageAndTheListsSpeakTheLaddersTexts)
{
    MakeRecords(2);
    CString root, second, title, states;
    RunCommand([&](CLadderTableTabDlg& dialog) {
        root = dialog.m_Tree.GetItemText(dialog.m_Tree.GetRootItem());
        second = dialog.m_Tree.GetItemText(dialog.m_Tree.GetNextSiblingItem(
            dialog.m_Tree.GetChildItem(dialog.m_Tree.GetRootItem())));
        // The steps select nothing, so the title also shows that the editor opens on record 1.
        title = Text(dialog.m_Page, IDC_RULE_TITLE);
        auto* list = static_cast<CComboBox*>(dialog.m_Page.GetDlgItem(IDC_RULE_TARGET_STATE));
        for (int i = 0; i < list->GetCount(); ++i) {
            CString item;
            list->GetLBText(i, item);
            states += item + " ";
        }
    });
    EXPECT_EQ(root, "Records");
    EXPECT_EQ(second, "Record 2");
    EXPECT_EQ(title, "Record 1 settings");
    EXPECT_EQ(states, "On Off ");
}

TEST_F(LadderTableEditorTest, The257thRecordIsRefusedInTheMessageBox)
{
    MakeRecords(CLadderTableTabDlg::kMaxRules);
    // The table is already full, so one click on Add asks for record 257. RunCommand then presses
    // OK, which must neither show a second box nor mark the document modified.
    RunCommand([](CLadderTableTabDlg& dialog) { CHeadlessBackend::ClickButton(&dialog, IDC_TABLE_ADD); });
    EXPECT_EQ(m_view->m_TableRecords.size(), size_t(CLadderTableTabDlg::kMaxRules));
    ASSERT_EQ(m_backend.GetMessageBoxes().size(), 1u);
    EXPECT_EQ(m_backend.GetMessageBoxes()[0].text, "The table holds at most 256 records.");
    EXPECT_FALSE(m_doc->IsModified());
}

// Record 2 uses its second output, records 1 and 3 do not.
TEST_F(LadderTableEditorTest, AfterADeleteTheSecondOutputFollowsTheRecordShown)
{
    struct Case {
        int deleted;
        int shown;      // the record's old number
        // The record after the deleted one takes its place; deleting the last one, 3, falls back
        // to record 2.
        bool second;
    } const cases[] = {{1, 2, true}, {2, 3, false}, {3, 2, true}};
    for (const Case& c : cases) {
        // The table is rebuilt for each case, since the OK that ends a case stores the shortened
        // one.
        MakeRecords(3);
        std::vector<bool> enabled;
        CString delay;
        RunCommand([&](CLadderTableTabDlg& dialog) {
            SelectRecord(dialog, c.deleted);
            CHeadlessBackend::ClickButton(&dialog, IDC_TABLE_DELETE);
            delay = Text(dialog.m_Page, IDC_RULE_DELAY);
            for (int id : {IDC_RULE_SIGNAL2, IDC_RULE_STATE2, IDC_RULE_TEXT2})
                enabled.push_back(dialog.m_Page.GetDlgItem(id)->IsWindowEnabled() != FALSE);
        });
        SCOPED_TRACE(c.deleted);
        // The delay identifies the record shown: after deleting 1 it reads 200, the delay of old
        // record 2.
        EXPECT_EQ(delay, CString(std::to_string(100 * c.shown).c_str()));
        EXPECT_EQ(enabled, std::vector<bool>(3, c.second));
    }
}

TEST_F(LadderTableEditorTest, OkStaysOpenWhileTheDelayIsOutOfRange)
{
    MakeRecords(1);
    m_backend.SetMessageBoxAnswer([](const CString&, UINT) { return IDOK; });
    bool open = false;
    RunCommand([&](CLadderTableTabDlg& dialog) {
        Type(dialog.m_Page, IDC_RULE_DELAY, "3600001");
        // A valid change beside the bad delay. It would land in m_nValue7, so the 0 found there
        // after Cancel proves that nothing was stored.
        Choose(dialog.m_Page, IDC_RULE_TARGET, 3);
        // OK is pressed within the steps so that the dialog can be inspected afterwards;
        // RunCommand's IDCANCEL then closes it.
        CHeadlessBackend::ClickButton(&dialog, IDOK);
        open = dialog.m_hWnd && dialog.IsWindowVisible();
    }, IDCANCEL);
    EXPECT_TRUE(open);
    EXPECT_FALSE(m_backend.GetMessageBoxes().empty());
    EXPECT_EQ(m_view->m_TableRecords[0].m_nValue7, 0);   // Cancel: the table unchanged
    EXPECT_FALSE(m_doc->IsModified());
}

TEST_F(LadderTableEditorTest, OkPutsTheRecordsIntoTheProgramWhichSavesThem)
{
    MakeRecords(2);
    RunCommand([](CLadderTableTabDlg& dialog) {
        SelectRecord(dialog, 2);
        Choose(dialog.m_Page, IDC_RULE_SIGNAL1, 10);   // Y03
        // Adding also selects the new record: the choices and texts that follow go to record 3,
        // while record 2 keeps its signal 10.
        CHeadlessBackend::ClickButton(&dialog, IDC_TABLE_ADD);
        Choose(dialog.m_Page, IDC_RULE_TARGET, 14);    // X03
        Choose(dialog.m_Page, IDC_RULE_TARGET_STATE, 1);
        Type(dialog.m_Page, IDC_RULE_DELAY, "500");
        Type(dialog.m_Page, IDC_RULE_TEXT3, "Valve");
    });
    ASSERT_EQ(Delays(), (std::vector<int>{100, 200, 500}));
    EXPECT_EQ(m_view->m_TableRecords[0].m_nValue1, 0);
    EXPECT_EQ(m_view->m_TableRecords[1].m_nValue1, 10);
    EXPECT_TRUE(m_doc->IsModified());

    // This has to be a copy, because Load replaces the view's records and a reference would
    // compare the table with itself.
    const std::vector<CTreeTableRecord> written = m_view->m_TableRecords;
    ASSERT_TRUE(Load(Save()));
    const std::vector<CTreeTableRecord>& read = m_view->m_TableRecords;
    ASSERT_EQ(read.size(), written.size());
    for (size_t i = 0; i < read.size(); ++i) {
        SCOPED_TRACE(i);
        const CTreeTableRecord &a = read[i], &b = written[i];
        EXPECT_EQ(std::vector<int>({a.m_nValue1, a.m_nValue2, a.m_nValue3, a.m_nValue4, a.m_nValue5, a.m_nValue6,
                                    a.m_nValue7, a.m_nValue8}),
                  std::vector<int>({b.m_nValue1, b.m_nValue2, b.m_nValue3, b.m_nValue4, b.m_nValue5, b.m_nValue6,
                                    b.m_nValue7, b.m_nValue8}));
        // The separators expose a character that moved from one text to its neighbour, which plain
        // joining would hide.
        EXPECT_EQ(a.m_strText1 + "|" + a.m_strText2 + "|" + a.m_strText3,
                  b.m_strText1 + "|" + b.m_strText2 + "|" + b.m_strText3);
    }
    EXPECT_EQ(read[2].m_strText3, "Valve");
    EXPECT_EQ(read[2].m_nValue7, 14);
}

TEST_F(LadderTableEditorTest, TheCommandIsGreyWhileMonitoring)
{
    for (BOOL monitoring : {FALSE, TRUE}) {
        m_view->m_bMonitoring = monitoring;
        CCmdUI state(ID_LADDER_TABLE_EDITOR);
        // TRUE disables a command that has no handler, so the pass without monitoring also proves
        // that the view handles this one.
        state.DoUpdate(m_view, TRUE);
        EXPECT_EQ(state.m_bEnabled, !monitoring);
    }
    m_view->m_bMonitoring = FALSE;
}

} // namespace
