// The properties of numbered function blocks: the numbers they take and
// release, the twin timer's second number, the fast counters and the ramp.
#include "PropertiesFixture.h"
#include "diagram/PanelSetupSettings.h"

#include "view/properties/PropertySteps.h"

#include "blocks/BlockTypes.h"
#include "blocks/function/CAR.h"
#include "blocks/function/CCounter.h"
#include "blocks/function/CDR.h"
#include "blocks/function/CTimer.h"
#include "dialogs/function/CARDlg.h"
#include "dialogs/function/CCounterDlg.h"
#include "dialogs/function/CDRDlg.h"
#include "dialogs/function/CTimerDlg.h"
#include "models/CModelType.h"

#include "fbd_block_dialog_ids.h"

namespace {

using R = CResourceTable;

// Gives a block numbers already marked in its family's table, scripts the answer of its dialog,
// and lets EditBlockProperties carry the result over. The tests then compare the block's fields
// with the marks and free count of the family, which have to change together, and with the pins
// and wires.
class FunctionBlockPropertiesTest : public PropertiesFixture {
protected:
    // A timer of the mode holding its numbers; the model has 16 timers.
    CTimer* AddTimer(int mode, int number, int number2 = 0)
    {
        Doc().m_pModel->m_nTimer = 16;
        auto* timer = static_cast<CTimer*>(AddBlock(BlockType::Timer, "B001", {0, 1}, {1, 2}));
        timer->m_nMode = mode;
        timer->m_nNumber = number;
        timer->m_nNumber2 = number2;
        COperandFamily& family = Family(R::FAMILY_TIMER);
        // A number of 0 stands for none and touches nothing. A real one is marked and taken off
        // the free count, so the table agrees with the block before the edit begins.
        for (int n : {number, number2}) {
            if (n > 0) {
                family.SetUsed(n, TRUE);
                --family.m_nFree;
            }
        }
        return timer;
    }
    // Closes the timer's dialog with OK in mode (its combo lists mode 0 second).
    void ChooseTimerMode(int mode)
    {
        Answer(CTimerDlg::IDD, [mode](CDialog& shown) {
            // Mode 6 is therefore entry 7.
            Choose(shown, IDC_TIMER_MODE, mode + 1);
            PressOK(shown);
        });
    }
};

TEST_F(FunctionBlockPropertiesTest, NumberTextsAreHexadecimalAndNeverLoseAMark)
{
    struct Case {
        const char* text;
        int expected;
    };
    // The block holds 2 and another holder has 3. "0A" reads as 10 and "1F" as 31, the last place
    // in the table, so both are taken. An empty text, the occupied 3 and "FF", which is 255 and
    // past the end, all leave the block on 2.
    const Case cases[] = {{"0A", 10}, {"1F", 31}, {"", 2}, {"03", 2}, {"FF", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        COperandFamily family;
        family.m_used.assign(31, 0);
        family.SetUsed(2, TRUE);
        family.SetUsed(3, TRUE);
        const int number = BlockProperties::Renumber(family, 2, c.text);
        EXPECT_EQ(number, c.expected);
        EXPECT_TRUE(family.IsUsed(number));
        EXPECT_TRUE(family.IsUsed(3));
        // The old mark goes exactly when the block moved to another number. Clearing it after a
        // refused text would leave a number in use without its mark.
        EXPECT_EQ(family.IsUsed(2) != FALSE, number == 2);
    }
}

TEST_F(FunctionBlockPropertiesTest, TwinModeTakesTheNextFreeNumber)
{
    CTimer* timer = AddTimer(0, 5);
    // Read after the timer took its first number, so the later difference is the second number
    // alone.
    const int free = Family(R::FAMILY_TIMER).m_nFree;
    ChooseTimerMode(6);
    m_view->EditBlockProperties(IndexOf(timer));
    EXPECT_EQ(timer->m_nMode, 6);
    // The search starts above the block's own number: 5 is held, so 6 comes next.
    EXPECT_EQ(timer->m_nNumber2, 6);
    EXPECT_TRUE(Family(R::FAMILY_TIMER).IsUsed(6));
    EXPECT_EQ(Family(R::FAMILY_TIMER).m_nFree, free - 1);
    EXPECT_NE(FindPin("B001", 2, kOutput), nullptr);
}

TEST_F(FunctionBlockPropertiesTest, TwinModeAtTheLastNumberTakesTheLowestFree)
{
    CTimer* timer = AddTimer(0, 15);
    ChooseTimerMode(6);
    m_view->EditBlockProperties(IndexOf(timer));
    // Nothing free is found above 15, so the search goes on from the bottom, where 1 is free.
    EXPECT_EQ(timer->m_nNumber2, 1);
}

TEST_F(FunctionBlockPropertiesTest, LeavingTwinModeReleasesTheSecondNumber)
{
    CTimer* timer = AddTimer(6, 5, 6);
    // AddTimer builds the pins of a single timer, inputs 1 and 2 and outputs 0 and 1. The twin
    // layout's extra input and output are added by hand, so that leaving the mode has an output to
    // remove.
    AddPin("B001", 3, kInput);
    AddPin("B001", 2, kOutput);
    const int free = Family(R::FAMILY_TIMER).m_nFree;
    ChooseTimerMode(3);
    m_view->EditBlockProperties(IndexOf(timer));
    EXPECT_EQ(timer->m_nMode, 3);
    EXPECT_FALSE(Family(R::FAMILY_TIMER).IsUsed(6));
    EXPECT_TRUE(Family(R::FAMILY_TIMER).IsUsed(5));
    // Only the second number, 6, goes back to the family; the first one, 5, stays with the block.
    EXPECT_EQ(Family(R::FAMILY_TIMER).m_nFree, free + 1);
    EXPECT_EQ(FindPin("B001", 2, kOutput), nullptr);
}

TEST_F(FunctionBlockPropertiesTest, RefusedTwinModeChangesNothing)
{
    CTimer* timer = AddTimer(0, 5);
    timer->m_strLabel = "Pump";
    COperandFamily& family = Family(R::FAMILY_TIMER);
    // The table is full by both measures, the marks and the free count, so no second number can be
    // found.
    for (int n = 1; n <= family.GetSize(); ++n)
        family.SetUsed(n, TRUE);
    family.m_nFree = 0;
    const int steps = UndoSteps();
    // The dialog's own check passed by, as a dialog without the table would.
    Answer(CTimerDlg::IDD, [](CDialog& shown) {
        auto& dialog = static_cast<CTimerDlg&>(shown);
        dialog.m_nMode = 6;
        dialog.m_strLabel = "Fan";
        dialog.m_strNumber = "07";
        dialog.EndDialog(IDOK);
    });
    m_view->EditBlockProperties(IndexOf(timer));
    ASSERT_EQ(MessageTexts().size(), 1u);
    EXPECT_EQ(MessageTexts()[0], "The number of Timer is over ranged,mode can not be changed!");
    // The dialog also asked for another label and number. Finding the old ones shows that a
    // refused mode keeps the whole answer off the block, and that no undo step is recorded for it.
    EXPECT_EQ(timer->m_nMode, 0);
    EXPECT_EQ(timer->m_nNumber, 5);
    EXPECT_EQ(timer->m_strLabel, "Pump");
    EXPECT_TRUE(family.IsUsed(5));
    EXPECT_EQ(family.m_nFree, 0);
    EXPECT_EQ(UndoSteps(), steps);
}

TEST_F(FunctionBlockPropertiesTest, FastCounterModeCountsAndDropsTheCountInput)
{
    auto* counter = static_cast<CCounter*>(AddBlock(BlockType::Counter, "B001", {0, 1}, {1, 2, 3, 4}));
    AddBlock(BlockType::Input, "I01", {0}, {}, 100, 100);
    counter->m_nMode = 3;
    counter->m_nNumber = 1;
    Family(R::FAMILY_COUNTER).SetUsed(1, TRUE);
    Doc().m_nHighModeCounters = 0;
    const auto switchTo = [&](int mode) {
        // The count input is wired anew before each edit, so the way into the fast mode and the
        // way out are each seen to drop a wire.
        Wire("I01", 0, "B001", 1);
        Answer(CCounterDlg::IDD, [mode](CDialog& shown) {
            static_cast<CCounterDlg&>(shown).m_nMode = mode;
            shown.EndDialog(IDOK);
        });
        m_view->EditBlockProperties(IndexOf(counter));
    };
    switchTo(6);
    // The document counts the counters in fast modes: one more on entering mode 6, one less on
    // going back to 3.
    EXPECT_EQ(Doc().m_nHighModeCounters, 1);
    EXPECT_EQ(WireAt("B001", 1, kInput), "");
    switchTo(3);
    EXPECT_EQ(Doc().m_nHighModeCounters, 0);
    EXPECT_EQ(WireAt("B001", 1, kInput), "");
}

TEST_F(FunctionBlockPropertiesTest, RampLevelModeWithoutTimeTakesTheShortest)
{
    std::initializer_list<int> inputs = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    auto* ramp = static_cast<CAR*>(AddBlock(BlockType::Ramp, "B001", {0, 1}, inputs));
    ramp->m_nMode = 1;
    ramp->m_nNumber = 1;
    Family(R::FAMILY_AR).SetUsed(1, TRUE);
    Answer(CARDlg::IDD, [](CDialog& shown) {
        auto& dialog = static_cast<CARDlg&>(shown);
        // The dialog's index runs one behind the block's mode, so index 1 arrives as mode 2.
        dialog.m_nModeIndex = 1;
        dialog.m_strParam6Alt = "0000.0";
        dialog.EndDialog(IDOK);
    });
    m_view->EditBlockProperties(IndexOf(ramp));
    EXPECT_EQ(ramp->m_nMode, 2);
    // A time of zero is not kept; the ramp gets 0.1 instead.
    EXPECT_FLOAT_EQ(ramp->m_fGain, 0.1f);
    // Two outputs and ten inputs make 12 pins; without input 10 there are 11.
    EXPECT_EQ(ramp->m_nPinCount, 11);
    EXPECT_EQ(FindPin("B001", 10, kInput), nullptr);
}

// A register's set value may be negative exactly when the relay keeps
// signed registers.
TEST_F(FunctionBlockPropertiesTest, RegisterValuesAreNegativeOnlyOnSignedRelays)
{
    for (int signedRegisters : {1, 0}) {
        SCOPED_TRACE(signedRegisters);
        m_view->m_SysSettings.m_nValues[SWM_SIGNED_VALUES] = signedRegisters;
        auto* reg = static_cast<CDR*>(AddBlock(BlockType::DataRegister, "B001", {0}, {1, 2}));
        reg->m_nNumber = 1;
        // Neither TRUE nor FALSE, so a dialog that never opened can't pass for either setting.
        int offered = -1;
        Answer(CDRDlg::IDD, [&](CDialog& shown) {
            offered = static_cast<CDRDlg&>(shown).m_bSigned;
            Type(shown, IDC_DR_VALUE, "-120");
            PressOK(shown);
        });
        m_view->EditBlockProperties(IndexOf(reg));
        EXPECT_EQ(offered, signedRegisters);
        if (signedRegisters) {
            EXPECT_EQ(reg->m_nPreset, -120);
        } else {
            // The unsigned case asks only that the typed minus doesn't come through as a negative
            // value; the value itself is left open.
            EXPECT_GE(reg->m_nPreset, 0);
        }
    }
}

} // namespace
