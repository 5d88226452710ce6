/*
 * Fills the hit list through the view's ShowHitList, reads its rows back and clicks them to see
 * where the grid cursor lands. A hit holds a row, a cell and a kind, and the list must keep its
 * order, since a clicked row is traced back to its hit.
 */
#include "rungstudio/view/find/FindFixture.h"

#include "dialogs/find/CHitListDlg.h"

#include <gtest/gtest.h>

namespace {

class HitListTest : public FindFixture {
protected:
    CHitListDlg& HitList() { return *m_view->m_pHitListDlg; }
    CString Row(int row, int column) { return HitList().m_List.GetItemText(row, column); }
    void ClickRow(int row)
    {
        CRect rect;
        ASSERT_TRUE(HitList().m_List.GetItemRect(row, &rect, LVIR_BOUNDS));
        HitList().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(rect.left + 5, rect.CenterPoint().y));
    }
};

TEST_F(HitListTest, NoHitsShowOneRowAndClicksDoNothing)
{
    PutCursor(4, 3);
    m_view->ShowHitList({});
    ASSERT_TRUE(HitList().IsWindowVisible());
    ASSERT_EQ(HitList().m_List.GetItemCount(), 1);
    EXPECT_EQ(Row(0, 1), "0");
    EXPECT_EQ(Row(0, 2), Text(IDS_HIT_LIST_NONE));
    ClickRow(0);
    EXPECT_EQ(Cursor(), std::make_pair(4, 3));
}

TEST_F(HitListTest, RowsNameTheirKindAndAClickPutsTheCursorOnThePlace)
{
    // Shown empty first, so the second call must also replace the placeholder row.
    m_view->ShowHitList({});
    std::deque<CHitRecord> hits;
    // Gives rows 50, 100, 150 and 200 with cells 0, 1, 2 and 2.
    for (int kind = 1; kind <= 4; ++kind)
        hits.push_back({kind * 50, kind == 4 ? 2 : kind - 1, kind});
    m_view->ShowHitList(hits);
    ASSERT_EQ(HitList().m_List.GetItemCount(), 4);
    ASSERT_EQ(HitList().m_List.GetHeaderCtrl()->GetItemCount(), 4);
    for (int row = 0; row < 4; ++row) {
        CString number;
        number.Format("%.3d", row + 1);
        CString line;
        line.Format("%.3d", (row + 1) * 50 + 1);
        EXPECT_EQ(Row(row, 1), number);
        EXPECT_EQ(Row(row, 2), line);
        EXPECT_EQ(Row(row, 3), Text(UINT(IDS_HIT_LIST_KIND_1 + row)));
    }

    // Cell 2 stands at column 4, so its gap is column 5.
    ClickRow(3);   // the vertical link right of cell 2: the gap after it
    EXPECT_EQ(Cursor(), std::make_pair(5, 200));
    ClickRow(1);
    EXPECT_EQ(Cursor(), std::make_pair(2, 100));
}

} // namespace
