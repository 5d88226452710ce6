// The operand list window over a ladder view: which categories and rows it
// lists, the used marks and states, comments typed into the list reaching
// the program's store, the label choice, and the view's toggle.
#include "rungstudio/view/LadderWindowFixture.h"

#include "dialogs/operands/COperandListDlg.h"
#include "dialogs/operands/OperandCategories.h"
#include "document/CQM5LADDERDoc.h"
#include "view/CQM5LADDERView.h"

#include "backend/headless/CHeadlessBackend.h"
#include "edits/CListNumberEdit.h"
#include "ui/controls/CButton.h"

#include "rungstudio_view_ids.h"

#include <cstring>
#include <string>

namespace {

enum { kNameColumn = 1, kCommentColumn, kUsedColumn, kStateColumn };

class OperandListTest : public LadderWindowFixture {
protected:
    void SetUp() override
    {
        LadderWindowFixture::SetUp();
        OpenWindow(800, 600);
    }
    COperandListDlg& Window() { return *m_view->m_pOperandListDlg; }
    CLadderEditableListCtrl& List() { return Window().m_List; }
    CString Cell(int row, int column) { return List().GetItemText(row, column); }
    bool Shown() { return Window().GetSafeHwnd() && Window().IsWindowVisible(); }
    void Show(int category)
    {
        m_view->ToggleOperandList(category);
        ASSERT_TRUE(Shown());
    }
    std::string ComboEntries()
    {
        std::string entries;
        for (int i = 0; i < Window().m_Combo.GetCount(); ++i) {
            CString text;
            Window().m_Combo.GetLBText(i, text);
            entries += std::string(text) + " ";
        }
        return entries;
    }
    void ChooseEntry(const char* letters)
    {
        const int index = Window().m_Combo.FindStringExact(-1, letters);
        ASSERT_GE(index, 0) << letters;
        Window().m_Combo.SetCurSel(index);
        Window().SendMessage(WM_COMMAND, MAKEWPARAM(IDC_OPERAND_CATEGORY, CBN_SELCHANGE),
                             LPARAM(Window().m_Combo.m_hWnd));
    }
    void TypeComment(int row, const char* text)
    {
        CRect cell;
        ASSERT_TRUE(List().GetSubItemRect(row, kCommentColumn, LVIR_BOUNDS, cell));
        m_backend.PressMouse(&List(), cell.CenterPoint());
        m_backend.ReleaseMouse(&List(), cell.CenterPoint());
        ASSERT_NE(Window().m_pInPlaceEdit, nullptr);
        EXPECT_EQ(Window().m_nEditRow, row);
        Window().m_pInPlaceEdit->SetWindowText(text);
    }
    CString Stored(int type, int key)
    {
        const CElemNoteList* notes = m_view->m_pElemNotes->FindList(type);
        return notes ? notes->GetText(key) : CString();
    }
    void Refresh() { Window().SendMessage(WM_TIMER, COperandListDlg::kRefreshTimerId, 0); }
};

TEST_F(OperandListTest, AskingWhileShownHidesAndAskingAgainShowsTheNewCategory)
{
    Show(1);
    EXPECT_EQ(Cell(0, kNameColumn), "I01");
    EXPECT_EQ(List().GetItemCount(), 12);
    m_view->SendMessage(1056, 0, 0);
    EXPECT_FALSE(Shown());
    m_view->SendMessage(1056, 0, 0);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Cell(30, kNameColumn), "T1F");
    EXPECT_EQ(List().GetItemCount(), 31);
    // The menu command also toggles it, and opens inputs.
    m_view->SendMessage(WM_COMMAND, ID_LADDER_OPERAND_LIST, 0);
    EXPECT_FALSE(Shown());
    m_view->SendMessage(WM_COMMAND, ID_LADDER_OPERAND_LIST, 0);
    EXPECT_EQ(Cell(0, kNameColumn), "I01");
    // The strip's M button reaches its message through the view's commands.
    m_view->SendMessage(WM_COMMAND, ID_GRID_LIST_M, 0);
    m_view->SendMessage(WM_COMMAND, ID_GRID_LIST_M, 0);
    EXPECT_EQ(Cell(62, kNameColumn), "M3F");
}

TEST_F(OperandListTest, TheModelDecidesWhetherPLAndMuAreListed)
{
    struct Case {
        int modelCode;
        const char* entries;
    };
    const Case cases[] = {
        {0x00, "I X Z Q Y M N T C R G H AS MD PI MX AR DR S AT AQ A V "},
        {0x04, "I X Z Q Y M N T C R G H P AS MD PI MX AR DR S AT AQ A V "},
        {0x24, "I X Z Q Y M N T C R G H P L AS MD PI MX AR DR S MU AT AQ A V "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.modelCode);
        m_view->ResetForNewDocument();
        m_doc->m_nModelCode = c.modelCode;
        Show(1);
        EXPECT_EQ(ComboEntries(), c.entries);
        // The entries after a missing one move up; the choice follows the text.
        ChooseEntry("AS");
        EXPECT_EQ(Window().m_nCategory, 20);
        EXPECT_EQ(Cell(0, kNameColumn), "AS01");
        ChooseEntry("V");
        EXPECT_EQ(Window().m_nCategory, 31);
        m_view->ToggleOperandList(1);
    }
}

TEST_F(OperandListTest, RowsOfTheLongestAndTheShortestCategory)
{
    Show(1);
    ChooseEntry("DR");
    ASSERT_EQ(List().GetItemCount(), 240);
    EXPECT_EQ(Cell(0, kNameColumn), "DR01");
    EXPECT_EQ(Cell(239, kNameColumn), "DRF0");
    ChooseEntry("S");
    ASSERT_EQ(List().GetItemCount(), 1);
    EXPECT_EQ(Cell(0, kNameColumn), "S01");
}

// The program as rows of cells: the contacts and the coil, four characters
// each.
struct Program {
    explicit Program(int cellsPerRow) : width(cellsPerRow * 4) { text.assign(kGridCellBytes, '\0'); }
    void Put(int row, int cell, const char* four) { std::memcpy(&text[row * width + cell * 4], four, 4); }
    void Coil(int row, const char* four) { Put(row, width / 4 - 1, four); }
    ProgramCells Cells() const { return {text.data(), kGridCellBytes / width, width}; }
    std::string Marked(int code, bool negated = true) const
    {
        const OperandCategory& category = *FindOperandCategory(code);
        const std::vector<bool> used = UsedOperandRows(category, Cells(), negated);
        std::string names;
        for (int row = 0; row < category.rows; ++row)
            if (used[row])
                names += std::string(OperandRowName(category, row)) + " ";
        return names;
    }
    int width;
    std::string text;
};

TEST(OperandUsedMarks, EachCategoryIsMarkedByItsOwnCells)
{
    Program p(4);
    p.Coil(0, "PT05");
    p.Coil(1, " AR01");  // kind letters: A R
    p.Coil(1, "AR01");
    p.Coil(2, "DR01");
    p.Coil(3, "AS01");
    p.Coil(4, " R02");
    p.Coil(5, " S01");
    p.Put(6, 0, "m05-");
    p.Put(6, 2, "I0C-");
    p.Coil(6, "PP01");
    p.Coil(7, "PPI1");
    p.Coil(8, " QFF");   // past the last output: nothing
    struct Case {
        int code;
        const char* marked;
    };
    const Case cases[] = {
        {8, "T05 T06 "},   {24, "AR01 "}, {26, "DR01 "}, {20, "AS01 "}, {10, "R02 "},
        {25, "S01 "},      {6, "M05 "},   {1, "I0C "},   {13, "P01 "},  {4, ""},
        {28, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(p.Marked(c.code), c.marked) << "code " << c.code;
    EXPECT_EQ(p.Marked(6, false), "");
}

TEST(OperandUsedMarks, SixCellRowsReadTheFifthContact)
{
    Program p(6);
    p.Put(3, 4, "X05-");
    p.Coil(3, " Q02");
    EXPECT_EQ(p.Marked(2), "X05 ");
    EXPECT_EQ(p.Marked(4), "Q02 ");
}

TEST_F(OperandListTest, ANegatedContactKeepsItsMarkOnRefresh)
{
    PutContact(0, 0, "m05");
    PutCoil(0, ' ', "Q01");
    Show(6);
    EXPECT_EQ(Cell(4, kUsedColumn), "*");
    EXPECT_EQ(Cell(5, kUsedColumn), "");
    Refresh();
    EXPECT_EQ(Cell(4, kUsedColumn), "*");
    // An edit of the program shows at the next refresh.
    PutContact(1, 0, "M07");
    Refresh();
    EXPECT_EQ(Cell(6, kUsedColumn), "*");
}

TEST_F(OperandListTest, StatesShowOnlyWhileRunningAndOnlyForSwitchedOperands)
{
    m_view->m_IState[2] = 1;
    Show(1);
    Refresh();
    EXPECT_EQ(Cell(2, kStateColumn), "");
    m_view->m_bSimulating = TRUE;
    Refresh();
    EXPECT_EQ(Cell(2, kStateColumn), "*");
    EXPECT_EQ(Cell(3, kStateColumn), " ");
    EXPECT_EQ(Cell(2, kUsedColumn), "");  // states never pose as used marks
    ChooseEntry("AS");
    Refresh();
    EXPECT_EQ(Cell(2, kStateColumn), "");
    m_view->m_bSimulating = FALSE;
}

TEST_F(OperandListTest, TypedCommentsAreStoredTrimmedOnEveryHide)
{
    Show(1);
    TypeComment(0, "  Pump ");
    m_view->ToggleOperandList(1);
    EXPECT_EQ(Stored(1, 0), "Pump");
    Show(1);
    EXPECT_EQ(Cell(0, kCommentColumn), "Pump");
    // A comment of blanks removes the operand's comment; Close stores too.
    TypeComment(0, "   ");
    Window().SendMessage(WM_COMMAND, IDCANCEL, 0);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Stored(1, 0), "");
    // A category change stores the comments of the category left.
    Show(1);
    TypeComment(3, "Valve");
    ChooseEntry("X");
    EXPECT_EQ(Stored(1, 3), "Valve");
    EXPECT_EQ(Stored(2, 3), "");
}

// Keys pressed as the event loop delivers them: while a comment editor is
// open, Enter ends the edit with the text, Escape ends it leaving the cell
// as it was and Tab ends it too (the next row's first cell is never
// edited); the window stays. With no editor open, Escape closes the
// window.
TEST_F(OperandListTest, KeysEndTheCommentEditBeforeTheyActOnTheWindow)
{
    Show(8);
    const struct {
        int row;
        UINT key;
        const char* cell;
    } edits[] = {{0, VK_RETURN, "Pump"}, {1, VK_ESCAPE, ""}, {2, VK_TAB, "Fan"}};
    for (const auto& edit : edits) {
        SCOPED_TRACE(edit.key);
        TypeComment(edit.row, "");
        CWnd* editor = Window().m_pInPlaceEdit;
        CHeadlessBackend::TypeText(editor, edit.key == VK_ESCAPE ? "abc" : edit.cell);
        CHeadlessBackend::PressKey(editor, edit.key);
        EXPECT_EQ(Window().m_pInPlaceEdit, nullptr);
        EXPECT_EQ(CWnd::GetFocus(), &List());
        EXPECT_EQ(Cell(edit.row, kCommentColumn), edit.cell);
        EXPECT_TRUE(Shown());
    }
    CHeadlessBackend::PressKey(&List(), VK_ESCAPE);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Stored(8, 0), "Pump");
    EXPECT_EQ(Stored(8, 1), "");
}

TEST_F(OperandListTest, ApplyStoresTheLabelChoiceAndHides)
{
    struct Case {
        int radio;
        BOOL names;
        BOOL comments;
    };
    const Case cases[] = {
        {IDC_LABEL_COMMENTS, FALSE, TRUE},
        {IDC_LABEL_NAMES, TRUE, FALSE},
        {IDC_LABEL_BOTH, TRUE, TRUE},
    };
    int lastRadio = IDC_LABEL_BOTH;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.radio);
        Show(8);
        // The choice shown is the view's flags as the last Apply left them.
        EXPECT_EQ(Window().GetCheckedRadioButton(IDC_LABEL_NAMES, IDC_LABEL_BOTH), lastRadio);
        TypeComment(4, "Delay");
        Window().CheckRadioButton(IDC_LABEL_NAMES, IDC_LABEL_BOTH, c.radio);
        Window().SendMessage(WM_COMMAND, MAKEWPARAM(IDC_OPERAND_APPLY, BN_CLICKED), 0);
        EXPECT_FALSE(Shown());
        EXPECT_EQ(m_view->m_bShowOperandText, c.names);
        EXPECT_EQ(m_view->m_bShowOperandComment, c.comments);
        EXPECT_EQ(Stored(8, 4), "Delay");
        lastRadio = c.radio;
    }
}

TEST_F(OperandListTest, ColumnsAndTheCommentEditor)
{
    Show(1);
    CRect client;
    List().GetClientRect(&client);
    const int w = client.Width();
    EXPECT_EQ(List().GetColumnWidth(0), 0);
    EXPECT_EQ(List().GetColumnWidth(kNameColumn), w / 5);
    EXPECT_EQ(List().GetColumnWidth(kCommentColumn), 2 * w / 5);
    EXPECT_EQ(List().GetColumnWidth(kUsedColumn), w / 5);
    EXPECT_GT(List().GetColumnWidth(kStateColumn), 0);
    // The headings come from the resource library by id.
    const struct {
        UINT id;
        const char* text;
    } headings[] = {{IDS_OPERAND_NAME, "Operand"}, {IDS_OPERAND_COMMENT, "Comment"}, {IDS_OPERAND_USED, "Used"},
                    {IDS_OPERAND_STATE, "State"}};
    for (const auto& heading : headings) {
        CString text;
        EXPECT_TRUE(text.LoadString(heading.id));
        EXPECT_EQ(text, heading.text);
    }
    TypeComment(1, "");
    EXPECT_EQ(Window().m_pInPlaceEdit->GetLimitText(), UINT(COperandListDlg::kCommentLimit));
    // A click on a name opens no editor.
    CRect name;
    ASSERT_TRUE(List().GetSubItemRect(2, kNameColumn, LVIR_BOUNDS, name));
    m_backend.PressMouse(&List(), name.CenterPoint());
    m_backend.ReleaseMouse(&List(), name.CenterPoint());
    EXPECT_EQ(Window().m_nEditRow, -1);
}

} // namespace
