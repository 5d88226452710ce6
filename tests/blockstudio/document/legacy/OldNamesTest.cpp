// Old block names ("B" and two digits) brought to the current three digits,
// in every place a diagram names a block.
#include "blockstudio/support/ProgramFileFixture.h"

#include "blocks/BlockTypes.h"
#include "blocks/CAnd.h"
#include "blocks/CSplitBlock.h"

#include <string>

using OldNamesTest = ProgramFileFixture;

TEST_F(OldNamesTest, OneNameGainsADigitOnlyWhenItIsAnOldBlockName)
{
    // The rule looks at the leading "B" and the two digits after it: "B12" gains a zero, while
    // "B5" is too short. Since "B012" becomes "B0012", converting a name twice spoils it, so a
    // program must be converted once.
    const struct {
        const char* old;
        const char* current;
    } cases[] = {
        {"B12", "B012"}, {"B07", "B007"}, {"B5", "B5"},    {"I01", "I01"},
        {"Ai01", "Ai01"}, {"B", "B"},     {"", ""},        {"B012", "B0012"},   // no check of the rest
    };
    for (const auto& c : cases)
        EXPECT_EQ(CTamblePCDoc::ConvertOldBlockName(c.old), c.current) << c.old;
}

// The diagram is built in memory, without a file, so ConvertOldProgram is tested apart from the
// record reading.
TEST_F(OldNamesTest, DiagramIsRenamedInBlocksLabelsWiresAndPins)
{
    Program program;
    CTamblePCView& view = *program.view;
    // In a split point's label the part before the first slash is renamed: "B12/B13" becomes
    // "B012/B13", and "B5/1/2" stays because "B5" has one digit.
    const struct {
        int type;
        const char* name;
        const char* label;
        const char* currentName;
        const char* currentLabel;
    } blocks[] = {
        {BlockType::SplitPoint, "B07", "B12/2", "B007", "B012/2"},
        {BlockType::SplitPoint, "B08", "B12", "B008", "B012"},
        {BlockType::SplitPoint, "B09", "B5/1/2", "B009", "B5/1/2"},
        {BlockType::SplitPoint, "B10", "B12/B13", "B010", "B012/B13"},
        // Only split points name a block in their label.
        {BlockType::And, "B12", "B13 pump", "B012", "B13 pump"},
        {BlockType::And, "I01", "", "I01", ""},
    };
    for (const auto& b : blocks) {
        const bool split = b.type == BlockType::SplitPoint;
        // The cast gives both branches of the conditional the same pointer type.
        CItemBase* block = split ? static_cast<CItemBase*>(new CSplitBlock) : new CAnd;
        block->m_nType = b.type;
        block->m_strName = b.name;
        block->m_strLabel = b.label;
        view.m_Items.m_items.push_back(block);
    }
    // The lists keep their count apart from the vector, so code that fills a vector by hand must
    // set the count too.
    view.m_Items.m_nCount = int(view.m_Items.m_items.size());
    CWire wire;
    wire.m_strSource = "I01";
    wire.m_strTarget = "B12";
    view.m_Wires.m_wires.push_back(wire);
    view.m_Wires.m_nCount = 1;
    CPin pin;
    pin.m_strOwner = "B12";
    pin.m_strSource = "B07";
    // A pin's label is not a block reference and is expected to stay, unlike its owner and source.
    pin.m_strLabel = "B1";
    view.m_Pins.m_pins.push_back(pin);
    view.m_Pins.m_nCount = 1;

    program.doc->ConvertOldProgram(&view);

    for (size_t i = 0; i < std::size(blocks); ++i) {
        SCOPED_TRACE(blocks[i].name);
        EXPECT_EQ(view.m_Items.m_items[i]->m_strName, blocks[i].currentName);
        EXPECT_EQ(view.m_Items.m_items[i]->m_strLabel, blocks[i].currentLabel);
    }
    EXPECT_EQ(view.m_Wires.m_wires[0].m_strSource, "I01");
    EXPECT_EQ(view.m_Wires.m_wires[0].m_strTarget, "B012");
    EXPECT_EQ(view.m_Pins.m_pins[0].m_strOwner, "B012");
    EXPECT_EQ(view.m_Pins.m_pins[0].m_strSource, "B007");
    EXPECT_EQ(view.m_Pins.m_pins[0].m_strLabel, "B1");
}
