// Find: top-to-bottom order, names matched whatever their case, labels
// exactly, one hit per press without wrapping, the notice at the end, and
// the hit shown alone selected in the middle of the window.
#include "blockstudio/support/NewProgramFixture.h"

#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "dialogs/CMessageDlg.h"
#include "dialogs/find/CFindDlg.h"
#include "view/CTamblePCView.h"

#include "ui/CCmdUI.h"
#include "ui/CMenu.h"

#include "fbd_app_ids.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// Runs the Find dialog against four placed blocks and records what each press of Find Next leaves
// selected. RunFind registers a handler for the dialog before it calls OnFind; the handler runs
// the test's steps, and these call m_press, which leads to Press. Hits and the notice latch live
// in the fixture and carry over between runs, so a test that calls RunFind again clears them
// first.
class FindTest : public NewProgramFixture {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(NewProgramFixture::SetUp());
        // Listed out of sheet order on purpose.
        Add(BlockType::Output, "Q01", "Lamp", 900, 2000);
        // Q01 sits at y 2000 but comes first in the list, I01 at y 300 second, so a search in list
        // order would give the wrong first hit.
        Add(BlockType::Input, "I01", "Lamp", 800, 300);
        Add(BlockType::AnalogInput, "Ai01", "", 100, 1200);
        Add(BlockType::Timer, "B001", "", 1500, 50);
    }

    void Add(int type, const char* name, const char* label, int x, int y)
    {
        CItemBase* block = m_view->CreateBlock(type);
        // CreateBlock leaves the block pending, and the next one created frees a pending block;
        // clearing the pointer leaves this one to the item list.
        m_view->m_pPendingItem = nullptr;
        block->m_strName = name;
        block->m_strLabel = label;
        block->m_nX = x;
        block->m_nY = y;
        m_view->m_Items.m_items.push_back(block);
        ++m_view->m_Items.m_nCount;
    }

    // Runs Find with `steps`; the names of the selection after each press
    // of Find Next ("" when nothing more was found).
    std::vector<CString> RunFind(std::function<void(CFindDlg&)> steps)
    {
        m_backend.OnDialog(CFindDlg::IDD, [&](CDialog& shown) {
            auto& find = static_cast<CFindDlg&>(shown);
            // Holds a reference to this dialog, so it may be called only from within the steps.
            m_press = [&find, this] { Press(find); };
            steps(find);
            find.OnCancel();
        });
        m_view->OnFind();
        return m_hits;
    }

    void Press(CFindDlg& find)
    {
        find.OnFindNext();
        // The notice counts once: its window may still exist at a later press, which must then be
        // read as a hit. Another miss is recorded as "" only after m_noticeSeen is reset.
        const bool notice = find.m_pNotice->GetSafeHwnd() && !m_noticeSeen;
        if (notice) {
            m_noticeSeen = true;
            m_noticeText = find.m_pNotice->m_strText;
            m_hits.push_back("");
            return;
        }
        ASSERT_EQ(m_view->m_nSelItemCount, 1);
        m_hits.push_back(m_view->m_Items.m_items[size_t(m_view->m_SelItems[0])]->m_strName);
    }

    std::function<void()> m_press;
    std::vector<CString> m_hits;
    bool m_noticeSeen = false;
    CString m_noticeText;
};

TEST_F(FindTest, NamesAreFoundWhateverTheirCase)
{
    for (const char* typed : {"b001", "B001", "ai01", "AI01"}) {
        m_hits.clear();
        m_noticeSeen = false;
        const auto hits = RunFind([&](CFindDlg& find) {
            find.SetDlgItemText(IDC_FIND_NAME, typed);
            m_press();
        });
        ASSERT_EQ(hits.size(), 1u) << typed;
        // The hit carries the block's own spelling: typing "b001" gives "B001".
        EXPECT_EQ(hits[0].CompareNoCase(typed), 0) << typed;
    }
}

TEST_F(FindTest, EqualLabelsTopFirstThenNoticeThenUpFromTheBottom)
{
    const auto hits = RunFind([&](CFindDlg& find) {
        find.CheckRadioButton(IDC_FIND_BY_NAME, IDC_FIND_BY_LABEL, IDC_FIND_BY_LABEL);
        find.OnSearchByLabel();
        EXPECT_FALSE(find.GetDlgItem(IDC_FIND_NAME)->IsWindowEnabled());
        find.SetDlgItemText(IDC_FIND_LABEL, "Lamp");
        m_press();
        m_press();
        m_press();
        find.OnUp();
        m_press();
    });
    // Downwards y 300, then y 2000, then the notice; upwards starts again from y 2000.
    EXPECT_EQ(hits, (std::vector<CString>{"I01", "Q01", "", "Q01"}));
    EXPECT_EQ(m_noticeText, "Search finished!");
}

TEST_F(FindTest, LabelsMatchExactly)
{
    const auto hits = RunFind([&](CFindDlg& find) {
        find.OnSearchByLabel();
        find.SetDlgItemText(IDC_FIND_LABEL, "lamp");
        m_press();
    });
    EXPECT_EQ(hits, (std::vector<CString>{""}));
}

TEST_F(FindTest, TheHitIsSelectedAloneAndCentred)
{
    // Q01 starts out selected, with flag, index list and count set in step, so the hit has to
    // clear it.
    m_view->m_Items.m_items[0]->m_bSelected = 1;
    m_view->m_SelItems.push_back(0);
    m_view->m_nSelItemCount = 1;
    m_view->m_bHasSelection = 1;
    m_view->SetScrollSizes(MM_TEXT, CSize(4000, 4000));
    RunFind([&](CFindDlg& find) {
        find.SetDlgItemText(IDC_FIND_NAME, "Ai01");
        m_press();
    });
    ASSERT_EQ(m_view->m_SelItems.size(), 1u);
    EXPECT_EQ(m_view->m_SelItems[0], 2);
    EXPECT_FALSE(m_view->m_Items.m_items[0]->m_bSelected);
    CRect client;
    m_view->GetClientRect(&client);
    // The left edge is held at 0: at zoom 1 in a window 800 wide, 100 - 400 would give -300.
    const CPoint expected(std::max(0, int(100 * m_view->m_fZoom - client.Width() / 2)),
                          int(1200 * m_view->m_fZoom - client.Height() / 2));
    EXPECT_EQ(m_view->GetScrollPosition(), expected);
}

TEST_F(FindTest, DisabledWhileTheFrontPanelShows)
{
    for (int keyPad : {0, 1}) {
        m_view->m_bKeyPadMode = keyPad;
        CCmdUI ui(ID_EDIT_FIND);
        m_view->OnUpdateNotKeyPad(&ui);
        EXPECT_EQ(ui.m_bEnabled, !keyPad) << keyPad;
    }
}

// The Edit menu of an open program offers Find, and choosing it there opens
// the Find dialog on the program's view.
TEST_F(FindTest, TheEditMenuOpensFind)
{
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDR_FBDTYPE));
    CMenu* edit = menu.GetSubMenu(1);
    ASSERT_NE(edit, nullptr);
    // GetMenuState returns -1 for a command the menu lacks.
    EXPECT_NE(edit->GetMenuState(ID_EDIT_FIND, MF_BYCOMMAND), UINT(-1));

    bool shown = false;
    m_backend.OnDialog(CFindDlg::IDD, [&](CDialog& dialog) {
        // Stays false both when no dialog opens and when it opens on another view.
        shown = static_cast<CFindDlg&>(dialog).m_pView == m_view;
        dialog.EndDialog(IDCANCEL);
    });
    Main()->SendMessage(WM_COMMAND, ID_EDIT_FIND);
    EXPECT_TRUE(shown);
}

}  // namespace
