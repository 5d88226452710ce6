// OK in program editing: choosing what feeds an input, inserting a block
// in front of it, confirming a new block, connecting an operand and opening
// a block's parameter page; each change goes into the diagram.
#include "BlockPagesFixture.h"
#include "view/panel/CBlockRelayPanel.h"

#include "blocks/BlockTypes.h"
#include "blocks/InputPinCounts.h"
#include "blocks/function/CAnalogCompare.h"
#include "blocks/function/CCounter.h"
#include "blocks/function/CTimer.h"
#include "dialogs/CConfirmDlg.h"
#include "diagram/DiagramLookup.h"
#include "document/CTamblePCDoc.h"
#include "gdi/CImageDC.h"
#include "support/TestPictures.h"
#include "models/CResourceSizes.h"
#include "models/CResourceTable.h"

#include <cstring>
#include <memory>
#include <string>

namespace {

class ProgramOk : public BlockPagesFixture {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(BlockPagesFixture::SetUp());
        CResourceSizes sizes;
        sizes.m_nAnalogInput = 8;
        sizes.m_nInput = 12;
        sizes.m_nOutput = 8;
        sizes.m_nTimer = 16;
        m_view->GetDocument()->m_pResourceTable = std::make_unique<CResourceTable>(sizes);
    }
    // A block with pins: outputs "0".., inputs "1"..
    CItemBase& AddWithPins(int type, const char* name, int outputs, int inputs)
    {
        CItemBase& block = Add<CItemBase>(type, name);
        CPinList& pins = m_view->m_Pins;
        for (int k = 0; k < outputs; ++k)
            AppendPin(pins, pins.GetMaxPinNumber() + 1, name, k, 1);
        for (int k = 1; k <= inputs; ++k)
            AppendPin(pins, pins.GetMaxPinNumber() + 1, name, k, 0);
        return block;
    }
    // I01 feeding Q01, the diagram's wires made.
    CItemBase& InputFeedingOutput()
    {
        AddWithPins(BlockType::Input, "I01", 1, 0);
        CItemBase& output = AddWithPins(BlockType::Output, "Q01", 1, 1);
        CPinList& pins = m_view->m_Pins;
        m_view->ConnectPins(FirstPinIndexOf(pins, "I01", "0", 1), FirstPinIndexOf(pins, "Q01", "1", 0));
        return output;
    }
    static void SetSource(CPinList& pins, const char* owner, const char* label, const char* source)
    {
        const int index = FirstPinIndexOf(pins, owner, label, 0);
        ASSERT_GE(index, 0) << owner << " " << label;
        pins.m_pins[size_t(index)].m_strSource = source;
        pins.m_pins[size_t(index)].m_bConnected = 1;
    }
    static CString SourceIn(const CPinList& pins, const char* owner, const char* label)
    {
        const int index = FirstPinIndexOf(pins, owner, label, 0);
        return index < 0 ? CString("(no pin)") : pins.m_pins[size_t(index)].m_strSource;
    }
    CString SourceOf(const char* owner, const char* label) { return SourceIn(m_view->m_Pins, owner, label); }
    // A wire runs from the source's output "0" into the owner's input.
    bool Wired(const char* source, const char* owner, const char* label)
    {
        const CPinList& pins = m_view->m_Pins;
        const int input = FirstPinIndexOf(pins, owner, label, 0);
        const int output = FirstPinIndexOf(pins, source, "0", 1);
        if (input < 0 || output < 0)
            return false;
        for (const CWire& wire : m_view->m_Wires.m_wires)
            if (wire.m_nTargetPin == pins.m_pins[size_t(input)].m_nNumber
                && wire.m_nSourcePin == pins.m_pins[size_t(output)].m_nNumber && wire.m_strSource == source)
                return true;
        return false;
    }
    // The relay picture as the user sees it, kept for a person to judge.
    void SavePanelPicture(const char* name)
    {
        m_view->Panel().m_nPanelCx = 1020;
        m_view->Panel().m_nPanelCy = 612;
        const int keyPad = m_view->m_bKeyPadMode;
        m_view->m_bKeyPadMode = 1;
        m_view->Panel().LayoutPanel();
        CImageDC image(m_view->Panel().m_nPanelCx + 1, m_view->Panel().m_nPanelCy + 38);
        m_view->Panel().DrawPanel(&image);
        SaveTestPicture(image, name);
        m_view->m_bKeyPadMode = keyPad;
    }
    // Key Pad from the diagram, Escape to the main menu and OK on its first
    // line: program editing shows Q01 with the cursor on its name.
    void OpenProgramEditing()
    {
        m_view->OnKeyPad();
        ASSERT_TRUE(m_view->m_bKeyPadMode);
        m_view->Panel().PanelEscapeKey();
        m_view->Panel().PanelKeyOk();
        ASSERT_EQ(Panel().MenuState(), 1);
        ASSERT_EQ(m_view->Panel().m_pPanelItem->m_strName, "Q01");
    }
    // The panel's keys pressed one at a time: Left, Right, Up, Down, OK, Escape.
    void Keys(const char* keys)
    {
        for (const char* key = keys; *key; ++key) {
            switch (*key) {
            case 'L': m_view->Panel().PanelKeyLeft(); break;
            case 'R': m_view->Panel().PanelKeyRight(); break;
            case 'U': m_view->Panel().PanelKeyUp(); break;
            case 'D': m_view->Panel().PanelKeyDown(); break;
            case 'O': m_view->Panel().PanelKeyOk(); break;
            case 'E': m_view->Panel().PanelEscapeKey(); break;
            default: ADD_FAILURE() << "no key " << *key;
            }

        }
    }
    // Key Pad left; the blocks are not moved.
    void LeaveKeyPad()
    {
        m_backend.OnDialog(CConfirmDlg::IDD, [](CDialog& dialog) { CHeadlessBackend::ClickButton(&dialog, IDCANCEL); });
        m_view->OnFbdView();
    }
    // OK with the cursor on the cell.
    void OkAt(int cell)
    {
        Panel().LcdCursor() = cell;
        Panel().m_nCursorSavedGlyph = Panel().LcdCell(cell);
        m_view->Panel().PanelKeyOk();
    }
    // The block on program editing's page in the edit state.
    void ShowProgram(CItemBase& block, int editState)
    {
        m_view->Panel().m_pPanelItem = &block;
        Panel().DisplayMode() = 2;
        Panel().MenuState() = 1;
        m_view->Panel().m_nPanelEditState = editState;
        m_view->Panel().BuildBlockProgramPage(&block);
    }
    std::string Shown(int first, int count)
    {
        std::string text;
        for (int c = first; c < first + count; ++c)
            text += GlyphToChar(Panel().LcdCell(c));
        return text;
    }
};

struct SourceEditCase {
    const char* source;     // what feeds the AND block's input 1 ("" none)
    int kind;               // m_nPanelSourceKind
    const char* shown;      // the cells from 16 on afterwards
    int family;
    int number;
};

TEST_F(ProgramOk, BeginningASourceChoiceShowsTheInputsSourceInTheFormUpAndDownStep)
{
    for (const char* name : {"B007", "B003", "B010"})
        Add<CItemBase>(BlockType::Or, name);
    Add<CItemBase>(BlockType::Input, "I0A");
    Add<CItemBase>(BlockType::High, "High");
    const SourceEditCase cases[] = {
        {"", 0, "Nop ", 8, 1},
        {"I0A", 0, "I0A ", 0, 10},
        {"B003", 0, "Nop ", 8, 1},        // a block: "Nop" and a blank where its name's fourth letter was
        {"High", 0, "Hi  ", 6, 1},        // long names show their first two letters
        {"B010", 3, "B010", 100, 2},      // "Bn": the block's place in the offered names
        {"I0A", 3, "B003", 100, 0},       // "Bn" on an operand offers the first name
    };
    auto& gate = Add<CItemBase>(BlockType::And, "B001");
    for (const SourceEditCase& row : cases) {
        SCOPED_TRACE(std::string(row.source) + " kind " + std::to_string(row.kind));
        m_view->m_Pins.m_pins.clear();
        m_view->m_Pins.m_nCount = 0;
        AppendPin(m_view->m_Pins, 1, "B001", 0, 1);
        for (int input = 1; input <= 3; ++input)
            AppendPin(m_view->m_Pins, input + 1, "B001", input, 0);
        if (*row.source)
            SetSource(m_view->m_Pins, "B001", "1", row.source);
        ShowProgram(gate, 1);
        m_view->Panel().FillPanelBlockNames(&gate);
        m_view->Panel().m_nPanelSourceKind = row.kind;
        m_view->Panel().m_nPanelOperandNumber = 1;
        m_view->Panel().BeginSourceEdit(&gate, 16);
        EXPECT_EQ(Shown(16, int(std::strlen(row.shown))), row.shown);
        EXPECT_EQ(m_view->Panel().m_nPanelInputKind, row.family);
        if (row.kind == 3)
            EXPECT_EQ(m_view->Panel().m_nPanelBlockNameIndex, row.number);
        else
            EXPECT_EQ(m_view->Panel().m_nPanelOperandNumber, row.number);
    }
}

TEST_F(ProgramOk, BnOffersTheOtherNumberedBlocksAscending)
{
    auto& shown = Add<CItemBase>(BlockType::And, "B002");
    for (const char* name : {"B010", "B001", "I01", "B004"})
        Add<CItemBase>(BlockType::Or, name);
    m_view->Panel().FillPanelBlockNames(&shown);
    EXPECT_EQ(m_view->Panel().m_astrPanelBlockNames, (std::deque<CString>{"B001", "B004", "B010"}));

    // With no block to offer, "Bn" falls back to the operand choice.
    m_view->Panel().m_astrPanelBlockNames.clear();
    ShowProgram(shown, 1);
    m_view->Panel().m_nPanelSourceKind = 3;
    m_view->Panel().BeginSourceEdit(&shown, 16);
    EXPECT_EQ(Shown(16, 3), "Nop");
    EXPECT_EQ(m_view->Panel().m_nPanelInputKind, 8);
}

} // namespace

namespace {

// Q01's input shows "Nop" or a three-character source one cell in: the keys
// put the cursor there, and OK takes it as the input.
TEST_F(ProgramOk, ANewProgramsOutputTakesItsSourceByTheKeys)
{
    OpenProgramEditing();
    Keys("L");
    EXPECT_EQ(Panel().LcdCursor(), 33);
    Keys("O");   // the kind of source, "Co" over the whole source
    EXPECT_EQ(m_view->Panel().m_nPanelEditState, 1);
    EXPECT_EQ(Shown(32, 4), "Co  ");
    SavePanelPicture("panel-program-ok-source-kind.png");
    Keys("OU");   // the operand: "Nop", then Up to I01
    EXPECT_EQ(Shown(32, 3), "I01");
    Keys("O");
    EXPECT_EQ(SourceOf("Q01", "1"), "I01");
    EXPECT_NE(m_view->m_Items.FindByName("I01"), nullptr);
    EXPECT_EQ(m_view->Panel().m_nPanelEditState, 0);

    // The page shows the source taken, the cursor on it; Right to Q01's
    // name, then Left from the name, OK, OK, Up to X01 replaces it.
    EXPECT_EQ(Shown(32, 3), "I01");
    EXPECT_EQ(Panel().LcdCursor(), 32);
    Keys("R");
    EXPECT_EQ(Panel().LcdCursor(), 38);
    EXPECT_EQ(Shown(38, 3), "Q01");
    Keys("LOOU");
    Keys("O");
    EXPECT_EQ(SourceOf("Q01", "1"), "X01");
}

// Q01 fed by I01: "Nr" puts an AND between them; its second input, shown
// as "Nop", is wired by the keys; "Fn" in front of its first input offers
// a timer that keeps I01 through its mode steps and is numbered when OK
// puts it into the diagram. Leaving Key Pad keeps every block and wire.
TEST_F(ProgramOk, BlocksInsertedByTheKeysKeepTheirSourcesAndStayWhenKeyPadIsLeft)
{
    InputFeedingOutput();
    OpenProgramEditing();
    Keys("LOUO");   // "Nr" at Q01's input
    CItemBase* gate = m_view->m_Items.FindByName("B001");
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->m_nType, BlockType::And);
    EXPECT_EQ(m_view->Panel().m_pPanelItem, gate);
    EXPECT_EQ(SourceOf("B001", "1"), "I01");
    EXPECT_EQ(SourceOf("Q01", "1"), "B001");
    EXPECT_EQ(Panel().LcdCursor(), 9);
    EXPECT_EQ(m_view->Panel().m_lstPanelBrowse, (std::deque<CString>{"Q01"}));
    SavePanelPicture("panel-program-ok-inserted-gate.png");

    // Up to Q01 and down again onto the gate's name, then to its inputs.
    Keys("RLL");
    EXPECT_EQ(m_view->Panel().m_pPanelItem, gate);
    Keys("L");
    EXPECT_EQ(Panel().LcdCursor(), 17);   // I01 on line 1
    Keys("D");
    EXPECT_EQ(Panel().LcdCursor(), 33);   // "Nop" on line 2
    Keys("OOURUO");   // "Co", "Nop", I01, its number, I02
    EXPECT_EQ(SourceOf("B001", "2"), "I02");

    Keys("U");
    EXPECT_EQ(Panel().LcdCursor(), 17);
    Keys("OUUO");   // "Fn": a timer offered in front of input 1
    CItemBase* timer = m_view->Panel().m_pPanelItem;
    ASSERT_EQ(timer->m_nType, BlockType::Timer);
    EXPECT_EQ(Panel().LcdCursor(), 9);
    Keys("UU");   // two mode steps
    timer = m_view->Panel().m_pPanelItem;
    EXPECT_EQ(static_cast<CTimer*>(timer)->m_nMode, 2);
    EXPECT_EQ(Shown(17, 3), "I01");
    Keys("O");
    const CString name = timer->m_strName;
    EXPECT_EQ(m_view->m_Items.FindByName(name), timer);
    EXPECT_EQ(SourceOf(name.c_str(), "1"), "I01");
    EXPECT_EQ(SourceOf("B001", "1"), name);
    EXPECT_EQ(static_cast<CTimer*>(timer)->m_nNumber, 1);

    LeaveKeyPad();
    for (const char* block : {"Q01", "B001", "I01", "I02"})
        EXPECT_NE(m_view->m_Items.FindByName(block), nullptr) << block;
    EXPECT_EQ(m_view->m_Items.FindByName(name), timer);
    EXPECT_TRUE(Wired("I01", name.c_str(), "1"));
    EXPECT_TRUE(Wired(name.c_str(), "B001", "1"));
    EXPECT_TRUE(Wired("I02", "B001", "2"));
    EXPECT_TRUE(Wired("B001", "Q01", "1"));
}

// Blocks made on the panel take the next free number of their family,
// whatever was placed before.
TEST_F(ProgramOk, ANumberedBlockMadeOnThePanelTakesTheNextFreeNumber)
{
    InputFeedingOutput();
    auto& placed = static_cast<CTimer&>(AddWithPins(BlockType::Timer, "B001", 1, 2));
    placed.m_nMode = 0;
    placed.m_nNumber = 1;
    AddWithPins(BlockType::Output, "Q02", 1, 1);
    CPinList& pins = m_view->m_Pins;
    m_view->ConnectPins(FirstPinIndexOf(pins, "I01", "0", 1), FirstPinIndexOf(pins, "B001", "1", 0));
    m_view->ConnectPins(FirstPinIndexOf(pins, "B001", "0", 1), FirstPinIndexOf(pins, "Q02", "1", 0));
    m_view->m_Resources.RebuildResourceUsage();   // as loading the program counts them
    OpenProgramEditing();
    Keys("LOUUO");   // "Fn" at Q01's input
    CItemBase* offered = m_view->Panel().m_pPanelItem;
    ASSERT_EQ(offered->m_nType, BlockType::Timer);
    // Offered only: the diagram has it when OK confirms its kind.
    EXPECT_FALSE(m_view->Panel().ItemExists(offered->m_strName));
    EXPECT_EQ(SourceOf("Q01", "1"), "I01");
    EXPECT_EQ(m_view->Panel().m_nPanelEditState, 1);
    Keys("UUUUUUO");   // round to the twin mode, then into the diagram
    auto* timer = dynamic_cast<CTimer*>(m_view->m_Items.FindByName(m_view->Panel().m_pPanelItem->m_strName));
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->m_nMode, CTimer::kTwinFlashMode);
    EXPECT_EQ(timer->m_nNumber, 2);
    EXPECT_EQ(timer->m_nNumber2, 3);
    EXPECT_EQ(SourceOf(timer->m_strName.c_str(), "1"), "I01");
}

TEST_F(ProgramOk, ABlockRemadeOnThePanelReplacesItsNamesakeWithItsPins)
{
    AddWithPins(BlockType::Input, "I02", 1, 0);
    auto& timer = Add<CTimer>(BlockType::Timer, "B001");
    timer.m_nMode = 0;
    timer.m_nPinCount = ModePinCount(BlockType::Timer, 0);
    AddWithPins(BlockType::Output, "Q01", 1, 1);
    CPinList& pins = m_view->m_Pins;
    for (int k = 1; k <= InputPinCount(BlockType::Timer, 0); ++k)
        AppendPin(pins, pins.GetMaxPinNumber() + 1, "B001", k, 0);
    AppendPin(pins, pins.GetMaxPinNumber() + 1, "B001", 0, 1);
    SetSource(pins, "B001", "1", "I02");
    SetSource(pins, "Q01", "1", "B001");
    CItemBase* remade = m_view->Panel().RecreateBlockWithMode(&timer, 2);
    m_view->Panel().TakeOverBlockIdentity(remade, &timer);
    m_view->Panel().m_pPanelItem = remade;
    const int items = m_view->m_Items.m_nCount;
    m_view->Panel().CommitPanelItem(remade, 1);   // the old timer is freed here
    EXPECT_EQ(m_view->m_Items.m_nCount, items);
    EXPECT_EQ(m_view->m_Items.FindByName("B001"), remade);
    EXPECT_EQ(static_cast<CTimer*>(remade)->m_nMode, 2);
    EXPECT_EQ(SourceOf("B001", "1"), "I02");
    EXPECT_EQ(SourceOf("Q01", "1"), "B001");
    int timerPins = 0;
    for (int i = 0; i < WalkCount(pins); ++i)
        timerPins += pins.m_pins[size_t(i)].m_strOwner == "B001";
    EXPECT_EQ(timerPins, int(m_view->m_lstPanelPins.m_pins.size()));
    EXPECT_TRUE(m_view->GetDocument()->IsModified());
}

struct ConnectCase {
    const char* name;
    int cell;
    int kind;         // source kind
    int family;       // operand family
    int number;
    const char* label;
    const char* source;
};

TEST_F(ProgramOk, OkInOperandChoiceConnectsTheInputOfTheLineAndMakesMissingSources)
{
    AddWithPins(BlockType::And, "B001", 1, 3);
    auto& counter = static_cast<CCounter&>(AddWithPins(BlockType::Counter, "B002", 1, 3));
    counter.m_nMode = 7;
    AddWithPins(BlockType::AnalogCompare, "B003", 1, 3);
    AddWithPins(BlockType::Or, "B005", 1, 3);
    AddWithPins(BlockType::Timer, "B004", 1, 3);
    // Each block feeds an output, so that none is dropped as unused.
    for (const char* name : {"B001", "B002", "B003", "B004", "B005"}) {
        const CString output = CString("Q0") + name[3];
        AddWithPins(BlockType::Output, output.c_str(), 1, 1);
        SetSource(m_view->m_Pins, output.c_str(), "1", name);
    }
    const ConnectCase cases[] = {
        {"B001", 16, 0, 0, 10, "1", "I0A"},
        {"B001", 34, 3, 8, 1, "2", "B005"},     // "Bn", from the operand's number cell
        {"B002", 0, 0, 0, 2, "1", "HS-I02"},    // a 1 kHz count input
        {"B003", 16, 0, 0, 1, "2", "Ai01"},     // an analog compared input
        {"B004", 48, 0, 0, 3, "3", ""},         // the parameter line connects nothing
    };
    for (const ConnectCase& row : cases) {
        SCOPED_TRACE(std::string(row.name) + " at " + std::to_string(row.cell));
        CItemBase* block = m_view->m_Items.FindByName(row.name);
        ShowProgram(*block, 2);
        m_view->Panel().FillPanelBlockNames(block);
        m_view->Panel().m_nPanelSourceKind = row.kind;
        m_view->Panel().m_nPanelBlockNameIndex = 3;    // B002 B003 B004 B005: the shown one left out
        m_view->Panel().m_nPanelInputKind = row.family;
        m_view->Panel().m_nPanelOperandNumber = row.number;
        OkAt(row.cell);
        EXPECT_EQ(SourceOf(row.name, row.label), row.source);
        if (*row.source)
            EXPECT_NE(m_view->m_Items.FindByName(row.source), nullptr);
        EXPECT_EQ(m_view->Panel().m_nPanelEditState, 0);
    }
}

TEST_F(ProgramOk, OkOnAFunctionBlocksParameterLineOpensItsPageAtTheFirstField)
{
    auto& timer = static_cast<CTimer&>(AddWithPins(BlockType::Timer, "B001", 1, 3));
    timer.m_nMode = 0;
    timer.m_nTimeBase1 = 1;
    timer.m_fPreset1 = 12.5f;
    for (int cell : {48, 49}) {
        SCOPED_TRACE(cell);
        ShowProgram(timer, 0);
        m_view->m_bSimulating = 1;
        m_view->SetTimer(CTamblePCView::TIMER_MONITOR_POLL, 400);
        OkAt(cell);
        EXPECT_EQ(Panel().MenuState(), 2);
        EXPECT_TRUE(m_view->Panel().m_bParamFromProgram);
        EXPECT_EQ(Panel().LcdCursor(), 36);
        EXPECT_EQ(m_backend.GetTimerInterval(m_view, CTamblePCView::TIMER_MONITOR_POLL), 0u);
    }
}

struct ElementEntryCase {
    int type;
    const char* name;
    int cursor;         // the first field of its parameter page
    CellText page;      // what its parameter page shows
};

// The name of an HMI, PWM, shift or data-link block opens its parameter
// page; the name of an input, output or marker opens nothing.
TEST_F(ProgramOk, OkOnAnElementsNameOpensItsParameterPageAtTheFirstField)
{
    const ElementEntryCase rows[] = {
        {BlockType::Hmi, "H01", 22, {0, "HMI"}},
        {BlockType::Pwm, "P01", 39, {0, "PWM"}},
        {BlockType::Shift, "S01", 38, {0, "Shift"}},
        {BlockType::DataLink, "L01", 22, {4, "Link"}},
    };
    for (const ElementEntryCase& row : rows) {
        CItemBase& block = AddWithPins(row.type, row.name, 1, 1);
        for (int cell : {38, 40}) {
            SCOPED_TRACE(testing::Message() << row.name << " at " << cell);
            m_view->Panel().m_bParamFromProgram = 0;
            ShowProgram(block, 0);
            OkAt(cell);
            EXPECT_EQ(Panel().MenuState(), 2);
            EXPECT_TRUE(m_view->Panel().m_bParamFromProgram);
            EXPECT_EQ(Panel().LcdCursor(), row.cursor);
            EXPECT_EQ(Shown(row.page.first, int(std::strlen(row.page.text))), row.page.text);
        }
    }
    CItemBase& input = AddWithPins(BlockType::Input, "I01", 1, 0);
    m_view->Panel().m_bParamFromProgram = 0;
    ShowProgram(input, 0);
    OkAt(38);
    EXPECT_EQ(Panel().MenuState(), 1);
    EXPECT_FALSE(m_view->Panel().m_bParamFromProgram);
}

TEST_F(ProgramOk, RegisterAndMultiplexerPagesOpenOnTheFirstFieldBesideTheMiddle)
{
    for (int type : {BlockType::DataRegister, BlockType::Multiplexer}) {
        SCOPED_TRACE(type);
        CItemBase& block = AddWithPins(type, type == BlockType::DataRegister ? "B001" : "B002", 1, 2);
        ShowProgram(block, 0);
        OkAt(48);
        EXPECT_EQ(Panel().MenuState(), 2);
        // The value's digits start at cell 39 on both pages.
        EXPECT_EQ(Panel().LcdCursor(), 39);
        EXPECT_EQ(Shown(39, 1), "0");
        EXPECT_TRUE(m_view->Panel().m_bParamFromProgram);
    }
}

TEST_F(ProgramOk, AnInputOfABlockOffTheDiagramChangesOnlyOnThePanelWithANotice)
{
    AddWithPins(BlockType::Input, "I01", 1, 0);
    CItemBase* offered = m_view->Panel().FindOrCreatePanelItem(BlockType::Timer, CString());
    ASSERT_NE(offered, nullptr);
    const size_t pins = m_view->m_Pins.m_pins.size();
    m_view->Panel().SettoItemlabel(offered->m_strName, "1", "I01");
    EXPECT_EQ(SourceIn(m_view->m_lstPanelPins, offered->m_strName.c_str(), "1"), "I01");
    EXPECT_EQ(m_view->m_Pins.m_pins.size(), pins);
    ASSERT_EQ(MessageTexts().size(), 1u);
    EXPECT_NE(MessageTexts()[0].Find("not in the diagram"), -1);
}

TEST_F(ProgramOk, LeavingKeyPadAfterAnInsertTakesOneUndoStepThatGivesTheDiagramBack)
{
    InputFeedingOutput();
    m_view->SaveUndoState();
    const int position = m_view->m_History.m_nItemUndoPos;
    OpenProgramEditing();
    Keys("LOUO");   // "Nr" at Q01's input
    ASSERT_NE(m_view->m_Items.FindByName("B001"), nullptr);
    LeaveKeyPad();
    EXPECT_EQ(m_view->m_History.m_nItemUndoPos, position + 1);
    EXPECT_TRUE(m_view->GetDocument()->IsModified());
    // The diagram draws the new block's connections.
    EXPECT_TRUE(Wired("I01", "B001", "1"));
    EXPECT_TRUE(Wired("B001", "Q01", "1"));
    EXPECT_FALSE(Wired("I01", "Q01", "1"));
    m_view->OnEditUndo();
    EXPECT_EQ(m_view->m_Items.FindByName("B001"), nullptr);
    EXPECT_EQ(SourceOf("Q01", "1"), "I01");
}

} // namespace
