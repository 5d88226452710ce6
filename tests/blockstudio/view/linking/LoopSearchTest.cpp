// The loop search follows split pairs to the block behind them, and ends on
// diagrams that already hold a loop or many paths between two blocks.
#include "LinkDiagram.h"

#include "blocks/BlockTypes.h"

#include <chrono>

namespace {

class LoopSearchTest : public LinkDiagram {
protected:
    CString Name(int n)
    {
        CString name;
        name.Format("B%03d", n);
        return name;
    }

    bool Refused(const char* from, const char* to, int input)
    {
        const BOOL allowed =
            m_view.m_LinkRules.CheckLink(Pin(from, 0, kOut), Pin(to, input, kIn), FALSE, FALSE);
        return !allowed && m_view.m_LinkRules.m_bLinkLoop == 1;
    }
};

TEST_F(LoopSearchTest, FollowsASplitPairToTheBlockInItsLabel)
{
    // B200 -> B201 -> split pair 1/2 -> B202.
    for (const char* name : {"B200", "B201", "B202"})
        AddBlock(BlockType::And, name, 0, 1, 3);
    AddBlock(BlockType::SplitPoint, "1", 0, 1, 1);
    CItemBase* feeding = AddBlock(BlockType::SplitPoint, "2", 0, 1, 1);
    feeding->m_strLabel = "B201";
    LinkDirect("B200", 0, "B201", 1);
    LinkDirect("B201", 0, "1", 1);
    LinkDirect("2", 0, "B202", 1);

    EXPECT_TRUE(Refused("B202", "B200", 2));
    EXPECT_TRUE(Refused("B202", "B201", 2));   // the label names the input's block

    // A label naming an output by number matches no block: the search ends.
    feeding->m_strLabel = "B201/1";
    EXPECT_FALSE(Refused("B202", "B200", 2));
}

TEST_F(LoopSearchTest, EndsOnADiagramThatAlreadyHoldsALoop)
{
    // B101 -> B102 -> B103 -> B101, made without the rules.
    for (const char* name : {"B101", "B102", "B103", "B104"})
        AddBlock(BlockType::And, name, 0, 1, 3);
    LinkDirect("B101", 0, "B102", 1);
    LinkDirect("B102", 0, "B103", 1);
    LinkDirect("B103", 0, "B101", 1);

    EXPECT_FALSE(Refused("B103", "B104", 1));
    EXPECT_FALSE(m_view.m_LinkRules.FindLoop(Pin("B102", 0, kOut), Pin("B104", 2, kIn), "B104"));
    EXPECT_TRUE(m_view.m_LinkRules.FindLoop(Pin("B102", 0, kOut), Pin("B101", 2, kIn), "B103"));
}

// Every block of the ladder takes the two blocks before it, so the number of
// paths doubles with each rung; a back wire closes the whole ladder.
TEST_F(LoopSearchTest, AnswersQuicklyOnALadderOfManyPaths)
{
    const int blocks = 120;
    for (int n = 1; n <= blocks; ++n)
        AddBlock(BlockType::And, Name(n), 0, 1, 3);
    for (int n = 3; n <= blocks; ++n) {
        LinkDirect(Name(n - 1), 0, Name(n), 1);
        LinkDirect(Name(n - 2), 0, Name(n), 2);
    }
    LinkDirect(Name(blocks), 0, Name(1), 1);
    AddBlock(BlockType::And, "B500", 0, 1, 3);

    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(Refused(Name(blocks), "B500", 1));
    EXPECT_FALSE(Refused("B500", Name(1), 2));
    EXPECT_TRUE(Refused(Name(blocks), Name(2), 3));
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_LT(elapsed, std::chrono::seconds(2));
}

} // namespace
