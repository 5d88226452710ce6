// Making wires and re-attaching their ends keep both pins' bookkeeping; a
// refused change leaves everything as it was.
#include "LinkDiagram.h"

#include "blocks/BlockTypes.h"

#include <vector>

namespace {

// A copy of the four link fields of a pin. Comparing copies taken before and after a call shows a
// change in any pin, not just in the two that were named.
struct PinState {
    int linkCount;
    int connected;
    CString source;
    int sourcePin;
    bool operator==(const PinState& o) const
    {
        return linkCount == o.linkCount && connected == o.connected && source == o.source
            && sourcePin == o.sourcePin;
    }
};

// The bends are compared by number, not by position, so a wire rerouted with the same number of
// bends counts as unchanged.
struct WireState {
    CString source;
    CString target;
    int sourcePin;
    int targetPin;
    size_t points;
    bool operator==(const WireState& o) const
    {
        return source == o.source && target == o.target && sourcePin == o.sourcePin
            && targetPin == o.targetPin && points == o.points;
    }
};

// Starts with two wires: index 0 runs from I01 to Q01 and index 1 from I02 to B001 input 1. Q02 is
// the free target. The tests pass these indexes to MoveLinkEnd, so the order of the LinkDirect
// calls matters.
class LinkEditingTest : public LinkDiagram {
protected:
    void SetUp() override
    {
        AddBlock(BlockType::Input, "I01");
        AddBlock(BlockType::Input, "I02");
        AddBlock(BlockType::Output, "Q01", 0, 0, 1);
        AddBlock(BlockType::Output, "Q02", 0, 0, 1);
        AddBlock(BlockType::And, "B001", 0, 1, 3);
        LinkDirect("I01", 0, "Q01", 1);
        LinkDirect("I02", 0, "B001", 1);
    }

    std::vector<PinState> Pins() const
    {
        std::vector<PinState> states;
        for (const CPin& p : m_view.m_Pins.m_pins)
            states.push_back({p.m_nLinkCount, p.m_bConnected, p.m_strSource, p.m_nSourcePin});
        return states;
    }

    std::vector<WireState> Wires() const
    {
        std::vector<WireState> states;
        for (const CWire& w : m_view.m_Wires.m_wires)
            states.push_back(
                {w.m_strSource, w.m_strTarget, w.m_nSourcePin, w.m_nTargetPin, w.m_points.size()});
        return states;
    }
};

TEST_F(LinkEditingTest, CheckedLinkStartedAtTheInputRunsFromTheOutput)
{
    // The input is passed first and the link is checked. The wire must still be stored from I01 to
    // Q02, and I01, which already feeds Q01, goes from one link to two.
    m_view.AddLink(Pin("Q02", 1, kIn), Pin("I01", 0, kOut), FALSE);

    ASSERT_EQ(m_view.m_Wires.m_nCount, 3);
    const CWire& wire = m_view.m_Wires.m_wires.back();
    EXPECT_EQ(wire.m_strSource, "I01");
    EXPECT_EQ(wire.m_nSourcePin, Pin("I01", 0, kOut).m_nNumber);
    EXPECT_EQ(wire.m_strTarget, "Q02");
    EXPECT_EQ(wire.m_nTargetPin, Pin("Q02", 1, kIn).m_nNumber);
    EXPECT_EQ(wire.m_points.size(), size_t(CWire::kRoutePoints));   // routed
    EXPECT_EQ(Pin("I01", 0, kOut).m_nLinkCount, 2);
    EXPECT_EQ(Pin("Q02", 1, kIn).m_bConnected, 1);
    EXPECT_EQ(Pin("Q02", 1, kIn).m_strSource, "I01");
    EXPECT_EQ(Pin("Q02", 1, kIn).m_nSourcePin, Pin("I01", 0, kOut).m_nNumber);
}

TEST_F(LinkEditingTest, RefusedOrUnknownLinksChangeNothing)
{
    const auto pins = Pins();
    const auto wires = Wires();
    m_view.AddLink(Pin("I02", 0, kOut), Pin("Q01", 1, kIn), FALSE);   // Q01 has its source
    // A copy of a real pin with a number no pin has. The last argument skips the rules, so what
    // stops this link is that the number cannot be found.
    CPin ghost = Pin("Q02", 1, kIn);
    ghost.m_nNumber = 999;
    m_view.AddLink(Pin("I02", 0, kOut), ghost, TRUE);                   // no such pin
    EXPECT_EQ(Pins(), pins);
    EXPECT_EQ(Wires(), wires);
}

TEST_F(LinkEditingTest, MovingTheSourceEndMovesTheLinkCount)
{
    // The arguments are the wire index, the end (0 for the source, 1 for the target), the index of
    // the new pin in the pin list, and whether to use the direct form that the cutter needs.
    m_view.MoveLinkEnd(0, 0, Index("I02", 0, kOut), FALSE);

    const CWire& wire = m_view.m_Wires.m_wires[0];
    EXPECT_EQ(wire.m_strSource, "I02");
    EXPECT_EQ(wire.m_nSourcePin, Pin("I02", 0, kOut).m_nNumber);
    EXPECT_EQ(wire.m_points.size(), size_t(CWire::kRoutePoints));
    // The link leaves I01, which drops from 1 to 0, and joins the one I02 already had, which makes
    // 2. Q01 stays connected and just learns its new source.
    EXPECT_EQ(Pin("I01", 0, kOut).m_nLinkCount, 0);
    EXPECT_EQ(Pin("I02", 0, kOut).m_nLinkCount, 2);
    EXPECT_EQ(Pin("Q01", 1, kIn).m_strSource, "I02");
    EXPECT_EQ(Pin("Q01", 1, kIn).m_nSourcePin, Pin("I02", 0, kOut).m_nNumber);
    EXPECT_EQ(Pin("Q01", 1, kIn).m_bConnected, 1);
}

TEST_F(LinkEditingTest, MovingTheTargetEndMovesTheSource)
{
    // Noted before the move, since both the old and the new target are compared with it.
    const int sourcePin = Pin("I01", 0, kOut).m_nNumber;
    m_view.MoveLinkEnd(0, 1, Index("Q02", 1, kIn), FALSE);

    const CWire& wire = m_view.m_Wires.m_wires[0];
    EXPECT_EQ(wire.m_strTarget, "Q02");
    EXPECT_EQ(wire.m_nTargetPin, Pin("Q02", 1, kIn).m_nNumber);
    EXPECT_EQ(Pin("Q01", 1, kIn).m_bConnected, 0);
    EXPECT_TRUE(Pin("Q01", 1, kIn).m_strSource.IsEmpty());
    // The old target loses its source name but keeps the number. Whether an input is fed must be
    // read from m_bConnected, not from m_nSourcePin.
    EXPECT_EQ(Pin("Q01", 1, kIn).m_nSourcePin, sourcePin);   // kept, no longer connected
    EXPECT_EQ(Pin("Q02", 1, kIn).m_bConnected, 1);
    EXPECT_EQ(Pin("Q02", 1, kIn).m_strSource, "I01");
    EXPECT_EQ(Pin("Q02", 1, kIn).m_nSourcePin, sourcePin);
    // The source end did not move, so its link count stays at 1.
    EXPECT_EQ(Pin("I01", 0, kOut).m_nLinkCount, 1);
}

TEST_F(LinkEditingTest, RefusedMovesChangeNothing)
{
    const auto pins = Pins();
    const auto wires = Wires();
    // The four refusals run one after the other on the same diagram and are compared once at the
    // end. They cover a taken input, a pin of the wrong side, a source move in the direct form and
    // a wire index past the end.
    m_view.MoveLinkEnd(0, 1, Index("B001", 1, kIn), FALSE);   // B001 input 1 has its source
    m_view.MoveLinkEnd(0, 0, Index("Q02", 1, kIn), FALSE);    // an input as the source
    m_view.MoveLinkEnd(0, 0, Index("I02", 0, kOut), TRUE);    // the direct form moves no source
    m_view.MoveLinkEnd(5, 1, Index("Q02", 1, kIn), FALSE);    // no such wire
    EXPECT_EQ(Pins(), pins);
    EXPECT_EQ(Wires(), wires);
}

TEST_F(LinkEditingTest, CutterFormHandsTheTargetToTheSplitPoint)
{
    AddBlock(BlockType::SplitPoint, "1", 0, 1, 1);
    // With TRUE the move does just part of the work: the target changes and the old input is
    // released, but the bends are dropped and the new input is not marked as connected. The caller
    // has to finish both.
    m_view.MoveLinkEnd(0, 1, Index("1", 1, kIn), TRUE);

    const CWire& wire = m_view.m_Wires.m_wires[0];
    EXPECT_EQ(wire.m_strTarget, "1");
    EXPECT_TRUE(wire.m_points.empty());   // the cutter routes it
    EXPECT_EQ(Pin("Q01", 1, kIn).m_bConnected, 0);
    EXPECT_EQ(Pin("1", 1, kIn).m_strSource, "I01");
    EXPECT_EQ(Pin("1", 1, kIn).m_bConnected, 0);   // left to the cutter
}

TEST_F(LinkEditingTest, ConnectPinsJoinsByIndexUnchecked)
{
    // Takes indexes into the pin list, not pin numbers. The first wire into Q01 stays in the list,
    // so there are now three, and Q01 names the later source.
    m_view.ConnectPins(Index("I02", 0, kOut), Index("Q01", 1, kIn));   // Q01 already fed
    ASSERT_EQ(m_view.m_Wires.m_nCount, 3);
    EXPECT_EQ(Pin("I02", 0, kOut).m_nLinkCount, 2);
    EXPECT_EQ(Pin("Q01", 1, kIn).m_strSource, "I02");
}

TEST_F(LinkEditingTest, OutputCountsAsConnectedUnlessItFeedsItsOwnBlock)
{
    EXPECT_TRUE(m_view.IsPinConnected("I01", 0));
    // Q02 was made without outputs, so it has no pin 0 on that side. An unknown block gets the
    // same answer instead of an error.
    EXPECT_FALSE(m_view.IsPinConnected("Q02", 0));
    EXPECT_FALSE(m_view.IsPinConnected("nobody", 0));

    AddBlock(BlockType::AddSubtract, "B050", 0, 2, 4);
    AddBlock(BlockType::AddSubtract, "B051", 0, 2, 4);
    LinkDirect("B050", 1, "B051", 2);
    EXPECT_TRUE(m_view.IsPinConnected("B050", 1));
    // Output 1 still feeds B051, yet the added wire into its own block is enough to turn the
    // answer to false.
    LinkDirect("B050", 1, "B050", 3);
    EXPECT_FALSE(m_view.IsPinConnected("B050", 1));
}

TEST_F(LinkEditingTest, DeletingASelectionTakesItsSplitPoints)
{
    // I01 -> split pair 5/6 -> Q02: the wire into 5 is selected.
    AddBlock(BlockType::SplitPoint, "5", 0, 1, 1);
    // Split points pair up by number, 5 with 6 and 7 with 8. The pair 7 and 8 has no wires and
    // shows that unrelated split points are left alone.
    AddBlock(BlockType::SplitPoint, "6", 0, 1, 1);
    AddBlock(BlockType::SplitPoint, "7", 0, 1, 1);
    AddBlock(BlockType::SplitPoint, "8", 0, 1, 1);
    LinkDirect("I02", 0, "5", 1);
    LinkDirect("6", 0, "Q02", 1);
    // The last two wires are the ones just made, so count minus 2 is the wire from I02 into 5.
    // With the two from SetUp that is index 2 of 4.
    m_view.m_SelWires.push_back(m_view.m_Wires.m_nCount - 2);
    m_view.m_nSelWireCount = 1;

    // Split point 5 is found through the selected wire and 6 through its pairing. I02, at the
    // wire's other end, is a normal block and stays unselected.
    EXPECT_EQ(m_view.SelectSplitPointsOfLinks(), 2);
    auto selected = [&](const char* name) { return m_view.m_Items.FindByName(name)->m_bSelected; };
    EXPECT_TRUE(selected("5"));
    EXPECT_TRUE(selected("6"));   // the partner
    EXPECT_FALSE(selected("7"));
    EXPECT_FALSE(selected("I02"));

    // A selected split point 8 brings its partner 7.
    const int eight = 8;   // I01, I02, Q01, Q02, B001, 5, 6, 7 come first
    ASSERT_EQ(m_view.m_Items.m_items[eight]->m_strName, "8");
    // A selected item is recorded in three places, the index list, its own mark and the count, and
    // all three have to agree.
    m_view.m_SelItems.push_back(eight);
    m_view.m_Items.m_items[eight]->m_bSelected = 1;
    ++m_view.m_nSelItemCount;
    // The result includes what was selected before: 5 and 6 from the first call, 8 added by hand,
    // and 7 as its partner make 4.
    EXPECT_EQ(m_view.SelectSplitPointsOfLinks(), 4);
    EXPECT_TRUE(selected("7"));
}

} // namespace
