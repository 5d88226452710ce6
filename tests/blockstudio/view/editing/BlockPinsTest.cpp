// The type an operand name stands for, a new block's pins and their places.
#include "blockstudio/view/linking/LinkDiagram.h"

#include "blocks/BlockTypes.h"
#include "blocks/function/CAR.h"

#include <utility>
#include <vector>

namespace {

// These tests cover three steps in giving a block its pins: reading a type from an operand name,
// building the pins of a new block, and placing those pins around the symbol. Name lookup and pin
// building ask the view directly and check what it returns or leaves in its panel list. The layout
// tests first add a block with its pins, then set its corner, and only then call LayoutItemPins.
// Expected places are offsets from that corner, so they hold wherever the block stands.
class BlockPinsTest : public LinkDiagram {};

TEST_F(BlockPinsTest, TypeOfNameByBlockOrOperandLetters)
{
    // B001 resolves through this block; B002 has the same letter but no block behind it, so it
    // gives None. The other names that resolve have no block here and are told apart by their
    // letters alone.
    AddBlock(BlockType::And, "B001", 0, 1, 3);
    const struct {
        const char* name;
        int type;
    } cases[] = {
        {"B001", BlockType::And},              {"B002", BlockType::None},
        {"", BlockType::None},                 {"Hi", BlockType::High},
        {"HS-I01", BlockType::HighSpeedInput}, {"AT05", BlockType::AnalogInput},
        {"AQ01", BlockType::AnalogInput},      {"I03", BlockType::Input},
        {"L01", BlockType::Low},               {"M0A", BlockType::Marker},
        {"N01", BlockType::NMarker},           {"Q01", BlockType::Output},
        {"V02", BlockType::VInput},            {"X01", BlockType::XInput},
        {"Y01", BlockType::YOutput},           {"Z04", BlockType::ZInput},
        {"B003/1", BlockType::None},           {"7", BlockType::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(m_view.TypeOfName(c.name), c.type) << c.name;
}

TEST_F(BlockPinsTest, NewPinsNumberOnFromTheDiagram)
{
    AddBlock(BlockType::Input, "I01");
    AddBlock(BlockType::Input, "I02");
    // The view does not add this block to the diagram, so the test owns it and deletes it at the
    // end.
    CItemBase* gate = m_view.CreateItem(BlockType::And);
    gate->m_strName = "B001";
    // Seven stale pins are more than the gate needs, so a rebuild that only overwrote the front of
    // the list would leave three behind.
    m_view.m_lstPanelPins.m_pins.resize(7);   // left from an earlier block
    m_view.RebuildBlockPins(gate);

    ASSERT_EQ(m_view.m_lstPanelPins.m_nCount, 4);
    ASSERT_EQ(m_view.m_lstPanelPins.m_pins.size(), 4u);
    const CPin& output = m_view.m_lstPanelPins.m_pins[0];
    // I01 and I02 hold pins 1 and 2, so the gate's output takes 3 and its inputs 4, 5 and 6.
    EXPECT_EQ(output.m_nNumber, 3);
    EXPECT_EQ(output.m_nDirection, 1);
    EXPECT_EQ(output.m_strLabel, "0");
    EXPECT_EQ(output.m_strOwner, "B001");
    EXPECT_EQ(m_view.m_lstPanelPins.m_pins[3].m_nNumber, 6);
    EXPECT_EQ(m_view.m_lstPanelPins.m_pins[3].m_nDirection, 0);
    EXPECT_EQ(m_view.m_lstPanelPins.m_pins[3].m_strLabel, "3");
    delete gate;

    // This block has an input only, so the first entry of the panel list is not bound to be an
    // output.
    CItemBase* hmi = m_view.CreateItem(BlockType::Hmi);
    hmi->m_strName = "H01";
    m_view.RebuildBlockPins(hmi);
    ASSERT_EQ(m_view.m_lstPanelPins.m_nCount, 1);
    EXPECT_EQ(m_view.m_lstPanelPins.m_pins[0].m_nDirection, 0);
    EXPECT_EQ(m_view.m_lstPanelPins.m_pins[0].m_strLabel, "1");
    delete hmi;
}

// An index in a place list gives the pin label: outputs count from 0 and inputs from 1. A list may
// be shorter than the pin count, as for PID, where two of seven inputs are checked.
struct LayoutCase {
    const char* what;
    int type;
    int mode;
    int outputs;
    int inputs;
    std::vector<std::pair<int, int>> outputPlaces;   // "0", "1", ...
    std::vector<std::pair<int, int>> inputPlaces;    // "1", "2", ...
};

// Evenly spaced pins divide the height by one more than their number: three inputs on 60 units sit
// 60 / 4 = 15 apart, four sit 60 / 5 = 12 apart. The interval counter breaks this pattern with its
// own uneven heights.
const LayoutCase kLayoutCases[] = {
    {"AND", BlockType::And, 0, 1, 3, {{60, 30}}, {{0, 15}, {0, 30}, {0, 45}}},
    {"timer mode 6", BlockType::Timer, 6, 3, 3,
     {{60, 15}, {60, 30}, {60, 45}}, {{0, 15}, {0, 30}, {0, 45}}},
    {"timer mode 4", BlockType::Timer, 4, 2, 2, {{60, 20}, {60, 40}}, {{0, 20}, {0, 40}}},
    {"interval counter", BlockType::Counter, 7, 2, 5, {{60, 20}, {60, 40}},
     {{0, 3}, {0, 15}, {0, 27}, {0, 40}, {0, 52}}},
    {"AS", BlockType::AddSubtract, 0, 2, 4,
     {{60, 20}, {60, 40}}, {{0, 12}, {0, 24}, {0, 36}, {0, 48}}},
    {"PID", BlockType::Pid, 0, 2, 7, {{60, 45}, {60, 75}}, {{0, 15}, {0, 30}}},
    {"AR", BlockType::Ramp, 0, 2, 10, {{60, 45}, {60, 75}}, {{0, 11}, {0, 22}}},
    {"shift register", BlockType::Shift, 0, 0, 2, {}, {{0, 20}, {0, 40}}},
    {"PWM", BlockType::Pwm, 0, 0, 4, {}, {{0, 12}, {0, 24}, {0, 36}, {0, 48}}},
    {"Q", BlockType::Output, 0, 1, 1, {{60, 30}}, {{0, 30}}},
};

TEST_F(BlockPinsTest, LayoutPlacesEveryPinOnTheSymbol)
{
    const int x = 100;
    const int y = 100;
    for (const LayoutCase& c : kLayoutCases) {
        SCOPED_TRACE(c.what);
        // The case text doubles as the block name, so it must be unique: blocks of earlier cases
        // stay in the diagram while Pin looks up this one.
        CItemBase* block = AddBlock(c.type, c.what, c.mode, c.outputs, c.inputs);
        // The count takes both sides together, 1 + 3 = 4 for the AND.
        block->m_nPinCount = c.outputs + c.inputs;
        block->m_nX = x;
        block->m_nY = y;
        m_view.LayoutItemPins(block);
        for (size_t k = 0; k < c.outputPlaces.size(); ++k) {
            const CPin& pin = Pin(c.what, int(k), kOut);
            EXPECT_EQ(pin.m_nX, x + c.outputPlaces[k].first) << "output " << k;
            EXPECT_EQ(pin.m_nY, y + c.outputPlaces[k].second) << "output " << k;
        }
        for (size_t k = 0; k < c.inputPlaces.size(); ++k) {
            const CPin& pin = Pin(c.what, int(k) + 1, kIn);
            EXPECT_EQ(pin.m_nX, x + c.inputPlaces[k].first) << "input " << k + 1;
            EXPECT_EQ(pin.m_nY, y + c.inputPlaces[k].second) << "input " << k + 1;
        }
    }
}

TEST_F(BlockPinsTest, IntervalCounterInputSixKeepsItsHeight)
{
    CItemBase* counter = AddBlock(BlockType::Counter, "B001", 7, 2, 6);
    counter->m_nX = 40;
    counter->m_nY = 100;
    // No place on this symbol is 333, so finding it again proves that the layout set only the x of
    // input 6. Input 5 is laid out as usual, at 100 + 52 = 152.
    Pin("B001", 6, kIn).m_nY = 333;
    m_view.LayoutItemPins(counter);
    EXPECT_EQ(Pin("B001", 6, kIn).m_nX, 40);
    EXPECT_EQ(Pin("B001", 6, kIn).m_nY, 333);
    EXPECT_EQ(Pin("B001", 5, kIn).m_nY, 152);
}

// The AR block spreads ten inputs over 130 units in its rate mode and nine
// over 120 in its level mode.
TEST_F(BlockPinsTest, RampInputsSpreadByMode)
{
    CItemBase* rate = AddBlock(BlockType::Ramp, "B001", 0, 2, 10);
    rate->m_nPinCount = 12;
    CItemBase* level = AddBlock(BlockType::Ramp, "B002", 0, 2, 9);
    level->m_nPinCount = 11;
    // The cast to a reference throws if the block is of another class, so the mode is not written
    // into the wrong object.
    dynamic_cast<CAR&>(*level).m_nMode = 2;
    rate->m_nY = level->m_nY = 0;
    m_view.LayoutItemPins(rate);
    m_view.LayoutItemPins(level);
    // With the corner at height 0 the results are plain offsets. Ten inputs step by 130 / 11 = 11
    // in whole numbers, so the last is at 110; nine step by 120 / 10 = 12 and end at 108.
    EXPECT_EQ(Pin("B001", 10, kIn).m_nY, 110);
    EXPECT_EQ(Pin("B002", 9, kIn).m_nY, 108);
}

} // namespace
