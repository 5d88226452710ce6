// Program editing's model side: finding and making blocks for the panel,
// re-making one in another mode, pointing inputs at operand sources (made
// on demand), the browse stack, and presets fed by operands.
#include "BlockPagesFixture.h"
#include "view/panel/CBlockRelayPanel.h"

#include "blocks/BlockTypes.h"
#include "blocks/InputPinCounts.h"
#include "blocks/function/CAnalogCompare.h"
#include "blocks/function/CCounter.h"
#include "blocks/function/CDR.h"
#include "blocks/function/CTimer.h"
#include "document/CTamblePCDoc.h"
#include "models/CResourceSizes.h"
#include "models/CResourceTable.h"

#include <memory>

#include <string>
#include <vector>

namespace {

// Builds a small diagram by hand, items with Add and pins with AddPins, then calls the panel's
// model methods directly. Results show up in four places the tests compare: the diagram's items,
// its pins, the panel's own pin list for blocks not yet placed, and the operand table of the
// document.
class ProgramEditingBlocks : public BlockPagesFixture {
protected:
    // A relay with eight of each analog operand.
    void SetUp() override
    {
        // The base class has to succeed first, since m_view is used below; a fatal failure there
        // leaves SetUp at once.
        ASSERT_NO_FATAL_FAILURE(BlockPagesFixture::SetUp());
        CResourceSizes sizes;
        sizes.m_nAnalogInput = 8;
        sizes.m_nAT = 8;
        sizes.m_nAQ = 8;
        // This replaces the document's table, so a COperandFamily reference taken from an earlier
        // one would no longer be valid.
        m_view->GetDocument()->m_pResourceTable = std::make_unique<CResourceTable>(sizes);
    }
    // Pins "0".. of the outputs and "1".. of the inputs, numbered on.
    void AddPins(const char* owner, int outputs, int inputs)
    {
        CPinList& pins = m_view->m_Pins;
        // Outputs come before inputs, so they get the lower numbers. If the largest number so far
        // is 1, one output and three inputs become pin 2 and pins 3 to 5.
        for (int k = 0; k < outputs; ++k)
            AppendPin(pins, pins.GetMaxPinNumber() + 1, owner, k, 1);
        for (int k = 1; k <= inputs; ++k)
            AppendPin(pins, pins.GetMaxPinNumber() + 1, owner, k, 0);
    }
    // The pointer goes into the pin vector and holds only until pins are added or removed; it is
    // null when no pin fits. Direction 1 is an output, 0 an input.
    const CPin* FindPin(const char* owner, const char* label, int direction)
    {
        for (const CPin& pin : m_view->m_Pins.m_pins)
            if (pin.m_strOwner == owner && pin.m_strLabel == label && pin.m_nDirection == direction)
                return &pin;
        return nullptr;
    }
    CTimer& AddTimer(const char* name, int mode, int number, int number2 = 0)
    {
        auto& timer = Add<CTimer>(BlockType::Timer, name);
        timer.m_nMode = mode;
        timer.m_nNumber = number;
        timer.m_nNumber2 = number2;
        // The pin counts depend on the mode, so a twin timer in mode 6 gets a third output, which
        // its second number belongs to.
        AddPins(name, OutputPinCount(BlockType::Timer, mode), InputPinCount(BlockType::Timer, mode));
        return timer;
    }
    COperandFamily& Family(int family)
    {
        return m_view->GetDocument()->m_pResourceTable->GetFamily(family);
    }
    static std::vector<std::string> Labels(const CPinList& pins)
    {
        std::vector<std::string> labels;
        // The direction is part of the text because an output and an input can share a label: a
        // timer has both "out 1" and "in 1".
        for (const CPin& pin : pins.m_pins)
            labels.push_back(std::string(pin.m_nDirection ? "out " : "in ") + pin.m_strLabel.c_str());
        return labels;
    }
};

TEST_F(ProgramEditingBlocks, FindsTheLastOfANameOrMakesOneOffTheDiagram)
{
    Add<CItemBase>(BlockType::And, "B003");
    CItemBase& later = Add<CItemBase>(BlockType::Or, "B003");
    AddPins("B003", 1, 3);
    // The name decides before the type: an And is asked for, but the later B003, an Or, is what
    // comes back.
    EXPECT_EQ(m_view->Panel().FindOrCreatePanelItem(BlockType::And, "B003"), &later);
    // A source behind a split point stands for the block before the '/'.
    EXPECT_EQ(m_view->Panel().FindOrCreatePanelItem(BlockType::None, "B003/1"), &later);
    EXPECT_EQ(m_view->Panel().FindOrCreatePanelItem(BlockType::None, "B009/1"), nullptr);
    // With type None there is nothing to make, so an unknown name gives null.
    EXPECT_EQ(m_view->Panel().FindOrCreatePanelItem(BlockType::None, "B009"), nullptr);

    const int items = m_view->m_Items.m_nCount;
    CItemBase* output = m_view->Panel().FindOrCreatePanelItem(BlockType::Output, "Q02");
    ASSERT_NE(output, nullptr);
    EXPECT_EQ(output->m_strName, "Q02");
    // The new block is known to the panel only. The diagram's count and lookup stay as they were,
    // and the pins go into the panel's list.
    EXPECT_EQ(m_view->m_Items.m_nCount, items);
    EXPECT_EQ(m_view->m_Items.FindByName("Q02"), nullptr);
    EXPECT_EQ(Labels(m_view->m_lstPanelPins), (std::vector<std::string>{"out 0", "in 1"}));
    // Numbering goes on from the diagram's largest pin, so the pins will not clash if the block is
    // placed later.
    EXPECT_EQ(m_view->m_lstPanelPins.m_pins[0].m_nNumber, m_view->m_Pins.GetMaxPinNumber() + 1);

    CItemBase* gate = m_view->Panel().FindOrCreatePanelItem(BlockType::And, "");
    ASSERT_NE(gate, nullptr);
    // An empty name asks for the first free block number; B003 is taken but B001 is not.
    EXPECT_EQ(gate->m_strName, "B001");
    // One output and three inputs: the list was started afresh, or the two pins of Q02 would make
    // it six.
    EXPECT_EQ(m_view->m_lstPanelPins.m_nCount, 4);

    // A block with a number output gets it as placing gives it.
    ASSERT_NE(m_view->Panel().FindOrCreatePanelItem(BlockType::AddSubtract, ""), nullptr);
    EXPECT_EQ(Labels(m_view->m_lstPanelPins),
              (std::vector<std::string>{"out 0", "out 1", "in 1", "in 2", "in 3", "in 4"}));
}

struct RemakeCase {
    int type;
    int mode;
    // The expected pins in list order, outputs first, since the whole list is compared.
    std::vector<std::string> labels;
};

TEST_F(ProgramEditingBlocks, RemadeBlockHasThePinsOfItsModeAndTheOldOneStays)
{
    // A re-made block has the pins a block placed in that mode has.
    const RemakeCase cases[] = {
        {BlockType::Counter, 7, {"out 0", "out 1", "in 1", "in 2", "in 3", "in 4", "in 5"}},
        {BlockType::Counter, 2, {"out 0", "out 1", "in 1", "in 2", "in 3", "in 4"}},
        {BlockType::Timer, 0, {"out 0", "out 1", "in 1", "in 2"}},
        {BlockType::Timer, 1, {"out 0", "out 1", "in 1", "in 2", "in 3"}},
        {BlockType::Timer, 6, {"out 0", "out 1", "out 2", "in 1", "in 2", "in 3"}},
        {BlockType::AnalogCompare, 3, {"out 0", "in 1", "in 2", "in 3"}},
        {BlockType::AnalogCompare, 0, {"out 0", "in 1", "in 2", "in 3", "in 4"}},
        {BlockType::Rtc, 2, {"out 0", "in 1"}},
    };
    // Puts one pin, number 1, into the diagram. Re-made pins stay in the panel's list, so each
    // pass starts numbering at 2 again.
    AddPins("I01", 1, 0);
    for (const RemakeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " mode " << c.mode);
        CItemBase* old = m_view->CreateItem(c.type);
        old->m_strName = "B004";
        const int oldPins = old->m_nPinCount;
        CItemBase* remade = m_view->Panel().RecreateBlockWithMode(old, c.mode);
        ASSERT_NE(remade, nullptr);
        EXPECT_NE(remade, old);
        // A re-made block has only the start of a name until it takes over the identity of the old
        // one.
        EXPECT_EQ(remade->m_strName, "B00");
        EXPECT_EQ(remade->m_nPinCount, int(c.labels.size()));
        EXPECT_EQ(Labels(m_view->m_lstPanelPins), c.labels);
        EXPECT_EQ(m_view->m_lstPanelPins.m_pins[0].m_nNumber, 2);
        EXPECT_EQ(old->m_strName, "B004");
        EXPECT_EQ(old->m_nPinCount, oldPins);
        // CreateItem did not put the block into the diagram and re-making left it untouched, so
        // the test still has to free it.
        delete old;
    }
    CItemBase* gate = m_view->CreateItem(BlockType::And);
    // An And has no modes to be re-made in, so the answer is null.
    EXPECT_EQ(m_view->Panel().RecreateBlockWithMode(gate, 1), nullptr);
    delete gate;
}

TEST_F(ProgramEditingBlocks, AnalogSourceIsMadeOnceWithItsPinAndOperandEntry)
{
    m_view->m_nPagesAcross = 8;
    m_view->m_nPagesDown = 8;
    // Mode 1 gives the timer three inputs, so that both input 2 and input 3 can be fed below.
    AddTimer("B001", 1, 1);
    AddPins("I01", 1, 0);
    const int largest = m_view->m_Pins.GetMaxPinNumber();
    const int freeBefore = Family(CResourceTable::FAMILY_AI).m_nFree;
    // The arguments after the block are input 2, source kind 3 for an analog input, and operand
    // number 3. Ai03 does not exist yet and has to be made on the way.
    m_view->Panel().SetInputOperandSource(m_view->m_Items.FindByName("B001"), 2, 3, 3);

    const CItemBase* source = m_view->m_Items.FindByName("Ai03");
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->m_nType, BlockType::AnalogInput);
    // Pages larger than the window: near the sheet's corner.
    const CPoint place(10, 10);
    EXPECT_EQ(source->m_nX, place.x);
    EXPECT_EQ(source->m_nY, place.y);
    const CPin* output = FindPin("Ai03", "0", 1);
    ASSERT_NE(output, nullptr);
    EXPECT_EQ(output->m_nNumber, largest + 1);
    EXPECT_EQ(output->m_nX, place.x + 60);
    EXPECT_EQ(output->m_nY, place.y + 30);
    const COperandFamily& inputs = Family(CResourceTable::FAMILY_AI);
    EXPECT_TRUE(inputs.IsUsed(3));
    // Operand numbers start at 1 and the names at index 0, so number 3 is entry 2.
    EXPECT_EQ(inputs.m_names[2], "Ai03");
    EXPECT_EQ(inputs.m_nFree, freeBefore - 1);
    const CPin* fed = FindPin("B001", "2", 0);
    EXPECT_EQ(fed->m_strSource, "Ai03");
    // An input refers to its source twice, by block name and by the number of the output pin, and
    // both have to agree.
    EXPECT_EQ(fed->m_nSourcePin, largest + 1);

    // Once made, the source is only pointed at.
    const int items = m_view->m_Items.m_nCount;
    // Input 3 now asks for the same operand. The item count and the free count must not move, or
    // the operand would be used up twice.
    m_view->Panel().SetInputOperandSource(m_view->m_Items.FindByName("B001"), 3, 3, 3);
    EXPECT_EQ(m_view->m_Items.m_nCount, items);
    EXPECT_EQ(Family(CResourceTable::FAMILY_AI).m_nFree, freeBefore - 1);
    EXPECT_EQ(FindPin("B001", "3", 0)->m_strSource, "Ai03");

    const int vFree = Family(CResourceTable::FAMILY_V).m_nFree;
    m_view->Panel().CreateVSource(3);
    EXPECT_EQ(m_view->m_Items.FindByName("V03")->m_nType, BlockType::VInput);
    EXPECT_TRUE(Family(CResourceTable::FAMILY_V).IsUsed(3));
    EXPECT_EQ(Family(CResourceTable::FAMILY_V).m_names[2], "V03");
    EXPECT_EQ(Family(CResourceTable::FAMILY_V).m_nFree, vFree - 1);

    // All pages fit in the window: in its middle.
    m_view->m_fZoom = 0.01f;
    CRect client;
    m_view->GetClientRect(&client);
    m_view->Panel().CreateATSource(1);
    const CItemBase* at = m_view->m_Items.FindByName("AT01");
    ASSERT_NE(at, nullptr);
    EXPECT_EQ(at->m_nType, BlockType::AtInput);
    // Half of what the 8 pages leave free at this zoom. The sum is done in float and cut to a
    // whole number only at the end, as another rounding could be off by one.
    EXPECT_EQ(at->m_nX, int((float(client.Width()) - 8 * float(m_view->m_nPageCellWidth) * 0.01f) / 2));
    EXPECT_EQ(at->m_nY, int((float(client.Height()) - 8 * float(m_view->m_nPageCellHeight) * 0.01f) / 2));
    // Shows that the middle really differs from the corner place used above, so the two cases
    // cannot be confused.
    EXPECT_GT(at->m_nX, 10);

    // AQ also has its input, numbered past the output.
    const int beforeAq = m_view->m_Pins.GetMaxPinNumber();
    m_view->Panel().CreateAQSource(2);
    ASSERT_NE(FindPin("AQ02", "1", 0), nullptr);
    EXPECT_EQ(FindPin("AQ02", "0", 1)->m_nNumber, beforeAq + 1);
    EXPECT_EQ(FindPin("AQ02", "1", 0)->m_nNumber, beforeAq + 2);
    // The input sits on the block's left edge, whereas an output is set 60 to the right.
    EXPECT_EQ(FindPin("AQ02", "1", 0)->m_nX, m_view->m_Items.FindByName("AQ02")->m_nX);
}

TEST_F(ProgramEditingBlocks, BlockSourcesByTheirNumberAndOutput)
{
    AddTimer("B001", 0, 1);
    // A twin timer takes two numbers, here 4 and 3. Number 3 belongs to its second half and so
    // leads to output "2".
    AddTimer("B005", 6, 4, 3);
    AddTimer("B007", 0, 2);
    auto& gate = Add<CItemBase>(BlockType::And, "B008");
    AddPins("B008", 1, 3);
    // Saved while they had one output: their number leaves output "0".
    Add<CTimer>(BlockType::Timer, "B011").m_nNumber = 5;
    AddPins("B011", 1, 2);
    Add<CItemBase>(BlockType::AddSubtract, "B012");
    AddPins("B012", 1, 4);
    struct Case {
        int kind;
        int number;
        const char* source;
        const char* output;
    } cases[] = {
        {56, 5, "B005", "2"},   // the twin timer's second output
        {20, 3, "B005", "2"},   // a twin timer by its second number
        {20, 2, "B007", "1"},
        {55, 7, "B007", "1"},
        {20, 5, "B011", "0"},
        {55, 12, "B012", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " number " << c.number);
        EXPECT_EQ(m_view->Panel().OperandSourceExists(c.kind, c.number), 1);
        // Cleared before each case: the first two expect the same source and pin, and the second
        // would pass on what the first left behind.
        m_view->Panel().ClearInputSource("B008", 2);
        m_view->Panel().SetInputOperandSource(&gate, 2, c.kind, c.number);
        const CPin* input = FindPin("B008", "2", 0);
        EXPECT_EQ(input->m_strSource, c.source);
        // The output depends on the block as well as on the kind: timer number 2 is an ordinary
        // timer and gives its number on "1", while B011 has no output but "0".
        EXPECT_EQ(input->m_nSourcePin, FindPin(c.source, c.output, 1)->m_nNumber);
    }
    // Analog operands count as existing although none is in the diagram, because they are made on
    // demand. Timers and blocks have to be there already: no timer is numbered 9, and B007 is no
    // twin, so it has no second output to offer.
    const struct {
        int kind;
        int number;
        int exists;
    } existence[] = {
        {3, 9, 1}, {33, 1, 1}, {37, 2, 1}, {38, 1, 1}, {20, 9, 0}, {21, 1, 0},
        {55, 9, 0}, {56, 7, 0}, {39, 1, 0},
    };
    for (const auto& e : existence)
        EXPECT_EQ(m_view->Panel().OperandSourceExists(e.kind, e.number), e.exists)
            << "kind " << e.kind << " number " << e.number;

    m_view->Panel().ClearInputSource("B008", 2);
    EXPECT_EQ(FindPin("B008", "2", 0)->m_strSource, "");
    // No source is an empty name together with pin number -1.
    EXPECT_EQ(FindPin("B008", "2", 0)->m_nSourcePin, -1);
}

TEST_F(ProgramEditingBlocks, SourceLettersOfThePanel)
{
    // Upper and lower case differ: 'B' is a block's output and 'b' the second output of a twin
    // timer. A digital input's 'I' is no source letter here and gives -1.
    const struct {
        char letter;
        int kind;
    } cases[] = {{'T', 37}, {'Q', 38}, {'A', 3}, {'V', 33}, {'B', 55}, {'b', 56}, {'I', -1}, {'1', -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(m_view->Panel().SourceKindOfGlyph(CharToGlyph(c.letter)), c.kind) << c.letter;
        EXPECT_EQ(m_view->Panel().IsSourceLetterGlyph(CharToGlyph(c.letter)), c.kind >= 0 ? 1 : 0) << c.letter;
    }
}

TEST_F(ProgramEditingBlocks, BrowseStackForgetsBlocksThatAreGone)
{
    CItemBase& output = Add<CItemBase>(BlockType::Output, "Q01");
    CItemBase& gate = Add<CItemBase>(BlockType::And, "B002");
    EXPECT_EQ(m_view->Panel().PanelBrowseTop(), nullptr);
    EXPECT_EQ(m_view->Panel().PopPanelBrowse(), nullptr);
    m_view->Panel().PushPanelBrowse(&output);
    m_view->Panel().PushPanelBrowse(&gate);
    // The gate was added last, so it is the one removed. List and count are changed together
    // before the object is freed.
    m_view->m_Items.m_items.pop_back();   // the diagram lost B002
    --m_view->m_Items.m_nCount;
    delete &gate;
    // B002 is still on top of the stack but can no longer be found, so it is dropped and the pop
    // goes on to Q01, which leaves the stack empty.
    EXPECT_EQ(m_view->Panel().PopPanelBrowse(), &output);
    EXPECT_TRUE(m_view->Panel().m_lstPanelBrowse.empty());
}

TEST_F(ProgramEditingBlocks, PresetsTakeTheValuesOfTheirOperands)
{
    auto& source = Add<CDR>(BlockType::DataRegister, "B020");
    source.m_nCurrent = 1234;
    const struct {
        int timeBase;
        // The register's 1234 is read in the steps of the time base: hundredths in base 0 give
        // 12.34, tenths in base 1 give 123.4, and bases 2 and 3 take the whole number.
        float preset;
    } bases[] = {{0, 12.34f}, {1, 123.4f}, {2, 1234.0f}, {3, 1234.0f}};
    for (const auto& b : bases) {
        SCOPED_TRACE(b.timeBase);
        auto& timer = Add<CTimer>(BlockType::Timer, "B001");
        timer.m_nMode = 0;
        timer.m_nTimeBase1 = b.timeBase;
        Feed("B001", 2, "B020");
        m_view->Panel().ApplyOperandPresets();
        EXPECT_FLOAT_EQ(timer.m_fPreset1, b.preset);
        // The running preset has to follow as well as the one that is set.
        EXPECT_FLOAT_EQ(timer.m_fRunPreset1, b.preset);
        // The timer is the last item added, so this removes it and keeps the register for the next
        // pass. Its pins go too, or the next B001 would find this one's input beside its own.
        m_view->m_Items.m_items.pop_back();
        --m_view->m_Items.m_nCount;
        delete &timer;
        m_view->m_Pins.m_pins.clear();
        m_view->m_Pins.m_nCount = 0;
    }

    auto& counter = Add<CCounter>(BlockType::Counter, "B002");
    counter.m_nMode = 7;
    counter.m_nLower = 5;
    Feed("B002", 3, "B020");
    // One register feeds two inputs that read it differently: input 3 is a time in hundredths,
    // 12.34, and input 4 the upper count, 1234 as it stands.
    Feed("B002", 4, "B020");
    auto& comparator = Add<CAnalogCompare>(BlockType::AnalogCompare, "B003");
    comparator.m_nMode = 3;
    Feed("B003", 3, "B020");
    // A single call goes through the whole diagram and sets counter and comparator alike.
    m_view->Panel().ApplyOperandPresets();
    EXPECT_FLOAT_EQ(counter.m_fFixedTime, 12.34f);
    EXPECT_FLOAT_EQ(counter.m_fRunFixedTime, 12.34f);
    EXPECT_EQ(counter.m_nUpper, 1234);
    EXPECT_EQ(counter.m_nRunUpper, 1234);
    EXPECT_EQ(counter.m_nLower, 5);   // its input has no source
    // Without a source the set value of 5 stays, and the running value is still brought to it.
    EXPECT_EQ(counter.m_nRunLower, 5);
    EXPECT_FLOAT_EQ(comparator.m_fReference, 12.34f);
}

} // namespace
