// The row clipboard: the block the marks give, what Cut leaves behind, and
// where Paste puts the block, with its refusals.
#include "ViewCommandFixture.h"

#include "view/editing/GridTools.h"

#include <cstring>

namespace {

class RowClipboard : public ViewCommandFixture {
protected:
    // Rows I01 to I06, a comment line at display line 2:
    // I01 I02 # I03 I04 I05 I06.
    void SetUp() override
    {
        ViewCommandFixture::SetUp();
        NameRows(6);
        PutCommentLine(2, "remark");
        m_view->m_nCommentLineCount = 1;
        m_doc->SetModifiedFlag(FALSE);
    }
    // A negative line stands for a mark that is not set, and the two flags are kept in step with
    // that.
    void Mark(int start, int end)
    {
        m_view->m_nBlockStart = start;
        m_view->m_nBlockEnd = end;
        m_view->m_bBlockStartSet = start >= 0;
        m_view->m_bBlockEndSet = end >= 0;
    }
    // The clipboard's rows are 16 bytes apart in the four-cell layout; the first three bytes are
    // the name in the first cell.
    std::string ClipRow(int k) const { return std::string(m_view->m_ClipText + k * 16, 3); }
};

TEST_F(RowClipboard, CopyTakesTheLinesBetweenTheMarksInEitherOrder)
{
    struct Case {
        const char* name;
        int start;
        int end;
        int lines;
        int rows;
        const char* firstRow;
    } const cases[] = {
        {"only the end mark", -1, 3, 1, 1, "I03"},
        {"marks in order", 1, 4, 4, 3, "I02"},
        {"marks reversed", 4, 1, 4, 3, "I02"},
        {"a comment line alone", 2, 2, 1, 0, "   "},
        {"a mark past the last line", 298, 900, 3, 3, "   "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mark(c.start, c.end);
        Command(ID_LADDER_BLOCK_COPY);
        EXPECT_EQ(m_view->m_nClipLineCount, c.lines);
        EXPECT_EQ(m_view->m_nClipRowCount, c.rows);
        // The comment line case expects blanks although the case before it copied I02, so Copy
        // must clear the old rows.
        EXPECT_EQ(ClipRow(0), c.firstRow);
        EXPECT_TRUE(m_view->m_bBlockCopied);
        EXPECT_FALSE(m_view->m_bBlockStartSet || m_view->m_bBlockEndSet);
        EXPECT_EQ(m_view->m_nBlockStart, -1);
        EXPECT_FALSE(m_doc->IsModified());
    }
    Mark(1, 4);
    Command(ID_LADDER_BLOCK_COPY);
    EXPECT_EQ(m_view->m_ClipLineFlags[1], kCommentLineFlag);
    EXPECT_STREQ(m_view->m_ClipCommentText[1][0], "remark");
    EXPECT_EQ(ClipRow(2), "I04");
    EXPECT_EQ(m_view->m_nCommentLineCount, 1);
}

TEST_F(RowClipboard, CutRemovesTheBlockAndLeavesEmptyRowsAtTheEnd)
{
    // A comment line alone: the rows stay as they are.
    const std::string text(m_view->m_Text, kGridPlaneSize);
    Mark(2, 2);
    Command(ID_LADDER_BLOCK_CUT);
    EXPECT_EQ(m_view->m_nLineCount, 300);
    EXPECT_EQ(m_view->m_nCommentLineCount, 0);
    // Only the display line goes, 301 to 300. The comment has no row in the text, so no row may
    // move.
    EXPECT_EQ(std::string(m_view->m_Text, kGridPlaneSize), text);
    EXPECT_EQ(Lines(4), "I01 I02 I03 I04 ");
    EXPECT_TRUE(m_view->m_bBlockCut);
    EXPECT_TRUE(m_doc->IsModified());
}

TEST_F(RowClipboard, CutRowsMoveTheLaterLinesUpWithTheirLabels)
{
    m_view->m_LabelPinned[4] = 1;
    Mark(0, 1);
    Command(ID_LADDER_BLOCK_CUT);
    EXPECT_EQ(Lines(5), "# I03 I04 I05 I06 ");
    // Cut rows are not taken out of the count: the rows below move up by two, and two empty ones
    // take their place at 298 and 299.
    EXPECT_EQ(m_view->m_nLineCount, 301);
    EXPECT_TRUE(m_view->IsRowEmpty(298));
    EXPECT_TRUE(m_view->IsRowEmpty(299));
    // The pinned label goes with its row, two places up from 4 to 2, and must not stay behind as a
    // copy at 4.
    EXPECT_EQ(m_view->m_LabelPinned[2], 1);
    EXPECT_EQ(m_view->m_LabelPinned[4], 0);
    EXPECT_EQ(m_view->m_nClipRowCount, 2);
    EXPECT_TRUE(m_doc->IsModified());
    EXPECT_TRUE(StateOf(ID_LADDER_BLOCK_PASTE).m_bEnabled);
}

TEST_F(RowClipboard, PasteGoesInAboveTheCursorAndMovesTheCursorDown)
{
    // Gives the copied first row a link to the row above it.
    m_view->m_Link[6] = kLinkToRowAbove;
    Mark(0, 2);
    Command(ID_LADDER_BLOCK_COPY);
    m_view->SetCursor(2, 0);

    Command(ID_LADDER_BLOCK_PASTE);

    EXPECT_EQ(Lines(8), "I01 I02 # I01 I02 # I03 I04 ");
    // Only the comment adds a line, 301 to 302; the two pasted rows use up two empty rows at the
    // end.
    EXPECT_EQ(m_view->m_nLineCount, 302);
    EXPECT_EQ(m_view->m_nCommentLineCount, 2);
    EXPECT_STREQ(m_view->m_CommentText[2][0], "remark");
    // The pasted block now begins at row 0, which has no row above it, so its 16 link bytes must
    // all be 0.
    EXPECT_EQ(std::count(m_view->m_Link, m_view->m_Link + 16, 0), 16);
    // The cursor moves down by the three pasted lines. It stays on the line it was on, and the
    // next Paste goes in between the first block and that line.
    EXPECT_EQ(m_view->m_CursorMap[2][3], 1);
    EXPECT_TRUE(m_doc->IsModified());

    Command(ID_LADDER_BLOCK_PASTE);
    EXPECT_EQ(Lines(10), "I01 I02 # I01 I02 # I01 I02 # I03 ");
    EXPECT_EQ(m_view->m_CursorMap[2][6], 1);
}

TEST_F(RowClipboard, PasteIsRefusedWithoutEmptyRowsOrBeyond500CommentLines)
{
    // The expected six-cell message is made further down by replacing this number, which would
    // silently change nothing if the text did not hold it.
    ASSERT_NE(Text(IDS_LADDER_PASTE_NO_ROOM).Find("300"), -1);

    // Every row used: a copied row has nowhere to go. The refusal names the
    // rows the layout holds.
    NameRows(300);
    Mark(0, 0);
    Command(ID_LADDER_BLOCK_COPY);
    const std::string lines = Lines(10);
    Command(ID_LADDER_BLOCK_PASTE);
    ASSERT_EQ(m_backend.GetMessageBoxes().size(), 1u);
    EXPECT_EQ(m_backend.GetMessageBoxes()[0].text, Text(IDS_LADDER_PASTE_NO_ROOM));
    EXPECT_EQ(m_backend.GetMessageBoxes()[0].caption, Text(IDS_LADDER_CAPTION));
    EXPECT_EQ(Lines(10), lines);
    UseSixCells();
    // Six-cell rows number only 200, so naming 200 of them fills the layout again.
    NameRows(200);
    Mark(0, 0);
    Command(ID_LADDER_BLOCK_COPY);
    Command(ID_LADDER_BLOCK_PASTE);
    CString sixCells = Text(IDS_LADDER_PASTE_NO_ROOM);
    sixCells.Replace("300", "200");
    ASSERT_EQ(m_backend.GetMessageBoxes().size(), 2u);
    EXPECT_EQ(m_backend.GetMessageBoxes()[1].text, sixCells);

    // 500 comment lines and one more.
    m_view->ResetForNewDocument();
    // The rows themselves stay empty after the reset, so this refusal can only come from the
    // number of comment lines.
    for (int line = 300; line < kMaxDisplayLines; ++line)
        m_view->m_LineFlags[line] = kCommentLineFlag;
    m_view->m_nLineCount = kMaxDisplayLines;
    m_view->m_nCommentLineCount = 500;
    Mark(300, 300);
    Command(ID_LADDER_BLOCK_COPY);
    m_view->SetCursor(0, 0);
    Command(ID_LADDER_BLOCK_PASTE);
    EXPECT_EQ(m_backend.GetMessageBoxes().size(), 3u);
    EXPECT_EQ(m_view->m_nLineCount, kMaxDisplayLines);
    // The refused comment line must not have been put in at the cursor either.
    EXPECT_FALSE(m_view->IsCommentLine(0));
}

// The Edit menu alone: the marks land on the cursor's lines, moved by the
// keys, wherever the pointer went on its way to the menu.
TEST_F(RowClipboard, TheEditMenuMarksCopiesAndPastesAtTheCursor)
{
    Click(0, 3);
    Move(At(0, 9));
    Command(ID_LADDER_MARK_BLOCK_START);
    m_view->OnKeyDown(VK_DOWN, 1, 0);
    Command(ID_LADDER_MARK_BLOCK_END);
    EXPECT_EQ(m_view->m_nBlockStart, 3);
    EXPECT_EQ(m_view->m_nBlockEnd, 4);
    ASSERT_TRUE(StateOf(ID_LADDER_BLOCK_COPY).m_bEnabled);
    Command(ID_LADDER_BLOCK_COPY);
    m_view->OnKeyDown(VK_UP, 1, 0);
    m_view->OnKeyDown(VK_UP, 1, 0);
    m_view->OnKeyDown(VK_UP, 1, 0);
    m_view->OnKeyDown(VK_UP, 1, 0);
    Command(ID_LADDER_BLOCK_PASTE);
    EXPECT_EQ(Lines(9), "I03 I04 I01 I02 # I03 I04 I05 I06 ");
}

// While a simulation or monitoring runs no route changes the program: the
// block commands grey and refuse, a tool armed before the run and the
// delete command with a block marked change nothing.
TEST_F(RowClipboard, WhileTheProgramRunsNoBlockCommandOrToolChangesIt)
{
    // Runs the same steps once for each flag, through a pointer to it, because either one alone
    // has to block the changes.
    for (BOOL* running : {&m_view->m_bSimulating, &m_view->m_bMonitoring}) {
        Mark(0, 1);
        Command(ID_LADDER_BLOCK_COPY);
        // With a filled clipboard, a marked block and an armed tool, each command would have
        // something to change, so it is the run that stops it.
        Mark(3, 3);
        Arm(ID_TOOL_WIRE);
        *running = TRUE;
        const std::string before(m_view->m_Text, kGridCellBytes);
        const std::string lines = Lines(8);
        for (UINT id : {ID_LADDER_BLOCK_COPY, ID_LADDER_BLOCK_CUT, ID_LADDER_BLOCK_PASTE})
            EXPECT_FALSE(StateOf(id).m_bEnabled) << id;
        Command(ID_LADDER_BLOCK_PASTE);
        Command(ID_LADDER_BLOCK_CUT);
        Command(ID_TOOL_DELETE);
        Click(0, 6);
        Click(2, 7);
        EXPECT_EQ(std::string(m_view->m_Text, kGridCellBytes), before);
        EXPECT_EQ(Lines(8), lines);
        // The clicks were refused without putting the tool down.
        EXPECT_EQ(m_view->m_nTool, GridTool::kWire);
        *running = FALSE;
        // Puts the wire tool down, so the second round starts in select mode like the first.
        m_view->OnRButtonDown(0, At(0, 1));
    }
}

} // namespace
