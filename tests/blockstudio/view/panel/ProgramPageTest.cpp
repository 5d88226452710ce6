// The block picture of program editing: frames, sources by their rules,
// names and symbols; Escape out of a field of program editing; and one
// picture of each kind of block for a person to look at.
#include "BlockPagesFixture.h"
#include "view/panel/CBlockRelayPanel.h"

#include "blocks/BlockTypes.h"
#include "blocks/function/CAR.h"
#include "blocks/function/CAnalogCompare.h"
#include "blocks/function/CBL.h"
#include "blocks/function/CCounter.h"
#include "blocks/function/CMU.h"
#include "blocks/function/CPWM.h"
#include "blocks/function/CRTC.h"
#include "blocks/function/CTimer.h"
#include "document/CTamblePCDoc.h"
#include "models/CResourceSizes.h"
#include "models/CResourceTable.h"
#include "support/TestPictures.h"

#include "gdi/CImageDC.h"

#include <iterator>
#include <memory>

namespace {

// Fixture shared by the tests of the program page: a test adds blocks, wires them with Feed, calls
// Build and then reads the cells back. Rows are 16 cells apart, so cells 4, 20, 36 and 52 are the
// same column in rows 0 to 3. Build does not repeat itself: after a change to a block, a wire or
// the browse stack, a test has to call it again before the cells show the change.
class ProgramPage : public BlockPagesFixture {
protected:
    void Build(CItemBase& block) { m_view->Panel().BuildBlockProgramPage(&block); }
    void SplitFeed(const char* target, int pin, const char* label)
    {
        // The split point gets the fixed name "1101", so a second call in the same test would add
        // another block of that name. A test that wants the same split point on another block
        // calls Feed with "1101" directly, as SourcesByTheirRules does for B004 and B005.
        CItemBase& split = Add<CItemBase>(BlockType::SplitPoint, "1101");
        split.m_strLabel = label;
        Feed(target, pin, "1101");
    }
    // Turns a braced list into a vector that EXPECT_EQ can compare. The call's parentheses also
    // keep the preprocessor from splitting the list at its commas into extra macro arguments.
    std::vector<int> Expect(std::initializer_list<int> glyphs) { return glyphs; }
};

TEST_F(ProgramPage, SourcesByTheirRules)
{
    auto& timer = Add<CTimer>(BlockType::Timer, "B001");
    Add<CItemBase>(BlockType::And, "B002");
    Feed("B001", 1, "B002");
    Build(timer);
    // The source stands at cell 16 in front of input 1, the timer's own name at 12 and the
    // parameter mark at 49, that is row 3, column 1.
    ExpectCells({{16, "B002"}, {12, "B001"}, {49, "Par"}});

    // Feed leaves its wires in the document, so the one from B002 has to go before I01 takes the
    // same pin. The list and its count are separate fields and must be reset together.
    m_view->m_Pins.m_pins.clear();
    m_view->m_Pins.m_nCount = 0;
    Add<CItemBase>(BlockType::Input, "I01");
    Feed("B001", 1, "I01");
    Build(timer);
    // A three-character name is padded on the left to fill the four cells 16 to 19.
    ExpectCells({{16, " I01"}});

    auto& gate = Add<CItemBase>(BlockType::And, "B003");
    Feed("B003", 1, "I01");
    Build(gate);
    // Inputs 1, 2 and 3 of a gate stand on rows 1, 2 and 3. The two without a wire read "Nop"
    // rather than staying blank.
    ExpectCells({{16, " I01"}, {32, " Nop"}, {48, " Nop"}});

    // A split point's label: three characters on an output's page, four on
    // a timer's.
    auto& output = Add<CItemBase>(BlockType::Output, "Q02");
    SplitFeed("Q02", 1, "B003/1");
    Build(output);
    // The label "B003/1" is cut to "B00" and set behind a blank, so cells 32 to 35 hold " B00".
    // The timer page below shows "B003" from the same label.
    ExpectCells({{32, " B00"}, {38, "Q02"}});
    auto& second = Add<CTimer>(BlockType::Timer, "B004");
    Feed("B004", 1, "1101");
    Build(second);
    ExpectCells({{16, "B003"}});

    auto& q1 = Add<CItemBase>(BlockType::Output, "Q01");
    Add<CItemBase>(BlockType::And, "B007");
    Feed("Q01", 1, "B007");
    Build(q1);
    // The three-character cut belongs to split point labels: a block wired directly to an output
    // keeps all four characters of its name.
    ExpectCells({{32, "B007"}, {38, "Q01"}});

    // Rule C: a pulse block's source of more than four characters keeps two.
    auto& pulse = Add<CItemBase>(BlockType::Pulse, "B005");
    Feed("B005", 1, "1101");
    Build(pulse);
    // "B003/1" has six characters, so the first two stay and blanks fill the other two cells.
    ExpectCells({{16, "B0  "}});
    // With the source cleared, the pulse page writes "Nop " with the blank behind it, where the
    // gate and output pages write " Nop" with the blank in front.
    m_view->Panel().ClearInputSource("B005", 1);
    Build(pulse);
    ExpectCells({{16, "Nop "}});
}

TEST_F(ProgramPage, HighSpeedCounterShowsTheOneKilohertzInputItCounts)
{
    auto& counter = Add<CCounter>(BlockType::Counter, "B001");
    // In mode 6 the first input, on row 0, shows a high speed input even when nothing is wired to
    // it. The three steps below go through what decides its name: no resource table gives I01, a
    // table with a used entry gives that entry, and a wired source comes before the table.
    counter.m_nMode = 6;
    Build(counter);
    ExpectCells({{0, " I01"}, {16, " Nop"}, {32, " Nop"}});
    CResourceSizes sizes;
    sizes.m_nHighSpeedInput = 2;
    m_view->GetDocument()->m_pResourceTable = std::make_unique<CResourceTable>(sizes);
    // The family is indexed from zero, so marking entry 1 as used makes the page show I02.
    m_view->GetDocument()->m_pResourceTable->GetFamily(CResourceTable::FAMILY_HSI).SetUsed(1, TRUE);
    Build(counter);
    ExpectCells({{0, " I02"}});
    Add<CItemBase>(BlockType::HighSpeedInput, "HS-I01");
    // The table still has entry 1 in use, yet the page goes back to I01, because the wired HS-I01
    // now decides. Its "HS-" prefix is not shown.
    Feed("B001", 1, "HS-I01");
    Build(counter);
    ExpectCells({{0, " I01"}});
}

TEST_F(ProgramPage, NameOfTheBlockFedFromTheBrowseStack)
{
    auto& timer = Add<CTimer>(BlockType::Timer, "B001");
    Build(timer);
    // Cells 44 to 47 hold the name of the block this one feeds. It is taken from the browse stack
    // and not from the wiring: this test never calls Feed, and with an empty stack the cells are
    // blank.
    ExpectCells({{44, "    "}});
    CItemBase& output = Add<CItemBase>(BlockType::Output, "Q01");
    m_view->Panel().PushPanelBrowse(&output);
    Build(timer);
    ExpectCells({{44, "Q01 "}});
    CItemBase& gate = Add<CItemBase>(BlockType::And, "B002");
    m_view->Panel().PushPanelBrowse(&gate);
    Build(timer);
    // Q01 is still on the stack below B002, so this shows that the block pushed last supplies the
    // name.
    ExpectCells({{44, "B002"}});
}

// One kind of block in one mode, with the frame expected down its left side and the three cells of
// the parameter mark. A string of three blanks means that the mark must be absent, not that it
// goes unchecked.
struct FrameCase {
    int type;
    int mode;
    std::vector<int> left;    // cells 4, 20, 36, 52
    const char* parameters;   // cells 49-51
};

TEST_F(ProgramPage, FramesOfEveryKindOfBlock)
{
    const FrameCase cases[] = {
        {BlockType::Pulse, 0, {477, 407, 371, 472}, "   "},
        {BlockType::RisingEdge, 0, {477, 407, 371, 472}, "   "},
        {BlockType::Not, 0, {477, 407, 371, 472}, "   "},
        {BlockType::RSTrigger, 0, {477, 407, 407, 472}, "   "},
        {BlockType::Xor, 0, {477, 407, 407, 472}, "   "},
        {BlockType::And, 0, {477, 407, 407, 372}, "Nop"},
        {BlockType::Nor, 0, {477, 407, 407, 372}, "Nop"},
        {BlockType::Timer, 0, {477, 407, 371, 372}, "Par"},
        {BlockType::Timer, 2, {477, 407, 407, 372}, "Par"},
        {BlockType::Timer, 7, {477, 407, 371, 472}, "   "},
        {BlockType::Counter, 0, {373, 407, 407, 372}, "Par"},
        {BlockType::Counter, 7, {373, 407, 371, 372}, "Par"},
        {BlockType::Counter, 8, {373, 371, 371, 472}, "   "},
        {BlockType::Rtc, 0, {477, 407, 371, 372}, "Par"},
        {BlockType::Rtc, 4, {477, 407, 371, 472}, "   "},
        {BlockType::AnalogCompare, 0, {373, 371, 371, 372}, "Par"},
        {BlockType::AnalogCompare, 5, {373, 371, 371, 472}, "   "},
        {BlockType::DataRegister, 0, {477, 407, 371, 372}, "Par"},
        {BlockType::Pid, 0, {477, 407, 371, 372}, "Par"},
        {BlockType::Multiplexer, 0, {373, 407, 407, 372}, "Par"},
        {BlockType::Ramp, 0, {373, 407, 407, 372}, "Par"},
        {BlockType::Modbus, 0, {477, 407, 371, 372}, "Par"},
        {BlockType::TruthTable, 0, {373, 407, 407, 372}, "Nop"},
    };
    for (const FrameCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " mode " << c.mode);
        // Every case names its block "B001", so the list is emptied first to leave one block of
        // that name in the document. The count is kept by hand beside the list.
        m_view->m_Items.m_items.clear();
        m_view->m_Items.m_nCount = 0;
        CItemBase& block = Add<CItemBase>(c.type, "B001");
        // The mode is a field of the derived classes, so the casts find the one that applies. They
        // rely on Add making the class that belongs to c.type although it is asked for CItemBase.
        // For kinds that match none of them, such as Xor or Ramp here, the mode in the table has
        // no effect.
        if (auto* timer = dynamic_cast<CTimer*>(&block))
            timer->m_nMode = c.mode;
        if (auto* counter = dynamic_cast<CCounter*>(&block))
            counter->m_nMode = c.mode;
        if (auto* clock = dynamic_cast<CRTC*>(&block))
            clock->m_nMode = c.mode;
        if (auto* comparator = dynamic_cast<CAnalogCompare*>(&block))
            comparator->m_nMode = c.mode;
        Build(block);
        EXPECT_EQ((std::vector<int>{Panel().LcdCell(4), Panel().LcdCell(20), Panel().LcdCell(36),
                                    Panel().LcdCell(52)}),
                  c.left);
        // The right side of the frame does not depend on the kind or the mode, so the expected
        // glyphs are constants and not part of the table.
        EXPECT_EQ((std::vector<int>{Panel().LcdCell(11), Panel().LcdCell(27), Panel().LcdCell(43),
                                    Panel().LcdCell(59)}),
                  Expect({476, 371, 374, 474}));
        ExpectCells({{49, c.parameters}});
        // The block leaves the list before it is deleted, so the document keeps no pointer to a
        // dead object.
        m_view->m_Items.m_items.clear();
        m_view->m_Items.m_nCount = 0;
        delete &block;
    }

    // Operand blocks: a closed box with the name inside; a PWM block in its
    // pulse-width mode takes four inputs.
    auto& output = Add<CItemBase>(BlockType::Output, "Q01");
    Build(output);
    // Both ends of the range count, so cells 4 to 10 are seven glyphs. This box closes at column
    // 10, one column before the right side at 11 that the frames above have.
    EXPECT_EQ(Cells(4, 10), Expect({477, 292, 292, 292, 292, 292, 476}));
    EXPECT_EQ(Cells(52, 58), Expect({472, 292, 292, 292, 292, 292, 474}));
    EXPECT_EQ((std::vector<int>{Panel().LcdCell(20), Panel().LcdCell(36), Panel().LcdCell(26),
                                Panel().LcdCell(42)}),
              Expect({371, 407, 371, 371}));
    ExpectCells({{32, " Nop"}, {0, "    "}});
    auto& pwm = Add<CPWM>(BlockType::Pwm, "P01");
    pwm.m_nKind = CPWM::kPulseWidthKind;
    Build(pwm);
    // The left side and the sources go together. With four inputs the frame is 373, 407, 407, 372
    // and "Nop" stands on all four rows; with kind 2 below it is 373, 371, 371, 472 and row 1 has
    // no source.
    EXPECT_EQ((std::vector<int>{Panel().LcdCell(4), Panel().LcdCell(20), Panel().LcdCell(36),
                                Panel().LcdCell(52)}),
              Expect({373, 407, 407, 372}));
    ExpectCells({{0, " Nop"}, {16, " Nop"}, {32, " Nop"}, {48, " Nop"}, {38, "P01"}});
    pwm.m_nKind = 2;
    Build(pwm);
    EXPECT_EQ((std::vector<int>{Panel().LcdCell(4), Panel().LcdCell(20), Panel().LcdCell(36),
                                Panel().LcdCell(52)}),
              Expect({373, 371, 371, 472}));
    // Cell 16 held " Nop" on the page before, so the blanks also prove that a rebuild removes what
    // the earlier page wrote there.
    ExpectCells({{0, " Nop"}, {16, "    "}});
}

// One kind of block in one mode, with runs of glyphs, each given by its first cell. Cells outside
// the runs are not compared, so a case can list just the part that sets its mode apart.
struct SymbolCase {
    int type;
    int mode;
    std::vector<std::pair<int, std::vector<int>>> cells;
};

TEST_F(ProgramPage, SymbolsOfEveryKindOfBlock)
{
    // Lets the table mix letters with plain glyph numbers: both end up as lists of glyph codes and
    // are compared in the same way.
    const auto text = [](const char* letters) { return BlockPagesFixture::Glyphs(letters); };
    const SymbolCase cases[] = {
        {BlockType::And, 0, {{23, text("AND")}}},
        {BlockType::AndEdge, 0, {{23, text("AND")}, {40, {496, 265}}}},
        {BlockType::NandEdge, 0, {{22, text("NAND")}, {40, {497, 265}}}},
        {BlockType::Or, 0, {{23, text(" OR")}}},
        {BlockType::Nor, 0, {{23, text("NOR")}}},
        {BlockType::Xor, 0, {{23, text("XOR")}}},
        {BlockType::RSTrigger, 0, {{24, text("S")}, {40, text("R")}}},
        {BlockType::Not, 0, {{22, text("NOT")}}},
        {BlockType::Pulse, 0, {{6, text("P")}, {22, {265, 342, 265, 342}}, {38, {266, 486, 267, 342}}}},
        {BlockType::RisingEdge, 0, {{22, text("D")}}},
        {BlockType::FallingEdge, 0, {{22, text("d")}}},
        {BlockType::Timer, 0, {{22, {266, 512, 486, 408}}, {38, {342, 268, 805, 408}}}},
        {BlockType::Timer, 1,
         {{22, {265, 266, 486, 408}}, {38, {342, 342, 342, 266}}, {54, {342, 342, 266, 408}}}},
        {BlockType::Timer, 2,
         {{22, {266, 486, 267, 342}}, {38, {342, 342, 342, 342}}, {54, {266, 486, 269, 408}}}},
        {BlockType::Timer, 3, {{54, {342, 342, 270, 408}}}},
        {BlockType::Timer, 4, {{22, {266, 486, 486, 408}}, {38, {266, 267, 266, 408}}}},
        {BlockType::Timer, 5, {{38, {342, 342, 342, 408}}, {54, {266, 267, 266, 408}}}},
        {BlockType::Timer, 6, {{38, {266, 408, 266, 408}}, {54, {296, 297}}}},
        {BlockType::Timer, 7, {{22, {266, 512, 486, 408}}, {38, {266, 512, 486, 408}}, {54, {331}}}},
        {BlockType::Counter, 0,
         {{6, {342, 408, 408, 408}}, {22, {342, 342, 805, 408}}, {38, {342, 342, 342, 408}},
          {54, text("    ")}}},
        {BlockType::Counter, 3, {{54, {279, 309}}, {56, text("PD")}}},
        {BlockType::Counter, 4, {{55, text("C")}, {56, {309}}}},
        {BlockType::Counter, 5, {{54, text("C")}, {55, {309}}, {56, text("PD")}}},
        {BlockType::Counter, 7, {{54, text("2")}, {55, {294}}, {56, text("HZ")}}},
        {BlockType::Counter, 8, {{6, text("    ")}, {22, {266, 512, 486, 408}}, {54, text("C")}}},
        {BlockType::Rtc, 0, {{23, {510}}, {38, {266, 408, 266, 408}}, {55, text("DD")}}},
        {BlockType::Rtc, 1, {{38, {266, 486, 486, 408}}, {55, text("WW")}}},
        {BlockType::Rtc, 2, {{55, text("MD")}}},
        {BlockType::Rtc, 3, {{38, {966, 965, 966, 966}}, {55, text("30S")}}},
        {BlockType::Rtc, 4, {{22, {266, 512, 486, 408}}, {55, text("R")}}},
        {BlockType::Rtc, 5, {{23, {510}}, {55, text("MD")}}},
        {BlockType::AnalogCompare, 0,
         {{22, text("Ay")}, {24, {292}}, {25, text("R")}, {38, {494}}, {39, text("Ax")}, {41, {494}},
          {54, text("Ay")}, {56, {290}}, {57, text("R")}}},
        {BlockType::AnalogCompare, 1, {{22, text("Ax")}, {39, {494}}, {40, text("Ay")}}},
        {BlockType::AnalogCompare, 2, {{39, {495}}}},
        {BlockType::AnalogCompare, 3, {{22, text("Ref")}, {39, {495}}, {40, text("Ax")}}},
        {BlockType::AnalogCompare, 4, {{39, {494}}}},
        {BlockType::AnalogCompare, 5, {{22, {266, 512, 486, 408}}, {55, text("G")}}},
        {BlockType::AnalogCompare, 6, {{39, {308}}}},
        {BlockType::AnalogCompare, 7, {{38, {307, 309}}, {40, text("Ax")}}},
        {BlockType::DataRegister, 0, {{23, text("  ")}, {39, {312, 509}}, {54, {315, 329}}}},
        {BlockType::AddSubtract, 0, {{23, {290, 292}}, {39, {312, 509}}, {54, {312, 330}}}},
        {BlockType::MulDiv, 0, {{23, {289, 264}}, {54, {324, 315}}}},
        {BlockType::Pid, 0, {{23, {263, 292}}, {54, {327, 320, 315}}}},
        {BlockType::Multiplexer, 0, {{23, {308, 292}}, {54, {324, 335}}}},
        {BlockType::Ramp, 1, {{23, {930, 512, 806}}, {39, {312, 509}}, {54, {312, 329}}}},
        {BlockType::Ramp, 2, {{25, {339}}}},
    };
    for (const SymbolCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " mode " << c.mode);
        CItemBase& block = Add<CItemBase>(c.type, "B001");
        if (auto* timer = dynamic_cast<CTimer*>(&block))
            timer->m_nMode = c.mode;
        if (auto* counter = dynamic_cast<CCounter*>(&block))
            counter->m_nMode = c.mode;
        if (auto* clock = dynamic_cast<CRTC*>(&block))
            clock->m_nMode = c.mode;
        if (auto* comparator = dynamic_cast<CAnalogCompare*>(&block))
            comparator->m_nMode = c.mode;
        // Unlike the frame test, this one also sets the mode of a ramp, since its symbol differs
        // between modes 1 and 2.
        if (auto* ramp = dynamic_cast<CAR*>(&block))
            ramp->m_nMode = c.mode;
        Build(block);
        // The last cell follows from the length of the run: four glyphs from cell 22 are compared
        // with cells 22 to 25.
        for (const auto& [first, glyphs] : c.cells)
            EXPECT_EQ(Cells(first, first + int(glyphs.size()) - 1), glyphs) << "from cell " << first;
        // The block of this case was added last, so removing the last entry takes out exactly that
        // one. List and count change together, and the object is deleted after that.
        m_view->m_Items.m_items.pop_back();
        --m_view->m_Items.m_nCount;
        delete &block;
    }

    auto& modbus = Add<CMU>(BlockType::Modbus, "B002");
    modbus.m_nFunction = 6;
    Build(modbus);
    // The function number appears as a digit in cell 24, so function 6 must give the glyph of '6'.
    EXPECT_EQ(Cells(23, 24), Expect({295, CharToGlyph('6')}));
    EXPECT_EQ(Cells(39, 40), Expect({330, 509}));
    EXPECT_EQ(Cells(54, 55), Expect({324, 332}));
    auto& table = Add<CBL>(BlockType::TruthTable, "B003");
    table.m_nTable = 0xA05F;
    Build(table);
    // The table value is shown as four hexadecimal digits in cells 38 to 41: 0xA05F reads "A05F".
    ExpectCells({{23, "BL"}, {38, "A05F"}});
}

// Puts the panel into display mode 2 and menu state 1 before each test, so that Escape is handled
// as a key of program editing. The base SetUp runs first, and a fatal failure in it ends this one
// before the panel is touched.
class ProgramEditingEscape : public ProgramPage {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ProgramPage::SetUp());
        Panel().DisplayMode() = 2;
        Panel().MenuState() = 1;
    }
};

TEST_F(ProgramEditingEscape, FromATimersModeBackToTheBlockItFeeds)
{
    CItemBase& output = Add<CItemBase>(BlockType::Output, "Q01");
    auto& timer = Add<CTimer>(BlockType::Timer, "B001");
    Feed("Q01", 1, "B001");
    // The browse stack is what Escape goes back through. The wire from B001 to Q01 makes the name
    // appear as a source, but does not by itself give a way back.
    m_view->Panel().PushPanelBrowse(&output);
    m_view->Panel().m_pPanelItem = &timer;
    m_view->Panel().m_nPanelEditState = 1;
    // Cell 9 is the place from which Escape leaves the block. With edit state 1 and an entry on
    // the stack, the panel takes Q01 off the stack, shows its page and puts the cursor on cell 28.
    Panel().LcdCursor() = 9;
    m_view->Panel().PanelEscapeKey();
    EXPECT_EQ(m_view->Panel().m_pPanelItem, &output);
    EXPECT_TRUE(m_view->Panel().m_lstPanelBrowse.empty());
    EXPECT_EQ(m_view->Panel().m_nPanelEditState, 0);
    EXPECT_EQ(Panel().LcdCursor(), 28);
    ExpectCells({{32, "B001"}, {38, "Q01"}});
    // The glyph kept for under the cursor must come from the new page. One left over from the
    // timer's page would be wrong for cell 28 of the output's page.
    EXPECT_EQ(Panel().m_nCursorSavedGlyph, Panel().LcdCell(28));

    // Elsewhere on the page, or with nothing to go back to, the block stays.
    m_view->Panel().m_pPanelItem = &timer;
    // The first Escape left the cursor on 28 and the stack empty, and neither is set again here.
    // Escape then keeps the timer, moves the cursor to 9 and leaves the name of the fed block
    // blank.
    m_view->Panel().m_nPanelEditState = 1;
    m_view->Panel().PanelEscapeKey();
    EXPECT_EQ(m_view->Panel().m_pPanelItem, &timer);
    EXPECT_EQ(Panel().LcdCursor(), 9);
    ExpectCells({{12, "B001"}, {44, "    "}});
}

TEST_F(ProgramEditingEscape, FromAFieldTheBlockComesBackFromItsCopy)
{
    auto& timer = Add<CTimer>(BlockType::Timer, "B001");
    timer.m_nMode = 0;
    // The copy is taken while the mode is still 0, and the panel's smart pointer takes ownership
    // of the clone. The order matters: cloned after the next line, it would hold the changed mode
    // and Escape would have nothing to bring back.
    m_view->Panel().m_pPanelItemCopy.reset(timer.Clone());
    timer.m_nMode = 2;   // changed in the field
    m_view->Panel().m_pPanelItem = &timer;
    m_view->Panel().m_nPanelEditState = 2;
    m_view->Panel().PanelEscapeKey();
    auto* shown = dynamic_cast<CTimer*>(m_view->Panel().m_pPanelItem);
    ASSERT_NE(shown, nullptr);
    // Escape puts another object in place of the edited one and does not copy the old values back
    // into it. Pointers to the old block must therefore not be followed afterwards; the test uses
    // the address of timer for comparison and reads the mode through shown.
    EXPECT_NE(shown, &timer);
    EXPECT_EQ(shown->m_nMode, 0);
    EXPECT_EQ(Panel().LcdCursor(), 9);
    // These are the glyphs of a timer in mode 0, the same as in the symbol table above, so the
    // page was rebuilt from the copy and not left showing mode 2.
    EXPECT_EQ(Cells(22, 25), Expect({266, 512, 486, 408}));
}

TEST_F(ProgramEditingEscape, ParameterPageOpenedFromProgramEditingReturnsThere)
{
    auto& timer = Add<CTimer>(BlockType::Timer, "B001");
    m_view->Panel().m_pPanelItem = &timer;
    // This flag records that the parameter page was entered from program editing. With it set,
    // Escape changes the menu state from 2 back to 1 and builds the block's program page.
    m_view->Panel().m_bParamFromProgram = 1;
    Panel().MenuState() = 2;
    m_view->Panel().m_nPanelEditState = 0;
    m_view->Panel().PanelEscapeKey();
    EXPECT_EQ(Panel().MenuState(), 1);
    EXPECT_EQ(Panel().LcdCursor(), 12);
    ExpectCells({{12, "B001"}});

    CItemBase& output = Add<CItemBase>(BlockType::Output, "Q01");
    m_view->Panel().m_pPanelItem = &output;
    Panel().MenuState() = 2;
    m_view->Panel().PanelEscapeKey();
    // The cursor returns to the first cell of the block's own name, which depends on the kind of
    // page: 12 for the timer, 38 for an output.
    EXPECT_EQ(Panel().LcdCursor(), 38);
}

class ProgramPagePicture : public ProgramPage {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ProgramPage::SetUp());
        m_view->m_bKeyPadMode = 1;
        // The cell rectangles read by LcdArea belong to the layout, so the panel is laid out again
        // once the keypad mode has been changed.
        m_view->Panel().LayoutPanel();
    }
    // Gives the smallest rectangle around the visible cells, in the coordinates of the panel. The
    // layout must already hold at least one cell, because front() on an empty container is
    // undefined. The loop also stops at the end of the list if that has fewer cells than are
    // visible.
    CRect LcdArea() const
    {
        const auto& cells = m_view->Panel().m_PanelLayout.m_dqLcdCellRect;
        CRect area = cells.front();
        // UnionRect writes its result into area, so the old value is passed as a copy to keep
        // input and output apart.
        for (size_t c = 0; c < size_t(CPanelState::kVisibleCells) && c < cells.size(); ++c)
            area.UnionRect(CRect(area), cells[c]);
        return area;
    }
};

// Draws ten pages into one sheet and saves it. No cell is compared here; the tests above do that,
// and this one shows how the glyphs look together.
TEST_F(ProgramPagePicture, EveryKindOfBlockForAPersonToLook)
{
    const int scale = 2;
    const int columns = 3;
    const int margin = 6;
    CItemBase& output = Add<CItemBase>(BlockType::Output, "Q01");
    auto& gate = Add<CItemBase>(BlockType::And, "B001");
    auto& onDelay = Add<CTimer>(BlockType::Timer, "B002");
    auto& twin = Add<CTimer>(BlockType::Timer, "B003");
    twin.m_nMode = 6;
    auto& counter = Add<CCounter>(BlockType::Counter, "B004");
    counter.m_nMode = 1;
    auto& clock = Add<CRTC>(BlockType::Rtc, "B005");
    auto& comparator = Add<CAnalogCompare>(BlockType::AnalogCompare, "B006");
    comparator.m_nMode = 0;
    auto& pid = Add<CItemBase>(BlockType::Pid, "B007");
    auto& modbus = Add<CMU>(BlockType::Modbus, "B008");
    modbus.m_nFunction = 3;
    auto& pulse = Add<CItemBase>(BlockType::Pulse, "B009");
    Add<CItemBase>(BlockType::Input, "I01");
    Add<CItemBase>(BlockType::Input, "I02");
    Feed("Q01", 1, "B001");
    Feed("B001", 1, "I01");
    Feed("B001", 2, "B002");
    Feed("B002", 1, "I02");
    Feed("B004", 1, "I01");
    Feed("B009", 1, "I02");
    // Q01 stays on the browse stack for the whole loop, so pages that name the block they feed
    // have something to show.
    m_view->Panel().PushPanelBrowse(&output);
    CItemBase* const pages[] = {&output, &gate, &onDelay, &twin, &counter, &clock, &comparator, &pid,
                                &modbus, &pulse};
    const int count = int(std::size(pages));
    const CRect lcd = LcdArea();
    // Each tile includes one margin, and the sheet adds one more at the far edge. For an LCD 100
    // pixels wide a tile is 206 and the three columns take 624.
    const int width = lcd.Width() * scale + margin;
    const int height = lcd.Height() * scale + margin;
    // The division rounds the number of rows up: ten pages in three columns give (10 + 2) / 3 = 4
    // rows, the last holding a single page.
    CImageDC picture(columns * width + margin, (count + columns - 1) / columns * height + margin);
    picture.FillSolidRect(0, 0, picture.GetWidth(), picture.GetHeight(), RGB(90, 90, 90));
    Panel().DisplayMode() = 2;
    Panel().MenuState() = 1;
    Panel().LcdCursor() = CPanelState::kBufferCells;   // no cursor on the pictures
    for (int k = 0; k < count; ++k) {
        m_view->Panel().BuildBlockProgramPage(pages[k]);
        // The whole panel is drawn into a fresh white image for each page, and then only the LCD
        // part is cut out and enlarged.
        CImageDC panel(m_view->Panel().m_nPanelCx + 1, m_view->Panel().m_nPanelCy + 38);
        panel.FillSolidRect(0, 0, panel.GetWidth(), panel.GetHeight(), RGB(255, 255, 255));
        m_view->Panel().DrawPanelBitmap(&panel);
        // The operators work from left to right, so k % columns and k / columns are taken before
        // the multiplication. Page 4 lands in column 1 of row 1.
        picture.StretchBlt(margin + k % columns * width, margin + k / columns * height, lcd.Width() * scale,
                           lcd.Height() * scale, &panel, lcd.left, lcd.top, lcd.Width(), lcd.Height(), SRCCOPY);
    }
    SaveTestPicture(picture, "program-pages.png");
}

} // namespace
