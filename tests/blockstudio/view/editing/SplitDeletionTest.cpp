// Split points leave the diagram in pairs, with the wire at the partner.
#include "blockstudio/view/linking/LinkDiagram.h"

#include "blocks/BlockTypes.h"
#include "blocks/CSplitBlock.h"

#include <algorithm>

namespace {

// I01 -> 7 | 8 -> Q01: the wire into Q01 was cut by the pair 7 and 8.
class SplitDeletionTest : public LinkDiagram {
protected:
    void SetUp() override
    {
        AddBlock(BlockType::Input, "I01");
        AddBlock(BlockType::Output, "Q01", 0, 0, 1);
        AddSplit("7", 0);
        AddSplit("8", 1);
        LinkDirect("I01", 0, "7", 1);
        LinkDirect("8", 0, "Q01", 1);
    }

    void AddSplit(const char* name, int kind)
    {
        auto* split = static_cast<CSplitBlock*>(AddBlock(BlockType::SplitPoint, name, 0, 1, 1));
        split->m_nKind = kind;
    }

    bool Has(const char* name) const { return m_view.m_Items.FindByName(name) != nullptr; }

    int PinsOf(const char* owner) const
    {
        int count = 0;
        for (const CPin& pin : m_view.m_Pins.m_pins)
            count += pin.m_strOwner == owner;
        return count;
    }
};

TEST_F(SplitDeletionTest, DeletingAPointRemovesItsPartnerAndThePartnersWire)
{
    m_view.DeleteItemByName("7");

    EXPECT_FALSE(Has("7"));
    EXPECT_FALSE(Has("8"));
    EXPECT_EQ(m_view.m_Items.m_nCount, 2);
    EXPECT_EQ(PinsOf("7") + PinsOf("8"), 0);
    EXPECT_EQ(m_view.m_Pins.m_nCount, int(m_view.m_Pins.m_pins.size()));
    // The wire at 8 is gone and Q01 lost its source; the wire into 7 waits
    // for the repair pass.
    ASSERT_EQ(m_view.m_Wires.m_nCount, 1);
    EXPECT_EQ(m_view.m_Wires.m_wires[0].m_strTarget, "7");
    EXPECT_EQ(Pin("Q01", 1, kIn).m_bConnected, 0);
    EXPECT_TRUE(Pin("Q01", 1, kIn).m_strSource.IsEmpty());

    m_view.m_Passes.RepairLinks();
    EXPECT_EQ(m_view.m_Wires.m_nCount, 0);
    EXPECT_EQ(Pin("I01", 0, kOut).m_nLinkCount, 0);
}

TEST_F(SplitDeletionTest, DeletingTheEvenPointTakesTheWireIntoTheOddOne)
{
    m_view.DeleteItemByName("8");

    EXPECT_FALSE(Has("7"));
    EXPECT_FALSE(Has("8"));
    ASSERT_EQ(m_view.m_Wires.m_nCount, 1);
    EXPECT_EQ(m_view.m_Wires.m_wires[0].m_strSource, "8");
    EXPECT_EQ(Pin("I01", 0, kOut).m_nLinkCount, 0);
}

TEST_F(SplitDeletionTest, NamesOfOtherBlocksAreLeftAlone)
{
    m_view.DeleteItemByName("I01");
    EXPECT_EQ(m_view.m_Items.m_nCount, 4);
    EXPECT_EQ(m_view.m_Wires.m_nCount, 2);
}

TEST_F(SplitDeletionTest, UnusedPairsGoAndUsedPairsStay)
{
    // Pair 1/2 first in the list feeds nothing; pair 7/8 feeds Q01; the
    // first point of pair 3/4 never starts a removal.
    AddSplit("2", 1);
    std::rotate(m_view.m_Items.m_items.begin(), m_view.m_Items.m_items.end() - 1,
                m_view.m_Items.m_items.end());
    AddSplit("1", 0);
    AddSplit("3", 0);

    m_view.RemoveUnusedSplitPoints();

    EXPECT_FALSE(Has("1"));
    EXPECT_FALSE(Has("2"));
    EXPECT_TRUE(Has("7"));
    EXPECT_TRUE(Has("8"));
    EXPECT_TRUE(Has("3"));
    EXPECT_EQ(m_view.m_Items.m_nCount, 5);
}

// I01 -> 7 | 8 with 8 feeding Q01 and Q02: cutting Q01 loose removes the pair
// and both wires from 8; Q02 must come free too, or it could never be wired
// again.
TEST_F(SplitDeletionTest, CuttingOneBranchFreesEveryInputTheSplitFed)
{
    AddBlock(BlockType::Output, "Q02", 0, 0, 1);
    LinkDirect("8", 0, "Q02", 1);
    CItemBase* q01 = m_view.m_Items.FindByName("Q01");

    m_view.DisconnectPin(q01, 1, kIn);

    EXPECT_FALSE(Has("7"));
    EXPECT_FALSE(Has("8"));
    EXPECT_EQ(m_view.m_Wires.m_nCount, 0);
    for (const char* output : {"Q01", "Q02"}) {
        EXPECT_EQ(Pin(output, 1, kIn).m_bConnected, 0) << output;
        EXPECT_TRUE(Pin(output, 1, kIn).m_strSource.IsEmpty()) << output;
    }
    EXPECT_EQ(Pin("I01", 0, kOut).m_nLinkCount, 0);
}

}  // namespace
