// Lining up the selection on an edge: blocks take their pins and wires
// along, Down and Right stay inside their bounds, nothing moved means no
// undo step.
#include "blockstudio/view/linking/LinkDiagram.h"

#include "blocks/BlockTypes.h"
#include "diagram/CComment.h"

#include "ui/CCmdUI.h"

namespace {

// Selects gates and comments by filling the view's lists directly, runs the align commands, then
// checks positions, pins and wire bends. An item is selected only when its own flag, the index
// list and the count agree, so the helpers set all three.
class AlignSelectionTest : public LinkDiagram {
protected:
    CItemBase* SelectedGate(const char* name, int x, int y)
    {
        CItemBase* gate = AddBlock(BlockType::And, name, 0, 1, 3);
        gate->m_nPinCount = 4;
        gate->m_nX = x;
        gate->m_nY = y;
        m_view.LayoutItemPins(gate);
        gate->m_bSelected = 1;
        // The selection holds indexes into the item list; the gate just added is the last one.
        m_view.m_SelItems.push_back(m_view.m_Items.m_nCount - 1);
        ++m_view.m_nSelItemCount;
        return gate;
    }

    CComment& SelectedComment(int x, int y, int width, int height)
    {
        CComment comment;
        comment.m_nX = x;
        comment.m_nY = y;
        comment.m_rcText = CRect(0, 0, width, height);
        comment.m_bSelected = 1;
        m_view.m_Comments.m_comments.push_back(comment);
        ++m_view.m_Comments.m_nCount;
        m_view.m_SelComments.push_back(m_view.m_Comments.m_nCount - 1);
        ++m_view.m_nSelCommentCount;
        // Returns the copy in the view's list, not the local, so a test sees the comment move.
        return m_view.m_Comments.m_comments.back();
    }

    bool AlignEnabled()
    {
        CCmdUI ui;
        m_view.OnUpdateAlign(&ui);
        return ui.m_bEnabled;
    }
};

TEST_F(AlignSelectionTest, UpAndDownTakeTheEdgeWithPinsAndWires)
{
    CItemBase* upper = SelectedGate("B001", 100, 100);
    CItemBase* lower = SelectedGate("B002", 300, 300);
    LinkDirect("B001", 0, "B002", 1);
    // The bend nearest the target B002 has to rise with it, from y 300 to 100, hence 200 less.
    const CPoint lastBend = m_view.m_Wires.m_wires[0].m_points[3];

    m_view.OnAlignUp();
    EXPECT_EQ(upper->m_nY, 100);
    EXPECT_EQ(lower->m_nY, 100);
    EXPECT_EQ(Pin("B002", 1, kIn).m_nY, 115);
    EXPECT_EQ(m_view.m_Wires.m_wires[0].m_points[3].y, lastBend.y - 200);

    // The block's y is set by hand and the call brings its pins and wires along; Down then finds
    // the lowest top at 300.
    lower->m_nY = 300;
    m_view.MoveItemWithWires(0, 200, 1, FALSE);
    m_view.OnAlignDown();
    EXPECT_EQ(upper->m_nY, 300);
    EXPECT_EQ(lower->m_nY, 300);
    EXPECT_EQ(Pin("B001", 0, kOut).m_nY, 330);
}

// One page: 680 high and 1090 wide.
TEST_F(AlignSelectionTest, DownAndRightStayInsideTheirBounds)
{
    CItemBase* high = SelectedGate("B001", 200, 200);
    CItemBase* low = SelectedGate("B002", 100, 670);
    CComment& comment = SelectedComment(40, 100, 80, 20);
    // The lowest top is 670, but each thing stops where it still fits the page: gates at 680 - 52
    // = 628, the comment, 20 high, at 660.
    m_view.OnAlignDown();
    EXPECT_EQ(high->m_nY, 628);
    EXPECT_EQ(low->m_nY, 628);
    EXPECT_EQ(Pin("B002", 2, kIn).m_nY, 658);
    EXPECT_EQ(comment.m_nY, 660);

    // Right is bounded by the sheet's width (two pages of 1090), not by
    // the first page column.
    m_view.m_nPagesAcross = 2;
    high->m_nX = 1500;
    m_view.OnAlignRight();
    EXPECT_EQ(high->m_nX, 1500);
    EXPECT_EQ(low->m_nX, 1500);
    EXPECT_EQ(Pin("B002", 0, kOut).m_nX, 1560);
    EXPECT_EQ(comment.m_nX, 1500);
    // The sheet is 2 * 1090 = 2180 wide, so gates stop at 2180 - 52 = 2128 and the comment, 80
    // wide, at 2100.
    high->m_nX = 2150;
    m_view.OnAlignRight();
    EXPECT_EQ(high->m_nX, 2128);
    EXPECT_EQ(low->m_nX, 2128);
    EXPECT_EQ(comment.m_nX, 2100);
}

TEST_F(AlignSelectionTest, NothingToMoveTakesNoUndoStep)
{
    SelectedGate("B001", 100, 100);
    SelectedGate("B002", 100, 300);
    m_view.m_History.ResetHistory();
    // Both gates already stand at x 100, so Left moves nothing; the first Up moves B002, the
    // second finds it in place.
    m_view.OnAlignLeft();
    EXPECT_EQ(m_view.m_History.m_nItemUndoCount, 0);
    m_view.OnAlignUp();
    EXPECT_EQ(m_view.m_History.m_nItemUndoCount, 1);
    m_view.OnAlignUp();
    EXPECT_EQ(m_view.m_History.m_nItemUndoCount, 1);
}

TEST_F(AlignSelectionTest, EnabledForTwoThingsOutsideKeyPadAndSimulation)
{
    SelectedGate("B001", 100, 100);
    EXPECT_FALSE(AlignEnabled());
    // A block and a comment together make up the two things needed.
    SelectedComment(40, 100, 80, 20);
    EXPECT_TRUE(AlignEnabled());
    m_view.m_bMonitoring = 1;
    EXPECT_TRUE(AlignEnabled());
    m_view.m_bSimulating = 1;
    EXPECT_FALSE(AlignEnabled());
    // Cleared first, so that the key pad mode alone accounts for the last refusal; monitoring,
    // still on, was shown not to disable the command.
    m_view.m_bSimulating = 0;
    m_view.m_bKeyPadMode = 1;
    EXPECT_FALSE(AlignEnabled());
}

} // namespace
