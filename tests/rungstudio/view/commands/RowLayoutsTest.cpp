// Switching between four and six cells a row: what is kept, what refuses
// the switch, the cursor, the line count, the undo steps and the clipboard.
#include "ViewCommandFixture.h"

#include <cstring>

namespace {

// Fills a program, sends the command for the other layout and checks whether the switch was made
// and what became of the rows, the cursor and the undo steps. A four-cell row takes 16 bytes and a
// six-cell row 24, with the coil in the last four, so a switch moves every row but the first to a
// new offset. Refused switches are seen by an unchanged m_nRowFormat and one more message box.
class RowLayouts : public ViewCommandFixture {
protected:
    // A four-cell row with three contacts, a coil and a link at cell 1's end.
    void PutFourCellRow(int row)
    {
        PutContact(row, 0, "I01");
        PutContact(row, 1, "I02");
        PutContact(row, 2, "M03");
        PutCoil(row, kNormal, "Q01");
        // The fixed 16 makes this helper fit only while the four-cell layout is on; Row below
        // follows the current width.
        m_view->m_Link[row * 16 + 6] = kLinkToRowAbove;
    }
    std::string Row(int row) const { return std::string(m_view->m_Text + row * RowWidth(), size_t(RowWidth())); }
};

// Each switch is a change of the program that the save question covers.
TEST_F(RowLayouts, FourToSixToFourKeepsTheContactsTheCoilAndTheLinks)
{
    PutFourCellRow(0);
    // Row 199 is the last one that both layouts hold, so it shows that the copying reaches the end
    // of the smaller one.
    PutFourCellRow(199);
    m_view->m_nCommentLineCount = 0;
    const std::string row0 = Row(0);
    m_doc->SetModifiedFlag(FALSE);

    Command(ID_LADDER_SIX_CELLS);

    EXPECT_TRUE(m_doc->IsModified());
    m_doc->SetModifiedFlag(FALSE);
    ASSERT_EQ(m_view->m_nRowFormat, 1);
    EXPECT_EQ(g_RowWidth, 24);
    EXPECT_EQ(m_view->m_nLineCount, 200);
    // The 12 bytes of contacts stay, 8 blanks make cells 3 and 4, and the coil's 4 bytes move from
    // 12 to 20.
    EXPECT_EQ(Row(0), row0.substr(0, 12) + "        " + row0.substr(12));
    EXPECT_EQ(m_view->m_Link[6], kLinkToRowAbove);
    EXPECT_EQ(Cell(199, 5), row0.substr(12));

    Command(ID_LADDER_FOUR_CELLS);

    EXPECT_TRUE(m_doc->IsModified());
    ASSERT_EQ(m_view->m_nRowFormat, 0);
    EXPECT_EQ(m_view->m_nLineCount, 300);
    EXPECT_EQ(Row(0), row0);
    EXPECT_EQ(Row(199), row0);
    // The link keeps its place within the row while the row moves: from 199 * 24 + 6 = 4782 back
    // to 199 * 16 + 6 = 3190.
    EXPECT_EQ(m_view->m_Link[199 * 16 + 6], kLinkToRowAbove);
    // Rows 200 to 299 are blank, connectors too.
    EXPECT_EQ(Row(250), std::string(16, ' '));
}

TEST_F(RowLayouts, SixToFourIsRefusedForCellsThreeAndFourInUse)
{
    struct Case {
        const char* name;
        int row;
        // Bytes 12 to 15 are cell 3 and 16 to 19 are cell 4. Subtracting a negative place adds it,
        // so -18 in row 7 sets link 7 * 24 + 18 = 186.
        int place;  // a byte of the row: text, or link when negative
    } const cases[] = {
        {"digit of cell 3", 4, 13},
        {"digit of cell 4", 199, 18},
        {"link at cell 4's right end", 7, -18},
        {"link at cell 3's right end", 1, -14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_view->ResetForNewDocument();
        UseSixCells();
        // The boxes of all cases pile up in one list, so each case compares with the count before
        // its own command.
        const size_t boxes = BoxTexts().size();
        if (c.place > 0)
            m_view->m_Text[c.row * 24 + c.place] = '1';
        else
            m_view->m_Link[c.row * 24 - c.place] = kLinkToRowAbove;
        Command(ID_LADDER_FOUR_CELLS);
        EXPECT_EQ(m_view->m_nRowFormat, 1);
        ASSERT_EQ(BoxTexts().size(), boxes + 1);
        EXPECT_EQ(BoxTexts().back(), Text(IDS_LADDER_FOUR_CELLS_USED));
    }
}

TEST_F(RowLayouts, SixToFourMovesACursorRightOfTheCoilAndEmptiesTheUndoStepsAndTheClipboard)
{
    UseSixCells();
    PutContact(0, 0, "I01");
    m_view->PushUndoSnapshot();
    m_view->PushUndoSnapshot();
    m_view->m_bClipboardFull = TRUE;
    m_view->m_bBlockCopied = TRUE;
    m_view->SetCursor(10, 250 - 100);
    ASSERT_TRUE(StateOf(ID_LADDER_EDIT_UNDO).m_bEnabled);

    Command(ID_LADDER_FOUR_CELLS);

    // The cursor keeps its line and comes in from column 10 to column 6.
    EXPECT_EQ(m_view->m_CursorMap[6][150], 1);
    EXPECT_EQ(m_view->m_CursorMap[10][150], 0);
    EXPECT_FALSE(StateOf(ID_LADDER_EDIT_UNDO).m_bEnabled);
    EXPECT_FALSE(StateOf(ID_LADDER_BLOCK_PASTE).m_bEnabled);
    // An edit after the switch must fill the undo steps again, so they were emptied and not turned
    // off.
    Click(2, 0);
    Arm(ID_TOOL_WIRE);
    Click(2, 1);
    EXPECT_TRUE(StateOf(ID_LADDER_EDIT_UNDO).m_bEnabled);
}

// Rows 200-299 are looked at by their row index, and comment lines must
// stay within the fewer lines.
TEST_F(RowLayouts, FourToSixIsRefusedWhileRows200To299OrLateCommentLinesAreInUse)
{
    struct Case {
        const char* name;
        int usedRow;
        int commentLines;
        int firstCommentLine;
        bool refused;
    } const cases[] = {
        {"row 298 under three comment lines", 298, 3, 0, true},
        {"row 250", 250, 0, 0, true},
        {"row 199", 199, 0, 0, false},
        {"a comment line at 250 of 301", -1, 1, 250, true},
        {"a comment line at 50", -1, 1, 50, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_view->ResetForNewDocument();
        const size_t boxes = BoxTexts().size();
        if (c.usedRow >= 0)
            PutContact(c.usedRow, 0, "I01");
        for (int k = 0; k < c.commentLines; ++k)
            PutCommentLine(c.firstCommentLine + k, "remark");
        Command(ID_LADDER_SIX_CELLS);
        EXPECT_EQ(m_view->m_nRowFormat, c.refused ? 0 : 1);
        ASSERT_EQ(BoxTexts().size(), boxes + (c.refused ? 1 : 0));
        if (c.refused)
            EXPECT_EQ(BoxTexts().back(), Text(IDS_LADDER_SIX_CELLS_USED));
        else
            EXPECT_EQ(m_view->m_nLineCount, 200 + c.commentLines);
    }
}

TEST_F(RowLayouts, FourToSixPutsACursorBeyondLine199OnLineZero)
{
    m_view->SetCursor(4, 250);
    Command(ID_LADDER_SIX_CELLS);
    // The column goes back to 0 along with the line, though column 4 would exist in the wider
    // layout as well.
    EXPECT_EQ(m_view->m_CursorMap[0][0], 1);
    EXPECT_EQ(m_view->m_CursorMap[4][250], 0);
}

} // namespace
