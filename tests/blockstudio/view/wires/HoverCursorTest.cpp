// What the pointer shows when it rests on the sheet with a tool armed, on a
// selected wire's segment, and while a program is simulated.
#include "WireFixture.h"

#include "ui/Afx.h"
#include "ui/MouseCapture.h"

namespace {

class HoverCursorTest : public WireFixture {
protected:
    HCURSOR Resource(UINT id) const
    {
        const HCURSOR cursor = ::LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(id));
        EXPECT_NE(cursor, nullptr) << id;
        return cursor;
    }
    HCURSOR Shown() const { return HCURSOR(m_backend.GetShownCursor()); }
    HCURSOR Arrow() const { return ::LoadCursor(nullptr, IDC_ARROW); }
    // Rests the pointer at the logical point so many units from the drawn
    // sheet's right (or bottom) edge.
    void HoverInsideEdge(int fromRight, int fromBottom)
    {
        CRect client;
        m_view->GetClientRect(&client);
        const CPoint offset = m_view->GetSheetOffset(CSize(client.Width(), client.Height()));
        const int width = int(float(m_view->m_nPagesAcross * m_view->m_nPageCellWidth) * m_view->m_fZoom);
        const int height = int(float(m_view->m_nPagesDown * m_view->m_nPageCellHeight) * m_view->m_fZoom);
        const CPoint logical(fromRight ? offset.x + width - fromRight : offset.x + 200,
                             fromBottom ? offset.y + height - fromBottom : offset.y + 200);
        m_view->DiagramMouseMove(0, logical - m_view->GetScrollPosition());
    }
};

// The placing cursors give way to the arrow near the right and bottom
// edges: blocks within 25 and 30 units, comments within 15 and 10.
TEST_F(HoverCursorTest, PlacingCursorsStopShortOfTheSheetEdges)
{
    struct Case {
        UINT command;
        int fromRight;
        int fromBottom;
        bool placing;
    };
    const Case cases[] = {
        {ID_TOOL_TIMER, 26, 0, true}, {ID_TOOL_TIMER, 25, 0, false},
        {ID_TOOL_TIMER, 0, 31, true}, {ID_TOOL_TIMER, 0, 30, false},
        {ID_COMMENT_TOOL, 16, 0, true}, {ID_COMMENT_TOOL, 15, 0, false},
        {ID_COMMENT_TOOL, 0, 11, true}, {ID_COMMENT_TOOL, 0, 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.command << " " << c.fromRight << " " << c.fromBottom);
        if (c.command == ID_COMMENT_TOOL)
            m_view->OnCommentTool();
        else
            m_view->OnBlockTool(c.command);
        HoverInsideEdge(c.fromRight, c.fromBottom);
        const HCURSOR placing = Resource(c.command == ID_COMMENT_TOOL ? 248 : 249);
        EXPECT_EQ(Shown(), c.placing ? placing : Arrow());
    }
}

TEST_F(HoverCursorTest, ArmedCutterShowsItsCursorOnTheSheet)
{
    m_view->OnCutterTool();
    Move(CPoint(600, 200));
    EXPECT_EQ(Shown(), Resource(576));
}

// Over a selected wire the pointer shows which way its segment would move.
TEST_F(HoverCursorTest, ASelectedWireShowsHowItsSegmentsMove)
{
    SelectTool();
    const int index = WireInto("B001");
    const CPoint at = OnWire(index);
    Press(at);
    Release(at);
    const CWire& wire = WireAt(index);
    ASSERT_EQ(m_view->m_nSelWireCount, 1);
    ASSERT_EQ(m_view->m_nSelItemCount + m_view->m_nSelCommentCount, 0);
    for (int n = 1; n <= 3; ++n) {
        const CPoint a = wire.m_points[size_t(n - 1)];
        const CPoint b = wire.m_points[size_t(n)];
        if (a == b)
            continue;
        SCOPED_TRACE(n);
        Move(CPoint(900, 650));
        Move(CPoint((a.x + b.x) / 2, (a.y + b.y) / 2));
        const bool straight = a.x == b.x || a.y == b.y;
        EXPECT_EQ(Shown(), straight ? Resource(a.x == b.x ? 255 : 256) : Arrow());
    }
    Move(CPoint(900, 650));
    EXPECT_EQ(Shown(), Arrow());
}

} // namespace
