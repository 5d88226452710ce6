// The symbol table: blocks but split points listed by name with their
// labels, labels edited in place over their cells, only edited rows written
// back, to the block they listed or, once the block list changed, to the
// block of their name, a label for a block gone said in a message, the
// question on closing after an edit, and the label column's width.
#include "blockstudio/support/NewProgramFixture.h"

#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "blocks/CSplitBlock.h"
#include "dialogs/CMessageDlg.h"
#include "dialogs/CQueryDlg.h"
#include "dialogs/symbol/CSymbolDlg.h"
#include "document/CTamblePCDoc.h"
#include "view/CTamblePCView.h"

#include <algorithm>
#include <vector>

namespace {

class SymbolTableTest : public NewProgramFixture {
protected:
    CItemBase* Add(int type, const char* name, const char* label)
    {
        CItemBase* block = type == BlockType::SplitPoint ? new CSplitBlock : m_view->CreateItem(type);
        block->m_strName = name;
        block->m_strLabel = label;
        block->m_nX = 100;
        block->m_nY = 100 + 80 * int(m_view->m_Items.m_items.size());
        m_view->m_Items.m_items.push_back(block);
        ++m_view->m_Items.m_nCount;
        return block;
    }

    void AddThree()
    {
        m_pInput = Add(BlockType::Input, "I01", "Start");
        Add(BlockType::SplitPoint, "1", "2");
        Add(BlockType::SplitPoint, "2", "1");
        m_pOutput = Add(BlockType::Output, "Q01", "Lamp");
        m_pTimer = Add(BlockType::Timer, "T01", "");
    }

    CSymbolDlg& Open()
    {
        m_view->OnSymbol();
        return m_view->m_dlgSymbol;
    }

    // Double-clicks the label of `row` and types `text` into the edit.
    static void Edit(CSymbolDlg& table, int row, const char* text)
    {
        table.m_Grid.UserDoubleClickCell(row, 1);
        table.m_Edit.SetWindowText(text);
    }

    // Presses the close box, answering the question with `answer` (no
    // answer: the question must not be asked).
    std::vector<CString> Close(CSymbolDlg& table, int answer = -1)
    {
        std::vector<CString> questions;
        m_backend.OnDialog(CQueryDlg::IDD, [&](CDialog& shown) {
            auto& query = static_cast<CQueryDlg&>(shown);
            questions.push_back(query.m_strText);
            if (answer == CQueryDlg::RESULT_YES)
                query.OnOK();
            else if (answer == CQueryDlg::RESULT_NO)
                query.SendMessage(WM_COMMAND, CQueryDlg::IDC_NO);
            else
                query.OnCancel();
        });
        table.SendMessage(WM_CLOSE);
        return questions;
    }

    CItemBase* m_pInput = nullptr;
    CItemBase* m_pOutput = nullptr;
    CItemBase* m_pTimer = nullptr;
};

TEST_F(SymbolTableTest, ListsEveryBlockButSplitPointsUnderTheirHeadings)
{
    AddThree();
    m_view->GetDocument()->SetModifiedFlag(FALSE);
    CSymbolDlg& table = Open();
    ASSERT_TRUE(table.GetSafeHwnd());
    EXPECT_TRUE(table.IsWindowVisible());
    EXPECT_FALSE(m_view->GetDocument()->IsModified());   // merely opening it changes nothing

    CMSFlexGrid& grid = table.m_Grid;
    ASSERT_EQ(grid.GetRows(), 4);
    const char* expected[4][2] = {{"label", "symbol"}, {"I01", "Start"}, {"Q01", "Lamp"}, {"T01", ""}};
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 2; ++col)
            EXPECT_EQ(grid.GetTextMatrix(row, col), CString(expected[row][col])) << row << ", " << col;
    EXPECT_FALSE(table.m_Edit.IsWindowVisible());
}

TEST_F(SymbolTableTest, OnlySplitPointsGiveTheHeadingRowAlone)
{
    Add(BlockType::SplitPoint, "1", "2");
    Add(BlockType::SplitPoint, "2", "1");
    EXPECT_EQ(Open().m_Grid.GetRows(), 1);
}

TEST_F(SymbolTableTest, OnlyALabelCellStartsAnEdit)
{
    AddThree();
    CSymbolDlg& table = Open();
    struct Cell {
        int row, col;
    };
    for (const Cell cell : {Cell{0, 1}, Cell{0, 0}, Cell{2, 0}}) {
        SCOPED_TRACE(testing::Message() << cell.row << ", " << cell.col);
        table.m_Grid.UserDoubleClickCell(cell.row, cell.col);
        EXPECT_FALSE(table.m_Edit.IsWindowVisible());
        EXPECT_EQ(table.m_bEditing, 0);
    }

    table.m_Grid.UserDoubleClickCell(2, 1);
    ASSERT_TRUE(table.m_Edit.IsWindowVisible());
    CString text;
    table.m_Edit.GetWindowText(text);
    EXPECT_EQ(text, "Lamp");
    // The edit covers the cell: below the heading and the first row, right
    // of the names.
    CRect edit;
    table.m_Edit.GetWindowRect(&edit);
    table.ScreenToClient(&edit);
    EXPECT_EQ(edit.left, CSymbolDlg::TwipsToPixelsX(int(table.m_Grid.GetColWidth(0))));
    EXPECT_EQ(edit.top, CSymbolDlg::TwipsToPixelsY(int(2 * table.m_Grid.GetRowHeight())));
    EXPECT_EQ(edit.Width(), CSymbolDlg::TwipsToPixelsX(int(table.m_Grid.GetColWidth(1))));
}

// Only the edited row is written back: a label changed elsewhere meanwhile
// on another row stays as it was changed.
TEST_F(SymbolTableTest, OkWritesTheEditedLabelsAndLeavesTheOthers)
{
    AddThree();
    CSymbolDlg& table = Open();
    Edit(table, 1, "Go");
    m_pOutput->m_strLabel = "Horn";          // meanwhile, in the diagram
    table.m_Grid.UserClickCell(3, 1);        // ends the edit into the grid
    EXPECT_EQ(table.m_Grid.GetTextMatrix(1, 1), "Go");
    EXPECT_EQ(m_pInput->m_strLabel, "Start"); // nothing applied yet

    table.SendMessage(WM_COMMAND, IDOK);
    EXPECT_EQ(m_pInput->m_strLabel, "Go");
    EXPECT_EQ(m_pOutput->m_strLabel, "Horn");
    EXPECT_EQ(m_pTimer->m_strLabel, "");
    EXPECT_FALSE(table.IsWindowVisible());
    EXPECT_EQ(table.m_bModified, 0);
}

// Opening the table changes nothing; OK with an applied label is one undo
// step of a modified program, which Undo and Redo step through; the focus
// goes back to the view, so Ctrl+Z works at once.
TEST_F(SymbolTableTest, OkWithALabelIsOneUndoStepAndOpeningAloneIsNoChange)
{
    AddThree();
    m_view->m_History.ResetHistory();
    m_view->GetDocument()->SetModifiedFlag(FALSE);
    CSymbolDlg& table = Open();
    EXPECT_FALSE(m_view->GetDocument()->IsModified()) << "opening alone";
    table.SendMessage(WM_COMMAND, IDOK);
    EXPECT_FALSE(m_view->GetDocument()->IsModified()) << "OK without an edit";
    EXPECT_EQ(m_view->m_History.m_nItemUndoCount, 0);

    Open();
    Edit(table, 1, "Go");
    table.SendMessage(WM_COMMAND, IDOK);
    EXPECT_TRUE(m_view->GetDocument()->IsModified());
    EXPECT_EQ(m_view->m_History.m_nItemUndoCount, 1);
    EXPECT_EQ(CWnd::GetFocus(), m_view);
    m_view->OnEditUndo();
    EXPECT_EQ(m_view->m_Items.m_items[0]->m_strLabel, "Start");
    m_view->OnEditRedo();
    EXPECT_EQ(m_view->m_Items.m_items[0]->m_strLabel, "Go");
}

// Once the block list changed, a row finds its block by the name it
// shows: a rename in the diagram gives the row's label to the block that
// now has the row's name, not to the block that had it.
TEST_F(SymbolTableTest, AfterARenameARowLabelsTheBlockOfItsName)
{
    AddThree();
    CItemBase* second = Add(BlockType::Input, "I02", "Stop");
    CSymbolDlg& table = Open();
    Edit(table, 1, "Go");
    m_pInput->m_strName = "I05";
    m_view->RenameInWires("I01", "I05");
    second->m_strName = "I01";
    m_view->RenameInWires("I02", "I01");
    table.SendMessage(WM_COMMAND, IDOK);
    EXPECT_EQ(m_pInput->m_strLabel, "Start");
    EXPECT_EQ(second->m_strLabel, "Go");
}

// An undo frees every block and makes them anew: the rows find the new
// blocks by name, and a label typed for a block the undo took away is
// named in a message instead of being dropped without a word.
TEST_F(SymbolTableTest, AfterAnUndoLabelsReachTheNewBlocksAndAGoneBlockIsSaid)
{
    AddThree();
    m_view->SaveUndoState();
    Add(BlockType::And, "B001", "");
    Add(BlockType::Or, "B002", "");
    m_view->SaveUndoState();
    CSymbolDlg& table = Open();
    Edit(table, 2, "Horn");
    Edit(table, 4, "Both");
    Edit(table, 5, "Either");
    table.m_Grid.UserClickCell(1, 1);
    m_view->OnEditUndo();
    ASSERT_EQ(m_view->m_Items.FindByName("B001"), nullptr);

    std::vector<CString> messages;
    m_backend.OnDialog(CMessageDlg::IDD, [&](CDialog& shown) {
        messages.push_back(static_cast<CMessageDlg&>(shown).m_strText);
        shown.EndDialog(IDCANCEL);
    });
    table.SendMessage(WM_COMMAND, IDOK);
    const CItemBase* output = m_view->m_Items.FindByName("Q01");
    ASSERT_NE(output, nullptr);
    EXPECT_EQ(output->m_strLabel, "Horn");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Blocks B001, B002 are no longer in the program:\n"
                           "the labels typed for them were not applied.");
    EXPECT_FALSE(table.IsWindowVisible());

    // One gone block is named alone.
    Open();
    Edit(table, 3, "Delay");
    m_pTimer = m_view->m_Items.FindByName("T01");
    m_view->DeleteItemAt(int(std::find(m_view->m_Items.m_items.begin(), m_view->m_Items.m_items.end(), m_pTimer)
                             - m_view->m_Items.m_items.begin()));
    messages.clear();
    table.SendMessage(WM_COMMAND, IDOK);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Block T01 is no longer in the program:\nthe label typed for it was not applied.");
}

TEST_F(SymbolTableTest, ClosingAfterAnEditAsksFirst)
{
    struct Case {
        int answer;
        bool stillOpen;
        const char* label;
    };
    const Case cases[] = {
        {CQueryDlg::RESULT_CANCEL, true, "Start"},
        {CQueryDlg::RESULT_YES, false, "Go"},
        {CQueryDlg::RESULT_NO, false, "Start"},
    };
    AddThree();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        m_pInput->m_strLabel = "Start";
        CSymbolDlg& table = Open();
        Edit(table, 1, "Go");
        ASSERT_EQ(table.m_bModified, 1);
        const std::vector<CString> questions = Close(table, c.answer);
        ASSERT_EQ(questions.size(), 1u);
        EXPECT_EQ(questions[0], "Symbol has changed.\nDo you wish to apply it?");
        EXPECT_EQ(table.GetSafeHwnd() != nullptr, c.stillOpen);
        if (c.stillOpen) {
            EXPECT_TRUE(table.m_Edit.IsWindowVisible());
            EXPECT_EQ(table.m_bModified, 1);
        }
        EXPECT_EQ(m_pInput->m_strLabel, c.label);
    }
}

TEST_F(SymbolTableTest, ClosingWithoutAnEditAsksNothing)
{
    AddThree();
    CSymbolDlg& table = Open();
    Edit(table, 1, "Start");                 // the same text again
    EXPECT_TRUE(Close(table).empty());
    EXPECT_FALSE(table.GetSafeHwnd());
}

// Scrolling the rows ends an edit under way into its cell; a label then
// edited lies under the heading as far down as the rows scrolled up.
TEST_F(SymbolTableTest, ScrollingEndsTheEditAndMovesTheCells)
{
    for (int i = 1; i <= 20; ++i) {
        CString name;
        name.Format("M%02X", unsigned(i));
        Add(BlockType::Marker, name, "");
    }
    CSymbolDlg& table = Open();
    Edit(table, 1, "Lift");
    table.m_Grid.UserScrollTo(5);
    EXPECT_FALSE(table.m_Edit.IsWindowVisible());
    EXPECT_EQ(table.m_Grid.GetTextMatrix(1, 1), "Lift");

    table.m_Grid.UserDoubleClickCell(7, 1);
    CRect edit;
    table.m_Edit.GetWindowRect(&edit);
    table.ScreenToClient(&edit);
    EXPECT_EQ(edit.top, CSymbolDlg::TwipsToPixelsY(int(3 * table.m_Grid.GetRowHeight())));
    table.SendMessage(WM_COMMAND, IDOK);
    EXPECT_EQ(m_view->m_Items.m_items[0]->m_strLabel, "Lift");
}

// From 14 rows on the grid needs its vertical scroll bar, and the label
// column gives it room.
TEST_F(SymbolTableTest, TheLabelColumnMakesRoomForTheScrollBar)
{
    std::vector<long> widths;
    for (const int blocks : {12, 14}) {
        while (int(m_view->m_Items.m_items.size()) < blocks) {
            CString name;
            name.Format("M%02X", unsigned(m_view->m_Items.m_items.size() + 1));
            Add(BlockType::Marker, name, "");
        }
        widths.push_back(CSymbolDlg::TwipsToPixelsX(int(Open().m_Grid.GetColWidth(1))));
    }
    EXPECT_EQ(widths[0] - widths[1], 20);
}

}  // namespace
