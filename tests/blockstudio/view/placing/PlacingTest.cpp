// Placing a block with the armed tool: numbers, names, pins, dialogs, the
// limits that refuse it, and what a refusal leaves untouched.
#include "PlacingFixture.h"

#include "blocks/BlockTypes.h"
#include "blocks/function/CArithmeticBlock.h"
#include "blocks/function/CBL.h"
#include "blocks/function/CCounter.h"
#include "blocks/function/CTimer.h"
#include "dialogs/function/CASDlg.h"
#include "dialogs/function/CBLDlg.h"
#include "dialogs/function/CCounterDlg.h"
#include "dialogs/function/CTimerDlg.h"
#include "fbd_analog_dialog_ids.h"
#include "fbd_app_ids.h"
#include "fbd_block_dialog_ids.h"

#include <cstdlib>

namespace {

using R = CResourceTable;

// Adds nothing to the fixture but a suite name. The tests place through Place() and then compare
// the view's block and pin lists, the family's numbers and the undo count with their state before,
// so that a refused placing can be shown to have changed none of them.
class PlacingTest : public PlacingFixture {};

TEST_F(PlacingTest, OperandsTakeTheLowestFreeNumberOneUndoStepEach)
{
    // Steps are compared with this starting count, not with a fixed number.
    const int steps = m_view->m_History.m_nItemUndoCount;
    ASSERT_TRUE(Place(ID_TOOL_INPUT, 200, 120));
    ASSERT_TRUE(Place(ID_TOOL_INPUT));
    ASSERT_EQ(m_view->m_Items.m_nCount, 2);
    EXPECT_EQ(m_view->m_Items.m_items[0]->m_strName, "I01");
    EXPECT_EQ(LastBlock()->m_strName, "I02");
    EXPECT_EQ(m_view->m_History.m_nItemUndoCount, steps + 2);
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_TRUE(Family(R::FAMILY_I).IsUsed(2));
    // The tool stays armed, and the placed block is the list's alone.
    EXPECT_EQ(m_view->m_nCurTool, BlockType::Input);
    EXPECT_EQ(m_view->m_pPendingItem, nullptr);

    const std::vector<CPin> pins = PinsOf("I01");
    ASSERT_EQ(pins.size(), 1u);
    EXPECT_EQ(pins[0].m_nDirection, 1);
    // The output sits 60 to the right of and 30 below the point pressed: 200 + 60 and 120 + 30.
    EXPECT_EQ(pins[0].m_nX, 260);
    EXPECT_EQ(pins[0].m_nY, 150);
}

TEST_F(PlacingTest, AFamilyWithNoNumberLeftPlacesNothingAndShowsNothing)
{
    UseAllBut(R::FAMILY_Q, 0);
    // The MODBUS block normally opens a dialog, so it shows that the numbers are checked before
    // the dialog is run.
    UseAllBut(R::FAMILY_MU, 0);
    const int steps = m_view->m_History.m_nItemUndoCount;
    // No dialog answer is installed: a shown dialog would fail the test.
    EXPECT_FALSE(Place(ID_TOOL_OUTPUT));
    EXPECT_FALSE(Place(ID_TOOL_MU));
    EXPECT_EQ(m_view->m_Items.m_nCount, 0);
    EXPECT_EQ(m_view->m_Pins.m_nCount, 0);
    EXPECT_EQ(m_view->m_History.m_nItemUndoCount, steps);
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(m_view->m_pPendingItem, nullptr);
}

TEST_F(PlacingTest, AtTheBlockLimitFunctionBlocksAreRefusedButOperandsPlaced)
{
    // The limit is a global; the fixture's TearDown puts the old value back for the tests that
    // follow.
    g_nBlockLimit = 260;
    for (int i = 0; i < 260; ++i)
        ASSERT_TRUE(Place(ID_TOOL_AND)) << i;
    EXPECT_EQ(LastBlock()->m_strName, "B260");
    EXPECT_FALSE(Place(ID_TOOL_TIMER));
    EXPECT_FALSE(Place(ID_TOOL_RISING));
    EXPECT_TRUE(Place(ID_TOOL_INPUT));
    EXPECT_TRUE(Place(ID_TOOL_HIGH));
    // 260 AND blocks plus the input and the constant. The two refused blocks are not in the list,
    // and the last two were accepted beyond the limit.
    EXPECT_EQ(m_view->m_Items.m_nCount, 262);
}

TEST_F(PlacingTest, TimersAreOfferedTheNextNumbersAndTheTwinModeTakesTwo)
{
    std::vector<CString> offered;
    // Captured by reference: one installed answer serves all three placings, and the test changes
    // the mode between them.
    int mode = 0;
    AnswerOk<CTimerDlg>(CTimerDlg::IDD, [&](CTimerDlg& dialog) {
        offered.push_back(dialog.m_strNumber);
        dialog.m_nMode = mode;
    });
    ASSERT_TRUE(Place(ID_TOOL_TIMER));
    mode = CTimer::kTwinFlashMode;
    ASSERT_TRUE(Place(ID_TOOL_TIMER));
    const auto& twin = static_cast<const CTimer&>(*LastBlock());
    EXPECT_EQ(twin.m_nNumber, 2);
    EXPECT_EQ(twin.m_nNumber2, 3);
    EXPECT_EQ(twin.m_nPinCount, 6);
    mode = 0;
    ASSERT_TRUE(Place(ID_TOOL_TIMER));
    // The first timer takes 1 and the twin takes 2 and 3, so the third is offered 4.
    EXPECT_EQ(offered, (std::vector<CString>{"01", "02", "04"}));
    // Block names count blocks, not timers: the third block is B003 although its timer number is
    // 4.
    EXPECT_EQ(LastBlock()->m_strName, "B003");
}

TEST_F(PlacingTest, EachDialogBlockRunsItsDialogAndTakesTheOfferedNumber)
{
    struct Case {
        UINT command;
        UINT dialog;
        int family;
    };
    const Case cases[] = {
        {ID_TOOL_RTC, IDD_BLOCK_RTC, R::FAMILY_RTC},       {ID_TOOL_ACOMPARE, IDD_BLOCK_COMPARE, R::FAMILY_COMPARE},
        {ID_TOOL_DR, IDD_BLOCK_DR, R::FAMILY_DR},          {ID_TOOL_AS, IDD_BLOCK_AS, R::FAMILY_AS},
        {ID_TOOL_MD, IDD_BLOCK_MD, R::FAMILY_MD},          {ID_TOOL_PID, IDD_BLOCK_PID, R::FAMILY_PID},
        {ID_TOOL_MX, IDD_BLOCK_MX, R::FAMILY_MX},          {ID_TOOL_AR, IDD_BLOCK_AR, R::FAMILY_AR},
        {ID_TOOL_MU, IDD_BLOCK_MU, R::FAMILY_MU},
    };
    // The dialogs are closed untouched, so the blocks get the numbers offered to them.
    m_backend.OnAnyDialog([](CDialog& dialog) { dialog.EndDialog(IDOK); });
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "command " << c.command);
        COperandFamily& family = Family(c.family);
        // With a single free number, placing one block must bring the count to exactly 0.
        family.m_nFree = 1;
        if (family.GetSize() < 1)
            family.m_used.assign(1, 0);
        const size_t shown = m_backend.GetShownDialogs().size();
        ASSERT_TRUE(Place(c.command));
        ASSERT_EQ(m_backend.GetShownDialogs().size(), shown + 1);
        EXPECT_EQ(m_backend.GetShownDialogs().back(), c.dialog);
        EXPECT_TRUE(family.IsUsed(1));
        EXPECT_EQ(family.m_nFree, 0);
    }
}

TEST_F(PlacingTest, TheTruthTableTakesItsTableFromItsDialog)
{
    AnswerOk<CBLDlg>(CBLDlg::IDD, [](CBLDlg& dialog) {
        dialog.m_nTruthTable = 0x96;
        dialog.m_strLabel = "odd";
    });
    ASSERT_TRUE(Place(ID_TOOL_BL));
    const auto& table = static_cast<const CBL&>(*LastBlock());
    EXPECT_EQ(table.m_nTable, 0x96);
    EXPECT_EQ(table.m_strLabel, "odd");
    EXPECT_EQ(PinsOf(table.m_strName).size(), 5u);
}

// AnswerOk closes the dialog without its own checks, which lets texts that are not proper numbers
// reach the block.
TEST_F(PlacingTest, DecimalParametersAreReadAsTheirLeadingNumber)
{
    AnswerOk<CASDlg>(IDD_BLOCK_AS, [](CASDlg& dialog) {
        dialog.m_strV1 = "12abc";
        dialog.m_strV2 = "";
        dialog.m_strV3 = "-5";
    });
    ASSERT_TRUE(Place(ID_TOOL_AS));
    const auto& block = static_cast<const CArithmeticBlock&>(*LastBlock());
    // Reading stops at the first character that is no digit, so "12abc" gives 12; an empty text
    // gives 0.
    EXPECT_EQ(block.m_nV1, 12);
    EXPECT_EQ(block.m_nV2, 0);
    EXPECT_EQ(block.m_nV3, -5);
}

TEST_F(PlacingTest, TheChosenNumberIsReadAsHexadecimal)
{
    AnswerOk<CTimerDlg>(CTimerDlg::IDD, [](CTimerDlg& dialog) { dialog.m_strNumber = "0A"; });
    ASSERT_TRUE(Place(ID_TOOL_TIMER));
    EXPECT_EQ(static_cast<const CTimer&>(*LastBlock()).m_nNumber, 10);
    EXPECT_TRUE(Family(R::FAMILY_TIMER).IsUsed(10));
    // The dialog had offered number 1. Once another is chosen, the offered one stays free.
    EXPECT_FALSE(Family(R::FAMILY_TIMER).IsUsed(1));
}

TEST_F(PlacingTest, TheTwinModeWithOneTimerLeftIsRefusedWithItsMessage)
{
    // Leaves only the family's last number free, one short of the two that the twin mode needs.
    UseAllBut(R::FAMILY_TIMER, 1);
    int mode = CTimer::kTwinFlashMode;
    AnswerOk<CTimerDlg>(CTimerDlg::IDD, [&](CTimerDlg& dialog) { dialog.m_nMode = mode; });
    const int steps = m_view->m_History.m_nItemUndoCount;
    EXPECT_FALSE(Place(ID_TOOL_TIMER));
    ASSERT_EQ(MessageTexts().size(), 1u);
    EXPECT_EQ(MessageTexts()[0],
              "The number of Timer is over ranged,mode can not be setted with 'Flash Timer Mode 3'!");
    EXPECT_EQ(m_view->m_Items.m_nCount, 0);
    // The refusal comes before any number is taken, so the remaining timer can still be placed in
    // an ordinary mode below.
    EXPECT_EQ(Family(R::FAMILY_TIMER).m_nFree, 1);
    EXPECT_EQ(m_view->m_History.m_nItemUndoCount, steps);
    mode = 0;
    EXPECT_TRUE(Place(ID_TOOL_TIMER));
    EXPECT_EQ(Family(R::FAMILY_TIMER).m_nFree, 0);
}

TEST_F(PlacingTest, AnIntervalCounterHasSevenPinsWithItsInputsStaggered)
{
    AnswerOk<CCounterDlg>(CCounterDlg::IDD, [](CCounterDlg& dialog) { dialog.m_nMode = 7; });
    const int fastCounters = Doc().m_nHighModeCounters;
    ASSERT_TRUE(Place(ID_TOOL_COUNTER, 100, 200));
    const std::vector<CPin> pins = PinsOf(LastBlock()->m_strName);
    ASSERT_EQ(pins.size(), 7u);
    // The inputs labelled 1 to 5, in label order.
    std::vector<int> inputY(5, -1);
    for (const CPin& pin : pins) {
        // atoi gives 0 for a label that does not begin with a number, which the range test below
        // drops.
        const int label = std::atoi(pin.m_strLabel.c_str());
        if (pin.m_nDirection == 0 && label >= 1 && label <= 5)
            inputY[size_t(label - 1)] = pin.m_nY - 200;
    }
    // Offsets from the block's top at y 200. The step is 12 except for 13 between the third and
    // fourth input. An input that was not found would show as -1.
    EXPECT_EQ(inputY, (std::vector<int>{3, 15, 27, 40, 52}));
    // Mode 7 is among the modes the document counts as fast counters.
    EXPECT_EQ(Doc().m_nHighModeCounters, fastCounters + 1);
}

TEST_F(PlacingTest, HmiGetsOneInputAndPinNumbersGoOnAfterTheLargest)
{
    // A pin whose owner is not in the diagram still counts: with 50 the largest number in the
    // list, the new pin gets 51.
    CPin stray;
    stray.m_nNumber = 50;
    stray.m_strOwner = "Z09";
    m_view->m_Pins.m_pins.push_back(stray);
    // The count is kept beside the list, so a pin added by hand must raise it too.
    ++m_view->m_Pins.m_nCount;
    ASSERT_TRUE(Place(ID_TOOL_HMI, 10, 10));
    const std::vector<CPin> pins = PinsOf(LastBlock()->m_strName);
    ASSERT_EQ(pins.size(), 1u);
    EXPECT_EQ(pins[0].m_nNumber, 51);
    EXPECT_EQ(pins[0].m_strLabel, "1");
    EXPECT_EQ(pins[0].m_nDirection, 0);
    EXPECT_EQ(pins[0].m_nX, 10);
    EXPECT_EQ(pins[0].m_nY, 40);
}

TEST_F(PlacingTest, ACancelledDialogLeavesEverythingAndKeepsTheToolArmed)
{
    m_backend.OnDialog(CTimerDlg::IDD, [](CDialog& dialog) { dialog.EndDialog(IDCANCEL); });
    const int steps = m_view->m_History.m_nItemUndoCount;
    EXPECT_FALSE(Place(ID_TOOL_TIMER));
    EXPECT_EQ(m_view->m_Items.m_nCount, 0);
    EXPECT_EQ(m_view->m_Pins.m_nCount, 0);
    EXPECT_EQ(m_view->m_History.m_nItemUndoCount, steps);
    // The number offered in the dialog was not reserved; 1 is still the lowest free one.
    EXPECT_EQ(Family(R::FAMILY_TIMER).FindLowestFree(), 1);
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(m_view->m_nCurTool, BlockType::Timer);
    EXPECT_EQ(m_view->m_pPendingItem, nullptr);
}

} // namespace
