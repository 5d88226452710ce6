// Old wires kept two bends; once the connection points are read, every
// wire is routed through four.
#include "diagram/CPinList.h"
#include "diagram/CWireList.h"
#include "document/legacy/OldWireRecords.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

CPin PinAt(int number, int x, int y)
{
    CPin pin;
    pin.m_nNumber = number;
    pin.m_nX = x;
    pin.m_nY = y;
    return pin;
}

// Gives the wire the two bends an old record holds; the routing has to add the other two.
CWire OldWire(int sourcePin, int targetPin, CPoint p0, CPoint p1)
{
    CWire wire;
    wire.m_nSourcePin = sourcePin;
    wire.m_nTargetPin = targetPin;
    wire.m_points = {p0, p1};
    return wire;
}

struct RouteCase {
    const char* name;
    int sourcePin;
    int targetPin;
    std::vector<CPoint> expected;
};

}  // namespace

TEST(OldWireRoutesTest, EveryWireGetsFourBends)
{
    CPinList pins;
    // The second pin 3 stands at x 50, left of pins 1 and 2. Were it picked, both cases from pin 3
    // would count as running right and fail.
    pins.m_pins = {PinAt(1, 100, 40), PinAt(2, 300, 40), PinAt(3, 500, 60), PinAt(4, 100, 90),
                   PinAt(3, 50, 70)};   // a second pin numbered 3 is never used
    pins.m_nCount = int(pins.m_pins.size());
    const CPoint p0(110, 20), p1(290, 80);

    // A target left of the source puts the pin positions at the ends: from x 500 to x 300 the
    // route is (500,60), p0, p1, (300,40). A target further right, at the same x (pins 1 and 4,
    // both 100) or with a pin missing doubles each bend instead.
    const RouteCase cases[] = {
        {"target right of the source", 1, 2, {p0, p0, p1, p1}},
        {"target level with the source", 1, 4, {p0, p0, p1, p1}},
        {"target left of the source", 3, 2, {CPoint(500, 60), p0, p1, CPoint(300, 40)}},
        {"back to the first pin of a number", 3, 1, {CPoint(500, 60), p0, p1, CPoint(100, 40)}},
        {"source pin missing", 9, 1, {p0, p0, p1, p1}},
        {"target pin missing", 3, 9, {p0, p0, p1, p1}},
    };
    CWireList wires;
    for (const RouteCase& c : cases)
        wires.m_wires.push_back(OldWire(c.sourcePin, c.targetPin, p0, p1));
    // The count is a field apart from the vector, so it is set by hand after the last push.
    wires.m_nCount = int(wires.m_wires.size());

    CompleteOldWireRoutes(wires, pins);

    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        const std::vector<CPoint> points(wires.m_wires[i].m_points.begin(),
                                         wires.m_wires[i].m_points.end());
        // Stops here on a wrong length, as the loop below indexes both vectors.
        ASSERT_EQ(points.size(), cases[i].expected.size());
        for (size_t k = 0; k < points.size(); ++k) {
            EXPECT_EQ(points[k].x, cases[i].expected[k].x) << "point " << k;
            EXPECT_EQ(points[k].y, cases[i].expected[k].y) << "point " << k;
        }
    }
}
