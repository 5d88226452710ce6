// Clicking on a wire and catching it with the rubber band.
#include "diagram/CWireList.h"
#include "WireTestSupport.h"

namespace {

// The routed wire of the examples: from an output at (100, 50) right, down
// and right into an input at (300, 80).
class RoutedWire : public ::testing::Test {
protected:
    void SetUp() override
    {
        AddPin(m_pins, MakePin(1, 100, 50, kOutput, "I001", "0"));
        AddPin(m_pins, MakePin(2, 300, 80, kInput, "Q001", "1"));
        m_wire = MakeWire(1, 2, {{200, 50}, {200, 50}, {200, 80}, {200, 80}});
    }

    CPinList m_pins;
    CWire m_wire;
};

TEST(WireSegment, HitsWithinAUnitOfTheLineInsideItsBox)
{
    const PointCase cases[] = {
        {50, 2, true},     // projection 50, distance 50.04
        {1, 2, false},     // projection 1, distance 2.24
        {102, 0, true},    // on the line beyond the end, still in the box
        {50, 3, false},    // bottom edge of the box
        {50, -3, true},    // top edge of the box belongs to it
        {-3, 0, false},    // projection -3, distance 3
        {0, 0, true},
        {100, 0, true},
        {103, 0, false},   // right edge of the box
    };
    for (const PointCase& c : cases)
        EXPECT_EQ(bool(CWire::HitSegment(c.x, c.y, 0, 0, 100, 0)), c.hit) << c.x << ", " << c.y;
}

TEST(WireSegment, ASegmentOfLengthZeroHitsEveryPointOfItsBox)
{
    const PointCase cases[] = {
        {5, 5, true}, {2, 2, true}, {7, 7, true}, {8, 5, false}, {5, 8, false}, {1, 5, false},
    };
    for (const PointCase& c : cases)
        EXPECT_EQ(bool(CWire::HitSegment(c.x, c.y, 5, 5, 5, 5)), c.hit) << c.x << ", " << c.y;
}

TEST_F(RoutedWire, HitTestFollowsEverySegment)
{
    const PointCase cases[] = {
        {100, 50, true},   // the source pin
        {150, 51, true},   // first run
        {200, 65, true},   // the vertical run
        {250, 80, true},   // the last run
        {300, 80, true},   // the target pin
        {302, 80, true},   // within the last segment's box
        {303, 80, false},
        {150, 60, false},  // between the runs
        {250, 50, false},
        {100, 80, false},
    };
    for (const PointCase& c : cases)
        EXPECT_EQ(bool(m_wire.HitTest(c.x, c.y, m_pins)), c.hit) << c.x << ", " << c.y;
}

TEST_F(RoutedWire, AWireWithoutBendsIsHitOnTheStraightLineBetweenItsPins)
{
    m_wire.m_points.clear();
    EXPECT_TRUE(m_wire.HitTest(200, 65, m_pins));
    EXPECT_FALSE(m_wire.HitTest(200, 50, m_pins));
}

TEST_F(RoutedWire, BendsOnThePinHitOnlyNearThePin)
{
    // A bend on the source pin makes a first segment of length 0.
    m_wire.m_points = {{100, 50}, {100, 50}, {100, 80}, {100, 80}};
    EXPECT_TRUE(m_wire.HitTest(102, 52, m_pins));
    EXPECT_TRUE(m_wire.HitTest(100, 65, m_pins));
    EXPECT_FALSE(m_wire.HitTest(200, 65, m_pins));
}

TEST_F(RoutedWire, AWireWithAMissingPinIsNeverHitNorCaught)
{
    for (const auto& [source, target] : {std::pair{1, 99}, std::pair{99, 2}}) {
        CWire wire = m_wire;
        wire.m_nSourcePin = source;
        wire.m_nTargetPin = target;
        EXPECT_FALSE(wire.HitTest(150, 50, m_pins));
        EXPECT_FALSE(wire.IsInRect(RECT{0, 0, 1000, 1000}, m_pins));
    }
}

TEST_F(RoutedWire, IsInRectNeedsThePinsAndEveryBendInside)
{
    m_wire.m_points = {{200, 50}, {200, 20}, {250, 20}, {250, 80}};  // a bend above the pins
    struct Case {
        RECT band;
        bool caught;
    };
    const Case cases[] = {
        {{90, 10, 310, 90}, true},
        {{310, 90, 90, 10}, true},    // corners in any order
        {{90, 30, 310, 90}, false},   // pins inside, a bend above
        {{100, 20, 301, 81}, true},   // the extremes on the left and top edges
        {{100, 20, 300, 81}, false},  // right edge excluded
        {{100, 20, 301, 80}, false},  // bottom edge excluded
    };
    for (const Case& c : cases) {
        EXPECT_EQ(bool(m_wire.IsInRect(c.band, m_pins)), c.caught)
            << c.band.left << ", " << c.band.top << ", " << c.band.right << ", "
            << c.band.bottom;
    }
}

TEST_F(RoutedWire, TheListAnswersTheLastWireHit)
{
    // Two straight wires between the same pins around the routed one.
    CWireList wires;
    wires.m_wires = {MakeWire(2, 1), m_wire, MakeWire(1, 2)};
    wires.m_nCount = 3;
    EXPECT_EQ(wires.HitTest(120, 53, m_pins), 2);   // both straight wires
    EXPECT_EQ(wires.HitTest(200, 50, m_pins), 1);   // only the routed one
    EXPECT_EQ(wires.HitTest(20, 20, m_pins), -1);
    wires.m_nCount = 2;   // the uncounted wire is not walked
    EXPECT_EQ(wires.HitTest(120, 53, m_pins), 0);
}

}  // namespace
