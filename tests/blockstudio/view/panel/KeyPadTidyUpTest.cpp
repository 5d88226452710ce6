// The tidy-up after program editing on the panel keeps the blocks that
// still feed something or fed nothing when Key Pad was entered: an analog
// output and its input, a timer from the palette whose inputs are not wired
// yet. A block whose only use a replaced source took away goes with its
// wires, whether the user placed it or the panel made it, so the program
// can be written and Key Pad entered again; a simulation running through
// such an edit reads the new source, never the block the edit freed.
// Driven from the status screen by mouse clicks on the relay's keys.
#include "blockstudio/support/NewProgramFixture.h"
#include "blockstudio/support/PanelKeyPoint.h"
#include "blockstudio/support/PlacedBlocks.h"
#include "view/panel/CBlockRelayPanel.h"

#include "blocks/BlockTypes.h"
#include "dialogs/CConfirmDlg.h"
#include "dialogs/CMessageDlg.h"
#include "document/CTamblePCDoc.h"
#include "fbd_view_mode_ids.h"
#include "diagram/DiagramLookup.h"
#include "hmi/LcdGlyphConversions.h"

#include <set>
#include <string>
#include <vector>

namespace {

enum Key { kDeleteKey, kSelectKey, kEscapeKey, kOkKey, kUpKey, kDownKey, kLeftKey, kRightKey };

const int kLargeUnitWithAnalogOutputs = 5;   // the model index of TR-12D
const BYTE kLargeUnitCode = 0x14;

class KeyPadTidyUp : public NewProgramFixture {
protected:
    void SetUp() override
    {
        NewProgramFixture::SetUp();
        ASSERT_NE(m_view, nullptr);
        CTamblePCDoc& document = *m_view->GetDocument();
        document.m_nModelIndex = kLargeUnitWithAnalogOutputs;
        document.m_nModuleCode = kLargeUnitCode;
        ASSERT_TRUE(document.SetModel(kLargeUnitWithAnalogOutputs, 1));
        m_view->Panel().m_nPanelCx = 1020;
        m_view->Panel().m_nPanelCy = 612;
        // I01 -> Q01, Ai01 -> AQ01, and a palette timer driving Q02 with
        // none of its inputs wired.
        PlaceBlock(*m_view, BlockType::Input, "I01", 80, 80);
        PlaceBlock(*m_view, BlockType::Output, "Q01", 400, 80);
        PlaceBlock(*m_view, BlockType::AnalogInput, "Ai01", 80, 240);
        PlaceBlock(*m_view, BlockType::AqOutput, "AQ01", 400, 240);
        PlaceBlock(*m_view, BlockType::Timer, "B001", 200, 400);
        PlaceBlock(*m_view, BlockType::Output, "Q02", 400, 400);
        Join("I01", "Q01", "1");
        Join("Ai01", "AQ01", "1");
        Join("B001", "Q02", "1");
    }

    void Join(const char* from, const char* to, const char* input)
    {
        m_view->ConnectPins(PinIndexOf(*m_view, from, "0"), PinIndexOf(*m_view, to, input));
    }

    void Click(int key)
    {
        const CPoint point = PanelKeyPoint(*m_view, key);
        m_backend.PressMouse(m_view, point);
        m_backend.ReleaseMouse(m_view, point);
    }
    void Press(std::initializer_list<int> keys)
    {
        for (int key : keys)
            Click(key);
    }

    // Leaving Key Pad asks whether to lay the diagram out again: no, it
    // keeps its places. Any other question fails the test.
    void LeaveKeyPad()
    {
        CString layOut;
        layOut.LoadString(IDS_REPLACE_POSITIONS);
        int asked = 0;
        m_backend.OnDialog(CConfirmDlg::IDD, [&](CDialog& dialog) {
            EXPECT_EQ(static_cast<CConfirmDlg&>(dialog).m_strText, layOut);
            ++asked;
            CHeadlessBackend::ClickButton(&dialog, IDCANCEL);
        });
        m_view->OnFbdView();
        EXPECT_EQ(asked, 1);
    }

    // Key Pad entered as the user does, refused with a message or not.
    bool EnterKeyPad()
    {
        int refusals = 0;
        m_backend.OnDialog(CMessageDlg::IDD, [&](CDialog& dialog) {
            ++refusals;
            CHeadlessBackend::ClickButton(&dialog, IDOK);
        });
        m_view->OnKeyPad();
        return refusals == 0 && m_view->m_bKeyPadMode;
    }
    // Program editing at Q01, Left to its input, "Co", the operand list,
    // Up to the operand before the shown one, OK.
    void ReplaceQ01Source() { Press({kEscapeKey, kOkKey, kLeftKey, kOkKey, kOkKey, kUpKey, kOkKey}); }
    std::string SourceOf(const char* owner, const char* label) const
    {
        const int index = FirstPinIndexOf(m_view->m_Pins, owner, label, 0);
        return index < 0 ? std::string("(no pin)") : m_view->m_Pins.m_pins[size_t(index)].m_strSource.str();
    }

    std::set<std::string> Blocks() const
    {
        std::set<std::string> names;
        for (const CItemBase* block : m_view->m_Items.m_items)
            names.insert(block->m_strName.str());
        return names;
    }
    std::string Line(int line)
    {
        std::string text;
        for (int c = 16 * line; c < 16 * line + 16; ++c)
            text += GlyphToChar(m_view->Panel().m_Panel.LcdCell(c));
        return text;
    }
    std::string Screen() { return Line(0) + "|" + Line(1) + "|" + Line(2) + "|" + Line(3); }
    // The wires that end at an input of the owner, by source.
    std::vector<std::string> WiresTouching(const char* name) const
    {
        std::vector<std::string> wires;
        for (const CWire& wire : m_view->m_Wires.m_wires) {
            const int target = LastPinIndexNumbered(m_view->m_Pins, wire.m_nTargetPin);
            const std::string owner = target < 0 ? "(gone)" : m_view->m_Pins.m_pins[size_t(target)].m_strOwner.str();
            if (wire.m_strSource == name || owner == name || target < 0)
                wires.push_back(wire.m_strSource.str() + "->" + owner);
        }
        return wires;
    }
};

TEST_F(KeyPadTidyUp, OkOnAnUnchangedInputKeepsTheAnalogOutputAndThePaletteTimer)
{
    m_view->OnKeyPad();
    ASSERT_TRUE(m_view->m_bKeyPadMode);
    Press({kEscapeKey, kOkKey, kLeftKey, kOkKey, kOkKey, kOkKey});   // I01 chosen again
    const std::set<std::string> all = {"I01", "Q01", "Ai01", "AQ01", "B001", "Q02"};
    EXPECT_EQ(Blocks(), all) << Screen();
    LeaveKeyPad();
    EXPECT_FALSE(m_view->m_bKeyPadMode);
    EXPECT_EQ(Blocks(), all);
    EXPECT_EQ(WiresTouching("AQ01"), std::vector<std::string>{"Ai01->AQ01"});
    EXPECT_EQ(WiresTouching("Q02"), std::vector<std::string>{"B001->Q02"});
}

TEST_F(KeyPadTidyUp, ABlockMadeByFnAndReplacedInTheSameVisitGoesWithItsWires)
{
    m_view->OnKeyPad();
    // Program editing at Q01, its input: "Co", Up to "Fn", OK offers a
    // function block fed by I01, OK puts it in front of Q01.
    Press({kEscapeKey, kOkKey, kLeftKey, kOkKey, kUpKey, kUpKey, kOkKey, kOkKey});
    ASSERT_NE(m_view->Panel().m_pPanelItem, nullptr);
    const std::string made = m_view->Panel().m_pPanelItem->m_strName.str();
    ASSERT_EQ(made, "B002") << Screen();
    ASSERT_EQ(Blocks().count(made), 1u);
    // Back to Q01's input: "Co", "Nop", Up to I01, OK.
    Press({kEscapeKey, kOkKey, kLeftKey, kOkKey, kOkKey, kUpKey, kOkKey});
    EXPECT_EQ(Line(2).substr(0, 3), "I01") << Screen();
    const std::set<std::string> users = {"I01", "Q01", "Ai01", "AQ01", "B001", "Q02"};
    EXPECT_EQ(Blocks(), users);
    LeaveKeyPad();
    EXPECT_EQ(Blocks(), users);
    EXPECT_EQ(WiresTouching(made.c_str()), std::vector<std::string>{});
    EXPECT_EQ(WiresTouching("Q01"), std::vector<std::string>{"I01->Q01"});
}

TEST_F(KeyPadTidyUp, AReplacedSourceLeavesWithItsWiresAndKeyPadOpensAgain)
{
    // The undo step the user's last wire took, which the fixture's wiring
    // does not take.
    m_view->SaveUndoState();
    ASSERT_TRUE(EnterKeyPad());
    ReplaceQ01Source();
    ASSERT_EQ(SourceOf("Q01", "1"), "X01") << Screen();
    LeaveKeyPad();
    const std::set<std::string> firstVisit = {"X01", "Q01", "Ai01", "AQ01", "B001", "Q02"};
    EXPECT_EQ(Blocks(), firstVisit);
    EXPECT_EQ(WiresTouching("I01"), std::vector<std::string>{});
    EXPECT_EQ(WiresTouching("Q01"), std::vector<std::string>{"X01->Q01"});
    EXPECT_EQ(WiresTouching("AQ01"), std::vector<std::string>{"Ai01->AQ01"});
    EXPECT_EQ(WiresTouching("Q02"), std::vector<std::string>{"B001->Q02"});
    // Write asks the same of the diagram before it asks the relay anything.
    EXPECT_TRUE(m_view->m_Passes.CheckInputsConnected());

    // The second visit replaces X01, which the panel made on the first.
    ASSERT_TRUE(EnterKeyPad());
    ReplaceQ01Source();
    const std::string second = SourceOf("Q01", "1");
    ASSERT_NE(second, "X01") << Screen();
    LeaveKeyPad();
    const std::set<std::string> secondVisit = {second, "Q01", "Ai01", "AQ01", "B001", "Q02"};
    EXPECT_EQ(Blocks(), secondVisit);
    EXPECT_EQ(WiresTouching("X01"), std::vector<std::string>{});
    EXPECT_TRUE(m_view->m_Passes.CheckInputsConnected());
    ASSERT_TRUE(EnterKeyPad());
    LeaveKeyPad();

    // One undo a visit brings back what each tidy-up removed.
    m_view->OnEditUndo();
    EXPECT_EQ(Blocks(), firstVisit);
    EXPECT_EQ(WiresTouching("Q01"), std::vector<std::string>{"X01->Q01"});
    m_view->OnEditUndo();
    EXPECT_EQ(Blocks(), (std::set<std::string>{"I01", "Q01", "Ai01", "AQ01", "B001", "Q02"}));
    EXPECT_EQ(WiresTouching("Q01"), std::vector<std::string>{"I01->Q01"});
}

// The wire I01 -> Q01 cut into a pair of split points: once the panel gives
// Q01 another source, the pair feeds nothing and goes as Key Pad is left,
// and I01, which fed the pair, goes with it in the same undo step.
TEST_F(KeyPadTidyUp, ASourceBehindACutWireLeavesWithThePair)
{
    m_view->SaveUndoState();
    int wire = -1;
    for (int w = 0; w < m_view->m_Wires.m_nCount; ++w)
        if (m_view->m_Wires.m_wires[size_t(w)].m_strSource == "I01")
            wire = w;
    ASSERT_GE(wire, 0);
    m_view->CutOrJoinWire(wire);
    const std::set<std::string> cut = Blocks();
    ASSERT_EQ(cut.size(), 8u);   // the six blocks and the pair
    const auto splitPoints = [this] {
        std::set<std::string> points;
        for (const std::string& name : Blocks())
            if (name[0] >= '1' && name[0] <= '9')
                points.insert(name);
        return points;
    };
    ASSERT_EQ(splitPoints().size(), 2u);

    ASSERT_TRUE(EnterKeyPad());
    ReplaceQ01Source();
    ASSERT_EQ(SourceOf("Q01", "1"), "X01") << Screen();
    LeaveKeyPad();
    EXPECT_EQ(Blocks(), (std::set<std::string>{"X01", "Q01", "Ai01", "AQ01", "B001", "Q02"}));
    EXPECT_EQ(WiresTouching("I01"), std::vector<std::string>{});
    EXPECT_EQ(WiresTouching("Q01"), std::vector<std::string>{"X01->Q01"});
    for (const CPin& pin : m_view->m_Pins.m_pins)
        EXPECT_TRUE(Blocks().count(pin.m_strOwner.str())) << pin.m_strOwner.c_str();
    EXPECT_TRUE(m_view->m_Passes.CheckInputsConnected());
    ASSERT_TRUE(EnterKeyPad());
    LeaveKeyPad();

    m_view->OnEditUndo();
    EXPECT_EQ(Blocks(), cut);
    EXPECT_EQ(splitPoints().size(), 2u);
    EXPECT_EQ(WiresTouching("I01").size(), 1u);
}

// A block that fed nothing as Key Pad was entered is the user's to wire
// later: an analog output with nothing at its input stays through a visit
// whose edit makes the tidy-up run, and through leaving.
TEST_F(KeyPadTidyUp, AnUnwiredAnalogOutputStaysThroughAVisitWithAnEdit)
{
    PlaceBlock(*m_view, BlockType::AqOutput, "AQ02", 400, 320);
    ASSERT_TRUE(EnterKeyPad());
    ReplaceQ01Source();
    ASSERT_EQ(SourceOf("Q01", "1"), "X01") << Screen();
    EXPECT_EQ(Blocks().count("AQ02"), 1u) << "after the edit";
    LeaveKeyPad();
    EXPECT_EQ(Blocks(), (std::set<std::string>{"X01", "Q01", "Ai01", "AQ01", "AQ02", "B001", "Q02"}));
    EXPECT_EQ(WiresTouching("AQ02"), std::vector<std::string>{});
}

// While a simulation runs, the panel's edit replaces Q01's source block:
// the same numbers of blocks and pins once Key Pad is left, but other
// blocks. The cycles during the visit and after it read the diagram as it
// is now, never a block the edit freed, and Q01 follows its new source.
TEST_F(KeyPadTidyUp, CyclesAfterAPanelEditDuringASimulationReadTheNewSource)
{
    m_view->OnSimulator();
    ASSERT_TRUE(m_view->m_bSimulating);
    const auto cycle = [this] { ASSERT_TRUE(m_backend.FireTimer(m_view, CTamblePCView::TIMER_SIM_SCAN)); };
    const auto q01 = [this] { return m_view->m_Items.FindByName("Q01")->m_nValue; };
    m_view->m_Items.FindByName("I01")->m_nValue = 1;
    cycle();
    ASSERT_EQ(q01(), 1) << "I01 on";
    const int blocks = m_view->m_Items.m_nCount;
    const int pins = m_view->m_Pins.m_nCount;
    ASSERT_TRUE(EnterKeyPad());
    ReplaceQ01Source();
    ASSERT_EQ(SourceOf("Q01", "1"), "X01") << Screen();
    cycle();
    LeaveKeyPad();
    ASSERT_EQ(m_view->m_Items.m_nCount, blocks);
    ASSERT_EQ(m_view->m_Pins.m_nCount, pins);
    ASSERT_EQ(Blocks().count("I01"), 0u);
    cycle();
    EXPECT_EQ(q01(), 0) << "X01 off";
    m_view->m_Items.FindByName("X01")->m_nValue = 1;
    cycle();
    EXPECT_EQ(q01(), 1) << "X01 on";
    m_view->OnSimulator();
    EXPECT_FALSE(m_view->m_bSimulating);
}

}  // namespace
