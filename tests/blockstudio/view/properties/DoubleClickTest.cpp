// The double click on the diagram, the comment's entry dialog and the
// Properties command.
#include "PropertiesFixture.h"
#include "blockstudio/support/DiagramParts.h"

#include "view/properties/CPopupEntryDlg.h"

#include "blocks/BlockTypes.h"
#include "dialogs/function/CTimerDlg.h"
#include "dialogs/paramlist/CParamListDlg.h"

#include "ui/CCmdUI.h"

#include <algorithm>
#include <vector>

namespace {

// Turns diagram points into client clicks, sends them to the view and looks at which dialogs open.
// The fallback handler notes a dialog's template id in m_opened and cancels it. A dialog that a
// test answers with its own OnDialog handler doesn't reach that list, so an empty m_opened rules
// out only the unexpected ones.
class DoubleClickTest : public PropertiesFixture {
protected:
    void SetUp() override
    {
        PropertiesFixture::SetUp();
        m_backend.OnAnyDialog([this](CDialog& shown) {
            m_opened.push_back(shown.GetTemplateID());
            shown.EndDialog(IDCANCEL);
        });
    }
    // The client point that the view takes for the diagram point.
    CPoint ClientPointOf(int x, int y)
    {
        // The view only converts from client to diagram, so two probes 1000 apart give the offset
        // and scale to invert. The added pixel makes up for the cut to int, which could land just
        // outside the wanted point. At origin 0 and scale 0.5, x = 320 becomes 640 + 1 = 641.
        const CPoint origin = m_view->ClientToDiagram(CPoint(0, 0));
        const CPoint far = m_view->ClientToDiagram(CPoint(1000, 1000));
        const float scaleX = float(far.x - origin.x) / 1000.0f;
        const float scaleY = float(far.y - origin.y) / 1000.0f;
        return CPoint(int((x - origin.x) / scaleX) + 1, int((y - origin.y) / scaleY) + 1);
    }
    void DoubleClick(int x, int y) { m_view->OnLButtonDblClk(0, ClientPointOf(x, y)); }
    CComment& AddComment(int x, int y, const char* text)
    {
        return AppendComment(m_view->m_Comments, x, y, text);
    }

    std::vector<UINT> m_opened;
};

TEST_F(DoubleClickTest, TheCutterOpensNothing)
{
    AddBlock(BlockType::Timer, "B001", {0, 1}, {1, 2});
    m_view->m_nCurTool = BlockType::CutterTool;
    DoubleClick(320, 220);
    EXPECT_TRUE(m_opened.empty());
}

TEST_F(DoubleClickTest, WhileSimulatingInputsOpenNothingButFunctionBlocksDo)
{
    CItemBase* input = AddBlock(BlockType::Input, "I01", {0}, {}, 100, 100);
    AddBlock(BlockType::Timer, "B001", {0, 1}, {1, 2}, 300, 100);
    m_view->m_bSimulating = 1;
    // The click falls on the input placed at (100, 100): it is selected, yet no dialog follows.
    DoubleClick(120, 120);
    EXPECT_TRUE(m_opened.empty());
    EXPECT_TRUE(input->m_bSelected);
    DoubleClick(320, 120);
    EXPECT_EQ(m_opened, std::vector<UINT>{CTimerDlg::IDD});
}

TEST_F(DoubleClickTest, ACommentOverABlockEditsTheComment)
{
    CItemBase* timer = AddBlock(BlockType::Timer, "B001", {0, 1}, {1, 2}, 300, 200);
    CComment& comment = AddComment(310, 210, "old");
    const int steps = UndoSteps();
    m_backend.OnDialog(CPopupEntryDlg::IDD, [](CDialog& shown) {
        Type(shown, IDC_POPUP_TEXT, "new");
        PressOK(shown);
    });
    // The point lies on both the timer at (300, 200) and the comment at (310, 210). The comment's
    // dialog opens, while the timer still becomes selected.
    DoubleClick(320, 220);
    EXPECT_TRUE(m_opened.empty());
    EXPECT_TRUE(timer->m_bSelected);
    EXPECT_EQ(comment.m_strText, "new");
    EXPECT_EQ(UndoSteps(), steps + 1);

    // Cleared so that only the second edit could set it again. OK with the text unchanged must add
    // no undo step.
    Doc().SetModifiedFlag(FALSE);
    m_backend.OnDialog(CPopupEntryDlg::IDD, PressOK);
    DoubleClick(320, 220);
    EXPECT_EQ(UndoSteps(), steps + 1);
    EXPECT_FALSE(Doc().IsModified());
}

TEST_F(DoubleClickTest, PropertiesListsExactlyTheSelectedBlocks)
{
    for (const char* name : {"B001", "B002", "B003", "B004"})
        AddBlock(BlockType::And, name, {0}, {1, 2});
    CCmdUI ui;
    m_view->OnUpdateProperties(&ui);
    EXPECT_FALSE(ui.m_bEnabled);
    m_view->m_SelItems = {3, 0, 2};
    // The count is held apart from the list, so a selection made by hand has to set both.
    m_view->m_nSelItemCount = 3;
    m_view->OnUpdateProperties(&ui);
    EXPECT_TRUE(ui.m_bEnabled);
    std::deque<int> listed;
    m_backend.OnDialog(CParamListDlg::IDD, [&](CDialog& shown) {
        listed = static_cast<CParamListDlg&>(shown).m_RowItems;
        shown.EndDialog(IDCANCEL);
    });
    m_view->OnProperties();
    // Sorted because only the set of listed blocks matters here, not the row order; block 1 stays
    // out.
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (std::deque<int>{0, 2, 3}));
}

} // namespace
