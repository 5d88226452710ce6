// The four bends a new wire gets: forward, backward, level, from an input,
// staggered by input, and bent onto the trunk of a branching output.
#include "blockstudio/view/linking/LinkDiagram.h"

#include "blocks/BlockTypes.h"

#include <vector>

namespace {

using Route = std::vector<CPoint>;

// Lets a test put pins at chosen coordinates, make a wire and read its bends. I01 is the source in
// all cases, B001 and B002 give inputs of two block types, and B003 takes the second wire of a
// branch.
class WireRoutingTest : public LinkDiagram {
protected:
    WireRoutingTest()
    {
        AddBlock(BlockType::Input, "I01");
        AddBlock(BlockType::And, "B001", 0, 1, 3);
        AddBlock(BlockType::AddSubtract, "B002", 0, 2, 4);
        AddBlock(BlockType::And, "B003", 0, 1, 3);
    }

    // Has to be called before the wire is made, because the bends are worked out from the pin
    // positions at that moment.
    void Place(const char* owner, int label, PinSide side, int x, int y)
    {
        Pin(owner, label, side).m_nX = x;
        Pin(owner, label, side).m_nY = y;
    }

    // Reads the newest wire, so at least one must exist. The pins themselves are not part of the
    // route.
    Route LastRoute() const
    {
        const CWire& wire = m_view.m_Wires.m_wires.back();
        return Route(wire.m_points.begin(), wire.m_points.end());
    }
};

struct RouteCase {
    const char* what;
    CPoint output;
    const char* block;   // owner of the input
    int input;
    CPoint inputAt;
    bool fromInput;      // the wire is listed from its input
    Route route;
};

// A forward wire turns halfway: from x 100 to 300 that is 200. For input 2 the halfway point is
// taken to 290, which gives 195. In the backward loop the wire leaves 20 to the right of the
// output at 320, crosses at 230, halfway between 200 and 260, and comes down at 70, which is 30
// left of input 2. When the wire is made from its input, the bends are listed starting at the
// input.
const RouteCase kRouteCases[] = {
    {"forward into input 1", {100, 200}, "B001", 1, {300, 260}, false,
     {{200, 200}, {200, 200}, {200, 260}, {200, 260}}},
    {"forward into input 2 turns 10 early", {100, 200}, "B001", 2, {300, 260}, false,
     {{195, 200}, {195, 200}, {195, 260}, {195, 260}}},
    {"AS input 1", {100, 200}, "B002", 1, {300, 260}, false,
     {{200, 200}, {200, 200}, {200, 260}, {200, 260}}},
    {"AS input 2 turns 10 early", {100, 200}, "B002", 2, {300, 260}, false,
     {{195, 200}, {195, 200}, {195, 260}, {195, 260}}},
    {"turn point on the output", {100, 200}, "B001", 2, {110, 260}, false,
     {{100, 200}, {100, 200}, {100, 260}, {100, 260}}},
    {"level, input to the right", {100, 200}, "B001", 1, {300, 200}, false,
     {{200, 200}, {200, 200}, {200, 200}, {200, 200}}},
    {"level, input to the left", {300, 200}, "B001", 1, {100, 200}, false,
     {{300, 200}, {300, 200}, {95, 200}, {95, 200}}},
    {"backward loop", {300, 200}, "B001", 2, {100, 260}, false,
     {{320, 200}, {320, 230}, {70, 230}, {70, 260}}},
    {"from an input, output to the right", {300, 200}, "B001", 1, {100, 260}, true,
     {{100, 260}, {200, 260}, {200, 200}, {200, 200}}},
    {"from an input, output to the left", {100, 200}, "B001", 2, {300, 260}, true,
     {{290, 260}, {290, 230}, {100, 230}, {100, 230}}},
    {"from an input, level", {100, 200}, "B001", 1, {300, 200}, true,
     {{200, 200}, {200, 200}, {200, 200}, {200, 200}}},
};

TEST_F(WireRoutingTest, NewWireGetsItsFourBends)
{
    for (const RouteCase& c : kRouteCases) {
        SCOPED_TRACE(c.what);
        // One diagram serves all rows, so the wires, their count and the link count of I01 are
        // reset together. Without the last, the next wire could be taken for a branch. The inputs
        // keep their connected marks, which does not matter as the links are made unchecked.
        m_view.m_Wires.m_wires.clear();
        m_view.m_Wires.m_nCount = 0;
        Pin("I01", 0, kOut).m_nLinkCount = 0;
        Place("I01", 0, kOut, c.output.x, c.output.y);
        Place(c.block, c.input, kIn, c.inputAt.x, c.inputAt.y);
        // LinkDirect passes the output first, so the opposite order needs AddLink itself.
        if (c.fromInput)
            m_view.AddLink(Pin(c.block, c.input, kIn), Pin("I01", 0, kOut), TRUE);
        else
            LinkDirect("I01", 0, c.block, c.input);
        EXPECT_EQ(LastRoute(), c.route);
    }
}

// The first input decides the trunk, and the second wire is the one compared.
struct BranchCase {
    const char* what;
    CPoint output;
    CPoint firstInput;    // B001 input 1
    CPoint secondInput;   // B003 input 1
    Route route;          // of the second wire
};

// In the first row the trunk turns at 200, and the second wire turns there too instead of at its
// own halfway point of 250. With both targets at height 260 it turns at its own target, 400. A
// backward trunk bends at 320: a target at 400 uses that bend, while one at 310 does not reach it
// and the wire drops at the output, 300. To the left, a target below the output shares the
// crossing at 230, and one above it crosses at 150, halfway between 200 and 100.
const BranchCase kBranchCases[] = {
    {"forward trunk, targets at other heights: vertical between output and first target",
     {100, 200}, {300, 260}, {400, 320}, {{200, 200}, {200, 200}, {200, 320}, {200, 320}}},
    {"forward trunk right of the output, same height: vertical at own target",
     {100, 200}, {300, 260}, {400, 260}, {{400, 200}, {400, 200}, {400, 260}, {400, 260}}},
    {"backward trunk, branch to the right: on the trunk's first bend",
     {300, 200}, {100, 260}, {400, 320}, {{320, 200}, {320, 200}, {320, 320}, {320, 320}}},
    {"backward trunk, branch right of the trunk's bend: straight down the output",
     {300, 200}, {100, 260}, {310, 320}, {{300, 200}, {300, 200}, {300, 320}, {300, 320}}},
    {"backward trunk, branch to the left on the same side: follows the trunk",
     {300, 200}, {100, 260}, {50, 320}, {{320, 200}, {320, 230}, {30, 230}, {30, 320}}},
    {"backward trunk, branch to the left on the other side: its own loop",
     {300, 200}, {100, 260}, {50, 100}, {{300, 200}, {300, 150}, {50, 150}, {50, 100}}},
};

TEST_F(WireRoutingTest, BranchSharesTheFirstWiresTrunk)
{
    for (const BranchCase& c : kBranchCases) {
        SCOPED_TRACE(c.what);
        m_view.m_Wires.m_wires.clear();
        m_view.m_Wires.m_nCount = 0;
        Pin("I01", 0, kOut).m_nLinkCount = 0;
        Place("I01", 0, kOut, c.output.x, c.output.y);
        Place("B001", 1, kIn, c.firstInput.x, c.firstInput.y);
        Place("B003", 1, kIn, c.secondInput.x, c.secondInput.y);
        // The order matters: the first wire lays the trunk that the second is fitted to.
        LinkDirect("I01", 0, "B001", 1);
        LinkDirect("I01", 0, "B003", 1);
        EXPECT_EQ(LastRoute(), c.route);
    }
}

TEST_F(WireRoutingTest, WireWithAMissingPinOrBendsIsLeftAlone)
{
    // Two wires that must not be routed: one whose target number belongs to no pin, and one with
    // both pins present that already has bends. The value 7 is far from anything routing would
    // give here, so an overwrite would be seen.
    CWire orphan;
    orphan.m_nSourcePin = Pin("I01", 0, kOut).m_nNumber;
    orphan.m_nTargetPin = 999;
    CWire routed = orphan;
    routed.m_nTargetPin = Pin("B001", 1, kIn).m_nNumber;
    routed.m_points.assign(4, CPoint(7, 7));
    // The loop runs over copies, so each wire still holds its original bends when the stored one
    // is compared with it.
    for (const CWire& wire : {orphan, routed}) {
        m_view.m_Wires.m_wires.push_back(wire);
        ++m_view.m_Wires.m_nCount;
        m_view.RebuildWires(m_view.m_Wires.m_nCount - 1);
        EXPECT_EQ(m_view.m_Wires.m_wires.back().m_points, wire.m_points);
    }
    // One index below the list and one past its end. Nothing is compared; the calls just have to
    // return.
    m_view.RebuildWires(-1);
    m_view.RebuildWires(m_view.m_Wires.m_nCount);
}

} // namespace
