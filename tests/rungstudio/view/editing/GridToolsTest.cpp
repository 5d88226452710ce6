// What each grid tool does to the program: wires, vertical links, the
// delete tool with its question, marked blocks, inserted rows and comment
// lines, and the steps that end every edit.
#include "GridEditFixture.h"

#include <cstring>

namespace {

using GridTools = GridEditFixture;

// Checks the program bytes, line counts, flags and undo slot that each edit leaves behind. Most
// tests arm a tool with its command, click a grid column on a display line and compare the result;
// a marked block is deleted by the command alone, without a click. In the 4-cell layout a row
// takes 16 bytes, 4 to a cell: in m_Text the fourth byte is the connector, and in m_Link the third
// byte joins the cell to the row above. The undo slot stands at -1 until the first edit, so an
// unchanged slot shows that no step was stored. The last fixture uses its own view and document to
// record the order of the closing steps.
const char kUp = kConnectorLinkUp;
const char kDown = kConnectorLinkDown;
const char kBoth = kConnectorLinkBoth;

TEST_F(GridTools, TheWireToolDrawsAWireAndMovesTheCursorOn)
{
    Arm(ID_TOOL_WIRE);
    // Column 2 is the start of cell 1. The cursor then moves on by a whole cell, from column 2 to
    // 4, so that the next wire can follow directly.
    Click(2, 1);
    EXPECT_EQ(Cell(1, 1), "----");
    EXPECT_EQ(m_view->m_CursorMap[4][1], 1);
    EXPECT_EQ(m_view->m_CursorMap[2][1], 0);
    EXPECT_EQ(m_view->m_nUndoSlot, 0);
    EXPECT_TRUE(m_doc->IsModified());
}

TEST_F(GridTools, AWireBesideAVerticalLinkKeepsTheJunction)
{
    struct Case {
        const char* what;
        int row;
        int linkRow;   // the row whose link byte joins it to the row above
        char connector;
    };
    // A link is stored in the lower of the two rows it joins. A link down from row 0 is therefore
    // marked in row 1, which is why linkRow differs from row in that case.
    const Case cases[] = {
        {"link up from this row", 3, 3, kUp},
        {"link down from the first row", 0, 1, kDown},
        {"both ways", 3, 3, kBoth},
    };
    Arm(ID_TOOL_WIRE);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_view->m_Text[c.row * 16 + 3] = c.connector;
        m_view->m_Link[c.linkRow * 16 + 2] = kLinkToRowAbove;
        Click(0, c.row);
        // The wire fills the three operand bytes only; writing a plain '-' over the connector
        // would break the junction with the neighbouring row.
        EXPECT_EQ(Cell(c.row, 0), std::string("---") + c.connector);
        // Taken out again so that the link does not carry over into the next case.
        m_view->m_Link[c.linkRow * 16 + 2] = 0;
    }
}

TEST_F(GridTools, AToolThatDoesNotFitTheCoilCellChangesNothing)
{
    PutCoil(1, kNormal, "Q01");
    const std::string before(m_view->m_Text, kGridCellBytes);
    // The coil cell takes neither a wire, a link nor a contact. The refusal has to come before the
    // undo step and the modified mark, both of which must stay untouched.
    for (UINT tool : {ID_TOOL_WIRE, ID_TOOL_VERTICAL_LINK, ID_TOOL_I}) {
        Arm(tool);
        Click(6, 1);
    }
    EXPECT_EQ(std::string(m_view->m_Text, kGridCellBytes), before);
    EXPECT_FALSE(m_doc->IsModified());
    EXPECT_EQ(m_view->m_nUndoSlot, -1);
}

TEST_F(GridTools, TheLinkToolTogglesTheJunctionsOfBothRows)
{
    struct Case {
        const char* what;
        char below;         // row 3's connector at cell 1 before
        char above;         // row 2's
        char belowAfter;
        char aboveAfter;
        BYTE linkAfter;
    };
    // The tool adds or removes only the joint between rows 3 and 2. Where row 3 is already joined
    // downwards, kDown becomes kBoth; toggling again turns kBoth back into kDown, so joints to the
    // rows beyond survive. Without any joint left, a filled cell returns to '-'.
    const Case cases[] = {
        {"plain wires", '-', '-', kUp, kDown, kLinkToRowAbove},
        {"joined downwards already", kDown, kUp, kBoth, kBoth, kLinkToRowAbove},
        {"both ways: parts the upward link", kBoth, kBoth, kDown, kUp, 0},
        {"the link itself: parted again", kUp, kDown, '-', '-', 0},
    };
    Arm(ID_TOOL_VERTICAL_LINK);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PutContact(3, 1, "I02", c.below);
        PutContact(2, 1, "I01", c.above);
        // Byte 4 of the row is the first link byte of cell 1, not the third that holds the joint.
        // It is set beforehand to show that the click clears it.
        m_view->m_Link[3 * 16 + 4] = 1;
        // Column 3 is the gap to the right of cell 1, so the click acts on the connector of that
        // cell.
        Click(3, 3);
        EXPECT_EQ(Connector(3, 1), c.belowAfter);
        EXPECT_EQ(Connector(2, 1), c.aboveAfter);
        EXPECT_EQ(LinkByte(3, 1), c.linkAfter);
        EXPECT_EQ(m_view->m_Link[3 * 16 + 4], 0);
    }
}

TEST_F(GridTools, ALinkDrawnTwiceIsGoneAndNoneStartsFromTheFirstRow)
{
    Arm(ID_TOOL_VERTICAL_LINK);
    // Empty cells: the connectors fall back to none.
    Click(1, 5);
    EXPECT_EQ(Connector(5, 0), kUp);
    EXPECT_EQ(Connector(4, 0), kDown);
    Click(1, 5);
    EXPECT_EQ(Connector(5, 0), kConnectorNone);
    EXPECT_EQ(Connector(4, 0), kConnectorNone);
    EXPECT_EQ(LinkByte(5, 0), 0);
    const int slot = m_view->m_nUndoSlot;
    // Row 0 has no row above to join, so the click must change nothing and store no undo step.
    Click(1, 0);
    EXPECT_EQ(Connector(0, 0), kConnectorNone);
    EXPECT_EQ(LinkByte(0, 0), 0);
    EXPECT_EQ(m_view->m_nUndoSlot, slot);
}

TEST_F(GridTools, DeletingClearsAContactAWireOrALinkWithoutAsking)
{
    PutContact(2, 0, "I01");
    PutContact(2, 1, "---");
    PutContact(3, 1, "I02", kUp);
    PutContact(2, 2, "I03", kDown);
    // Byte 6 is the third link byte of cell 1, the one LinkByte(3, 1) reads below.
    m_view->m_Link[3 * 16 + 6] = kLinkToRowAbove;
    PutCoil(2, kNormal, "Q01");
    Arm(ID_TOOL_DELETE);
    Click(0, 2);
    EXPECT_EQ(Cell(2, 0), std::string("   ") + kConnectorNone);
    Click(2, 2);
    EXPECT_EQ(Cell(2, 1), std::string("   ") + kConnectorNone);
    Click(6, 2);
    // The coil cell has no connector, so all four bytes become blank, unlike a contact cell, which
    // ends in kConnectorNone.
    EXPECT_EQ(Cell(2, 3), "    ");
    // The link between rows 2 and 3 at the right end of cell 1.
    Click(3, 3);
    EXPECT_EQ(LinkByte(3, 1), 0);
    // What the connector falls back to depends on its own cell: row 3 still holds I02 and gets a
    // plain wire end, while cell 1 of row 2 was emptied above and gets none.
    EXPECT_EQ(Connector(3, 1), '-');
    EXPECT_EQ(Connector(2, 1), kConnectorNone);
    EXPECT_TRUE(m_questions.empty());
    // Four deletions leave the count at 3.
    EXPECT_EQ(m_view->m_nUndoCount, 3);
}

TEST_F(GridTools, DeletingAnEmptyCellAsksWhetherTheLineGoes)
{
    PutContact(3, 0, "I04");
    PutContact(4, 0, "I05");
    PutContact(299, 0, "I09");
    m_view->m_LabelPinned[4] = 1;
    Arm(ID_TOOL_DELETE);

    m_deleteAnswer = IDNO;
    const std::string before(m_view->m_Text, kGridCellBytes);
    Click(2, 3);
    ASSERT_EQ(m_questions.size(), 1u);
    // The question counts lines from 1, so index 3 is shown as 4.
    EXPECT_NE(m_questions[0].find('4'), std::string::npos);
    EXPECT_EQ(std::string(m_view->m_Text, kGridCellBytes), before);
    // Answering No keeps the program, but the modified mark is set and undo slot 0 is taken all
    // the same. The deletion that follows therefore lands in slot 1.
    EXPECT_TRUE(m_doc->IsModified());
    EXPECT_EQ(m_view->m_nUndoSlot, 0);

    m_deleteAnswer = IDYES;
    Click(2, 3);
    // Every row below moves up by one, 4 to 3 and 299 to 298, and takes its pinned label along. An
    // empty row fills the end, so the line count stays at 300.
    EXPECT_EQ(Cell(3, 0), "I05-");
    EXPECT_EQ(m_view->m_LabelPinned[3], 1);
    EXPECT_EQ(Cell(298, 0), "I09-");
    EXPECT_EQ(Cell(299, 0), std::string("   ") + kConnectorNone);
    EXPECT_EQ(m_view->m_nLineCount, 300);
    EXPECT_EQ(m_view->m_nUndoSlot, 1);
}

TEST_F(GridTools, DeletingACommentLineLowersTheCounts)
{
    PutCommentLine(2, "note");
    m_view->m_nCommentLineCount = 1;
    PutContact(2, 0, "I03");
    Arm(ID_TOOL_DELETE);
    Click(0, 2);
    ASSERT_EQ(m_questions.size(), 1u);
    EXPECT_EQ(m_view->m_nLineCount, 300);
    EXPECT_EQ(m_view->m_nCommentLineCount, 0);
    EXPECT_EQ(m_view->m_LineFlags[2], 0);
    EXPECT_EQ(m_view->m_CommentText[2][0][0], 0);
    // A comment line has no program row of its own, so removing it leaves row 2 where it was.
    EXPECT_EQ(Cell(2, 0), "I03-");
}

TEST_F(GridTools, TheDeleteCommandRemovesAMarkedBlockWithItsCommentLines)
{
    for (int row = 0; row < 8; ++row)
        PutContact(row, 0, (std::string("I0") + char('1' + row)).c_str());
    PutCommentLine(4, "inside");
    m_view->m_nCommentLineCount = 1;
    m_view->m_LabelPinned[7] = 1;
    m_view->m_bBlockStartSet = m_view->m_bBlockEndSet = TRUE;
    m_view->m_nBlockStart = 5;
    m_view->m_nBlockEnd = 3;
    Arm(ID_TOOL_DELETE);
    // Rows 3 and 4 went; row 5 follows row 2.
    EXPECT_EQ(Cell(2, 0), "I03-");
    EXPECT_EQ(Cell(3, 0), "I06-");
    EXPECT_EQ(Cell(298, 0), std::string("   ") + kConnectorNone);
    EXPECT_EQ(m_view->m_nLineCount, 300);
    EXPECT_EQ(m_view->m_nCommentLineCount, 0);
    EXPECT_EQ(m_view->m_LineFlags[4], 0);
    // The label flags move with their lines.
    EXPECT_EQ(m_view->m_LabelPinned[4], 1);
    EXPECT_EQ(m_view->m_LabelPinned[7], 0);
    EXPECT_FALSE(m_view->m_bBlockStartSet);
    EXPECT_EQ(m_view->m_nBlockStart, -1);
    EXPECT_TRUE(m_doc->IsModified());
    EXPECT_EQ(m_view->m_nUndoSlot, 0);
    // No tool was armed by it.
    EXPECT_TRUE(m_view->m_bSelectMode);
}

TEST_F(GridTools, ABlockOfCommentLinesOnlyLeavesEveryRow)
{
    PutContact(1, 0, "I02");
    PutContact(2, 0, "I03");
    PutCommentLine(2, "first");
    PutCommentLine(3, "second");
    m_view->m_nCommentLineCount = 2;
    const std::string before(m_view->m_Text, kGridCellBytes);
    m_view->m_bBlockStartSet = TRUE;
    m_view->m_nBlockStart = 2;
    m_view->m_bBlockEndSet = TRUE;
    m_view->m_nBlockEnd = 3;
    // Called directly, without the tool command. With no program row in the block, only the flags
    // and the line count may change.
    m_view->DeleteMarkedBlock();
    EXPECT_EQ(std::string(m_view->m_Text, kGridCellBytes), before);
    EXPECT_EQ(m_view->m_nLineCount, 300);
    EXPECT_EQ(m_view->m_LineFlags[2], 0);
    EXPECT_EQ(m_view->m_LineFlags[3], 0);
}

TEST_F(GridTools, InsertingARowNeedsAnEmptyLastLine)
{
    PutContact(2, 0, "I03");
    m_view->m_LabelPinned[2] = 1;
    Arm(ID_TOOL_INSERT_ROW);
    Click(4, 2);
    // The inserted row is blank right through its connector byte. The old row 2 moves to 3 with
    // its pin, and the empty last line drops out, keeping the count at 300.
    EXPECT_EQ(Cell(2, 0), "    ");
    EXPECT_EQ(Cell(3, 0), "I03-");
    EXPECT_EQ(m_view->m_LabelPinned[3], 1);
    EXPECT_EQ(m_view->m_LabelPinned[2], 0);
    EXPECT_EQ(m_view->m_nLineCount, 300);
    EXPECT_EQ(m_view->m_nUndoSlot, 0);

    // Any cell in use on the last row blocks the insert, here the third one, since the shift would
    // lose it. The undo slot shows that nothing was stored.
    PutContact(299, 2, "I0C");
    const std::string before(m_view->m_Text, kGridCellBytes);
    Click(0, 0);
    EXPECT_EQ(std::string(m_view->m_Text, kGridCellBytes), before);
    EXPECT_EQ(m_view->m_nUndoSlot, 0);
}

TEST_F(GridTools, ACommentLineAboveTheFirstRowPushesTheRowsDown)
{
    PutContact(0, 0, "I01");
    m_view->SetCursor(2, 0);
    Arm(ID_TOOL_COMMENT_LINE);
    Click(2, 0);
    EXPECT_EQ(m_commentDialogs, 1);
    EXPECT_EQ(m_view->m_LineFlags[0], 1);
    EXPECT_STREQ(m_view->m_CommentText[0][0], "pump start");
    EXPECT_EQ(m_view->ProgramRowOfLine(1), 0);
    EXPECT_EQ(m_view->m_nLineCount, 301);
    EXPECT_EQ(m_view->m_nCommentLineCount, 1);
    EXPECT_EQ(m_view->m_CursorMap[0][1], 1);
    EXPECT_EQ(m_view->m_nUndoSlot, 0);

    // Cancel changes nothing but the modified mark.
    m_acceptComment = FALSE;
    m_doc->SetModifiedFlag(FALSE);
    Click(2, 3);
    EXPECT_EQ(m_view->m_nLineCount, 301);
    EXPECT_TRUE(m_doc->IsModified());
    EXPECT_EQ(m_view->m_nUndoSlot, 0);
}

TEST_F(GridTools, ACommentLineKeepsToTheLimitsOfTheDisplay)
{
    // The temporary string lasts until the end of this call, which is long enough because
    // InstallCommentDialog copies each text into the dialog's CString.
    InstallCommentDialog({"", std::string(60, 'x').c_str(), "", ""});
    Arm(ID_TOOL_COMMENT_LINE);
    Click(0, 1);
    // Of the 60 characters only as many are kept as fit before the terminating zero.
    EXPECT_EQ(std::strlen(m_view->m_CommentText[1][1]), size_t(kCommentTextSize - 1));
    // 800 display lines: no line is left for it.
    m_view->m_nLineCount = 800;
    const int opened = m_commentDialogs;
    Click(0, 3);
    EXPECT_EQ(m_commentDialogs, opened);
    EXPECT_EQ(m_view->m_nLineCount, 800);
    // 500 comment lines (with the 200 rows of the 6-cell layout).
    UseSixCells();
    std::memset(m_view->m_LineFlags + 200, 1, 500);
    m_view->m_LineFlags[1] = 0;
    m_view->m_nLineCount = 700;
    Click(0, 3);
    EXPECT_EQ(m_commentDialogs, opened);
    EXPECT_EQ(m_view->m_nLineCount, 700);
}

// The steps that end an edit, watched in the order they run.
class FinishingSteps : public LadderWindowFixture {
protected:
    // Each override notes its step and then runs the real one, so the edit behaves as usual while
    // it is being watched. Nothing is noted as long as steps is null.
    struct SpyView : CQM5LADDERView {
        void PushUndoSnapshot() override { Note("undo step"); CQM5LADDERView::PushUndoSnapshot(); }
        void RebuildAddressUsage() override { Note("address usage"); CQM5LADDERView::RebuildAddressUsage(); }
        void RebuildUsageTables() override { Note("usage tables"); CQM5LADDERView::RebuildUsageTables(); }
        void RefreshScrollSizes() override { Note("scroll refresh"); CQM5LADDERView::RefreshScrollSizes(); }
        void Note(const char* step) { if (steps) steps->push_back(step); }
        std::vector<std::string>* steps = nullptr;
    };
    struct SpyDoc : OwnedDoc {
        void SetModifiedFlag(BOOL modified) override
        {
            // Only setting the mark counts as a step; clearing it is passed on unrecorded.
            if (steps && modified)
                steps->push_back("modified mark");
            OwnedDoc::SetModifiedFlag(modified);
        }
        std::vector<std::string>* steps = nullptr;
    };
};

TEST_F(FinishingSteps, AnEditEndsWithItsStepsInOrder)
{
    auto doc = std::make_unique<SpyDoc>();
    // The unique_ptr owns the document, so it must not delete itself when its last view goes.
    doc->m_bAutoDelete = FALSE;
    auto* view = new SpyView;
    doc->AddView(view);
    std::vector<std::string> steps;
    doc->steps = &steps;
    m_doc = std::move(doc);
    m_view = view;
    ASSERT_TRUE(m_view->CreateEx(0, "View", "", WS_POPUP, CRect(0, 0, 1200, 800), nullptr, 0));
    m_view->OnInitialUpdate();
    m_view->SendMessage(WM_COMMAND, ID_TOOL_WIRE);
    // Attached only after the window is set up and the tool armed, so that the view's list starts
    // with the edit itself.
    view->steps = &steps;
    m_view->ApplyToolAt(411, 51);
    const std::vector<std::string> expected = {"undo step", "modified mark", "address usage", "usage tables",
                                               "scroll refresh"};
    // The whole list is compared, so a step that is missing, repeated or out of order fails the
    // test.
    EXPECT_EQ(steps, expected);
}

} // namespace
