// The passes that bring blocks, pins and wires back into agreement, and the
// completeness test before a write to the relay.
#include "blockstudio/view/linking/LinkDiagram.h"

#include "blocks/BlockTypes.h"
#include "blocks/CAinput.h"

namespace {

class ConsistencyTest : public LinkDiagram {
protected:
    bool Has(const char* name) const { return m_view.m_Items.FindByName(name) != nullptr; }

    // A pin naming its source as keypad editing leaves it: no wire.
    void NameSource(const char* owner, int label, const char* source)
    {
        Pin(owner, label, kIn).m_strSource = source;
        Pin(owner, label, kIn).m_bConnected = 1;
    }
};

TEST_F(ConsistencyTest, MissingSourceBlocksAreMadeAtTheEnd)
{
    AddBlock(BlockType::Output, "Q01", 0, 0, 1);
    NameSource("Q01", 1, "I03");
    m_view.m_fAnalogIn[1] = 4.5f;
    AddBlock(BlockType::Output, "Q02", 0, 0, 1);
    NameSource("Q02", 1, "Ai02");

    m_view.AddMissingSourceItems();

    ASSERT_EQ(m_view.m_Items.m_nCount, 4);
    const CItemBase* input = m_view.m_Items.m_items[2];
    EXPECT_EQ(input->m_strName, "I03");
    EXPECT_EQ(input->m_nType, BlockType::Input);
    const auto* analog = dynamic_cast<const CAinput*>(m_view.m_Items.m_items[3]);
    ASSERT_NE(analog, nullptr);
    EXPECT_FLOAT_EQ(analog->m_fValue, 4.5f);
    // Its pin follows the others, numbered on, and sits on the block.
    const CPin& output = m_view.m_Pins.m_pins[2];
    EXPECT_EQ(output.m_strOwner, "I03");
    EXPECT_EQ(output.m_strLabel, "0");
    EXPECT_EQ(output.m_nDirection, 1);
    EXPECT_EQ(output.m_nNumber, 3);
    EXPECT_EQ(output.m_nX, input->m_nX + 60);
    EXPECT_EQ(output.m_nY, input->m_nY + 30);

    // The wires come with the repair pass once the inputs name the pins.
    Pin("Q01", 1, kIn).m_nSourcePin = output.m_nNumber;
    Pin("Q02", 1, kIn).m_nSourcePin = m_view.m_Pins.m_pins[3].m_nNumber;
    m_view.m_Passes.RepairLinks();
    EXPECT_EQ(m_view.m_Wires.m_nCount, 2);
    EXPECT_EQ(m_view.m_Pins.m_pins[2].m_nLinkCount, 1);
}

TEST_F(ConsistencyTest, CountersAndComparatorsGetTheirImpliedSources)
{
    AddBlock(BlockType::Counter, "B001", 6, 2, 3);
    AddBlock(BlockType::Output, "Q01", 0, 0, 1);
    NameSource("Q01", 1, "B001");
    AddBlock(BlockType::AnalogCompare, "B002", 0, 1, 4);
    AddBlock(BlockType::Output, "Q02", 0, 0, 1);
    NameSource("Q02", 1, "B002");

    m_view.AddMissingSourceItems();

    EXPECT_EQ(Pin("B001", 1, kIn).m_strSource, "HS-I01");
    EXPECT_EQ(Pin("B001", 1, kIn).m_bConnected, 1);
    EXPECT_EQ(Pin("B002", 2, kIn).m_strSource, "Ai01");
    EXPECT_EQ(Pin("B002", 3, kIn).m_strSource, "Ai01");
    EXPECT_TRUE(Pin("B002", 1, kIn).m_strSource.IsEmpty());
    ASSERT_TRUE(Has("HS-I01"));
    EXPECT_EQ(m_view.m_Items.FindByName("HS-I01")->m_nType, BlockType::HighSpeedInput);
    EXPECT_TRUE(Has("Ai01"));
}

TEST_F(ConsistencyTest, BlocksThatFeedNothingAreDeleted)
{
    AddBlock(BlockType::Timer, "B001", 0, 2, 2);   // a timer feeding nothing
    AddBlock(BlockType::Input, "I01");   // feeds the timer only
    NameSource("B001", 1, "I01");
    AddBlock(BlockType::Output, "Q01", 0, 0, 1);   // an output without a source
    AddBlock(BlockType::Output, "Q02", 0, 0, 1);   // an output with one
    AddBlock(BlockType::Input, "I02");
    NameSource("Q02", 1, "I02");
    AddBlock(BlockType::Output, "Q03", 0, 0, 1);   // a source that names no block type
    NameSource("Q03", 1, "B003/1");

    m_view.AddMissingSourceItems();

    EXPECT_FALSE(Has("B001"));
    EXPECT_FALSE(Has("I01"));   // fed only the deleted timer
    EXPECT_FALSE(Has("Q01"));
    EXPECT_TRUE(Has("Q02"));
    EXPECT_TRUE(Has("I02"));
    EXPECT_TRUE(Has("Q03"));
    EXPECT_FALSE(Has("B003/1"));
    EXPECT_EQ(m_view.m_Items.m_nCount, 3);
    for (const CPin& pin : m_view.m_Pins.m_pins)
        EXPECT_TRUE(pin.m_strOwner == "Q02" || pin.m_strOwner == "I02" || pin.m_strOwner == "Q03");
    EXPECT_EQ(m_view.m_Pins.m_nCount, int(m_view.m_Pins.m_pins.size()));
}

TEST_F(ConsistencyTest, RepairDropsStaleWiresAndAddsMissingOnes)
{
    AddBlock(BlockType::Input, "I01");
    AddBlock(BlockType::Input, "I02");
    AddBlock(BlockType::Output, "Q01", 0, 0, 1);
    LinkDirect("I01", 0, "Q01", 1);
    // The keypad pointed Q01 at I02 without touching the wire.
    Pin("Q01", 1, kIn).m_strSource = "I02";
    Pin("Q01", 1, kIn).m_nSourcePin = Pin("I02", 0, kOut).m_nNumber;

    m_view.m_Passes.RepairLinks();

    ASSERT_EQ(m_view.m_Wires.m_nCount, 1);
    EXPECT_EQ(m_view.m_Wires.m_wires[0].m_strSource, "I02");
    EXPECT_EQ(m_view.m_Wires.m_wires[0].m_nTargetPin, Pin("Q01", 1, kIn).m_nNumber);
    EXPECT_EQ(Pin("I01", 0, kOut).m_nLinkCount, 0);
    EXPECT_EQ(Pin("I02", 0, kOut).m_nLinkCount, 1);

    m_view.m_Passes.RepairLinks();   // a consistent diagram stays as it is
    EXPECT_EQ(m_view.m_Wires.m_nCount, 1);
    EXPECT_EQ(Pin("I02", 0, kOut).m_nLinkCount, 1);
}

TEST_F(ConsistencyTest, CompletenessBeforeAWrite)
{
    EXPECT_TRUE(m_view.m_Passes.CheckInputsConnected());   // empty diagram

    AddBlock(BlockType::AqOutput, "AQ01", 0, 1, 1);
    EXPECT_TRUE(m_view.m_Passes.CheckInputsConnected());   // an AQ block alone

    AddBlock(BlockType::Input, "I01");
    AddBlock(BlockType::Output, "Q01", 0, 0, 1);
    LinkDirect("I01", 0, "Q01", 1);
    EXPECT_TRUE(m_view.m_Passes.CheckInputsConnected());

    AddBlock(BlockType::And, "B001", 0, 1, 3);
    EXPECT_FALSE(m_view.m_Passes.CheckInputsConnected());   // an AND whose output goes nowhere
    LinkDirect("B001", 0, "Q01", 1);
    EXPECT_TRUE(m_view.m_Passes.CheckInputsConnected());

    // A high-speed counter needs its count input even when its output is used.
    AddBlock(BlockType::Counter, "B002", 6, 2, 3);
    AddBlock(BlockType::Output, "Q02", 0, 0, 1);
    LinkDirect("B002", 0, "Q02", 1);
    EXPECT_FALSE(m_view.m_Passes.CheckInputsConnected());
    AddBlock(BlockType::HighSpeedInput, "HS-I01");
    LinkDirect("HS-I01", 0, "B002", 1);
    EXPECT_TRUE(m_view.m_Passes.CheckInputsConnected());

    // A block feeds something through any of its outputs: an AR wired only
    // from its second.
    AddBlock(BlockType::Ramp, "B003", 1, 2, 10);
    AddBlock(BlockType::Output, "Q03", 0, 0, 1);
    EXPECT_FALSE(m_view.m_Passes.CheckInputsConnected());
    LinkDirect("B003", 1, "Q03", 1);
    EXPECT_TRUE(m_view.m_Passes.CheckInputsConnected());
}

} // namespace
