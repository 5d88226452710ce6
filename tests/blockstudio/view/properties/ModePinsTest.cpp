// The pins and wires of blocks whose mode changed: which wires move to
// another input, which are dropped, and which pins come and go.
#include "PropertiesFixture.h"

#include "view/properties/PropertySteps.h"

#include "blocks/BlockTypes.h"
#include "blocks/function/CAR.h"
#include "blocks/function/CAnalogCompare.h"
#include "blocks/function/CCounter.h"
#include "blocks/function/CTimer.h"
#include "dialogs/function/CTimerDlg.h"

#include <algorithm>
#include <vector>

namespace {

using namespace BlockProperties;

// Wires a block to numbered sources and targets, changes its mode and looks at which pins and
// wires are left. The direct tests set the block's mode field first and then call the Follow
// function with the old and the new mode, since the old one can no longer be read from the block.
class ModePinsTest : public PropertiesFixture {
protected:
    // Sources I01, I02, ... and outputs Q01, Q02, ... to wire the block with.
    void AddSources(int count)
    {
        for (int n = 1; n <= count; ++n) {
            CString name;
            // Names count in hexadecimal with two digits: 1 gives I01, 10 would give I0A. Tests
            // that wire by name rely on this form.
            name.Format("I%.2X", n);
            AddBlock(BlockType::Input, name, {0}, {}, 60, 60 * n);
        }
    }
    void AddTargets(int count)
    {
        for (int n = 1; n <= count; ++n) {
            CString name;
            name.Format("Q%.2X", n);
            AddBlock(BlockType::Output, name, {}, {1}, 600, 60 * n);
        }
    }
    int WiresOf(const char* owner) const
    {
        int count = 0;
        // The two comparisons are joined before they are added, so a wire with both ends on the
        // block counts once.
        for (const CWire& wire : m_view->m_Wires.m_wires)
            count += wire.m_strSource == owner || wire.m_strTarget == owner;
        return count;
    }
};

TEST_F(ModePinsTest, TimerIntoThreeInputsMovesThePresetWireToInputThreeAndBack)
{
    auto* timer = static_cast<CTimer*>(AddBlock(BlockType::Timer, "B001", {0, 1}, {1, 2}));
    AddSources(2);
    Wire("I01", 0, "B001", 1);
    Wire("I02", 0, "B001", 2);

    timer->m_nMode = 3;
    FollowTimerMode(*m_view, *timer, 0, 3);
    // Two outputs and now three inputs. The wire on input 2 follows its signal to input 3 and
    // leaves the new input 2 bare.
    EXPECT_EQ(timer->m_nPinCount, 5);
    EXPECT_EQ(WireAt("B001", 1, kInput), "I01");
    EXPECT_EQ(WireAt("B001", 2, kInput), "");
    EXPECT_EQ(WireAt("B001", 3, kInput), "I02");

    timer->m_nMode = 0;
    FollowTimerMode(*m_view, *timer, 3, 0);
    EXPECT_EQ(timer->m_nPinCount, 4);
    EXPECT_EQ(WireAt("B001", 2, kInput), "I02");
    EXPECT_EQ(FindPin("B001", 3, kInput), nullptr);
    // Both wires outlive the round trip; input 3 went only after its wire had a place on input 2
    // again.
    EXPECT_EQ(WiresOf("B001"), 2);
}

TEST_F(ModePinsTest, TimerModeSevenDropsThePresetInputAndTheSecondOutput)
{
    auto* timer = static_cast<CTimer*>(AddBlock(BlockType::Timer, "B001", {0, 1}, {1, 2}));
    AddSources(2);
    AddTargets(2);
    Wire("I02", 0, "B001", 2);
    Wire("B001", 0, "Q01", 1);
    Wire("B001", 1, "Q02", 1);
    timer->m_nMode = 7;
    FollowTimerMode(*m_view, *timer, 0, 7);
    // The wires of input 2 and output 1 are dropped, while the one on output 0 has to stay.
    EXPECT_EQ(WireAt("B001", 2, kInput), "");
    EXPECT_EQ(WireAt("B001", 1, kOutput), "");
    EXPECT_EQ(WireAt("B001", 0, kOutput), "Q01");
}

TEST_F(ModePinsTest, TimerLeavingTwinModeLosesTheSecondOutputWithItsWires)
{
    auto* timer = static_cast<CTimer*>(AddBlock(BlockType::Timer, "B001", {0, 1, 2}, {1, 2, 3}));
    AddTargets(2);
    Wire("B001", 2, "Q01", 1);
    Wire("B001", 2, "Q02", 1);
    timer->m_nMode = 3;
    FollowTimerMode(*m_view, *timer, 6, 3);
    EXPECT_EQ(FindPin("B001", 2, kOutput), nullptr);
    // Both wires left from output 2, and removing the pin must take each of them along; a wire
    // left behind would name a pin that is gone.
    EXPECT_EQ(WiresOf("B001"), 0);
}

TEST_F(ModePinsTest, CounterIntoIntervalModeMovesInputFourToThree)
{
    auto* counter = static_cast<CCounter*>(AddBlock(BlockType::Counter, "B001", {0, 1}, {1, 2, 3, 4}));
    AddSources(2);
    Wire("I01", 0, "B001", 3);
    Wire("I02", 0, "B001", 4);
    counter->m_nMode = 7;
    FollowCounterMode(*m_view, *counter, 0, 7);
    // Two outputs and four inputs were 6 pins, and the new input 5 makes 7.
    EXPECT_EQ(counter->m_nPinCount, 7);
    // I02 moves down from input 4 and takes the place of I01, whose own wire is dropped. One wire
    // out of two is left.
    EXPECT_EQ(WireAt("B001", 3, kInput), "I02");
    EXPECT_EQ(WireAt("B001", 4, kInput), "");
    ASSERT_NE(FindPin("B001", 5, kInput), nullptr);
    EXPECT_EQ(WireAt("B001", 5, kInput), "");
    EXPECT_EQ(WiresOf("B001"), 1);
}

TEST_F(ModePinsTest, ComparatorIntoModeFiveKeepsOnlyItsFirstInputWired)
{
    auto* comparator = static_cast<CAnalogCompare*>(AddBlock(BlockType::AnalogCompare, "B001", {0}, {1, 2, 3}));
    AddSources(3);
    for (int input = 1; input <= 3; ++input) {
        CString source;
        source.Format("I%.2X", input);
        Wire(source, 0, "B001", input);
    }
    comparator->m_nMode = 5;
    FollowComparatorMode(*m_view, *comparator, 4, 5);
    // One output and three inputs were 4 pins; the mode brings a fourth input, hence 5. The loop
    // below covers that input too, as it has to start without a wire.
    EXPECT_EQ(comparator->m_nPinCount, 5);
    EXPECT_EQ(WireAt("B001", 1, kInput), "I01");
    for (int input = 2; input <= 4; ++input)
        EXPECT_EQ(WireAt("B001", input, kInput), "") << input;
}

TEST_F(ModePinsTest, RampIntoLevelModeLosesInputTenAndItsWire)
{
    auto* ramp = static_cast<CAR*>(AddBlock(BlockType::Ramp, "B001", {0, 1}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    AddSources(2);
    Wire("I01", 0, "B001", 1);
    Wire("I02", 0, "B001", 10);
    ramp->m_nMode = 2;
    FollowRampMode(*m_view, *ramp, 1, 2);
    // Pin and wire go together, and the wire on input 1 is not disturbed.
    EXPECT_EQ(FindPin("B001", 10, kInput), nullptr);
    EXPECT_EQ(WireAt("B001", 1, kInput), "I01");
    EXPECT_EQ(WiresOf("B001"), 1);
}

// The labels of the block's pins in one direction, in ascending order.
std::vector<int> LabelsOf(const CTamblePCView& view, const char* owner, int direction)
{
    std::vector<int> labels;
    for (const CPin& pin : view.m_Pins.m_pins) {
        if (pin.m_strOwner == owner && pin.m_nDirection == direction)
            labels.push_back(std::atoi(pin.m_strLabel));
    }
    std::sort(labels.begin(), labels.end());
    return labels;
}

// A timer placed in one mode and edited into another has the pins of its
// new mode's layout, and its pin count says as many.
class PlacedTimerPins : public ModePinsTest, public testing::WithParamInterface<int> {
protected:
    void AnswerTimerMode(int mode)
    {
        Answer(CTimerDlg::IDD, [mode](CDialog& shown) {
            // The mode without a preset comes first in the combo and pushes the others down by
            // one: mode 0 is entry 1, mode 6 is entry 7.
            Choose(shown, IDC_TIMER_MODE, mode == CTimer::kNoPresetMode ? 0 : mode + 1);
            PressOK(shown);
        });
    }
};

TEST_P(PlacedTimerPins, EditedIntoEveryLayoutCarryTheirModesPins)
{
    struct Layout {
        std::vector<int> outputs;
        std::vector<int> inputs;
    };
    // States the expected pins independently of the code under test. Mode 0 has 2 outputs and 2
    // inputs, mode 3 has 2 and 3, and the twin mode has 3 and 3.
    auto layoutOf = [](int mode) -> Layout {
        if (mode == CTimer::kTwinFlashMode)
            return {{0, 1, 2}, {1, 2, 3}};
        if (mode == 0 || mode == 4 || mode == CTimer::kNoPresetMode)
            return {{0, 1}, {1, 2}};
        return {{0, 1}, {1, 2, 3}};
    };
    const int placed = GetParam();
    Doc().m_pModel->m_nTimer = 16;
    for (int edited : {0, 3, 6, 7}) {
        SCOPED_TRACE(testing::Message() << "edited into " << edited);
        // The tool decides what PlaceBlock places, so it is chosen again for each round. Placing
        // shows the timer's dialog as well, which is why the answer is set up beforehand.
        m_view->m_nCurTool = BlockType::Timer;
        AnswerTimerMode(placed);
        ASSERT_TRUE(m_view->PlaceBlock(300, 200));
        // The block just placed is the last in the list; timers from earlier rounds stay in front
        // of it.
        CItemBase* timer = m_view->m_Items.m_items.back();
        const CString name = timer->m_strName;
        const Layout atPlacing = layoutOf(placed);
        EXPECT_EQ(LabelsOf(*m_view, name, kOutput), atPlacing.outputs);
        EXPECT_EQ(LabelsOf(*m_view, name, kInput), atPlacing.inputs);

        AnswerTimerMode(edited);
        m_view->EditBlockProperties(IndexOf(timer));
        // Stops here if the dialog's choice didn't reach the block, since the pins would then be
        // compared with the wrong layout.
        ASSERT_EQ(static_cast<CTimer*>(timer)->m_nMode, edited);
        const Layout expected = layoutOf(edited);
        EXPECT_EQ(LabelsOf(*m_view, name, kOutput), expected.outputs);
        EXPECT_EQ(LabelsOf(*m_view, name, kInput), expected.inputs);
        // The stored count must match the real pins, for example 3 + 3 = 6 after an edit into mode
        // 6.
        EXPECT_EQ(timer->m_nPinCount, int(expected.outputs.size() + expected.inputs.size()));
    }
}

// Four placed modes against four edited ones give 16 pairs. Among them are edits that keep the
// mode, such as 6 into 6, and 1 into 3, where the mode changes but the pins stay alike.
INSTANTIATE_TEST_SUITE_P(PlacedInMode, PlacedTimerPins, testing::Values(0, 1, 6, 7));

} // namespace
