// After a reset the history holds the current diagram alone, with nothing to
// undo or redo.
#include "blockstudio/view/linking/LinkDiagram.h"

#include "blocks/BlockTypes.h"

#include <utility>

namespace {

class HistoryResetTest : public LinkDiagram {};

TEST_F(HistoryResetTest, CurrentDiagramBecomesTheOnlySnapshot)
{
    AddBlock(BlockType::Input, "I01");
    AddBlock(BlockType::Output, "Q01", 0, 0, 1);
    LinkDirect("I01", 0, "Q01", 1);
    m_view.m_nPagesDown = 3;
    m_view.m_nPagesAcross = 2;
    m_view.m_History.ResetHistory();

    // Older snapshots, as edits would leave them, go at the next reset.
    m_view.m_History.ResetHistory();
    m_view.m_History.m_nItemUndoCount = m_view.m_History.m_nItemUndoPos = 4;
    m_view.m_History.m_ItemUndo.push_back(CItemList());
    m_view.m_History.ResetHistory();

    for (const auto& [count, position] :
         {std::pair{m_view.m_History.m_nCommentUndoCount, m_view.m_History.m_nCommentUndoPos},
          {m_view.m_History.m_nWireUndoCount, m_view.m_History.m_nWireUndoPos},
          {m_view.m_History.m_nItemUndoCount, m_view.m_History.m_nItemUndoPos},
          {m_view.m_History.m_nPinUndoCount, m_view.m_History.m_nPinUndoPos},
          {m_view.m_History.m_nPageUndoCount, m_view.m_History.m_nPageUndoPos}}) {
        EXPECT_EQ(count, 0);
        EXPECT_EQ(position, 0);   // undo has nothing to step back to
    }
    ASSERT_EQ(m_view.m_History.m_ItemUndo.size(), 1u);
    const CItemList& blocks = m_view.m_History.m_ItemUndo[0];
    ASSERT_EQ(blocks.m_nCount, 2);
    EXPECT_NE(blocks.m_items[0], m_view.m_Items.m_items[0]);   // clones, owned by the history
    EXPECT_EQ(blocks.m_items[1]->m_strName, "Q01");
    ASSERT_EQ(m_view.m_History.m_PinUndo.size(), 1u);
    EXPECT_EQ(m_view.m_History.m_PinUndo[0].m_nCount, 2);
    EXPECT_EQ(m_view.m_History.m_PinUndo[0].m_pins[1].m_strSource, "I01");
    ASSERT_EQ(m_view.m_History.m_WireUndo.size(), 1u);
    EXPECT_EQ(m_view.m_History.m_WireUndo[0].m_nCount, 1);
    EXPECT_EQ(m_view.m_History.m_CommentUndo.size(), 1u);
    ASSERT_EQ(m_view.m_History.m_PagesDownUndo.size(), 1u);
    EXPECT_EQ(m_view.m_History.m_PagesDownUndo[0], 3);
    EXPECT_EQ(m_view.m_History.m_PagesAcrossUndo[0], 2);
}

} // namespace
