// Where a point lies on the grid, and what the mouse does there: the
// cursor cell, drag marking, element labels and the pointer shapes.
#include "GridEditFixture.h"

namespace {

using GridMouse = GridEditFixture;

TEST_F(GridMouse, HitTestsFindCellsAndGapsInBothLayouts)
{
    struct Case {
        const char* what;
        int width;
        BOOL sixCells;
        int tool;
        CPoint point;
        int cell;
        int gap;
    };
    const Case cases[] = {
        {"first cell", 1200, FALSE, 0, {410, 50}, 0, -1},
        {"gap without a line tool", 1200, FALSE, 0, {600, 120}, -1, 23},
        {"gap with the delete tool", 1200, FALSE, 17, {600, 120}, 20, 23},
        {"gap with the insert-row tool", 1200, FALSE, 18, {600, 120}, 20, 23},
        {"6-cell coil column", 1200, TRUE, 0, {300 - 20 + 62 * 10 + 5, 50 + 62}, (5 + 6) * 4, -1},
        {"6-cell last gap", 1200, TRUE, 0, {300 - 20 + 62 * 9 + 5, 50 + 62}, -1, (5 + 6) * 4 - 1},
        {"6-cell narrow window: x0 is W/3", 700, TRUE, 0, {233 - 20 + 62 * 2 + 5, 50}, 4, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.sixCells)
            UseSixCells();
        m_view->m_rcWidestClient = CRect(0, 0, c.width, 800);
        m_view->m_nTool = c.tool;
        EXPECT_EQ(m_view->HitTestCell(c.point.x, c.point.y), c.cell);
        EXPECT_EQ(m_view->HitTestGap(c.point.x, c.point.y), c.gap);
    }
}

TEST_F(GridMouse, HitTestsCountTheCommentLinesAbove)
{
    PutCommentLine(0, "title");
    EXPECT_EQ(m_view->HitTestCell(At(0, 1).x, At(0, 1).y), 0);
    EXPECT_EQ(m_view->HitTestGap(At(1, 1).x, At(1, 1).y), 3);
    // The comment line itself has no gap.
    EXPECT_EQ(m_view->HitTestGap(At(1, 0).x, At(1, 0).y), -1);
}

TEST_F(GridMouse, AClickInTheGridPutsTheCursorAndOneOutsideOnlyClearsTheMarks)
{
    Click(2, 3);
    EXPECT_EQ(m_view->m_CursorMap[2][3], 1);
    EXPECT_EQ(m_view->m_nDownColumn, 2);
    EXPECT_EQ(m_view->m_nDownLine, 3);
    for (CPoint outside : {CPoint(500, 20), CPoint(500, 5), CPoint(370, 200), CPoint(820, 200)}) {
        SCOPED_TRACE(outside.x * 1000 + outside.y);
        m_view->m_bBlockStartSet = m_view->m_bBlockEndSet = TRUE;
        m_view->m_nBlockStart = 1;
        m_view->m_nBlockEnd = 4;
        const std::string before(m_view->m_Text, kGridCellBytes);
        Click(outside);
        EXPECT_EQ(m_view->m_CursorMap[2][3], 1);
        EXPECT_EQ(std::string(m_view->m_Text, kGridCellBytes), before);
        EXPECT_FALSE(m_view->m_bBlockStartSet);
        EXPECT_FALSE(m_view->m_bBlockEndSet);
        EXPECT_EQ(m_view->m_nBlockStart, -1);
        EXPECT_EQ(m_view->m_nBlockEnd, -1);
    }
}

TEST_F(GridMouse, DraggingMarksFromThePressedLineToTheLineUnderThePointer)
{
    m_view->OnLButtonDown(MK_LBUTTON, At(0, 2));
    // Still inside the pressed cell: nothing is marked.
    Move(At(0, 2) + CPoint(10, 10), MK_LBUTTON);
    EXPECT_FALSE(m_view->m_bBlockStartSet);
    // Straight down onto the next line: the block holds both lines.
    Move(At(0, 3), MK_LBUTTON);
    EXPECT_TRUE(m_view->m_bBlockStartSet);
    EXPECT_EQ(m_view->m_nBlockStart, 2);
    EXPECT_EQ(m_view->m_nBlockEnd, 3);
    // Later moves carry the end.
    Move(At(2, 5), MK_LBUTTON);
    EXPECT_EQ(m_view->m_nBlockEnd, 5);
    EXPECT_EQ(m_view->m_nDownLine, -1);
    Move(At(2, 4), MK_LBUTTON);
    EXPECT_EQ(m_view->m_nBlockEnd, 4);
    EXPECT_EQ(m_view->m_nBlockStart, 2);
    // A move without the button marks nothing more.
    Move(At(2, 8));
    EXPECT_EQ(m_view->m_nBlockEnd, 4);
}

// Cut takes the lines the pointer went over, the pressed one first.
TEST_F(GridMouse, ABlockDraggedStraightDownIsCutWhole)
{
    PutContact(1, 0, "I01");
    PutContact(2, 0, "I02");
    PutContact(3, 0, "I03");
    PutContact(4, 0, "I04");
    m_view->OnLButtonDown(MK_LBUTTON, At(0, 2));
    Move(At(0, 3), MK_LBUTTON);
    m_view->OnLButtonUp(0, At(0, 3));
    m_view->OnBlockCut();
    EXPECT_EQ(Cell(1, 0).substr(0, 3), "I01");
    EXPECT_EQ(Cell(2, 0).substr(0, 3), "I04");
}

TEST_F(GridMouse, DraggingWhileTheProgramRunsMarksNothing)
{
    for (BOOL* running : {&m_view->m_bSimulating, &m_view->m_bMonitoring}) {
        *running = TRUE;
        m_view->OnLButtonDown(MK_LBUTTON, At(0, 2));
        Move(At(0, 4), MK_LBUTTON);
        Move(At(0, 5), MK_LBUTTON);
        EXPECT_FALSE(m_view->m_bBlockStartSet);
        EXPECT_FALSE(m_view->m_bBlockEndSet);
        *running = FALSE;
    }
}

TEST_F(GridMouse, LabelsShowOnHoverPinOnAClickAndHideUntilTheNextMove)
{
    PutCoil(2, kNormal, "T01");
    PaintWaiting();
    Move(At(6, 2));
    EXPECT_EQ(m_view->m_LabelHover[2], 1);
    // Only the labels right of the rungs are repainted.
    EXPECT_EQ(Waiting(), CRect(400 + 416, 20, 400 + 725, 800));
    PaintWaiting();
    Move(At(6, 2) + CPoint(5, 5));
    EXPECT_TRUE(Waiting().IsRectEmpty());
    // A click without a tool pins the label.
    Click(6, 2);
    EXPECT_EQ(m_view->m_LabelPinned[2], 1);
    // A second click unpins it and holds it hidden.
    Click(6, 2);
    EXPECT_EQ(m_view->m_LabelPinned[2], 0);
    EXPECT_EQ(m_view->m_LabelHoverBlocked[2], 1);
    EXPECT_EQ(m_view->m_LabelHover[2], 0);
    // The next move only lifts the block; the one after shows the label.
    Move(At(6, 2));
    EXPECT_EQ(m_view->m_LabelHoverBlocked[2], 0);
    EXPECT_EQ(m_view->m_LabelHover[2], 0);
    Move(At(6, 2));
    EXPECT_EQ(m_view->m_LabelHover[2], 1);
    // Leaving the coil cell hides it.
    Move(At(4, 2));
    EXPECT_EQ(m_view->m_LabelHover[2], 0);
    // A blank coil pins nothing.
    Click(6, 5);
    EXPECT_EQ(m_view->m_LabelPinned[5], 0);
    EXPECT_EQ(m_view->m_LabelHoverBlocked[5], 0);
}

TEST_F(GridMouse, ThePointerShowsWhereTheToolActs)
{
    PutCommentLine(7, "note");
    struct Case {
        UINT command;  // 0: select mode
        CPoint point;
        UINT cursor;   // 0: the arrow
    };
    const CPoint contact = At(2, 1);
    const CPoint gap = At(3, 1);
    const CPoint coil = At(6, 1);
    const CPoint outside(200, 300);
    const Case cases[] = {
        {0, contact, 163},           {0, outside, 0},
        {ID_TOOL_I, contact, 181},   {ID_TOOL_I, gap, 182},        {ID_TOOL_I, coil, 182},
        {ID_TOOL_WIRE, contact, 170}, {ID_TOOL_WIRE, gap, 171},
        {ID_TOOL_VERTICAL_LINK, gap, 165}, {ID_TOOL_VERTICAL_LINK, contact, 166},
        {ID_TOOL_H, coil, 198},      {ID_TOOL_H, contact, 199},
        {ID_TOOL_Q, coil, 198},      {ID_TOOL_Q, contact, 185},    {ID_TOOL_Q, At(0, 7), 182},
        {ID_TOOL_DELETE, gap, 190},  {ID_TOOL_DELETE, outside, 191}, {ID_TOOL_DELETE, At(0, 7), 190},
        {ID_TOOL_INSERT_ROW, contact, 208}, {ID_TOOL_COMMENT_LINE, outside, 168},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.command << " at " << c.point.x << "," << c.point.y);
        if (c.command)
            Arm(c.command);
        else
            m_view->OnRButtonUp(0, outside);
        Move(c.point);
        EXPECT_EQ(Shown(), c.cursor ? Resource(c.cursor) : Arrow());
    }
}

TEST_F(GridMouse, TheRightButtonPutsTheToolDown)
{
    Arm(ID_TOOL_WIRE);
    EXPECT_FALSE(m_view->m_bSelectMode);
    EXPECT_EQ(m_view->m_nTool, 15);
    m_view->OnRButtonUp(0, At(2, 2));
    EXPECT_TRUE(m_view->m_bSelectMode);
    EXPECT_EQ(m_view->m_nTool, 0);
    EXPECT_EQ(Shown(), Resource(163));
}

} // namespace
