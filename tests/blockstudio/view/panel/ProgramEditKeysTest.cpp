// What program editing's Up and Down step and re-make: the model's operand
// counts, the output kinds' types and names, and a re-made block taking
// over the identity and the input sources of the block it replaces.
#include "BlockPagesFixture.h"

#include "blocks/BlockTypes.h"
#include "blocks/function/CTimer.h"
#include "document/CTamblePCDoc.h"
#include "view/panel/blockpages/ProgramPageSymbols.h"
#include "view/panel/keys/OutputKinds.h"

#include <cstdlib>

namespace {

const int kUp = 1;
const int kDown = 0;

class ProgramEditKeys : public BlockPagesFixture {
protected:
    // The block on program editing's page, the clone its edits start from
    // taken, the cursor on the cell.
    void Edit(CItemBase& block, int cursor, int editState)
    {
        m_view->m_pPanelItem = &block;
        m_view->m_pPanelItemCopy.reset(block.Clone());
        Panel().DisplayMode() = 2;
        Panel().MenuState() = 1;
        m_view->BuildBlockProgramPage(&block);
        Panel().LcdCursor() = cursor;
        Panel().m_nCursorSavedGlyph = Panel().LcdCell(cursor);
        m_view->m_nPanelEditState = editState;
    }
    CItemBase& Shown() { return *m_view->m_pPanelItem; }
    CModelType& Model() { return *m_view->GetDocument()->m_pModel; }
};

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
        EXPECT_EQ(m_view->MakeOutputName(c.kind, 3), CString(c.name)) << c.kind;
    }
    EXPECT_EQ(OutputKindToType(24), 24);
    EXPECT_EQ(m_view->MakeOutputName(2, 0x3F), CString("M3F"));
}

TEST_F(ProgramEditKeys, OperandCountsComeFromTheModel)
{
    CModelType& model = *m_view->GetDocument()->m_pModel;
    model.m_nInput = 12;
    model.m_nOutput = 8;
    model.m_nAnalogInput = 4;
    model.m_nMarker = 63;
    model.m_nShift = 1;
    EXPECT_EQ(m_view->GetOperandCount(0, 0), 12);
    EXPECT_EQ(m_view->GetOperandCount(0, 2), 8);
    EXPECT_EQ(m_view->GetOperandCount(0, -1), 4);
    EXPECT_EQ(m_view->GetOperandCount(0, 4), 63);
    EXPECT_EQ(m_view->GetOperandCount(0, 6), -1);
    EXPECT_EQ(m_view->GetOperandCount(1, 0), 8);
    EXPECT_EQ(m_view->GetOperandCount(1, 7), 1);
    EXPECT_EQ(m_view->GetOperandCount(1, 8), -1);
}

TEST_F(ProgramEditKeys, RemadeBlockKeepsNamePositionAndSharedSources)
{
    CTimer& timer = Add<CTimer>(BlockType::Timer, "B005");
    timer.m_nMode = 0;
    timer.m_nX = 120;
    timer.m_nY = 240;
    Feed("B005", 1, "I01");
    Feed("B005", 2, "I02");
    m_view->m_lstPanelPins.m_pins.clear();
    CItemBase* remade = m_view->RecreateBlockWithMode(&timer, 1);
    ASSERT_NE(remade, nullptr);
    m_view->TakeOverBlockIdentity(remade, &timer);
    EXPECT_EQ(remade->m_strName, CString("B005"));
    EXPECT_EQ(remade->m_nX, 120);
    EXPECT_EQ(remade->m_nY, 240);
    int kept = 0;
    for (const CPin& pin : m_view->m_lstPanelPins.m_pins) {
        EXPECT_EQ(pin.m_strOwner, CString("B005"));
        const int label = std::atoi(pin.m_strLabel.c_str());
        if (pin.m_nDirection != 0)
            continue;
        if (label < timer.m_nPinCount && label <= 2) {
            EXPECT_EQ(pin.m_strSource, label == 1 ? CString("I01") : CString("I02")) << label;
            EXPECT_EQ(pin.m_bConnected, 1);
            ++kept;
        } else {
            EXPECT_TRUE(pin.m_strSource.IsEmpty()) << label;
        }
    }
    EXPECT_GT(kept, 0);
}

TEST_F(ProgramEditKeys, OutputKindAndNumberStepTheElementShown)
{
    Model().m_nOutput = 8;
    Model().m_nShift = 2;
    Model().m_nMarker = 63;
    CItemBase& q = Add<CItemBase>(BlockType::Output, "Q08");
    Edit(q, 38, 0);
    m_view->PanelKeyDown();
    EXPECT_EQ(Shown().m_nType, BlockType::Shift);
    EXPECT_EQ(Shown().m_strName, CString("S01"));
    m_view->PanelKeyUp();
    EXPECT_EQ(Shown().m_strName, CString("Q01"));

    Edit(q, 40, 0);
    m_view->PanelKeyUp();
    EXPECT_EQ(Shown().m_strName, CString("Q01")) << "8 of 8 wraps to 1";
    Panel().LcdCursor() = 40;
    m_view->PanelKeyDown();
    EXPECT_EQ(Shown().m_strName, CString("Q08"));
    EXPECT_EQ(&Shown(), &q) << "the existing element, not a second one";

    CItemBase& m = Add<CItemBase>(BlockType::Marker, "M05");
    Edit(m, 39, 0);
    m_view->PanelKeyDown();
    EXPECT_EQ(Shown().m_strName, CString("M35"));
    Panel().LcdCursor() = 39;
    m_view->PanelKeyUp();
    EXPECT_EQ(Shown().m_strName, CString("M05"));
}

TEST_F(ProgramEditKeys, LogicFunctionRingRemakesTheGate)
{
    struct Case {
        int type;
        int up;
        int expected;
    };
    const Case cases[] = {{BlockType::Not, kUp, BlockType::Pulse},
                          {BlockType::And, kDown, BlockType::Pulse},
                          {BlockType::Xor, kUp, BlockType::RSTrigger},
                          {BlockType::Pulse, kUp, BlockType::And}};
    int n = 1;
    for (const Case& c : cases) {
        CString name;
        name.Format("B%03d", n++);
        CItemBase& gate = Add<CItemBase>(c.type, name.c_str());
        gate.m_nX = 300;
        Edit(gate, 9, 2);
        c.up ? m_view->PanelKeyUp() : m_view->PanelKeyDown();
        EXPECT_EQ(Shown().m_nType, c.expected) << c.type;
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
    const Case cases[] = {{5, kUp, 0}, {7, kUp, 6}, {0, kDown, 5}, {3, kUp, 4}, {6, kDown, 7}};
    for (const Case& c : cases) {
        CItemBase* counter = m_view->RecreateBlockWithMode(&Add<CItemBase>(BlockType::Counter, "B009"), c.mode);
        ASSERT_NE(counter, nullptr);
        counter->m_strName = "B009";
        Edit(*counter, 9, 1);
        c.up ? m_view->PanelKeyUp() : m_view->PanelKeyDown();
        EXPECT_EQ(ProgramPageMode(Shown()), c.expected) << c.mode;
        EXPECT_EQ(Shown().m_strName, CString("B009"));
    }
    // A counter counting fast keeps its count on a 1 kHz input.
    const CPin* count = nullptr;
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
    const Case cases[] = {
        {BlockType::And, 48, kUp, 32},          {BlockType::And, 16, kUp, 48},  {BlockType::And, 48, kDown, 16},
        {BlockType::Xor, 16, kDown, 32},        {BlockType::Xor, 32, kUp, 16},  {BlockType::AddSubtract, 16, kUp, 48},
        {BlockType::AnalogCompare, 16, kUp, 48}, {BlockType::AnalogCompare, 48, kUp, 0},
        {BlockType::Multiplexer, 0, kUp, 48},   {BlockType::Multiplexer, 48, kDown, 0},
    };
    for (const Case& c : cases) {
        CItemBase& block = Add<CItemBase>(c.type, "B020");
        Edit(block, c.from, 0);
        c.up ? m_view->PanelKeyUp() : m_view->PanelKeyDown();
        const int cursor = Panel().LcdCursor();
        EXPECT_TRUE(cursor == c.to || cursor == c.to + 1) << c.type << " from " << c.from << ": " << cursor;
    }
}

} // namespace
