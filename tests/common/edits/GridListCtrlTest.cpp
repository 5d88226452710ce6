// The grid list and its cell editor: which cells open an editor, the keys
// that move it between rows, and the notification that ends an edit.
#include "edits/CGridListCtrl.h"
#include "edits/CListCellEdit.h"

#include "backend/headless/CHeadlessBackend.h"
#include "ui/KeyState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The notification map picks its handler by this id, so the list must be created with the same
// one.
const int kListId = 300;

// The list's parent: records the ends of edits and the keys passed on.
class CGridOwner : public CWnd {
public:
    // One finished edit. hasText keeps a cancelled edit, which arrives with a null text pointer,
    // apart from one that ended with empty text.
    struct Ended {
        int item;
        int subItem;
        bool hasText;
        // A copy, since the pointer in the notification is only good while the handler runs.
        std::string text;
    };
    std::vector<Ended> ended;
    std::vector<WPARAM> keys;

protected:
    void OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult)
    {
        const auto* info = reinterpret_cast<const LV_DISPINFO*>(pNMHDR);
        ended.push_back({info->item.iItem, info->item.iSubItem, info->item.pszText != nullptr,
                         info->item.pszText ? info->item.pszText : ""});
        *pResult = 0;
    }
    // Returning 0 without calling the base class ends the key's handling here.
    LRESULT OnKey(WPARAM w, LPARAM)
    {
        keys.push_back(w);
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

// ON_NOTIFY hears only the list with this id, while ON_MESSAGE takes key messages sent to the
// owner itself.
BEGIN_MESSAGE_MAP(CGridOwner, CWnd)
    ON_NOTIFY(LVN_ENDLABELEDIT, kListId, OnEndLabelEdit)
    ON_MESSAGE(WM_KEYDOWN, OnKey)
END_MESSAGE_MAP()

const int kGridRows = 6;

class GridListCtrlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_owner.CreateEx(0, "Owner", "", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
        ASSERT_TRUE(m_list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 300, 200), &m_owner, kListId));
        m_list.InsertColumn(0, "Name", LVCFMT_LEFT, 60);
        m_list.InsertColumn(1, "Value", LVCFMT_LEFT, 60);
        // Four pixels wide, so that there is a column the list refuses for its width.
        m_list.InsertColumn(2, "Narrow", LVCFMT_LEFT, 4);
        for (int row = 0; row < kGridRows; ++row) {
            // The digit is made from a single character, which holds for up to ten rows.
            m_list.InsertItem(row, "R" + CString(char('0' + row)));
            m_list.SetItemText(row, 1, "v" + CString(char('0' + row)));
        }
    }
    void TearDown() override
    {
        // The key state outlives a test, and a failed assertion can leave a test with Ctrl still
        // down.
        AfxSetKeyState(VK_CONTROL, FALSE);
        m_owner.DestroyWindow();
    }
    // Null when the focus is on anything but a cell editor, so it also tells whether an edit is
    // open.
    static CListCellEdit* CurrentEditor() { return dynamic_cast<CListCellEdit*>(CWnd::GetFocus()); }
    // Takes the input path instead of SendMessage, so the message can be handled before it reaches
    // the window procedure.
    static void KeyDown(CWnd* wnd, UINT key)
    {
        MSG msg{wnd->m_hWnd, WM_KEYDOWN, key, 0};
        CWnd::DeliverInput(msg);
    }

    // Declared first, so it is constructed before the windows and destroyed after them.
    CHeadlessBackend m_backend;
    CGridOwner m_owner;
    CGridListCtrl m_list;
};

TEST_F(GridListCtrlTest, RefusesCellsThatCannotBeEdited)
{
    const struct {
        int row;
        int column;
        const char* what;
    } refused[] = {{1, 0, "first column"}, {1, 2, "4 pixels wide"}, {1, 3, "beyond the header"},
                   {kGridRows, 1, "past the last row"}, {-1, 1, "before the first row"}};
    for (const auto& c : refused)
        EXPECT_EQ(m_list.EditSubItem(c.row, c.column), nullptr) << c.what;
    CListCellEdit* editor = m_list.EditSubItem(2, 1);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->GetWindowText(), "v2");
    EXPECT_EQ(CurrentEditor(), editor);
}

TEST_F(GridListCtrlTest, KeysMoveTheEditorBetweenRows)
{
    const struct {
        UINT key;
        bool ctrl;
        int from;
        int to;
    } cases[] = {{VK_UP, false, 2, 1}, {VK_UP, false, 0, 0}, {VK_DOWN, false, 2, 3},
                 {VK_DOWN, false, kGridRows - 1, kGridRows - 1}, {VK_HOME, true, 3, 0}, {VK_END, true, 1, kGridRows - 1}};
    for (const auto& c : cases) {
        // From the second case on, the editor left by the previous case is still open when the
        // next one is asked for.
        ASSERT_NE(m_list.EditSubItem(c.from, 1), nullptr);
        AfxSetKeyState(VK_CONTROL, c.ctrl);
        KeyDown(CurrentEditor(), c.key);
        // Released before the assertions, since a failing ASSERT leaves the test at once.
        AfxSetKeyState(VK_CONTROL, FALSE);
        ASSERT_NE(CurrentEditor(), nullptr) << c.key;
        // The editor is looked up again because a move may have replaced it. At the first and last
        // row the expected row equals the starting one.
        EXPECT_EQ(CurrentEditor()->m_nItem, c.to) << c.key << " from " << c.from;
    }
    // Copy and paste go to the list's owner.
    AfxSetKeyState(VK_CONTROL, TRUE);
    KeyDown(CurrentEditor(), 'C');
    KeyDown(CurrentEditor(), 'V');
    EXPECT_EQ(m_owner.keys, (std::vector<WPARAM>{'C', 'V'}));
}

TEST_F(GridListCtrlTest, EndingAnEditNotifiesTheParent)
{
    const struct {
        const char* what;
        UINT endKey;   // 0: the list takes the focus
        bool hasText;
    } cases[] = {{"focus lost", 0, true}, {"Enter", 13, true}, {"Esc", 27, false}};
    for (const auto& c : cases) {
        // Drops the record of the previous case, so the count below belongs to this edit alone.
        m_owner.ended.clear();
        CListCellEdit* editor = m_list.EditSubItem(4, 1);
        ASSERT_NE(editor, nullptr);
        editor->SetWindowText("new");
        // Enter and Esc go in as typed characters, built from their codes 13 and 27.
        if (c.endKey)
            CHeadlessBackend::TypeText(editor, std::string(1, char(c.endKey)).c_str());
        else
            m_list.SetFocus();
        // Exactly one: closing the editor on Enter or Esc also takes the focus from it, and that
        // must not report the edit a second time.
        ASSERT_EQ(m_owner.ended.size(), 1u) << c.what;
        EXPECT_EQ(m_owner.ended[0].item, 4) << c.what;
        EXPECT_EQ(m_owner.ended[0].subItem, 1) << c.what;
        EXPECT_EQ(m_owner.ended[0].hasText, c.hasText) << c.what;
        // After Esc the text pointer is null, so there is no text to compare.
        if (c.hasText)
            EXPECT_EQ(m_owner.ended[0].text, "new") << c.what;
        EXPECT_EQ(CurrentEditor(), nullptr) << c.what;
    }
}

}  // namespace
