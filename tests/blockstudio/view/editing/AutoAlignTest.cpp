// Automatic alignment: the slots blocks take by signal flow, the bands of
// long chains, loops opened and closed again, and the refusals that leave
// the diagram as it was.
#include "SelectionDiagram.h"

#include "blocks/BlockTypes.h"
#include "document/CTamblePCDoc.h"

#include "ui/CCmdUI.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

class AutoAlignTest : public SelectionDiagram {
protected:
    CItemBase& Item(const char* name) const
    {
        for (CItemBase* item : m_view->m_Items.m_items) {
            if (item->m_strName == name)
                return *item;
        }
        ADD_FAILURE() << "no block " << name;
        return *m_view->m_Items.m_items.front();
    }

    CPoint At(const char* name) const { return CPoint(Item(name).m_nX, Item(name).m_nY); }

    // Unconnected function blocks B001 ... at (10 i, 10 i).
    void LooseBlocks(int count)
    {
        for (int i = 1; i <= count; ++i) {
            CString name;
            name.Format("B%03d", i);
            CItemBase* block = Block(BlockType::Not, name, 1);
            block->m_nX = block->m_nY = 10 * i;
        }
    }

    bool Enabled()
    {
        CCmdUI ui;
        m_view->OnUpdateAutoAlign(&ui);
        return ui.m_bEnabled;
    }
};

TEST_F(AutoAlignTest, SourcesStandOneColumnLeftOfWhatTheyFeed)
{
    Block(BlockType::Input, "I01");
    Block(BlockType::Output, "Q01", 1);
    Link("I01", "Q01");
    m_view->m_nPagesDown = m_view->m_nPagesAcross = 3;
    m_view->m_History.ResetHistory();
    const CPoint before = At("Q01");

    m_view->OnAutoAlign();
    EXPECT_EQ(At("Q01"), CPoint(961, 40));
    EXPECT_EQ(At("I01"), CPoint(833, 40));
    EXPECT_EQ(FindPin("Q01", 1, 0)->m_nY, 70);
    ASSERT_EQ(m_view->m_Wires.m_nCount, 1);
    EXPECT_EQ(m_view->m_Wires.m_wires[0].m_points.size(), 4u);
    EXPECT_EQ(m_view->m_nPagesDown, 1);
    EXPECT_EQ(m_view->m_nPagesAcross, 1);

    m_view->OnEditUndo();   // one step back to where they were
    EXPECT_EQ(At("Q01"), before);
    EXPECT_EQ(m_view->m_nPagesDown, 3);
}

TEST_F(AutoAlignTest, EachSourceTakesARowOfTheNextColumn)
{
    Block(BlockType::Output, "Q01", 1);
    Block(BlockType::And, "B001", 3);
    for (const char* input : {"I01", "I02", "I03"})
        Block(BlockType::Input, input);
    Link("B001", "Q01");
    Link("I01", "B001", 1);
    Link("I02", "B001", 2);
    Link("I03", "B001", 3);

    EXPECT_TRUE(m_view->m_AutoAlign.AutoAlign());
    EXPECT_EQ(At("B001"), CPoint(833, 40));
    EXPECT_EQ(At("I01"), CPoint(705, 40));
    EXPECT_EQ(At("I02"), CPoint(705, 164));
    EXPECT_EQ(At("I03"), CPoint(705, 288));
    EXPECT_EQ(m_view->m_Wires.m_nCount, 4);
}

// Q01 <- B008 <- ... <- B001 <- I01: ten blocks, eight columns a band.
TEST_F(AutoAlignTest, LongChainGoesOnInABandBelow)
{
    Block(BlockType::Input, "I01");
    LooseBlocks(8);
    Block(BlockType::Output, "Q01", 1);
    Link("I01", "B001");
    for (int i = 1; i < 8; ++i) {
        CString from, to;
        from.Format("B%03d", i);
        to.Format("B%03d", i + 1);
        Link(from, to);
    }
    Link("B008", "Q01");

    EXPECT_TRUE(m_view->m_AutoAlign.AutoAlign());
    EXPECT_EQ(At("Q01"), CPoint(961, 40));
    EXPECT_EQ(At("B002"), CPoint(65, 40));
    EXPECT_EQ(At("B001"), CPoint(961, 164));
    EXPECT_EQ(At("I01"), CPoint(833, 164));
}

// I01 -> split point 1 ... split point 2 -> Q01: the second point brings
// its partner into the next column.
TEST_F(AutoAlignTest, SplitPointQueuesItsPartner)
{
    Block(BlockType::Input, "I01");
    Block(BlockType::Output, "Q01", 1);
    Block(BlockType::SplitPoint, "1", 1, 0);
    Block(BlockType::SplitPoint, "2");
    Link("I01", "1");
    Link("2", "Q01");

    EXPECT_TRUE(m_view->m_AutoAlign.AutoAlign());
    EXPECT_EQ(At("2"), CPoint(833, 40));
    EXPECT_EQ(At("1"), CPoint(705, 40));
    EXPECT_EQ(At("I01"), CPoint(577, 40));
}

// Q01 feeds Q02 and Q03, they feed the AND, the AND feeds Q01: no block is
// free, so Q01's output is cut for the layout and both its links come back.
TEST_F(AutoAlignTest, ClosedLoopIsOpenedAndEveryCutLinkRestored)
{
    Block(BlockType::Output, "Q01", 1);
    Block(BlockType::Output, "Q02", 1);
    Block(BlockType::Output, "Q03", 1);
    Block(BlockType::And, "B001", 3);
    Link("Q01", "Q02");
    Link("Q01", "Q03");
    Link("Q02", "B001", 1);
    Link("Q03", "B001", 2);
    Link("B001", "Q01");

    EXPECT_TRUE(m_view->m_AutoAlign.AutoAlign());
    EXPECT_EQ(At("Q01"), CPoint(961, 40));
    EXPECT_EQ(m_view->m_Wires.m_nCount, 5);
    for (const char* fed : {"Q02", "Q03"})
        EXPECT_EQ(FindPin(fed, 1, 0)->m_strSource, "Q01") << fed;
    EXPECT_EQ(FindPin("Q01", 0, 1)->m_nLinkCount, 2);
}

// A self-holding latch (Q02 -> B001 -> Q02) beside an ordinary chain: no
// start reaches the latch, which still gets slots of its own, and no two
// blocks share a place.
TEST_F(AutoAlignTest, ALatchBesideAChainIsPlacedToo)
{
    Block(BlockType::Input, "I01");
    Block(BlockType::Output, "Q01", 1);
    Link("I01", "Q01");
    Block(BlockType::Output, "Q02", 1);
    Block(BlockType::Or, "B001", 2);
    Link("Q02", "B001", 1);
    Link("B001", "Q02");
    for (const char* name : {"Q02", "B001"})
        Item(name).m_nX = Item(name).m_nY = 3000;

    EXPECT_TRUE(m_view->m_AutoAlign.AutoAlign());
    std::vector<CPoint> places;
    for (const char* name : {"I01", "Q01", "Q02", "B001"}) {
        EXPECT_LT(At(name).x, 1000) << name;
        EXPECT_EQ(std::count(places.begin(), places.end(), At(name)), 0) << name;
        places.push_back(At(name));
    }
    EXPECT_EQ(FindPin("B001", 1, 0)->m_strSource, "Q02");
    EXPECT_EQ(FindPin("Q02", 1, 0)->m_strSource, "B001");
}

// Rows go on over the page border, but no block crosses it.
TEST_F(AutoAlignTest, NoBlockCrossesAPageBorder)
{
    const int kBlockHeight = 64;
    LooseBlocks(12);
    EXPECT_TRUE(m_view->m_AutoAlign.AutoAlign());
    const int page = m_view->m_nPageCellHeight;
    for (const CItemBase* block : m_view->m_Items.m_items)
        EXPECT_LE(block->m_nY % page + kBlockHeight, page) << block->m_strName << " at " << block->m_nY;
}

TEST_F(AutoAlignTest, ColumnOfMoreThanFiftyIsLeftInPlace)
{
    LooseBlocks(51);
    EXPECT_TRUE(m_view->m_AutoAlign.AutoAlign());
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0], "The blocks is too many to align automatically");
    EXPECT_EQ(At("B001"), CPoint(10, 10));
    EXPECT_EQ(At("B051"), CPoint(510, 510));
}

// 45 free blocks take rows 0 to 44 of column 7: nine pages down.
TEST_F(AutoAlignTest, LayoutPastEightPagesIsRefusedAndTheDiagramKept)
{
    LooseBlocks(45);
    m_view->m_nPagesDown = 2;
    m_view->m_History.ResetHistory();
    Item("B001").m_nX = 300;   // an edit just made, with its undo step
    m_view->SaveUndoState();

    EXPECT_FALSE(m_view->m_AutoAlign.AutoAlign());
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(At("B001"), CPoint(300, 10));
    EXPECT_EQ(At("B045"), CPoint(450, 450));
    EXPECT_EQ(m_view->m_nPagesDown, 2);

    m_view->OnEditUndo();   // the edit before the alignment is still one step
    EXPECT_EQ(At("B001"), CPoint(10, 10));
}

// The command refused takes no undo step and keeps the modified mark.
TEST_F(AutoAlignTest, ARefusedCommandTakesNoStepAndLeavesTheProgramUnmodified)
{
    LooseBlocks(45);
    m_view->m_History.ResetHistory();
    m_view->GetDocument()->SetModifiedFlag(FALSE);
    m_view->OnAutoAlign();
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_view->m_History.m_nItemUndoCount, 0);
    EXPECT_EQ(m_view->m_History.m_nItemUndoPos, 0);
    EXPECT_EQ(m_view->m_History.m_ItemUndo.size(), 1u);
    EXPECT_FALSE(m_view->GetDocument()->IsModified());
}

TEST_F(AutoAlignTest, EnabledWithBlocksWhileEditing)
{
    EXPECT_FALSE(Enabled());
    Block(BlockType::Input, "I01");
    EXPECT_TRUE(Enabled());
    for (int CProgramDiagram::*mode : {&CProgramDiagram::m_bSimulating,
                                       &CProgramDiagram::m_bMonitoring,
                                       &CProgramDiagram::m_bKeyPadMode}) {
        m_view->*mode = 1;
        EXPECT_FALSE(Enabled());
        m_view->*mode = 0;
    }
}

// 260 blocks: 32 chains of eight gates and one of four, a row each.
TEST_F(AutoAlignTest, BenchmarkOfALargeDiagram)
{
    int made = 0;
    for (int chain = 0; chain < 33; ++chain) {
        const int length = chain < 32 ? 8 : 4;
        CString previous;
        for (int k = 0; k < length; ++k) {
            CString name;
            name.Format("B%03d", ++made);
            Block(BlockType::Not, name, 1);
            if (k > 0)
                Link(previous, name);
            previous = name;
        }
    }
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(m_view->m_AutoAlign.AutoAlign());
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("automatic alignment of %d blocks: %.1f ms\n", m_view->m_Items.m_nCount, ms);
    EXPECT_EQ(m_view->m_Items.m_nCount, 260);
    // Row 32: five rows a page, so the seventh page's third row.
    EXPECT_EQ(At("B260"), CPoint(961, 6 * m_view->m_nPageCellHeight + 40 + 2 * 124));
}

} // namespace
