// Adding and removing single pins with the re-lay of the block's pins, and
// the operations on the wires at one pin.
#include "blockstudio/view/linking/LinkDiagram.h"

#include "blocks/BlockTypes.h"

#include <vector>

namespace {

// Two groups of tests work on single pins. The first adds or removes one pin of a block through
// AddRemovePin and checks where the block's pins end up, driven by a table of cases. The second
// starts from one input wired to three outputs and takes wires off, makes them again, looks pins
// up and changes a label. In both, pins are found by owner, label and side, while wires refer to
// them by number, so labels may change but numbers must stay unique.
struct Place {
    int label;
    PinSide side;
    int x;   // relative to the block's corner
    int y;
};

// One edit of one block. The pin count is already the one after the edit, while outputs and inputs
// describe the pins before it: a timer with 2 and 2 that gains an input has a count of 5.
struct RelayCase {
    const char* what;
    int type;
    int mode;
    int pinCount;     // the block's count after its dialog changed it
    int outputs;      // pins the block has before the edit
    int inputs;
    int label;        // the edit
    BOOL add;
    PinSide side;
    // Only the pins listed are checked, the telling ones of each case.
    std::vector<Place> expected;
};

const int kX = 100;
const int kY = 200;
// Every pin is put this far from the corner before the edit, so a pin expected here is one the
// edit did not move.
const int kUnplaced = -1000;

// Adding a pin can move the others, since they share the height: ten AR inputs step by 11 and end
// at 110, and with one removed the nine left step by 12 and end at 108. Some edits move less. The
// PWM places its new input 4 at 48 but leaves input 1 alone, and a new pin for which the block has
// no re-lay, such as a second output of an AND, sits on the corner itself.
const RelayCase kRelayCases[] = {
    {"timer gains input 3", BlockType::Timer, 0, 5, 2, 2, 3, TRUE, kIn,
     {{1, kIn, 0, 15}, {2, kIn, 0, 30}, {3, kIn, 0, 45}}},
    {"comparator gains input 4", BlockType::AnalogCompare, 0, 5, 1, 3, 4, TRUE, kIn,
     {{1, kIn, 0, 12}, {2, kIn, 0, 24}, {3, kIn, 0, 36}, {4, kIn, 0, 48}}},
    {"interval counter gains input 5", BlockType::Counter, 7, 7, 2, 4, 5, TRUE, kIn,
     {{1, kIn, 0, 3}, {2, kIn, 0, 15}, {3, kIn, 0, 27}, {4, kIn, 0, 40}, {5, kIn, 0, 52}}},
    {"interval counter input 6 is not re-laid: it sits on the corner",
     BlockType::Counter, 7, 8, 2, 5, 6, TRUE, kIn, {{6, kIn, 0, 0}, {5, kIn, 0, 52}}},
    {"AR gains input 10", BlockType::Ramp, 0, 12, 2, 9, 10, TRUE, kIn,
     {{1, kIn, 0, 11}, {9, kIn, 0, 99}, {10, kIn, 0, 110}}},
    {"AR loses input 10", BlockType::Ramp, 0, 11, 2, 10, 10, FALSE, kIn,
     {{1, kIn, 0, 12}, {9, kIn, 0, 108}}},
    {"timer in mode 6 gains output 2", BlockType::Timer, 6, 6, 2, 3, 2, TRUE, kOut,
     {{0, kOut, 60, 15}, {1, kOut, 60, 30}, {2, kOut, 60, 45}}},
    {"timer gains output 1", BlockType::Timer, 0, 4, 1, 2, 1, TRUE, kOut,
     {{0, kOut, 60, 20}, {1, kOut, 60, 40}}},
    {"PWM gains input 4", BlockType::Pwm, 0, 4, 0, 3, 4, TRUE, kIn,
     {{4, kIn, 0, 48}, {1, kIn, kUnplaced, kUnplaced}}},
    {"PWM loses input 4: nothing moves", BlockType::Pwm, 0, 3, 0, 4, 4, FALSE, kIn,
     {{1, kIn, kUnplaced, kUnplaced}, {3, kIn, kUnplaced, kUnplaced}}},
    {"an AND's new output sits on the corner", BlockType::And, 0, 5, 1, 3, 1, TRUE, kOut,
     {{1, kOut, 0, 0}, {0, kOut, kUnplaced, kUnplaced}}},
};

class RelayTest : public LinkDiagram {};

TEST_F(RelayTest, PinsTakeTheirPlacesOnTheBlock)
{
    for (const RelayCase& c : kRelayCases) {
        SCOPED_TRACE(c.what);
        CTamblePCView& view = m_view;
        CItemBase* block = AddBlock(c.type, c.what, c.mode, c.outputs, c.inputs);
        block->m_nX = kX;
        block->m_nY = kY;
        block->m_nPinCount = c.pinCount;
        // This also displaces the pins of earlier cases, whose blocks are still in the diagram but
        // are not checked again.
        for (CPin& pin : view.m_Pins.m_pins) {
            pin.m_nX = kX + kUnplaced;
            pin.m_nY = kY + kUnplaced;
        }
        // Taken after AddBlock, so that the difference is the one pin of the edit.
        const int pinsBefore = view.m_Pins.m_nCount;

        view.AddRemovePin(block, c.label, c.add, c.side);

        EXPECT_EQ(view.m_Pins.m_nCount, pinsBefore + (c.add ? 1 : -1));
        EXPECT_EQ(int(view.m_Pins.m_pins.size()), view.m_Pins.m_nCount);
        for (const Place& place : c.expected) {
            const CPin& pin = Pin(c.what, place.label, place.side);
            EXPECT_EQ(pin.m_nX, kX + place.x) << "pin " << place.label;
            EXPECT_EQ(pin.m_nY, kY + place.y) << "pin " << place.label;
        }
        if (c.add) {
            // A new pin goes to the end of the list with the next number.
            EXPECT_EQ(view.m_Pins.m_pins.back().m_nNumber, m_nLastPin + 1);
            // The view made this pin, not the fixture, so the fixture's last number is moved on by
            // hand; otherwise the next case would give the same number again.
            ++m_nLastPin;
        }
    }
}

class WireAtPinTest : public LinkDiagram {
protected:
    // The wires are made in the order Q01, Q02, Q03, and the output of I01 starts with a link
    // count of 3.
    void SetUp() override
    {
        AddBlock(BlockType::Input, "I01");
        for (const char* q : {"Q01", "Q02", "Q03"}) {
            AddBlock(BlockType::Output, q, 0, 0, 1);
            LinkDirect("I01", 0, q, 1);
        }
    }
};

TEST_F(WireAtPinTest, DisconnectPinRemovesOneWireOfAnOutput)
{
    // The output has three wires but loses just the first, to Q01. Its count falls to 2 and the
    // other targets stay connected.
    m_view.DisconnectPin(m_view.m_Items.FindByName("I01"), 0, kOut);

    ASSERT_EQ(m_view.m_Wires.m_nCount, 2);
    EXPECT_EQ(m_view.m_Wires.m_wires[0].m_strTarget, "Q02");
    EXPECT_EQ(Pin("I01", 0, kOut).m_nLinkCount, 2);
    EXPECT_EQ(Pin("Q01", 1, kIn).m_bConnected, 0);
    EXPECT_TRUE(Pin("Q01", 1, kIn).m_strSource.IsEmpty());
    EXPECT_EQ(Pin("Q02", 1, kIn).m_bConnected, 1);
}

TEST_F(WireAtPinTest, DisconnectPinKeepsTheRemovedLinkWhenAsked)
{
    // With this flag set, the two end pins of the removed wire are kept in the view. Starting from
    // the input side, the source is still found at the other end.
    m_view.m_bKeepRemovedLink = 1;
    m_view.DisconnectPin(m_view.m_Items.FindByName("Q02"), 1, kIn);
    EXPECT_EQ(m_view.m_Wires.m_nCount, 2);
    EXPECT_EQ(m_view.m_keptLinkSource.m_strOwner, "I01");
    EXPECT_EQ(m_view.m_keptLinkTarget.m_strOwner, "Q02");
    EXPECT_EQ(Pin("I01", 0, kOut).m_nLinkCount, 2);
}

TEST_F(WireAtPinTest, RemovePinWithLinksMakesTheWiresAgainInOrder)
{
    // With the old points gone, full routes after the call can only come from wires that were made
    // again.
    for (CWire& wire : m_view.m_Wires.m_wires)
        wire.m_points.clear();   // the routes are made afresh
    m_view.RemovePinWithLinks(m_view.m_Items.FindByName("I01"), 0, kOut);

    ASSERT_EQ(m_view.m_Wires.m_nCount, 3);
    const char* targets[] = {"Q01", "Q02", "Q03"};
    for (int w = 0; w < 3; ++w) {
        EXPECT_EQ(m_view.m_Wires.m_wires[w].m_strTarget, targets[w]);
        EXPECT_EQ(m_view.m_Wires.m_wires[w].m_points.size(), size_t(CWire::kRoutePoints));
    }
    EXPECT_EQ(Pin("I01", 0, kOut).m_nLinkCount, 3);
    EXPECT_EQ(Pin("Q03", 1, kIn).m_strSource, "I01");
    // The pairs noted for linking again must be used up, or a later call could link them a second
    // time.
    EXPECT_TRUE(m_view.m_relinkPairs.empty());
}

TEST_F(WireAtPinTest, QueriesAndRelabellingOfOnePin)
{
    // No index is negative like this, so a value left unwritten would show.
    int source = -5;
    int target = -5;
    CItemBase* q02 = m_view.m_Items.FindByName("Q02");
    // For an input, target gets the index of the pin itself and source that of the pin at the far
    // end of its wire.
    m_view.GetPinPosition(q02, 1, kIn, &source, &target);
    EXPECT_EQ(target, Index("Q02", 1, kIn));
    EXPECT_EQ(source, Index("I01", 0, kOut));
    m_view.GetPinPosition(q02, 2, kIn, &source, &target);   // no such pin: unchanged
    EXPECT_EQ(target, Index("Q02", 1, kIn));

    EXPECT_TRUE(m_view.HasInputSource("Q02", 1));
    EXPECT_FALSE(m_view.HasInputSource("Q02", 2));

    const int first = Pin("Q02", 1, kIn).m_nNumber;
    // Two inputs now share label 1, and the relabelling must change only the first of them. The
    // numbers tell the two apart: the old pin answers to 4 and the added one still to 1.
    const int second = AddPin("Q02", 1, kIn);   // a second input with the same label
    m_view.RelabelInputPin(q02, 1, 4);
    EXPECT_EQ(Pin("Q02", 4, kIn).m_nNumber, first);
    EXPECT_EQ(Pin("Q02", 1, kIn).m_nNumber, second);

    // Works from the block name alone: the wire goes, the input is cleared and the count at I01
    // falls from 3 to 2.
    m_view.DisconnectFirstInput("Q03");
    EXPECT_EQ(m_view.m_Wires.m_nCount, 2);
    EXPECT_EQ(Pin("I01", 0, kOut).m_nLinkCount, 2);
    EXPECT_EQ(Pin("Q03", 1, kIn).m_bConnected, 0);
}

} // namespace
