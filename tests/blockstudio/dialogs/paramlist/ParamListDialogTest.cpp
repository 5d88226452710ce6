// The Parameters List on a program: its rows, the details of the row
// selected, and a double click that runs the block's dialog (a stand-in
// for the view's dispatcher here) and shows the rows anew.
#include "ParamListFixture.h"
#include "blockstudio/support/NewProgramFixture.h"

#include "blocks/CInput.h"
#include "blocks/COutput.h"
#include "blocks/CDif.h"
#include "blocks/function/CTimer.h"
#include "dialogs/paramlist/CParamListDlg.h"
#include "document/CTamblePCDoc.h"
#include "view/printing/ParamListOrder.h"

#include <deque>
#include <functional>

namespace {

class ParamListDialogTest : public NewProgramFixture {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(NewProgramFixture::SetUp());
        m_pTimer = Add(NewBlock<CTimer>("B001"));
        Add(NewBlock<CDif>("B002"));
        Add(NewBlock<COutput>("Q01"));
        Add(NewBlock<COutput>("Q02"));
        Add(NewBlock<CInput>("I01"))->m_strLabel = "Start";
    }
    // The view owns the block from now on.
    template <class Block>
    Block* Add(Block* block)
    {
        m_view->m_Items.m_items.push_back(block);
        m_view->m_Items.m_nCount = int(m_view->m_Items.m_items.size());
        return block;
    }
    // Runs the list with `steps` on it; the rows' texts when it closes.
    std::vector<CString> RunList(std::function<void(CParamListDlg&)> steps)
    {
        CParamListDlg dialog;
        dialog.m_pView = m_view;
        dialog.m_pModel = m_view->GetDocument()->m_pModel.get();
        dialog.m_editBlock = [this](int item) {
            m_edited.push_back(item);
            if (m_edit)
                m_edit(*m_view->m_Items.m_items[size_t(item)]);
        };
        std::vector<CString> rows;
        m_backend.OnDialog(CParamListDlg::IDD, [&](CDialog& shown) {
            auto& list = static_cast<CParamListDlg&>(shown);
            steps(list);
            for (int r = 0; r < list.m_pList->GetItemCount(); ++r) {
                rows.push_back(list.m_pList->GetItemText(r, 0));
                LVITEM item{};
                item.mask = LVIF_IMAGE;
                item.iItem = r;
                list.m_pList->GetItem(&item);
                m_images.push_back(item.iImage);
            }
            m_icons = list.m_pList->GetImageList(LVSIL_SMALL);
            m_iconCount = m_icons ? m_icons->GetImageCount() : 0;
            m_iconSize = m_icons ? m_icons->GetImageSize() : CSize();
            m_selected = int(list.m_pList->GetSelectedCount());
            m_details = list.GetDlgItem(IDC_PARAM_DETAILS)->GetWindowText();
        });
        dialog.DoModal();
        return rows;
    }
    static void Select(CParamListDlg& list, int row)
    {
        list.m_pList->SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
    }
    static void DoubleClick(CParamListDlg& list, int row)
    {
        NMLISTVIEW info{};
        info.hdr = NMHDR{list.m_pList->m_hWnd, UINT_PTR(IDC_PARAM_LIST), NM_DBLCLK};
        info.iItem = row;
        list.SendMessage(WM_NOTIFY, IDC_PARAM_LIST, reinterpret_cast<LPARAM>(&info));
    }

    CTimer* m_pTimer = nullptr;
    std::function<void(CItemBase&)> m_edit;
    std::vector<int> m_edited;
    int m_selected = -1;
    CString m_details;
    std::vector<int> m_images;
    const CImageList* m_icons = nullptr;
    int m_iconCount = 0;
    CSize m_iconSize;
};

TEST_F(ParamListDialogTest, RowsInOrderAndTheDetailsOfTheSelectedRow)
{
    const std::vector<CString> rows = RunList([](CParamListDlg& list) { Select(list, 0); });
    EXPECT_EQ(rows, (std::vector<CString>{"I01", "Q01", "Q02", "B001 On delay timer mode 1 "}));
    EXPECT_EQ(m_details, "Input\nLabel:\n  Start");
    // Each row shows its block's icon from the library's 48-pixel-wide set.
    EXPECT_EQ(m_images, (std::vector<int>{9, 12, 12, 0}));
    EXPECT_NE(m_icons, nullptr);
    EXPECT_GE(m_iconCount, 43);
    EXPECT_EQ(m_iconSize.cx, 48);
}

// The dialog lists what the printed list lists, in the same order: every
// block (B260 at the block limit too), High blocks by their last two
// digits.
TEST_F(ParamListDialogTest, EveryBlockInThePrintedListsOrder)
{
    Add(NewBlock<CTimer>("B260"));
    Add(NewBlock<CHighInput>("High001"));
    Add(NewBlock<CHighInput>("High100"));
    std::deque<int> rowItems;
    RunList([&](CParamListDlg& list) { rowItems = list.m_RowItems; });
    EXPECT_EQ(rowItems, BuildParamListOrder(m_view->m_Items));
    // I01, Q01, Q02, High100, High001, B001, B002 (no row of its own), B260
    EXPECT_EQ(rowItems, (std::deque<int>{4, 2, 3, 7, 6, 0, 1, 5}));
}

TEST_F(ParamListDialogTest, ADoubleClickEditsTheBlockAndShowsTheRowsAnew)
{
    m_edit = [](CItemBase& block) { static_cast<CTimer&>(block).m_nMode = 2; };
    const std::vector<CString> rows = RunList([](CParamListDlg& list) {
        Select(list, 3);
        DoubleClick(list, 3);
    });
    EXPECT_EQ(m_edited, (std::vector<int>{0}));
    EXPECT_EQ(rows, (std::vector<CString>{"I01", "Q01", "Q02", "B001 Off delay timer mode 1 "}));
    EXPECT_EQ(m_selected, 0);
    EXPECT_NE(m_details.Find("mode:  3"), -1) << m_details.c_str();
    EXPECT_EQ(m_images.back(), 1);   // the timer with a reset input
}

TEST_F(ParamListDialogTest, ARenamedBlockKeepsItsPlaceAndEmptySpaceDoesNothing)
{
    m_edit = [](CItemBase& block) { block.m_strName = "Q03"; };
    const std::vector<CString> rows = RunList([](CParamListDlg& list) {
        DoubleClick(list, -1);
        Select(list, 1);
        DoubleClick(list, 1);
    });
    EXPECT_EQ(m_edited, (std::vector<int>{2}));
    EXPECT_EQ(rows, (std::vector<CString>{"I01", "Q03", "Q02", "B001 On delay timer mode 1 "}));
}

}  // namespace
