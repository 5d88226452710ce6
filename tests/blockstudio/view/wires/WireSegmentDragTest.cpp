// Dragging a segment of a selected wire, and pulling a wire end off a split
// point onto another connection point.
#include "WireFixture.h"

#include <utility>

namespace {

class WireSegmentDragTest : public WireFixture {
protected:
    void SetUp() override
    {
        WireFixture::SetUp();
        SelectTool();
    }
    // Selects the wire with a click on its middle.
    void SelectWire(int index)
    {
        const CPoint at = OnWire(index);
        Press(at);
        Release(at);
        ASSERT_TRUE(WireAt(index).m_bSelected);
    }
    // The first vertical segment of the route, as (1..3); 0 when none.
    int VerticalSegment(const CWire& wire) const
    {
        for (int n = 1; n <= 3; ++n) {
            const CPoint a = wire.m_points[size_t(n - 1)];
            const CPoint b = wire.m_points[size_t(n)];
            if (a.x == b.x && a.y != b.y)
                return n;
        }
        return 0;
    }
    CPoint MiddleOf(const CWire& wire, int n) const
    {
        const CPoint a = wire.m_points[size_t(n - 1)];
        const CPoint b = wire.m_points[size_t(n)];
        return CPoint((a.x + b.x) / 2, (a.y + b.y) / 2);
    }
};

// The vertical run of a forward wire follows the pointer between the
// source's and the target's x, both included, and stops there.
TEST_F(WireSegmentDragTest, AForwardVerticalSegmentStaysBetweenItsEnds)
{
    const int index = WireInto("B001");
    SelectWire(index);
    const int n = VerticalSegment(WireAt(index));
    ASSERT_GT(n, 0);
    const int sx = PinAt("I01", "0", 1).m_nX;
    const int tx = PinAt("B001", "2", 0).m_nX;
    const CPoint grab = MiddleOf(WireAt(index), n);
    const int startX = WireAt(index).m_points[size_t(n)].x;
    const int steps = StepsTaken();

    const std::pair<int, int> moves[] = {
        {tx - grab.x, tx}, {tx - grab.x + 1, tx},           // up to the target, no further
        {sx - grab.x, sx}, {sx - grab.x - 1, sx},           // down to the source, no further
        {0, startX},
    };
    Press(grab);
    for (const auto& move : moves) {
        SCOPED_TRACE(move.first);
        Move(CPoint(grab.x + move.first, grab.y));
        EXPECT_EQ(WireAt(index).m_points[size_t(n)].x, move.second);
        EXPECT_EQ(WireAt(index).m_points[size_t(n - 1)].x, move.second);
    }
    Release(grab);
    EXPECT_EQ(StepsTaken(), steps + 1);   // a release counts even when nothing moved
    EXPECT_TRUE(Doc().IsModified());
}

// The end of a wire at a split point goes over to the input it is let go
// on; let go elsewhere, nothing changes and no step is recorded.
TEST_F(WireSegmentDragTest, AWireEndMovesOnlyWhenLetGoOnAPin)
{
    m_view->OnCutterTool();
    m_view->CutterPress(OnWire(WireInto("B001")));
    SelectTool();
    const int firstHalf = WireInto("1001");
    ASSERT_GE(firstHalf, 0);
    const CPin& end = PinAt("1001", "1", 0);
    const CPoint endAt(end.m_nX, end.m_nY);

    SelectWire(firstHalf);
    const int steps = StepsTaken();
    Drag(endAt, CPoint(900, 600));
    EXPECT_EQ(WireAt(firstHalf).m_strTarget, "1001");
    EXPECT_EQ(StepsTaken(), steps);

    SelectWire(firstHalf);
    const int selected = StepsTaken();
    const CPin& free = PinAt("B001", "1", 0);
    Drag(endAt, CPoint(free.m_nX, free.m_nY));
    EXPECT_EQ(WireAt(firstHalf).m_strTarget, "B001");
    EXPECT_EQ(WireAt(firstHalf).m_nTargetPin, free.m_nNumber);
    EXPECT_EQ(StepsTaken(), selected + 1);
}

} // namespace
