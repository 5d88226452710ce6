// Moving a block with its wires: the wires at either end keep their forward
// or backward shape, or change between the two, and a drag leaves wires it
// translates whole alone.
#include "blockstudio/view/linking/LinkDiagram.h"

#include "blocks/BlockTypes.h"

#include <vector>

namespace {

using Route = std::vector<CPoint>;

// These tests move one block of a wired pair and compare the four corner points of the wire with
// an expected route. A forward wire has one vertical between the pins; a loop leaves the source to
// the right, crosses at a middle height and enters the target from the left. WireSourceToInput
// builds the start, MoveBlock shifts the block and passes the same offset to MoveItemWithWires,
// and RouteOf reads the result. Pins must be in place before they are linked, because the first
// route is drawn from their positions.
struct Move {
    int dx;
    int dy;
};

class MoveBlockTest : public LinkDiagram {
protected:
    // I01's output at (100, 200) wired into input `input` of the AND B001,
    // placed at (300, 260).
    void WireSourceToInput(int input)
    {
        AddBlock(BlockType::Input, "I01");
        AddBlock(BlockType::And, "B001", 0, 1, 3);
        Place(Pin("I01", 0, kOut), 100, 200);
        Place(Pin("B001", input, kIn), 300, 260);
        LinkDirect("I01", 0, "B001", input);
    }

    static void Place(CPin& pin, int x, int y)
    {
        pin.m_nX = x;
        pin.m_nY = y;
    }

    int IndexOfBlock(const char* name) const
    {
        for (int i = 0; i < m_view.m_Items.m_nCount; ++i) {
            if (m_view.m_Items.m_items[i]->m_strName == name)
                return i;
        }
        ADD_FAILURE() << "no block " << name;
        return -1;
    }

    // The block's corner is shifted here, while MoveItemWithWires carries its pins and the wire
    // ends by the same offset. With skipDragged set, a wire whose two blocks are both selected
    // keeps its points.
    void MoveBlock(const char* name, Move move, BOOL skipDragged = FALSE)
    {
        const int index = IndexOfBlock(name);
        m_view.m_Items.m_items[index]->m_nX += move.dx;
        m_view.m_Items.m_items[index]->m_nY += move.dy;
        m_view.MoveItemWithWires(move.dx, move.dy, index, skipDragged);
    }

    // Returns a copy, so a route read before a move can be compared with the one after it.
    Route RouteOf(int wire) const
    {
        const CWire& w = m_view.m_Wires.m_wires[wire];
        return Route(w.m_points.begin(), w.m_points.end());
    }
};

struct MoveCase {
    const char* what;
    const char* moved;   // I01 (the source) or B001 (the target)
    int input;           // of B001
    // Applied one after another to the same wire; only the route after the last is checked. Two
    // moves can end elsewhere than their sum, since the first may change the shape.
    std::vector<Move> moves;
    Route route;
};

// The pins start at (100, 200) and (300, 260), with the vertical halfway at x 200. Moving the
// source by 150 takes it past the vertical, which is pulled along to 250. Moving it by 300 puts it
// at 400, beyond the target, so a loop forms: it leaves at 400 + 20 = 420, enters at 300 - 20 =
// 280 and crosses at (200 + 260) / 2 = 230. With a gap of 9 units, input 1 still goes forward
// while input 2 loops; at 10 units input 2 goes forward too.
const MoveCase kMoveCases[] = {
    {"source stays left of the vertical", "I01", 1, {{50, 10}},
     {{200, 210}, {200, 210}, {200, 260}, {200, 260}}},
    {"source passes the vertical", "I01", 1, {{150, 0}},
     {{250, 200}, {250, 200}, {250, 260}, {250, 260}}},
    {"source passes the target: loop", "I01", 1, {{300, 0}},
     {{420, 200}, {420, 230}, {280, 230}, {280, 260}}},
    {"source back left of the target: forward", "I01", 1, {{300, 0}, {-300, 0}},
     {{200, 200}, {200, 260}, {300, 260}, {300, 260}}},
    {"loop follows the source", "I01", 1, {{300, 0}, {20, 10}},
     {{440, 210}, {440, 230}, {280, 230}, {280, 260}}},
    {"input 1, 9 units right of the source: forward", "I01", 1, {{191, 0}},
     {{291, 200}, {291, 200}, {291, 260}, {291, 260}}},
    {"input 2, 9 units right of the source: loop", "I01", 2, {{191, 0}},
     {{311, 200}, {311, 230}, {280, 230}, {280, 260}}},
    {"input 2, 10 units right of the source: forward", "I01", 2, {{190, 0}},
     {{290, 200}, {290, 200}, {290, 260}, {290, 260}}},
    {"target moves right: only its height follows", "B001", 1, {{50, 10}},
     {{200, 200}, {200, 200}, {200, 270}, {200, 270}}},
    {"target comes left of the vertical", "B001", 1, {{-120, 0}},
     {{180, 200}, {180, 200}, {180, 260}, {180, 260}}},
    {"target passes the source: loop", "B001", 1, {{-250, 0}},
     {{120, 200}, {120, 230}, {30, 230}, {30, 260}}},
    {"target back right of the source: forward halfway", "B001", 1, {{-250, 0}, {250, 0}},
     {{200, 200}, {200, 200}, {200, 260}, {200, 260}}},
    {"loop's end follows a target passing it", "B001", 1, {{-250, 0}, {-30, 0}},
     {{120, 200}, {120, 230}, {20, 230}, {20, 260}}},
    {"loop's end keeps its x for a target right of it", "B001", 1, {{-250, 0}, {-10, 10}},
     {{120, 200}, {120, 230}, {30, 230}, {30, 270}}},
};

TEST_F(MoveBlockTest, WiresKeepOrChangeTheirShape)
{
    for (const MoveCase& c : kMoveCases) {
        SCOPED_TRACE(c.what);
        // The list holds plain pointers, so the blocks are deleted before it is cleared. Each
        // list's separate count has to go back to 0 with it.
        for (CItemBase* block : m_view.m_Items.m_items)
            delete block;
        m_view.m_Items.m_items.clear();
        m_view.m_Items.m_nCount = 0;
        m_view.m_Pins.m_pins.clear();
        m_view.m_Pins.m_nCount = 0;
        m_view.m_Wires.m_wires.clear();
        m_view.m_Wires.m_nCount = 0;
        WireSourceToInput(c.input);
        // Sums the horizontal moves, to check that the pin itself lands at its start plus the
        // total, whatever the wire did.
        int x = 0;
        for (const Move& move : c.moves) {
            MoveBlock(c.moved, move);
            x += move.dx;
        }
        EXPECT_EQ(RouteOf(0), c.route);
        const CPin& moved = c.moved[0] == 'I' ? Pin("I01", 0, kOut) : Pin("B001", c.input, kIn);
        EXPECT_EQ(moved.m_nX, (c.moved[0] == 'I' ? 100 : 300) + x);
    }
}

TEST_F(MoveBlockTest, DragLeavesWiresBetweenSelectedBlocks)
{
    WireSourceToInput(1);
    const Route routed = RouteOf(0);
    m_view.m_Wires.m_wires[0].m_bSelected = 1;
    m_view.m_Items.m_items[IndexOfBlock("I01")]->m_bSelected = 1;
    m_view.m_Items.m_items[IndexOfBlock("B001")]->m_bSelected = 1;

    // The pin moves from 100 to 250 but the route stays, since both blocks are selected and
    // whoever drags them shifts such a wire as a whole.
    MoveBlock("I01", {150, 0}, TRUE);
    EXPECT_EQ(RouteOf(0), routed);
    EXPECT_EQ(Pin("I01", 0, kOut).m_nX, 250);

    // Without skipDragged the same selected wire is routed again, and its start catches up with
    // the pin at (250, 200 + 40).
    MoveBlock("I01", {0, 40}, FALSE);   // the alignment commands
    EXPECT_EQ(RouteOf(0)[0], CPoint(250, 240));

    // Once the far block is not selected the wire must follow even in a drag, although its own
    // selected flag is still set.
    m_view.m_Items.m_items[IndexOfBlock("B001")]->m_bSelected = 0;
    MoveBlock("I01", {0, 40}, TRUE);
    EXPECT_EQ(RouteOf(0)[0], CPoint(250, 280));
}

// A wire from a block's output back into its own input follows both ends.
TEST_F(MoveBlockTest, WireWithinOneBlockFollowsBothEnds)
{
    CItemBase* gate = AddBlock(BlockType::And, "B003", 0, 1, 3);
    gate->m_nPinCount = 4;
    gate->m_nX = 300;
    gate->m_nY = 200;
    m_view.LayoutItemPins(gate);
    LinkDirect("B003", 0, "B003", 1);
    // The output at (360, 230) and input 1 at (300, 215) give x 360 + 20 = 380 and 300 - 20 = 280;
    // the crossing is at (230 + 215) / 2 = 222 in whole numbers.
    ASSERT_EQ(RouteOf(0), Route({{380, 230}, {380, 222}, {280, 222}, {280, 215}}));

    MoveBlock("B003", {10, 20});
    // Both ends take the new heights, 250 and 235. The right side moves with the output to 390,
    // while the left stays at 280, still left of the input now at 310.
    EXPECT_EQ(RouteOf(0), Route({{390, 250}, {390, 222}, {280, 222}, {280, 235}}));
}

TEST_F(MoveBlockTest, WireWithoutItsFarPinIsLeftAlone)
{
    WireSourceToInput(1);
    CWire& wire = m_view.m_Wires.m_wires[0];
    // No pin has this number, so the wire has no far end to route to.
    wire.m_nTargetPin = 999;
    const Route routed = RouteOf(0);
    MoveBlock("I01", {400, 30});
    EXPECT_EQ(RouteOf(0), routed);
    EXPECT_EQ(Pin("I01", 0, kOut).m_nY, 230);

    // One past the last block and -1 name no block; both calls must return without reaching into
    // the list.
    m_view.MoveItemWithWires(5, 5, m_view.m_Items.m_nCount, FALSE);
    m_view.MoveItemWithWires(5, 5, -1, FALSE);
}

} // namespace
