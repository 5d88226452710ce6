// Undo and redo through whole snapshots of the diagram: when they can be
// chosen, what a step restores, and what an edit after an undo drops.
#include "blockstudio/support/NewProgramFixture.h"

#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "blocks/function/CTimer.h"
#include "diagram/Globals.h"
#include "document/CTamblePCDoc.h"

#include "ui/CCmdUI.h"

#include <chrono>
#include <cstdio>
#include <unistd.h>
#include <vector>

namespace {

// Edits a view's diagram by hand, asks the view for a snapshot, then steps through the history
// with its undo and redo handlers. The history holds the starting diagram before the first edit,
// so n kept steps stand on n + 1 entries, and position 0 is the oldest diagram still held. Most
// tests edit through PlaceBlock and read the outcome back as block names, as the enabled state the
// update handlers give, or from the history's own lists and counters. The block limit is a global,
// so the fixture saves it and puts it back.
class UndoHistoryTest : public NewProgramFixture {
protected:
    void SetUp() override
    {
        // A failed ASSERT in the base SetUp returns from that function alone; the macro makes it
        // end this SetUp as well.
        ASSERT_NO_FATAL_FAILURE(NewProgramFixture::SetUp());
        m_nSavedBlockLimit = g_nBlockLimit;
    }
    void TearDown() override
    {
        g_nBlockLimit = m_nSavedBlockLimit;
        NewProgramFixture::TearDown();
    }

    // One edit as a command makes it: the change, then one snapshot.
    CItemBase* PlaceBlock(int type, const char* name)
    {
        CItemBase* block = m_view->CreateBlock(type);
        // The block goes straight into the item list below, so it must not be the view's pending
        // item as well.
        m_view->m_pPendingItem = nullptr;
        block->m_strName = name;
        m_view->m_Items.m_items.push_back(block);
        // The count is a field of its own beside the list, so whoever adds an item by hand has to
        // raise it too.
        ++m_view->m_Items.m_nCount;
        // The snapshot comes after the change and holds the diagram with the new block. An undo
        // therefore goes to the entry before it.
        m_view->SaveUndoState();
        return block;
    }

    std::vector<CString> BlockNames() const
    {
        std::vector<CString> names;
        for (const CItemBase* item : m_view->m_Items.m_items)
            names.push_back(item->m_strName);
        return names;
    }

    // Runs an update handler on a fresh CCmdUI and reads the state it leaves there, so the tests
    // ask the same question a menu asks before it shows the command.
    bool Enabled(void (CTamblePCView::*update)(CCmdUI*)) const
    {
        CCmdUI ui;
        (m_view->*update)(&ui);
        return ui.m_bEnabled;
    }
    bool CanUndo() const { return Enabled(&CTamblePCView::OnUpdateEditUndo); }
    bool CanRedo() const { return Enabled(&CTamblePCView::OnUpdateEditRedo); }

    CString FreeBlocksPane() const { return Main()->m_wndStatusBar.GetPaneText(6); }

    int m_nSavedBlockLimit = 0;
};

TEST_F(UndoHistoryTest, UndoAndRedoStepThroughAnEditAndItsPageLayout)
{
    EXPECT_FALSE(CanUndo());
    EXPECT_FALSE(CanRedo());

    // The layout is changed before the edit's snapshot is taken, so it belongs to the same step:
    // one undo takes back both the block and the 3 by 2 pages.
    m_view->m_nPagesAcross = 3;
    m_view->m_nPagesDown = 2;
    PlaceBlock(BlockType::Input, "I01");
    EXPECT_TRUE(CanUndo());
    EXPECT_FALSE(CanRedo());

    m_view->OnEditUndo();
    EXPECT_TRUE(BlockNames().empty());
    EXPECT_EQ(m_view->m_nPagesAcross, 1);
    EXPECT_EQ(m_view->m_nPagesDown, 1);
    EXPECT_FALSE(CanUndo());
    EXPECT_TRUE(CanRedo());

    m_view->OnEditRedo();
    EXPECT_EQ(BlockNames(), (std::vector<CString>{"I01"}));
    EXPECT_EQ(m_view->m_nPagesAcross, 3);
    EXPECT_EQ(m_view->m_nPagesDown, 2);
    EXPECT_FALSE(CanRedo());

    m_view->m_bSimulating = 1;   // no step while the diagram runs
    EXPECT_FALSE(CanUndo());
}

TEST_F(UndoHistoryTest, AnEditAfterTwoUndosDropsTheUndoneSteps)
{
    PlaceBlock(BlockType::Input, "I01");
    PlaceBlock(BlockType::Input, "I02");
    PlaceBlock(BlockType::Input, "I03");
    m_view->OnEditUndo();
    m_view->OnEditUndo();
    PlaceBlock(BlockType::Output, "Q01");
    EXPECT_FALSE(CanRedo());
    // Three edits bring the position to 3 and two undos bring it to 1. The new edit cuts off the
    // entries after position 1 and adds its own, which leaves the empty diagram, I01, and I01 with
    // Q01: two steps on three entries.
    EXPECT_EQ(m_view->m_History.m_nItemUndoCount, 2);
    const CDiagramHistory& history = m_view->m_History;
    // One step is spread over six parallel lists that share the position. A list that missed the
    // cut or the append would restore pins, wires or pages of another step.
    for (size_t size : {history.m_ItemUndo.size(), history.m_PinUndo.size(), history.m_WireUndo.size(),
                        history.m_CommentUndo.size(), history.m_PagesDownUndo.size(),
                        history.m_PagesAcrossUndo.size()})
        EXPECT_EQ(size, 3u);

    m_view->OnEditUndo();
    EXPECT_EQ(BlockNames(), (std::vector<CString>{"I01"}));
    m_view->OnEditUndo();
    EXPECT_TRUE(BlockNames().empty());
    EXPECT_FALSE(CanUndo());
    m_view->OnEditUndo();   // nothing further back: no change
    EXPECT_EQ(m_view->m_History.m_nItemUndoPos, 0);
}

// The history keeps the last 100 steps: the oldest ones go, and undoing all
// that are kept leads back to the diagram of the oldest kept step.
TEST_F(UndoHistoryTest, HistoryKeepsTheLastHundredSteps)
{
    const int kEdits = 130;
    for (int n = 1; n <= kEdits; ++n) {
        CString name;
        name.Format("I%.2X", unsigned(n));
        PlaceBlock(BlockType::Input, name);
    }
    // With the start there were 131 diagrams, holding 0 to 130 blocks. The 101 entries kept are
    // those with 30 to 130 blocks, so a hundred undos end at 30 and one redo gives 31.
    EXPECT_EQ(m_view->m_History.m_nItemUndoCount, 100);
    EXPECT_EQ(m_view->m_History.m_nItemUndoPos, 100);
    const CDiagramHistory& history = m_view->m_History;
    for (size_t size : {history.m_ItemUndo.size(), history.m_PinUndo.size(), history.m_WireUndo.size(),
                        history.m_CommentUndo.size(), history.m_PagesDownUndo.size(),
                        history.m_PagesAcrossUndo.size()})
        EXPECT_EQ(size, 101u);
    for (int n = 0; n < 100; ++n)
        m_view->OnEditUndo();
    EXPECT_FALSE(CanUndo());
    EXPECT_EQ(BlockNames().size(), size_t(kEdits - 100));
    m_view->OnEditRedo();
    EXPECT_EQ(BlockNames().size(), size_t(kEdits - 99));
}

TEST_F(UndoHistoryTest, ARestoreGivesFreshBlocksNothingSelectedAndAModifiedProgram)
{
    auto* timer = static_cast<CTimer*>(PlaceBlock(BlockType::Timer, "B001"));
    timer->m_nMode = 2;
    m_view->m_Comments.m_comments.emplace_back();
    m_view->m_Comments.m_comments[0].m_bSelected = 1;
    m_view->m_Comments.m_nCount = 1;
    m_view->m_SelComments.push_back(0);
    m_view->m_nSelCommentCount = 1;
    m_view->m_bHasSelection = 1;
    // PlaceBlock took its snapshot before the mode and the comment were set. This second one
    // records them, and it is the entry the undo below returns to.
    m_view->SaveUndoState();
    PlaceBlock(BlockType::Input, "I01");
    // Cleared so that the flag checked after the undo can come from the undo alone.
    m_view->GetDocument()->SetModifiedFlag(FALSE);

    m_view->OnEditUndo();
    EXPECT_TRUE(m_view->GetDocument()->IsModified());
    EXPECT_EQ(m_view->m_bHasSelection, 0);
    EXPECT_EQ(m_view->m_nSelCommentCount, 0);
    EXPECT_EQ(m_view->m_Comments.m_comments[0].m_bSelected, 0);

    // The block is fetched from the list again because a restore builds new blocks; pointers taken
    // before a step must not be used after it.
    auto* restored = static_cast<CTimer*>(m_view->m_Items.m_items[0]);
    EXPECT_EQ(restored->m_nMode, 2);
    restored->m_nMode = 5;   // edits the live block, not the snapshot
    // Going forward and back restores the same entry a second time. If the live block were shared
    // with the snapshot, the mode would now read 5.
    m_view->OnEditRedo();
    m_view->OnEditUndo();
    EXPECT_EQ(static_cast<CTimer*>(m_view->m_Items.m_items[0])->m_nMode, 2);
}

// The pane tells what the diagram shown leaves free, after an undo or a
// redo as after an edit.
TEST_F(UndoHistoryTest, TheFreeBlockPaneFollowsEditsAndSteps)
{
    // With a limit of 2 the first block leaves one free and the second none, so the last character
    // of the pane is enough to check.
    g_nBlockLimit = 2;
    PlaceBlock(BlockType::And, "B001");
    const CString oneFree = FreeBlocksPane();
    EXPECT_EQ(oneFree.Right(1), "1");
    PlaceBlock(BlockType::Or, "B002");
    const CString atLimit = FreeBlocksPane();
    EXPECT_EQ(atLimit.Right(1), "0");
    // A pane ending in 10 would also pass the check for a last 0.
    EXPECT_NE(atLimit.Right(2), "10");
    m_view->OnEditUndo();
    EXPECT_EQ(FreeBlocksPane(), oneFree);
    EXPECT_EQ(m_view->m_nFunctionBlocks, 1);   // the restore recounts the blocks
    m_view->OnEditRedo();
    EXPECT_EQ(FreeBlocksPane(), atLimit);
}

// 200 edits of a full diagram: 260 function blocks with their pins and a
// wire into each.
TEST_F(UndoHistoryTest, DISABLED_SnapshotCostOfAFullDiagram)
{
    g_nBlockLimit = 260;
    int pin = 0;
    // The diagram is built without snapshots in between, so the timed loop below starts with all
    // blocks, pins and wires in place.
    for (int i = 0; i < 260; ++i) {
        CItemBase* block = m_view->CreateBlock(BlockType::And);
        m_view->m_pPendingItem = nullptr;
        block->m_strName.Format("B%03d", i + 1);
        m_view->m_Items.m_items.push_back(block);
        ++m_view->m_Items.m_nCount;
        for (int k = 0; k < 4; ++k) {
            CPin p;
            p.m_nNumber = ++pin;
            p.m_strOwner = block->m_strName;
            p.m_strLabel.Format("%d", k);
            p.m_nDirection = k == 0 ? 1 : 0;
            m_view->m_Pins.m_pins.push_back(p);
            ++m_view->m_Pins.m_nCount;
        }
        CWire wire;
        wire.m_strSource = block->m_strName;
        // The block's four pins have the numbers pin - 3 to pin. Its wire runs from the first, the
        // one with direction 1, to the second: for the first block from pin 1 to pin 2.
        wire.m_nSourcePin = pin - 3;
        wire.m_strTarget = block->m_strName;
        wire.m_nTargetPin = pin - 2;
        m_view->m_Wires.m_wires.push_back(wire);
        ++m_view->m_Wires.m_nCount;
    }
    const long pageSize = sysconf(_SC_PAGESIZE);
    // The second number in statm is the resident size in pages, hence the page size as factor. The
    // result is 0 if the file cannot be opened or read.
    auto residentBytes = [pageSize] {
        long size = 0, resident = 0;
        std::FILE* statm = std::fopen("/proc/self/statm", "r");
        if (statm) {
            if (std::fscanf(statm, "%ld %ld", &size, &resident) != 2)
                resident = 0;
            std::fclose(statm);
        }
        return resident * pageSize;
    };
    const int snapshots = 200;
    const long before = residentBytes();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < snapshots; ++i)
        m_view->SaveUndoState();
    const auto elapsed = std::chrono::steady_clock::now() - start;
    const long grown = residentBytes() - before;
    const double micros = std::chrono::duration<double, std::micro>(elapsed).count() / snapshots;
    std::printf("undo snapshot of 260 blocks, %d pins, 260 wires: %.1f us and %.1f KiB each\n", pin, micros,
                double(grown) / snapshots / 1024.0);
    EXPECT_EQ(m_view->m_History.m_nItemUndoCount, snapshots);
}

} // namespace
