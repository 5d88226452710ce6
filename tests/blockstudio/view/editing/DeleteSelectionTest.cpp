// Deleting the selection: what goes with a block, a wire or a split point,
// what the allocation table gets back, and the HMI fields left behind.
#include "SelectionDiagram.h"

#include "blocks/BlockTypes.h"
#include "blocks/CHMI.h"
#include "blocks/function/CCounter.h"
#include "blocks/function/CTimer.h"
#include "document/CTamblePCDoc.h"

#include "ui/CCmdUI.h"

#include <cstring>

namespace {

// Each test builds a small diagram through the fixture, selects part of it, deletes it and checks
// what is left. A deletion has to keep several records in step: blocks, pins, wires, link counts,
// the selection lists, the allocation table and the text of HMI screens. Tests of the allocation
// table rebuild the usage after the blocks have their numbers and before the deletion, so that
// there is something to give back. Loops that try several cases start each one from a new
// document.
class DeleteSelectionTest : public SelectionDiagram {
protected:
    // Runs an update handler on a fresh CCmdUI and reads back the flag it set, so a command's
    // state can be checked without a menu.
    bool Enabled(void (CTamblePCView::*update)(CCmdUI*)) const
    {
        CCmdUI ui;
        (m_view->*update)(&ui);
        return ui.m_bEnabled;
    }
};

// I01 feeds Q01 through the split pair 1, 2 and feeds Q02 directly.
TEST_F(DeleteSelectionTest, ASplitPointTakesItsPartnerAndEveryWireOfBoth)
{
    for (const bool selectWire : {false, true}) {
        SCOPED_TRACE(selectWire ? "the wire into the first point" : "the second point");
        // The deletion in the first pass changes the diagram, so the second needs a new one.
        MakeDocument();
        TakeModel(0);
        Block(BlockType::Input, "I01");
        Block(BlockType::Output, "Q01", 1, 0);
        Block(BlockType::SplitPoint, "1", 1, 0);
        Block(BlockType::SplitPoint, "2");
        Block(BlockType::Output, "Q02", 1, 0);
        // The order of linking fixes the wire indices: 0 runs into point 1, 1 leaves point 2 and 2
        // goes straight to Q02.
        Link("I01", "1");
        Link("2", "Q01");
        Link("I01", "Q02");
        if (selectWire) {
            // A wire's selection is held in four places: its own flag, the index list, the count
            // and the view's overall flag. They are set together here because no click does it.
            m_view->m_Wires.m_wires[0].m_bSelected = 1;
            m_view->m_SelWires.push_back(0);
            m_view->m_nSelWireCount = 1;
            m_view->m_bHasSelection = 1;
        } else {
            // Index 3 is point 2, after I01, Q01 and point 1.
            SelectItem(3);
        }
        m_view->DeleteSelection();
        EXPECT_EQ(BlockNames(), (std::vector<CString>{"I01", "Q01", "Q02"}));
        ASSERT_EQ(m_view->m_Wires.m_nCount, 1);
        EXPECT_EQ(m_view->m_Wires.m_wires[0].m_strTarget, "Q02");
        // Five pins go down to three: the output of I01 and the inputs of Q01 and Q02. Q01 keeps
        // its pin but loses its source.
        EXPECT_EQ(m_view->m_Pins.m_nCount, 3);
        EXPECT_EQ(FindPin("I01", 0, 1)->m_nLinkCount, 1);
        EXPECT_EQ(FindPin("Q01", 1, 0)->m_bConnected, 0);
        EXPECT_EQ(FindPin("Q01", 1, 0)->m_strSource, "");
    }
}

TEST_F(DeleteSelectionTest, ADeletedBlockClearsTheInputsItFedAndLowersLinkCounts)
{
    Block(BlockType::Input, "I01");
    Block(BlockType::Output, "Q01", 1, 0);
    Block(BlockType::Output, "Q02", 1, 0);
    Link("I01", "Q01");
    Link("I01", "Q02");

    // Deleting the target first shows the count at the source falling from 2 to 1; deleting the
    // source afterwards shows the input it fed being cleared.
    Delete("Q01");
    EXPECT_EQ(FindPin("I01", 0, 1)->m_nLinkCount, 1);
    EXPECT_EQ(FindPin("Q01", 1, 0), nullptr);

    Delete("I01");
    EXPECT_EQ(BlockNames(), (std::vector<CString>{"Q02"}));
    EXPECT_EQ(m_view->m_Wires.m_nCount, 0);
    EXPECT_EQ(m_view->m_Pins.m_nCount, 1);
    EXPECT_EQ(FindPin("Q02", 1, 0)->m_bConnected, 0);
    EXPECT_EQ(FindPin("Q02", 1, 0)->m_strSource, "");
}

TEST_F(DeleteSelectionTest, BlocksSelectedInAnyOrderAreExactlyTheOnesRemoved)
{
    for (const char* name : {"I01", "I02", "I03", "I04", "I05"})
        Block(BlockType::Input, name);
    // The indices are out of order on purpose. Each removal shifts the blocks behind it: once
    // index 0 is gone, I03 has moved from 2 to 1, so working through the list as it stands would
    // hit the wrong blocks.
    for (int index : {4, 0, 2})
        SelectItem(index);
    m_view->DeleteSelection();
    EXPECT_EQ(BlockNames(), (std::vector<CString>{"I02", "I04"}));
    EXPECT_EQ(m_view->m_nSelItemCount, 0);
    EXPECT_TRUE(m_view->m_SelItems.empty());
    EXPECT_EQ(m_view->m_bHasSelection, 0);
    for (const CItemBase* item : m_view->m_Items.m_items)
        EXPECT_EQ(item->m_bSelected, 0);
}

// A number goes back only where it was marked: a free count never grows
// past what was taken.
TEST_F(DeleteSelectionTest, ADeletedBlockGivesBackWhatItTook)
{
    struct Case {
        int type;
        const char* name;
        int mode;
        int number, number2;
        int family;
        // The marks expected after the deletion, one byte for each number of the family.
        std::vector<BYTE> usedAfter;
    };
    // The timer in mode 6 holds two numbers, 2 and 4, and both must come back. I0F had no mark, so
    // deleting it must not raise the free count above the family's size.
    const Case cases[] = {
        {BlockType::Input, "I01", 0, 0, 0, CResourceTable::FAMILY_I, std::vector<BYTE>(8, 0)},
        {BlockType::Input, "I0F", 0, 0, 0, CResourceTable::FAMILY_I, std::vector<BYTE>(8, 0)},   // never marked
        {BlockType::Timer, "B001", 6, 2, 4, CResourceTable::FAMILY_TIMER, {0, 0, 0, 0}},
        {BlockType::Counter, "B001", 6, 1, 0, CResourceTable::FAMILY_COUNTER, {0, 0, 0, 0}},
        {BlockType::Counter, "B001", 7, 3, 0, CResourceTable::FAMILY_COUNTER, {0, 0, 0, 0}},
        {BlockType::Counter, "B001", 8, 3, 0, CResourceTable::FAMILY_COUNTER, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " type " << c.type << " mode " << c.mode);
        MakeDocument();
        TakeModel(0);
        CItemBase* block = Block(c.type, c.name);
        // The casts choose by the real class, so an input block passes both by and keeps no mode
        // or number.
        if (auto* timer = dynamic_cast<CTimer*>(block)) {
            timer->m_nMode = c.mode;
            timer->m_nNumber = c.number;
            timer->m_nNumber2 = c.number2;
        }
        if (auto* counter = dynamic_cast<CCounter*>(block)) {
            counter->m_nMode = c.mode;
            counter->m_nNumber = c.number;
        }
        // A fast counter without a number stays: one counter in mode 6 or 7
        // is left, and one place of the counters stays taken.
        Block(BlockType::Counter, "B002");
        // The block under test is item 0, which makes B002 item 1.
        dynamic_cast<CCounter*>(m_view->m_Items.m_items[1])->m_nMode = 7;
        dynamic_cast<CCounter*>(m_view->m_Items.m_items[1])->m_nNumber = 0;
        // Usage is counted from the fields as they stand now, so this has to follow the setting of
        // modes and numbers.
        m_view->m_Resources.RebuildResourceUsage();

        Delete(c.name);
        const COperandFamily& family = Operands(c.family);
        EXPECT_EQ(family.m_used, c.usedAfter);
        EXPECT_EQ(family.m_nFree, family.GetSize() - (c.family == CResourceTable::FAMILY_COUNTER ? 1 : 0));
        // Deleting a counter in mode 6 or 7 lowers this from 2 to 1. For the other cases, mode 8
        // among them, B002 alone is counted before and after.
        EXPECT_EQ(m_doc->m_nHighModeCounters, 1);
    }
}

TEST_F(DeleteSelectionTest, ADeletedShiftRegisterFreesItsOwnNameOnly)
{
    for (const char* name : {"S01", "S02", "S03"})
        Block(BlockType::Shift, name, 1, 0);
    m_view->m_Resources.RebuildResourceUsage();
    Delete("S03");
    const COperandFamily& shift = Operands(CResourceTable::FAMILY_S);
    EXPECT_EQ(shift.FindLowestFree(), 3);   // the next S block is S03 again
    EXPECT_TRUE(shift.IsUsed(1));
    EXPECT_TRUE(shift.IsUsed(2));
    // S01 and S02 stay marked; giving back S03 leaves two places free.
    EXPECT_EQ(shift.m_nFree, 2);
}

// Screen 31, the last one, shows the current time of timer 1 on its
// second row.
TEST_F(DeleteSelectionTest, HmiFieldsOfADeletedBlockAreBlankedOnEveryScreen)
{
    CTimer* timer = static_cast<CTimer*>(Block(BlockType::Timer, "B001", 1));
    timer->m_nNumber = 1;
    timer->m_nMode = 3;
    // The screen number in the name is hexadecimal: 1F is 1 * 16 + 15 = 31.
    auto* hmi = static_cast<CHMI*>(Block(BlockType::Hmi, "H1F", 0, 0));
    // Six characters and ten spaces fill one row of 16. The T01 in it matches the number given to
    // the timer above, which ties the field to the deleted block.
    const std::string row = std::string("\xF1T01 1") + std::string(10, ' ');
    // Offset 16 is where the second row starts. The copy brings no terminator, so the check below
    // reads the row by its length.
    std::memcpy(hmi->m_chText + 16, row.data(), 16);
    Delete("B001");
    EXPECT_EQ(std::string(hmi->m_chText + 16, 16), std::string(16, ' '));
}

TEST_F(DeleteSelectionTest, DeleteAndDeleteAllCommentsKeepTheirSelectionRules)
{
    // Selecting all in an empty diagram selects nothing, so neither command is enabled.
    m_view->OnEditSelectAll();
    EXPECT_EQ(m_view->m_bHasSelection, 0);
    EXPECT_FALSE(Enabled(&CTamblePCView::OnUpdateEditDelete));
    EXPECT_FALSE(Enabled(&CTamblePCView::OnUpdateDeleteAllComments));

    Block(BlockType::Input, "I01");
    Block(BlockType::Output, "Q01", 1, 0);
    Link("I01", "Q01");
    for (int i = 0; i < 2; ++i) {
        // The comment list keeps its count apart from the vector, so both are raised together.
        m_view->m_Comments.m_comments.emplace_back();
        ++m_view->m_Comments.m_nCount;
    }
    m_view->OnEditSelectAll();
    EXPECT_EQ(m_view->m_nSelItemCount, 2);
    EXPECT_EQ(m_view->m_nSelCommentCount, 2);
    EXPECT_EQ(m_view->m_nSelWireCount, 1);
    m_view->m_bKeyPadMode = 1;   // the menu entry still deletes, the key does not
    EXPECT_TRUE(Enabled(&CTamblePCView::OnUpdateEditDelete));
    EXPECT_FALSE(Enabled(&CTamblePCView::OnUpdateEditDeleteKey));
    m_view->m_bKeyPadMode = 0;
    EXPECT_TRUE(Enabled(&CTamblePCView::OnUpdateDeleteAllComments));

    // Only the comments leave the selection. Two blocks and a wire remain selected, so the overall
    // flag must stay set.
    m_view->OnDeleteAllComments();
    EXPECT_EQ(m_view->m_Comments.m_nCount, 0);
    EXPECT_EQ(m_view->m_nSelCommentCount, 0);
    EXPECT_EQ(m_view->m_nSelItemCount, 2);
    EXPECT_EQ(m_view->m_nSelWireCount, 1);
    EXPECT_EQ(m_view->m_bHasSelection, 1);
    EXPECT_TRUE(m_doc->IsModified());
    // Two comments went, but the count of comment undo steps rises by one.
    EXPECT_EQ(m_view->m_History.m_nCommentUndoCount, 1);
}

} // namespace
