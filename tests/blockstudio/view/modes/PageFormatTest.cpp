// Page Format: the warning when blocks would fall outside the sheet, and
// the choice as one undo step.
#include "ModesFixture.h"

#include "ui/controls/CComboBox.h"

namespace {

class PageFormat : public ModesFixture {
protected:
    CComboBox* Combo(int id)
    {
        return static_cast<CComboBox*>(m_view->m_dlgPageFormat.GetDlgItem(id));
    }

    // Selects the index in the combo as the user would.
    void Choose(int id, int index)
    {
        CComboBox* combo = Combo(id);
        combo->SetCurSel(index);
        m_view->m_dlgPageFormat.SendMessage(WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE),
                                            LPARAM(combo->GetSafeHwnd()));
    }

    int m_nAsked = 0;
    void CountConfirm(int button)
    {
        m_backend.OnDialog(CConfirmDlg::IDD, [this, button](CDialog& dialog) {
            ++m_nAsked;
            CHeadlessBackend::ClickButton(&dialog, button);
        });
    }
};

TEST_F(PageFormat, FewerRowsThanTheBlocksReachAskAndCancelRestores)
{
    // A block in the third row of pages, second column.
    m_view->m_nPagesDown = 1;
    m_view->m_nPagesAcross = 2;
    AddBlock(BlockType::AqOutput, "AQ01", m_view->m_nPageCellWidth + 10, 2 * m_view->m_nPageCellHeight + 10);
    m_view->OnPageFormat();
    ASSERT_TRUE(m_view->m_dlgPageFormat.GetSafeHwnd());
    EXPECT_EQ(Combo(IDC_PAGES_DOWN)->GetCurSel(), 0);
    EXPECT_EQ(Combo(IDC_PAGES_ACROSS)->GetCurSel(), 1);

    CountConfirm(IDCANCEL);
    Choose(IDC_PAGES_DOWN, 1);   // two rows: the block's row is outside
    EXPECT_EQ(m_nAsked, 1);
    EXPECT_EQ(Combo(IDC_PAGES_DOWN)->GetCurSel(), 2);

    Choose(IDC_PAGES_DOWN, 5);   // more than needed: no question
    Choose(IDC_PAGES_ACROSS, 3);
    EXPECT_EQ(m_nAsked, 1);

    CountConfirm(IDOK);
    Choose(IDC_PAGES_ACROSS, 0);   // one column hides the block; kept on OK
    EXPECT_EQ(m_nAsked, 2);
    EXPECT_EQ(Combo(IDC_PAGES_ACROSS)->GetCurSel(), 0);
}

TEST_F(PageFormat, OkMarksModifiedAndCanBeUndone)
{
    m_view->GetDocument()->SetModifiedFlag(FALSE);
    m_view->OnPageFormat();
    Combo(IDC_PAGES_DOWN)->SetCurSel(3);
    Combo(IDC_PAGES_ACROSS)->SetCurSel(4);
    CHeadlessBackend::ClickButton(&m_view->m_dlgPageFormat, IDOK);
    EXPECT_EQ(m_view->m_nPagesDown, 4);
    EXPECT_EQ(m_view->m_nPagesAcross, 5);
    EXPECT_TRUE(m_view->GetDocument()->IsModified());
    EXPECT_FALSE(m_view->m_dlgPageFormat.IsWindowVisible());
    m_view->OnEditUndo();
    EXPECT_EQ(m_view->m_nPagesDown, 1);
    EXPECT_EQ(m_view->m_nPagesAcross, 1);
}

TEST_F(PageFormat, OpeningTwiceMakesOneWindowCentredOnTheView)
{
    m_view->OnPageFormat();
    m_view->m_dlgPageFormat.MoveWindow(500, 500, 100, 100);
    m_view->OnPageFormat();
    CRect view, dialog;
    m_view->GetWindowRect(&view);
    m_view->m_dlgPageFormat.GetWindowRect(&dialog);
    EXPECT_EQ(dialog.left, view.Width() / 2 - dialog.Width() / 2);
    EXPECT_EQ(dialog.top, view.Height() / 2 - dialog.Height() / 3);
}

} // namespace
