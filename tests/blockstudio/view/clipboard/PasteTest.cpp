// Copy, Cut and Paste through the editor's own clipboard: new names and
// numbers, wires that come back only with both their blocks, the buffer
// moving on with every paste, and the refusal when the program has no room.
#include "ClipboardFixture.h"

#include "blocks/function/CCounter.h"
#include "blocks/function/CDR.h"
#include "blocks/function/CTimer.h"
#include "diagram/Globals.h"

#include "ui/CCmdUI.h"

#include <algorithm>

namespace {

// Runs copy, cut and paste on small diagrams and compares names, operands, wires, undo steps and
// sheet size afterwards. A test places blocks, selects some of them, copies and pastes;
// InputIntoGate builds a common start and notes its wire index and undo count. The clip buffer is
// global, so a copy made in one program can be pasted into another. For the refusals, a table
// pairs the blocks to copy with a way to use up the room, and one parameterized test runs each
// row.
class PasteTest : public ClipboardFixture {
protected:
    // An input wired to an AND gate.
    void InputIntoGate()
    {
        Add(BlockType::Input, 100, 100);
        Add(BlockType::And, 300, 100);
        m_nWire = Wire("I01", "B001");
        // Flag and undo count are settled after the building, so later checks see the paste alone.
        Doc().SetModifiedFlag(FALSE);
        m_nSteps = UndoSteps();
    }

    // Calls the update handler directly on a fresh CCmdUI, so no menu or toolbar is needed to ask
    // whether a command is available.
    bool Enabled(void (CTamblePCView::*update)(CCmdUI*)) const
    {
        CCmdUI ui;
        (m_view->*update)(&ui);
        return ui.m_bEnabled != 0;
    }

    int m_nWire = -1;
    int m_nSteps = 0;
};

TEST_F(PasteTest, BlocksWithoutTheirWirePasteUnconnected)
{
    InputIntoGate();
    // The wire is left out of the selection although both its blocks are in it.
    Select({"I01", "B001"});
    m_view->OnEditCopy();
    m_view->OnEditPaste();

    EXPECT_EQ(SelectedNames(), (std::vector<CString>{"I02", "B002"}));
    // The one wire is the original.
    EXPECT_EQ(m_view->m_Wires.m_nCount, 1);
    EXPECT_FALSE(Pin("B002", "1", 0).m_bConnected);
    EXPECT_TRUE(Pin("B002", "1", 0).m_strSource.IsEmpty());
    EXPECT_EQ(Pin("I02", "0", 1).m_nLinkCount, 0);
    EXPECT_EQ(CPoint(Named("I02")->m_nX, Named("I02")->m_nY), CPoint(150, 150));
    EXPECT_TRUE(Family(CResourceTable::FAMILY_I).IsUsed(2));
    // The whole paste is a single undo step, however many blocks it brings.
    EXPECT_EQ(UndoSteps(), m_nSteps + 1);
    EXPECT_TRUE(Doc().IsModified());
}

TEST_F(PasteTest, BlocksWithTheirWirePasteRenamedRenumberedAndWired)
{
    InputIntoGate();
    // Taken by value, because the paste adds to m_wires and a reference into it could be left
    // dangling.
    const CWire copied = m_view->m_Wires.m_wires[size_t(m_nWire)];
    // Pasted pins have to be numbered above this, so that no number occurs twice in the program.
    const int highest = m_view->m_Pins.GetMaxPinNumber();
    Select({"I01", "B001"}, {m_nWire});
    m_view->OnEditCopy();
    m_view->OnEditPaste();

    ASSERT_EQ(m_view->m_Wires.m_nCount, 2);
    const CWire& pasted = m_view->m_Wires.m_wires[1];
    EXPECT_EQ(pasted.m_strSource, "I02");
    EXPECT_EQ(pasted.m_strTarget, "B002");
    EXPECT_EQ(pasted.m_nSourcePin, Pin("I02", "0", 1).m_nNumber);
    EXPECT_EQ(pasted.m_nTargetPin, Pin("B002", "1", 0).m_nNumber);
    for (const char* owner : {"I02", "B002"}) {
        for (const CPin& pin : m_view->m_Pins.m_pins) {
            if (pin.m_strOwner == owner) {
                EXPECT_GT(pin.m_nNumber, highest);
            }
        }
    }
    ASSERT_EQ(pasted.m_points.size(), copied.m_points.size());
    for (size_t i = 0; i < copied.m_points.size(); ++i)
        EXPECT_EQ(pasted.m_points[i], copied.m_points[i] + CPoint(50, 50));
    // The connection is recorded in three places that must agree: the wire, the input pin's source
    // and the output pin's link count.
    const CPin& input = Pin("B002", "1", 0);
    EXPECT_TRUE(input.m_bConnected);
    EXPECT_EQ(input.m_strSource, "I02");
    EXPECT_EQ(input.m_nSourcePin, pasted.m_nSourcePin);
    EXPECT_EQ(Pin("I02", "0", 1).m_nLinkCount, 1);
    EXPECT_EQ(m_view->m_SelWires, std::deque<int>{1});
    EXPECT_TRUE(pasted.m_bSelected);
}

TEST_F(PasteTest, AWireWhoseOtherBlockWasNotCopiedNeverComesBack)
{
    InputIntoGate();
    Select({"B001"}, {m_nWire});
    m_view->OnEditCopy();
    // The selected wire does reach the buffer, but it is missing from the keep list because I01
    // was not copied, and the paste then leaves it out.
    EXPECT_EQ(g_ClipWires.size(), 1u);
    EXPECT_TRUE(g_ClipWireKeep.empty());
    m_view->OnEditPaste();
    EXPECT_EQ(m_view->m_Wires.m_nCount, 1);
    EXPECT_FALSE(Pin("B002", "1", 0).m_bConnected);
}

TEST_F(PasteTest, EachPasteLandsFiftyFurtherAndARefusedOneStillMovesTheBuffer)
{
    Add(BlockType::Input, 100, 100);
    Select({"I01"});
    m_view->OnEditCopy();
    m_view->OnEditPaste();
    EXPECT_EQ(Named("I02")->m_nX, 150);
    m_view->OnEditPaste();
    EXPECT_EQ(CPoint(Named("I03")->m_nX, Named("I03")->m_nY), CPoint(200, 200));

    UseAllBut(CResourceTable::FAMILY_I, 0);
    const int blocks = BlockCount();
    const int steps = UndoSteps();
    m_view->OnEditPaste();
    EXPECT_EQ(BlockCount(), blocks);
    EXPECT_EQ(UndoSteps(), steps);
    EXPECT_EQ(MessageTexts(), std::vector<CString>{"Block over range!"});
    EXPECT_FALSE(m_view->m_bHasSelection);

    // Gives one number back. The used flags and the free count are separate data, so both are set
    // here.
    Family(CResourceTable::FAMILY_I).SetUsed(Family(CResourceTable::FAMILY_I).GetSize(), FALSE);
    Family(CResourceTable::FAMILY_I).m_nFree = 1;
    m_view->OnEditPaste();
    // The copy from x 100 landed at 150 and 200; the refused paste used up 250, so this one lands
    // at 300.
    EXPECT_EQ(m_view->m_Items.m_items.back()->m_nX, 300);
}

TEST_F(PasteTest, AnotherProgramGivesItsOwnFirstFreeOperand)
{
    Add(BlockType::Input, 100, 100);
    Select({"I01"});
    m_view->OnEditCopy();

    CTamblePCView* second = NewProgram();
    ASSERT_NE(second, nullptr);
    Add(*second, BlockType::Input, 100, 300);
    // I03 is taken but I02 is not, so the paste has to fill the gap instead of going on after the
    // highest number.
    Add(*second, BlockType::Input, 100, 400, "I03");
    second->OnEditPaste();
    ASSERT_EQ(second->m_Items.m_nCount, 3);
    EXPECT_EQ(second->m_Items.m_items.back()->m_strName, "I02");
    EXPECT_TRUE(Family(*second, CResourceTable::FAMILY_I).IsUsed(2));
    // The program that was copied from stays as it was.
    EXPECT_EQ(m_view->m_Items.m_nCount, 1);
}

TEST_F(PasteTest, CutFreesTheOperandThatThePasteTakesAgain)
{
    Add(BlockType::Input, 100, 100);
    Select({"I01"});
    m_view->OnEditCut();
    EXPECT_EQ(BlockCount(), 0);
    EXPECT_FALSE(Family(CResourceTable::FAMILY_I).IsUsed(1));
    m_view->OnEditPaste();
    ASSERT_EQ(BlockCount(), 1);
    // The offset of 50 applies after a cut as well, although no original is left at x 100.
    EXPECT_EQ(Named("I01")->m_nX, 150);
    EXPECT_TRUE(Family(CResourceTable::FAMILY_I).IsUsed(1));
}

// Each case fills the program so that one family, limit or allowance
// leaves no room for the copied blocks.
struct Refusal {
    const char* what;
    std::function<void(ClipboardFixture&, CTamblePCView&)> copy;   // places the blocks to copy
    std::function<void(CTamblePCView&)> fill;                       // uses up the room
};

// The parameter is an index into kRefusals, not the row itself.
class PasteRefusalTest : public PasteTest, public ::testing::WithParamInterface<int> {
};

// Marks the numbers from 1 upwards as used, so the ones left free are the highest: with left at 1,
// just the last number remains. The free count is then set outright to agree with the flags,
// whatever was in use before.
void TakeAll(CTamblePCView& view, int family, int left)
{
    COperandFamily& numbers = view.GetDocument()->m_pResourceTable->GetFamily(family);
    for (int n = 1; n <= numbers.GetSize() - left; ++n)
        numbers.SetUsed(n, TRUE);
    numbers.m_nFree = left;
}

// Makes a setup callback for Add. The type is checked before each cast, so blocks of other types
// pass through unchanged, and mode is captured by value because the callback outlives this call.
auto Mode(int mode)
{
    return [mode](CItemBase& block) {
        if (block.m_nType == BlockType::Timer)
            static_cast<CTimer&>(block).m_nMode = mode;
        if (block.m_nType == BlockType::Counter)
            static_cast<CCounter&>(block).m_nMode = mode;
    };
}

// Every row copies first and fills afterwards, so the originals can still be placed. The timer row
// in mode 6 leaves one number free and is still refused, since such a timer takes two. The last
// row sets the limit to 1, which the original gate already uses up.
const Refusal kRefusals[] = {
    {"no timer number free",
     [](ClipboardFixture& f, CTamblePCView& v) { f.Add(v, BlockType::Timer, 100, 100, nullptr, Mode(0)); },
     [](CTamblePCView& v) { TakeAll(v, CResourceTable::FAMILY_TIMER, 0); }},
    {"a two-time timer with one number free",
     [](ClipboardFixture& f, CTamblePCView& v) { f.Add(v, BlockType::Timer, 100, 100, nullptr, Mode(6)); },
     [](CTamblePCView& v) { TakeAll(v, CResourceTable::FAMILY_TIMER, 1); }},
    {"two fast counters on a model without fast inputs",
     [](ClipboardFixture& f, CTamblePCView& v) {
         f.Add(v, BlockType::Counter, 100, 100, nullptr, Mode(6));
         f.Add(v, BlockType::Counter, 100, 300, nullptr, Mode(6));
     },
     [](CTamblePCView& v) { v.GetDocument()->m_nModelFlags |= 8; }},
    {"no V free",
     [](ClipboardFixture& f, CTamblePCView& v) { f.Add(v, BlockType::VInput, 100, 100, "V01"); },
     [](CTamblePCView& v) { TakeAll(v, CResourceTable::FAMILY_V, 0); }},
    {"no AT free",
     [](ClipboardFixture& f, CTamblePCView& v) { f.Add(v, BlockType::AtInput, 100, 100, "AT01"); },
     [](CTamblePCView& v) { TakeAll(v, CResourceTable::FAMILY_AT, 0); }},
    {"no AQ free",
     [](ClipboardFixture& f, CTamblePCView& v) { f.Add(v, BlockType::AqOutput, 100, 100, "AQ01"); },
     [](CTamblePCView& v) { TakeAll(v, CResourceTable::FAMILY_AQ, 0); }},
    {"no DR free",
     [](ClipboardFixture& f, CTamblePCView& v) { f.Add(v, BlockType::DataRegister, 100, 100); },
     [](CTamblePCView& v) { TakeAll(v, CResourceTable::FAMILY_DR, 0); }},
    {"the function-block limit reached",
     [](ClipboardFixture& f, CTamblePCView& v) { f.Add(v, BlockType::And, 100, 100); },
     [](CTamblePCView&) { g_nBlockLimit = 1; }},
};

TEST_P(PasteRefusalTest, ThePasteIsRefusedWholeWithItsMessage)
{
    const Refusal& refusal = kRefusals[GetParam()];
    SCOPED_TRACE(refusal.what);
    // One row lowers this global limit; it is put back right after the paste so that later tests
    // are not affected.
    const int savedLimit = g_nBlockLimit;
    refusal.copy(*this, *m_view);
    m_view->OnEditSelectAll();
    m_view->OnEditCopy();
    refusal.fill(*m_view);
    // The figures are taken after the fill, so a difference can come only from the paste.
    const int blocks = BlockCount();
    const int pins = m_view->m_Pins.m_nCount;
    const int steps = UndoSteps();
    std::vector<int> free;
    // Every family is noted, not just the short one: a paste that took numbers before it was
    // refused would show here.
    for (int family = 0; family < CResourceTable::FAMILY_COUNT; ++family)
        free.push_back(Family(family).m_nFree);
    Doc().SetModifiedFlag(FALSE);

    m_view->OnEditPaste();
    g_nBlockLimit = savedLimit;
    EXPECT_EQ(MessageTexts(), std::vector<CString>{"Block over range!"});
    EXPECT_EQ(BlockCount(), blocks);
    EXPECT_EQ(m_view->m_Pins.m_nCount, pins);
    EXPECT_EQ(UndoSteps(), steps);
    EXPECT_FALSE(Doc().IsModified());
    for (int family = 0; family < CResourceTable::FAMILY_COUNT; ++family)
        EXPECT_EQ(Family(family).m_nFree, free[size_t(family)]) << family;
}

// The end of the range is exclusive and computed from the table, so a new row is run without a
// change here.
INSTANTIATE_TEST_SUITE_P(EveryShortage, PasteRefusalTest,
                         ::testing::Range(0, int(sizeof kRefusals / sizeof kRefusals[0])));

TEST_F(PasteTest, TwoFastCountersFitAModelWithFastInputs)
{
    Add(BlockType::Counter, 100, 100, nullptr, Mode(6));
    Add(BlockType::Counter, 100, 300, nullptr, Mode(7));
    // Zeroed after the originals are placed, so the 2 expected below counts the pasted counters
    // alone, one in mode 6 and one in mode 7.
    Doc().m_nHighModeCounters = 0;
    SelectAllAndCopy();
    m_view->OnEditPaste();
    EXPECT_TRUE(MessageTexts().empty());
    EXPECT_EQ(BlockCount(), 4);
    EXPECT_EQ(Doc().m_nHighModeCounters, 2);
}

TEST_F(PasteTest, TheLastFreeNumbersAreTakenOnceAndNoFreeCountGoesBelowZero)
{
    Add(BlockType::DataRegister, 100, 100);
    Add(BlockType::Timer, 100, 300, nullptr, Mode(6));
    SelectAllAndCopy();
    // Numbers are used up after the copy, leaving exactly what the paste needs: one for the
    // register and two for the timer in mode 6.
    UseAllBut(CResourceTable::FAMILY_DR, 1);
    UseAllBut(CResourceTable::FAMILY_TIMER, 2);
    m_view->OnEditPaste();

    ASSERT_EQ(BlockCount(), 4);
    const COperandFamily& registers = Family(CResourceTable::FAMILY_DR);
    // Items 0 and 1 are the originals; the pasted ones follow in the order they were copied.
    EXPECT_EQ(static_cast<CDR*>(m_view->m_Items.m_items[2])->m_nNumber, registers.GetSize());
    EXPECT_EQ(registers.m_nFree, 0);
    const auto* timer = static_cast<CTimer*>(m_view->m_Items.m_items[3]);
    const int size = Family(CResourceTable::FAMILY_TIMER).GetSize();
    // The two free timer numbers are the highest, and the timer takes them in ascending order.
    EXPECT_EQ(timer->m_nNumber, size - 1);
    EXPECT_EQ(timer->m_nNumber2, size);
    EXPECT_EQ(Family(CResourceTable::FAMILY_TIMER).m_nFree, 0);
}

TEST_F(PasteTest, UserCharactersAreMergedWholeWhereTheProgramHasNone)
{
    Add(BlockType::Input, 100, 100);
    // A character occupies 32 bytes, so 64 bytes fill two of them.
    std::memset(m_view->m_CharPoints, 0x11, 64);   // characters 0 and 1
    Select({"I01"});
    m_view->OnEditCopy();

    CTamblePCView* second = NewProgram();
    ASSERT_NE(second, nullptr);
    // Byte 5 lies in character 0. One set pixel is enough for the whole character to count as the
    // program's own, so byte 4 must not pick up the copied 0x11.
    second->m_CharPoints[5] = 0x80;                  // a pixel of its own in character 0
    second->OnEditPaste();
    EXPECT_EQ(second->m_CharPoints[5], 0x80);
    EXPECT_EQ(second->m_CharPoints[4], 0);          // character 0 keeps its own pixels only
    EXPECT_EQ(second->m_CharPoints[32], 0x11);      // character 1 was empty and takes the copy
    // Byte 64 starts character 2, which was empty in the copy too.
    EXPECT_EQ(second->m_CharPoints[64], 0);
}

TEST_F(PasteTest, ThePasteGrowsTheSheetButNeverShrinksIt)
{
    Add(BlockType::Input, 100, 100);
    // More pages than the blocks need, so a paste that fitted the sheet to its contents would be
    // noticed.
    m_view->m_nPagesAcross = 3;
    m_view->m_nPagesDown = 2;
    Select({"I01"});
    m_view->OnEditCopy();
    m_view->OnEditPaste();
    EXPECT_EQ(m_view->m_nPagesAcross, 3);
    EXPECT_EQ(m_view->m_nPagesDown, 2);

    // Three page heights down is the top of the fourth page. The copy 50 lower is on that page
    // too, so the sheet goes from 2 to 4 pages down while its width stays at 3.
    Add(BlockType::Input, 100, 3 * m_view->m_nPageCellHeight);
    Select({"I03"});
    m_view->OnEditCopy();
    m_view->OnEditPaste();
    EXPECT_EQ(m_view->m_nPagesDown, 4);
    EXPECT_EQ(m_view->m_nPagesAcross, 3);
}

// The copy lands beside the original anywhere on the sheet (also past the
// first page column) and only the largest sheet's edge holds it back.
TEST_F(PasteTest, TheCopyKeepsClearOfTheSheetEdgeOnly)
{
    const int sheetWidth = 8 * m_view->m_nPageCellWidth;
    Add(BlockType::Input, 1500, 100);
    // Moving on by 50 would put this block's copy at 30 from the right edge of the sheet; it is
    // held at 64 from it instead.
    Add(BlockType::Input, sheetWidth - 80, 300);
    Select({"I01"});
    m_view->OnEditCopy();
    m_view->OnEditPaste();
    EXPECT_EQ(Named("I03")->m_nX, 1550);
    EXPECT_GE(m_view->m_nPagesAcross, 2);
    Select({"I02"});
    m_view->OnEditCopy();
    m_view->OnEditPaste();
    EXPECT_EQ(Named("I04")->m_nX, sheetWidth - 64);
}

TEST_F(PasteTest, CommentsAloneArePasted)
{
    AddComment(200, 200, "note");
    // The third list picks comments by index; no block or wire is selected.
    Select({}, {}, {0});
    m_view->OnEditCopy();
    m_view->OnEditPaste();
    ASSERT_EQ(m_view->m_Comments.m_nCount, 2);
    EXPECT_EQ(m_view->m_Comments.m_comments[1].m_nX, 250);
    EXPECT_EQ(m_view->m_SelComments, std::deque<int>{1});
}

TEST_F(PasteTest, CommandsAreEnabledByTheSelectionTheClipboardAndTheMode)
{
    Add(BlockType::Input, 100, 100);
    // At this point there is neither a selection nor anything in the clipboard.
    EXPECT_FALSE(Enabled(&CTamblePCView::OnUpdateEditCutCopy));
    EXPECT_FALSE(Enabled(&CTamblePCView::OnUpdateEditPaste));
    Select({"I01"});
    EXPECT_TRUE(Enabled(&CTamblePCView::OnUpdateEditCutCopy));
    m_view->OnEditCopy();
    EXPECT_TRUE(Enabled(&CTamblePCView::OnUpdateEditPaste));
    EXPECT_TRUE(Enabled(&CTamblePCView::OnUpdatePasteHere));
    // A running program disables all three commands, although the selection and the clipboard
    // would allow them.
    m_view->m_bSimulating = 1;
    EXPECT_FALSE(Enabled(&CTamblePCView::OnUpdateEditCutCopy));
    EXPECT_FALSE(Enabled(&CTamblePCView::OnUpdateEditPaste));
    EXPECT_FALSE(Enabled(&CTamblePCView::OnUpdatePasteHere));
    m_view->m_bSimulating = 0;
    // This mode blocks the ordinary paste but not Paste Here, so the two update handlers cannot be
    // merged.
    m_view->m_bKeyPadMode = 1;
    EXPECT_FALSE(Enabled(&CTamblePCView::OnUpdateEditPaste));
    EXPECT_TRUE(Enabled(&CTamblePCView::OnUpdatePasteHere));
}

} // namespace
