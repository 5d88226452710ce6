// The selection press, dragging the selection inside the sheet and the
// rubber band.
#include "PressFixture.h"

namespace {

// Sets the scene for each test: an input at (100, 100) as item 0, an AND block at (300, 200) as
// item 1, and one wire from the first to the second. The presses aim at (130, 130), a point inside
// the input's symbol, so a dragged block moves by the mouse distance from there.
class DragTest : public PressFixture {
protected:
    void SetUp() override
    {
        PressFixture::SetUp();
        // At zoom 1 a distance on the screen equals the same distance in the diagram.
        m_view->m_fZoom = 1.0f;
        m_first = Place(ID_TOOL_INPUT, 100, 100);
        m_second = Place(ID_TOOL_AND, 300, 200);
        Connect(m_first->m_strName, m_second->m_strName);
        // Placing and connecting leave other tools in hand; a press selects and drags only with
        // this one.
        SelectTool();
    }
    CWire& TheWire() const { return m_view->m_Wires.m_wires[0]; }
    CPoint Bend(int i) const { return TheWire().m_points[size_t(i)]; }
    int SheetWidth() const { return m_view->m_nPagesAcross * m_view->m_nPageCellWidth; }
    int SheetHeight() const { return m_view->m_nPagesDown * m_view->m_nPageCellHeight; }

    CItemBase* m_first = nullptr;
    CItemBase* m_second = nullptr;
};

TEST_F(DragTest, PressTakesABlockBeforeAWireAndTheLastOfOverlappingBlocks)
{
    // A wire laid across the first block's symbol.
    TheWire().m_points[1] = CPoint(130, 130);
    Press(CPoint(130, 130));
    Release(CPoint(130, 130));
    ASSERT_EQ(m_view->m_SelItems.size(), 1u);
    EXPECT_EQ(m_view->m_SelItems[0], 0);
    EXPECT_EQ(m_view->m_nSelWireCount, 0);

    m_view->ClearSelection();
    m_second->m_nX = 110;
    m_second->m_nY = 110;
    // The point lies in both symbols now, one starting at (100, 100), the other at (110, 110). The
    // later one in the list wins.
    Press(CPoint(140, 140));
    Release(CPoint(140, 140));
    ASSERT_EQ(m_view->m_SelItems.size(), 1u);
    EXPECT_EQ(m_view->m_SelItems[0], 1);
}

TEST_F(DragTest, CornerOfTwoSegmentsGrabsTheSecondUnlessOnlyWiresAreSelected)
{
    const CPoint corner = Bend(1);
    // Blocks are hit before wires, so the corner must lie clear of both symbols for the press to
    // reach the wire.
    ASSERT_TRUE(m_view->m_Items.HitTest(corner.x, corner.y) < 0);
    Press(corner);
    EXPECT_EQ(m_view->m_nDragSegment, 2);
    EXPECT_EQ(m_view->m_nSelWireCount, 1);
    Release(corner);
    Press(corner);
    // The wire is still selected from the first press, and this turns the choice to the earlier
    // segment.
    EXPECT_EQ(m_view->m_nDragSegment, 1);
    EXPECT_EQ(m_view->m_nSelWireCount, 1);
    Release(corner);
}

TEST_F(DragTest, DragMovesTheBlockWithItsWireAsOneUndoStep)
{
    const int steps = UndoSteps();
    Press(CPoint(130, 130));
    Move(CPoint(150, 170));
    Move(CPoint(180, 230));
    Release(CPoint(180, 230));
    // Only the total way counts: from (130, 130) to (180, 230) is (50, 100), added to (100, 100).
    EXPECT_EQ(CPoint(m_first->m_nX, m_first->m_nY), CPoint(150, 200));
    EXPECT_EQ(UndoSteps(), steps + 1);
    EXPECT_TRUE(Doc().IsModified());
    // The wire still leaves the moved output.
    const CPin& output = PinOf(m_first->m_strName, 1);
    EXPECT_EQ(output.m_nY, Bend(0).y);
}

TEST_F(DragTest, AWireBetweenTwoDraggedBlocksKeepsItsShape)
{
    m_view->OnEditSelectAll();
    m_backend.Paint(m_view);
    // A copy, since the drag changes the wire's own points.
    const std::deque<CPoint> before = TheWire().m_points;
    Drag(CPoint(130, 130), CPoint(180, 170));
    EXPECT_EQ(CPoint(m_second->m_nX, m_second->m_nY), CPoint(350, 240));
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(TheWire().m_points[i], before[i] + CPoint(50, 40)) << i;
}

TEST_F(DragTest, NoUndoStepWithoutAChangeAndNoDragWithShiftOrCtrl)
{
    const int steps = UndoSteps();
    Press(CPoint(130, 130));
    Release(CPoint(130, 130));
    Press(CPoint(130, 130));
    Move(CPoint(200, 200));
    // Back at the starting point before the release: a drag that ends where it began takes no step
    // either.
    Move(CPoint(130, 130));
    Release(CPoint(130, 130));
    EXPECT_EQ(UndoSteps(), steps);
    EXPECT_EQ(CPoint(m_first->m_nX, m_first->m_nY), CPoint(100, 100));
    for (UINT key : {UINT(MK_SHIFT), UINT(MK_CONTROL)}) {
        Press(CPoint(130, 130), key);
        Move(CPoint(200, 200), key);
        Release(CPoint(200, 200), key);
        EXPECT_EQ(CPoint(m_first->m_nX, m_first->m_nY), CPoint(100, 100));
    }
}

TEST_F(DragTest, SheetEdgesStopTheSelectionAxisByAxis)
{
    // Left and top stop at 0 while the other axis follows; both at once
    // stop it.
    Drag(CPoint(130, 130), CPoint(10, 20));
    // The way of (-120, -110) would put the block at (-20, -10), beyond both edges, so it does not
    // move at all.
    EXPECT_EQ(CPoint(m_first->m_nX, m_first->m_nY), CPoint(100, 100));
    Drag(CPoint(130, 130), CPoint(10, 200));
    // Here only x would fall below 0: it stops at the edge while y goes from 100 to 170.
    EXPECT_EQ(CPoint(m_first->m_nX, m_first->m_nY), CPoint(0, 170));
    Drag(CPoint(30, 200), CPoint(200, 10));
    EXPECT_EQ(CPoint(m_first->m_nX, m_first->m_nY), CPoint(170, 0));
    SelectTool();
    // Against the right edge it still follows vertically.
    Drag(CPoint(m_first->m_nX + 30, m_first->m_nY + 30), CPoint(SheetWidth() - 5, 250));
    // The symbol is 60 wide, so its right side lies exactly on the sheet's edge.
    EXPECT_EQ(m_first->m_nX + 60, SheetWidth());
    EXPECT_EQ(m_first->m_nY, 220);
    // In the bottom right corner it stops where it is.
    const CPoint before(m_first->m_nX, m_first->m_nY);
    SelectTool();
    Press(CPoint(m_first->m_nX + 30, m_first->m_nY + 30));
    Move(CPoint(SheetWidth() - 1, SheetHeight() - 1));
    // Read before the release, so it is the move itself that is held back and not the end of the
    // drag.
    EXPECT_EQ(CPoint(m_first->m_nX, m_first->m_nY), before);
    Release(CPoint(SheetWidth() - 1, SheetHeight() - 1));
}

TEST_F(DragTest, BandSelectsEachTouchedObjectOnceAndAZeroBandNothing)
{
    m_view->m_Comments.m_comments.emplace_back();
    // The comment is put into the list directly, so its separate count is set by hand.
    m_view->m_Comments.m_nCount = 1;
    CComment& note = m_view->m_Comments.m_comments[0];
    note.m_nX = 500;
    note.m_nY = 50;
    note.m_strText = "Pump";
    m_view->Redraw(TRUE);
    m_backend.Paint(m_view);

    Press(CPoint(20, 20));
    Release(CPoint(20, 20));
    EXPECT_EQ(m_view->m_bHasSelection, 0);

    Drag(CPoint(20, 20), CPoint(600, 400));
    EXPECT_EQ(m_view->m_nSelItemCount, 2);
    EXPECT_EQ(m_view->m_nSelCommentCount, 1);
    EXPECT_EQ(m_view->m_nSelWireCount, 1);
    // Compares the indices themselves: a block entered twice would make the list longer even if
    // both blocks were found.
    EXPECT_EQ(m_view->m_SelItems, (std::deque<int>{0, 1}));
    EXPECT_EQ(m_view->m_bHasSelection, 1);
}

} // namespace
