// The BL dialog: one row per input combination, the output column edited
// in place one character at a time, and the truth table read back.
#include "BlockDialogFixture.h"

#include "dialogs/function/CBLDlg.h"

namespace {

using TruthTableDialogTest = BlockDialogFixture;

CString Outputs(CBLDlg& dialog)
{
    CString outputs;
    for (int row = 0; row < CBLDlg::kRows; ++row)
        outputs += dialog.m_listTable.GetItemText(row, CBLDlg::kOutputColumn);
    return outputs;
}

// A left click where the user would click on the cell.
void ClickCell(CListCtrl& list, int row, int column)
{
    CRect cell;
    list.GetSubItemRect(row, column, LVIR_BOUNDS, cell);
    const CPoint point = cell.CenterPoint();
    list.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(point.x, point.y));
}

TEST_F(TruthTableDialogTest, RowsShowTheInputsAndTheOutputOfEachCombination)
{
    CBLDlg dialog;
    dialog.m_nTruthTable = 0x8000;
    CString outputs, row5;
    Run(dialog, [&](CDialog&) {
        outputs = Outputs(dialog);
        for (int column = 1; column <= 4; ++column)
            row5 += dialog.m_listTable.GetItemText(5, column);
    });
    EXPECT_EQ(outputs, "0000000000000001");
    EXPECT_EQ(row5, "1010");   // 5: inputs 1 and 3
}

TEST_F(TruthTableDialogTest, OkSetsExactlyTheBitsOfRowsReadingOne)
{
    CBLDlg dialog;
    dialog.m_nTruthTable = 0x8000;
    EXPECT_EQ(Run(dialog, [&](CDialog& shown) {
                  dialog.m_listTable.SetItemText(0, CBLDlg::kOutputColumn, "1");
                  dialog.m_listTable.SetItemText(3, CBLDlg::kOutputColumn, "2");
                  PressOK(shown);
              }),
              IDOK);
    EXPECT_EQ(dialog.m_nTruthTable, 0x8001);
}

TEST_F(TruthTableDialogTest, OnlyOutputCellsOpenAnEditorAndOnlyWhileEditable)
{
    struct Case {
        int editable;
        int column;
        bool opened;
    } const cases[] = {{1, CBLDlg::kOutputColumn, true}, {1, 2, false}, {0, CBLDlg::kOutputColumn, false}};
    for (const Case& c : cases) {
        CBLDlg dialog;
        dialog.m_bEditable = c.editable;
        bool opened = false;
        UINT limit = 0;
        Run(dialog, [&](CDialog&) {
            ClickCell(dialog.m_listTable, 4, c.column);
            CWnd* focus = CWnd::GetFocus();
            opened = focus && focus->GetParent() == &dialog.m_listTable;
            if (opened)
                limit = static_cast<CEdit*>(focus)->GetLimitText();
        });
        EXPECT_EQ(opened, c.opened) << c.editable << " " << c.column;
        if (c.opened) {
            EXPECT_EQ(limit, 1u);
        }
    }
}

// Keys pressed as the event loop delivers them: while the editor is open,
// Enter writes the cell and leaves the editor on it, Escape ends the edit
// leaving the cell as it was; the dialog stays. With no editor open, Enter
// is the dialog's OK and Escape its Cancel.
TEST_F(TruthTableDialogTest, EnterAndEscapeEndTheCellEditBeforeTheyEndTheDialog)
{
    for (const UINT closing : {VK_RETURN, VK_ESCAPE}) {
        SCOPED_TRACE(closing);
        CBLDlg dialog;
        dialog.m_nTruthTable = 0x8000;
        CString afterEnter, afterEscape;
        bool editorAfterEnter = false, editorAfterEscape = true, openAfterBoth = false;
        const INT_PTR result = Run(dialog, [&](CDialog& shown) {
            ClickCell(dialog.m_listTable, 1, CBLDlg::kOutputColumn);
            CHeadlessBackend::TypeText(CWnd::GetFocus(), "1");
            CHeadlessBackend::PressKey(CWnd::GetFocus(), VK_RETURN);
            afterEnter = Outputs(dialog);
            editorAfterEnter = CWnd::GetFocus()->GetParent() == &dialog.m_listTable;
            ClickCell(dialog.m_listTable, 2, CBLDlg::kOutputColumn);
            CHeadlessBackend::TypeText(CWnd::GetFocus(), "1");
            CHeadlessBackend::PressKey(CWnd::GetFocus(), VK_ESCAPE);
            afterEscape = Outputs(dialog);
            editorAfterEscape = CWnd::GetFocus() != &dialog.m_listTable;
            openAfterBoth = shown.ContinueModal();
            CHeadlessBackend::PressKey(CWnd::GetFocus(), closing);
        });
        EXPECT_EQ(afterEnter, "0100000000000001");
        EXPECT_TRUE(editorAfterEnter);
        EXPECT_EQ(afterEscape, "0100000000000001");
        EXPECT_FALSE(editorAfterEscape);
        EXPECT_TRUE(openAfterBoth);
        EXPECT_EQ(result, closing == VK_RETURN ? IDOK : IDCANCEL);
        EXPECT_EQ(dialog.m_nTruthTable, closing == VK_RETURN ? 0x8002 : 0x8000);
    }
}

} // namespace
