// What program editing's Up and Down step and re-make: the model's operand
// counts, the output kinds' types and names, and a re-made block taking
// over the identity and the input sources of the block it replaces.
#include "BlockPagesFixture.h"
#include "view/panel/CBlockRelayPanel.h"

#include "blocks/BlockTypes.h"
#include "blocks/function/CTimer.h"
#include "document/CTamblePCDoc.h"
#include "view/panel/blockpages/ProgramPageSymbols.h"
#include "view/panel/keys/OutputKinds.h"
#include "PanelCodes.h"

#include <cstdlib>
#include <string>

namespace {

// Each test puts a block on the panel with Edit, presses Up or Down, and then reads the result
// from the block shown, the LCD cells and the panel's own edit members. Those members outlive a
// key, so a test that presses several keys in a row builds on what the last one left.
class ProgramEditKeys : public BlockPagesFixture {
protected:
    // The block on program editing's page, the clone its edits start from
    // taken, the cursor on the cell.
    void Edit(CItemBase& block, int cursor, int editState)
    {
        m_view->Panel().m_pPanelItem = &block;
        m_view->Panel().m_pPanelItemCopy.reset(block.Clone());
        Panel().DisplayMode() = 2;
        Panel().MenuState() = 1;
        m_view->Panel().BuildBlockProgramPage(&block);
        Panel().LcdCursor() = cursor;
        // The page has to be built before this: the glyph is read back from the LCD, and would
        // otherwise be a character of whatever was displayed earlier.
        Panel().m_nCursorSavedGlyph = Panel().LcdCell(cursor);
        // The state decides what a key steps at the same cell. At cell 32, state 1 steps the kind
        // of source and 2 the operand; at cell 9, state 1 steps a block's mode and 2 a gate's
        // function.
        m_view->Panel().m_nPanelEditState = editState;
    }
    // Fetched again after each key, because a step can put a different object into m_pPanelItem;
    // the block handed to Edit need not be the one shown any more.
    CItemBase& Shown() { return *m_view->Panel().m_pPanelItem; }
    // Cells are numbered through the whole display with 16 to a line, so Text(32, 3) reads the
    // start of the third line.
    std::string Text(int first, int count)
    {
        std::string text;
        for (int c = first; c < first + count; ++c)
            text += GlyphToChar(Panel().LcdCell(c));
        return text;
    }
    void Key(int up) { up ? m_view->Panel().PanelKeyUp() : m_view->Panel().PanelKeyDown(); }
    CModelType& Model() { return *m_view->GetDocument()->m_pModel; }
};

// The kinds are numbered in the order Up and Down go through them, which is not the order of the
// block type values, hence the mapping.
TEST_F(ProgramEditKeys, OutputKindsNameTheirBlocks)
{
    const struct {
        int kind;
        int type;
        const char* name;
    } cases[] = {{0, BlockType::Output, "Q03"},   {1, BlockType::YOutput, "Y03"}, {2, BlockType::Marker, "M03"},
                 {3, BlockType::NMarker, "N03"},  {4, BlockType::Hmi, "H03"},     {5, BlockType::DataLink, "L03"},
                 {6, BlockType::Pwm, "P03"},      {7, BlockType::Shift, "S03"}};
    for (const auto& c : cases) {
        EXPECT_EQ(OutputKindToType(c.kind), c.type) << c.kind;
        EXPECT_EQ(m_view->Panel().MakeOutputName(c.kind, 3), CString(c.name)) << c.kind;
    }
    // A number past the eight kinds comes back unchanged instead of being turned into a type.
    EXPECT_EQ(OutputKindToType(24), 24);
    // The number in a name is two hexadecimal digits: 63 is 0x3F and gives "M3F", not "M63".
    EXPECT_EQ(m_view->Panel().MakeOutputName(2, 0x3F), CString("M3F"));
}

// The first argument says how the second is read: 0 for a family of input operands, 1 for an
// output kind. The five counts all differ, so a family that read the wrong field of the model
// would show.
TEST_F(ProgramEditKeys, OperandCountsComeFromTheModel)
{
    CModelType& model = *m_view->GetDocument()->m_pModel;
    model.m_nInput = 12;
    model.m_nOutput = 8;
    model.m_nAnalogInput = 4;
    model.m_nMarker = 63;
    model.m_nShift = 1;
    EXPECT_EQ(m_view->Panel().GetOperandCount(0, 0), 12);
    EXPECT_EQ(m_view->Panel().GetOperandCount(0, 2), 8);
    // The analog inputs are asked for with -1, outside the families that the source name steps
    // through.
    EXPECT_EQ(m_view->Panel().GetOperandCount(0, -1), 4);
    EXPECT_EQ(m_view->Panel().GetOperandCount(0, 4), 63);
    // Family 6 is "Hi", which has no number, so there is no count and -1 says so.
    EXPECT_EQ(m_view->Panel().GetOperandCount(0, 6), -1);
    // As an output kind 0 means Q, so the answer is the 8 outputs, where family 0 above gave the
    // 12 inputs.
    EXPECT_EQ(m_view->Panel().GetOperandCount(1, 0), 8);
    EXPECT_EQ(m_view->Panel().GetOperandCount(1, 7), 1);
    EXPECT_EQ(m_view->Panel().GetOperandCount(1, 8), -1);
}

// Re-making goes in two steps: RecreateBlockWithMode builds a block with fresh pins in the panel's
// pin list, then TakeOverBlockIdentity copies name, position and sources from the old block, which
// must therefore still exist.
TEST_F(ProgramEditKeys, RemadeBlockKeepsNamePositionAndSharedSources)
{
    CTimer& timer = Add<CTimer>(BlockType::Timer, "B005");
    timer.m_nMode = 0;
    timer.m_nX = 120;
    timer.m_nY = 240;
    Feed("B005", 1, "I01");
    Feed("B005", 2, "I02");
    // Emptied so that the loop below can meet only pins made by the re-making.
    m_view->m_lstPanelPins.m_pins.clear();
    CItemBase* remade = m_view->Panel().RecreateBlockWithMode(&timer, 1);
    ASSERT_NE(remade, nullptr);
    m_view->Panel().TakeOverBlockIdentity(remade, &timer);
    EXPECT_EQ(remade->m_strName, CString("B005"));
    EXPECT_EQ(remade->m_nX, 120);
    EXPECT_EQ(remade->m_nY, 240);
    int kept = 0;
    for (const CPin& pin : m_view->m_lstPanelPins.m_pins) {
        EXPECT_EQ(pin.m_strOwner, CString("B005"));
        const int label = std::atoi(pin.m_strLabel.c_str());
        // The owner is checked on outputs too, but only inputs have a source to carry over.
        if (pin.m_nDirection != 0)
            continue;
        // Mode 1 has inputs 1 to 3, while only 1 and 2 of the old timer were fed. Input 3 is new
        // with the mode and has to come out without a source.
        if (label < timer.m_nPinCount && label <= 2) {
            EXPECT_EQ(pin.m_strSource, label == 1 ? CString("I01") : CString("I02")) << label;
            EXPECT_EQ(pin.m_bConnected, 1);
            ++kept;
        } else {
            EXPECT_TRUE(pin.m_strSource.IsEmpty()) << label;
        }
    }
    // Without this the test would also pass if the list held no fed input at all.
    EXPECT_GT(kept, 0);
}

// The element's name stands in cells 38 to 40: 38 steps the kind, 39 the sixteens digit and 40 the
// number by one.
TEST_F(ProgramEditKeys, OutputKindAndNumberStepTheElementShown)
{
    Model().m_nOutput = 8;
    Model().m_nShift = 2;
    Model().m_nMarker = 63;
    CItemBase& q = Add<CItemBase>(BlockType::Output, "Q08");
    // Down from kind 0 wraps to kind 7, the shift block. A change of kind starts again at number
    // 1, so coming back from S01 gives Q01 and not the Q08 left before.
    Edit(q, 38, 0);
    m_view->Panel().PanelKeyDown();
    EXPECT_EQ(Shown().m_nType, BlockType::Shift);
    EXPECT_EQ(Shown().m_strName, CString("S01"));
    m_view->Panel().PanelKeyUp();
    EXPECT_EQ(Shown().m_strName, CString("Q01"));

    Edit(q, 40, 0);
    m_view->Panel().PanelKeyUp();
    EXPECT_EQ(Shown().m_strName, CString("Q01")) << "8 of 8 wraps to 1";
    // Set again so that the key acts on the number cell wherever the last key left the cursor.
    Panel().LcdCursor() = 40;
    m_view->Panel().PanelKeyDown();
    EXPECT_EQ(Shown().m_strName, CString("Q08"));
    // Q08 is already in the diagram, so stepping back to its name has to find that object.
    EXPECT_EQ(&Shown(), &q) << "the existing element, not a second one";

    CItemBase& m = Add<CItemBase>(BlockType::Marker, "M05");
    Edit(m, 39, 0);
    m_view->Panel().PanelKeyDown();
    // Only the sixteens digit moves: 0x05 wraps down to 0x35, which is 53 and the highest such
    // number within the 63 markers. Up from there wraps back to 0x05.
    EXPECT_EQ(Shown().m_strName, CString("M35"));
    Panel().LcdCursor() = 39;
    m_view->Panel().PanelKeyUp();
    EXPECT_EQ(Shown().m_strName, CString("M05"));
}

TEST_F(ProgramEditKeys, LogicFunctionRingRemakesTheGate)
{
    struct Case {
        int type;
        int up;
        int expected;
    };
    // Pulse and And are neighbours across the end of the ring, and that step is taken in both
    // directions.
    const Case cases[] = {{BlockType::Not, kUp, BlockType::Pulse},
                          {BlockType::And, kDown, BlockType::Pulse},
                          {BlockType::Xor, kUp, BlockType::RSTrigger},
                          {BlockType::Pulse, kUp, BlockType::And}};
    int n = 1;
    for (const Case& c : cases) {
        CString name;
        // Names run from B001 to B004, as the gates of earlier passes are not removed.
        name.Format("B%03d", n++);
        CItemBase& gate = Add<CItemBase>(c.type, name.c_str());
        gate.m_nX = 300;
        Edit(gate, 9, 2);
        c.up ? m_view->Panel().PanelKeyUp() : m_view->Panel().PanelKeyDown();
        EXPECT_EQ(Shown().m_nType, c.expected) << c.type;
        // Another type means another object; name and position must have been taken over from the
        // gate it replaces.
        EXPECT_EQ(Shown().m_strName, name);
        EXPECT_EQ(Shown().m_nX, 300);
    }
}

TEST_F(ProgramEditKeys, ModeRingsRemakeTheBlock)
{
    struct Case {
        int mode;
        int up;
        int expected;
    };
    // The modes form two separate rings: 0 to 5, where 5 wraps to 0, and the fast counting 6 and
    // 7, which only swap with each other.
    const Case cases[] = {{5, kUp, 0}, {7, kUp, 6}, {0, kDown, 5}, {3, kUp, 4}, {6, kDown, 7}};
    for (const Case& c : cases) {
        CItemBase* counter = m_view->Panel().RecreateBlockWithMode(&Add<CItemBase>(BlockType::Counter, "B009"), c.mode);
        ASSERT_NE(counter, nullptr);
        // A re-made block comes without its full name, so it is named before Edit builds the page
        // from it.
        counter->m_strName = "B009";
        Edit(*counter, 9, 1);
        c.up ? m_view->Panel().PanelKeyUp() : m_view->Panel().PanelKeyDown();
        EXPECT_EQ(ProgramPageMode(Shown()), c.expected) << c.mode;
        EXPECT_EQ(Shown().m_strName, CString("B009"));
    }
    // A counter counting fast keeps its count on a 1 kHz input.
    const CPin* count = nullptr;
    // The last case stepped from mode 6 to 7, so the list holds the pins of that counter. Without
    // a break the last matching pin wins.
    for (const CPin& pin : m_view->m_lstPanelPins.m_pins)
        if (pin.m_nDirection == 0 && pin.m_strLabel == CString("1"))
            count = &pin;
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->m_strSource, CString("HS-I01"));
}

TEST_F(ProgramEditKeys, CursorCyclesThroughTheInputLines)
{
    struct Case {
        int type;
        int from;
        int up;
        int to;
    };
    // Lines start at cells 0, 16, 32 and 48, and the cursor visits only those with an input: an
    // And has 16, 32 and 48, an Xor just 16 and 32.
    const Case cases[] = {
        {BlockType::And, 48, kUp, 32},          {BlockType::And, 16, kUp, 48},  {BlockType::And, 48, kDown, 16},
        {BlockType::Xor, 16, kDown, 32},        {BlockType::Xor, 32, kUp, 16},  {BlockType::AddSubtract, 16, kUp, 48},
        {BlockType::AnalogCompare, 16, kUp, 48}, {BlockType::AnalogCompare, 48, kUp, 0},
        {BlockType::Multiplexer, 0, kUp, 48},   {BlockType::Multiplexer, 48, kDown, 0},
    };
    for (const Case& c : cases) {
        CItemBase& block = Add<CItemBase>(c.type, "B020");
        Edit(block, c.from, 0);
        c.up ? m_view->Panel().PanelKeyUp() : m_view->Panel().PanelKeyDown();
        const int cursor = Panel().LcdCursor();
        // A three-character source is shown one cell in, and the cursor then stands on its first
        // character instead of the start of the line.
        EXPECT_TRUE(cursor == c.to || cursor == c.to + 1) << c.type << " from " << c.from << ": " << cursor;
    }
}

TEST_F(ProgramEditKeys, SourceKindRingOffersBlockNamesOnlyWhenThereAreSome)
{
    CItemBase& q = Add<CItemBase>(BlockType::Output, "Q01");
    struct Case {
        bool names;
        int before;
        int up;
        int after;
        const char* shown;
    };
    // Up runs Co, Nr, Fn, Bn and round to Co. With no block names Bn is left out, so Up from 2
    // goes to 0 and Down from 0 goes to 2.
    const Case cases[] = {{false, 2, kUp, 0, "Co "}, {false, 0, kDown, 2, "Fn "}, {false, 0, kUp, 1, "Nr "},
                          {true, 2, kUp, 3, "Bn "},  {true, 0, kDown, 3, "Bn "},  {true, 3, kUp, 0, "Co "}};
    for (const Case& c : cases) {
        m_view->Panel().m_astrPanelBlockNames.clear();
        if (c.names)
            m_view->Panel().m_astrPanelBlockNames.push_back("B003");
        Edit(q, 32, 1);
        m_view->Panel().m_nPanelSourceKind = c.before;
        Key(c.up);
        EXPECT_EQ(m_view->Panel().m_nPanelSourceKind, c.after) << c.before << " names " << c.names;
        EXPECT_EQ(Text(32, 3), c.shown) << c.before << " names " << c.names;
    }

    // A comparator's analog inputs and a fast counter's count take no kind.
    CItemBase& comparator = Add<CItemBase>(BlockType::AnalogCompare, "B030");
    Edit(comparator, 16, 1);
    m_view->Panel().m_nPanelSourceKind = 0;
    Key(kUp);
    // On Q01 the same key would have gone from 0 to 1.
    EXPECT_EQ(m_view->Panel().m_nPanelSourceKind, 0);
    CItemBase* counter = m_view->Panel().RecreateBlockWithMode(&Add<CItemBase>(BlockType::Counter, "B031"), 6);
    ASSERT_NE(counter, nullptr);
    Edit(*counter, 0, 1);
    Key(kUp);
    EXPECT_EQ(m_view->Panel().m_nPanelSourceKind, 0);
}

TEST_F(ProgramEditKeys, SourceNameAndNumberStepWhereTheInputShowsThem)
{
    Model().m_nInput = 12;
    Model().m_nAnalogInput = 4;
    CItemBase& q = Add<CItemBase>(BlockType::Output, "Q01");
    CItemBase& gate = Add<CItemBase>(BlockType::And, "B002");
    CItemBase& comparator = Add<CItemBase>(BlockType::AnalogCompare, "B030");
    struct Case {
        CItemBase* block;
        int cursor;
        int sourceKind;
        int family;
        int number;
        int up;
        // Null means the key must leave the cells as they were.
        const char* shown;   // the line's four source cells
        int familyAfter;
        int numberAfter;
    };
    const Case cases[] = {
        {&q, 32, 0, 8, 5, kUp, "I01 ", 0, 1},          // a new family offers its first operand
        {&q, 32, 1, 0, 1, kDown, "Nop ", 8, 1},
        {&q, 32, 2, 5, 1, kUp, "Hi  ", 6, 1},
        {&q, 34, 0, 0, 12, kUp, "I01 ", 0, 1},         // twelve inputs wrap
        {&q, 34, 0, 0, 1, kDown, "I0C ", 0, 12},
        {&q, 34, 0, 7, 1, kUp, nullptr, 7, 1},         // Lo has no number
        {&gate, 48, 0, 0, 1, kUp, "X01 ", 1, 1},
        {&gate, 50, 0, 0, 9, kUp, "I0A ", 0, 10},
        {&comparator, 18, 0, 0, 4, kUp, "Ai1 ", 0, 1}, // the model's four analog inputs
        {&comparator, 34, 0, 0, 1, kDown, "Ai4 ", 0, 4},
        {&comparator, 16, 0, 0, 1, kUp, nullptr, 0, 1},
    };
    for (const Case& c : cases) {
        Edit(*c.block, c.cursor, 2);
        // Integer division finds the line's first cell: 34 / 16 * 16 is 32.
        const int line = c.cursor / 16 * 16;
        const std::string before = Text(line, 4);
        m_view->Panel().m_nPanelSourceKind = c.sourceKind;
        m_view->Panel().m_nPanelInputKind = c.family;
        // The key steps from these members and not from the text on the page: the gate has no
        // source, yet 9 goes on to 10, shown in hexadecimal as "I0A".
        m_view->Panel().m_nPanelOperandNumber = c.number;
        Key(c.up);
        EXPECT_EQ(Text(line, 4), c.shown ? c.shown : before) << c.block->m_strName << " at " << c.cursor;
        EXPECT_EQ(m_view->Panel().m_nPanelInputKind, c.familyAfter) << c.block->m_strName << " at " << c.cursor;
        EXPECT_EQ(m_view->Panel().m_nPanelOperandNumber, c.numberAfter) << c.block->m_strName << " at " << c.cursor;
    }
}

TEST_F(ProgramEditKeys, BlockNamesAndFastInputsStepInTheirRings)
{
    CItemBase& q = Add<CItemBase>(BlockType::Output, "Q01");
    Edit(q, 32, 2);
    m_view->Panel().m_astrPanelBlockNames = {"B002", "B007"};
    m_view->Panel().m_nPanelSourceKind = 3;
    m_view->Panel().m_nPanelBlockNameIndex = 1;
    // Two names are offered, so Up from index 1 wraps to 0.
    Key(kUp);
    EXPECT_EQ(m_view->Panel().m_nPanelBlockNameIndex, 0);
    EXPECT_EQ(Text(32, 4), "B002");
    m_view->Panel().m_nPanelSourceKind = 0;
    m_view->Panel().m_nPanelInputKind = 8;
    Key(kUp);
    EXPECT_EQ(Text(32, 4), "I01 ") << "a shorter name leaves nothing of the longer one";

    CItemBase* counter = m_view->Panel().RecreateBlockWithMode(&Add<CItemBase>(BlockType::Counter, "B031"), 7);
    ASSERT_NE(counter, nullptr);
    Edit(*counter, 2, 2);
    m_view->Panel().m_nPanelOperandNumber = 2;
    Key(kUp);
    // There are two fast inputs here, so 2 wraps to 1.
    EXPECT_EQ(m_view->Panel().m_nPanelOperandNumber, 1);
    EXPECT_EQ(Text(0, 3), "HS1");
    m_view->GetDocument()->m_nModelFamily = 2;
    Key(kUp);
    EXPECT_EQ(m_view->Panel().m_nPanelOperandNumber, 1) << "a model family with one fast input";
}

TEST_F(ProgramEditKeys, OutputKindAndNumberFollowTheElementShown)
{
    Model().m_nOutput = 8;
    Model().m_nMarker = 63;
    CItemBase& m = Add<CItemBase>(BlockType::Marker, "M05");
    Edit(m, 40, 0);
    m_view->Panel().m_nPanelOutputKind = 0;
    // Kind and number are set to disagree with M05. The key has to step from the element shown, 5
    // to 6, and bring both members into line with it.
    m_view->Panel().m_nPanelOperandNumber = 1;
    Key(kUp);
    EXPECT_EQ(Shown().m_strName, CString("M06"));
    EXPECT_EQ(m_view->Panel().m_nPanelOutputKind, 2);
    EXPECT_EQ(m_view->Panel().m_nPanelOperandNumber, 6);
    Panel().LcdCursor() = 38;
    Key(kDown);
    EXPECT_EQ(Shown().m_strName, CString("Y01"));
    EXPECT_EQ(m_view->Panel().m_nPanelOutputKind, 1);
    EXPECT_EQ(m_view->Panel().m_nPanelOperandNumber, 1);
}

} // namespace
