// The data register list over the program's register table: what each row
// shows, the kind choice and value editor opened by clicks, and that only
// OK hands the edited copy back.
#include "rungstudio/support/LadderDocFixture.h"

#include "dialogs/CDataRegListDlg.h"
#include "document/CQM5LADDERDoc.h"
#include "view/CQM5LADDERView.h"
#include "edits/CCellComboBox.h"
#include "edits/CListCellEdit.h"

#include "ui/controls/CEdit.h"

#include <cstring>
#include <vector>

namespace {

// Column 0 exists but has width 0, so the visible columns start at 1.
enum { kNameColumn = 1, kKindColumn, kValueColumn, kRangeColumn };

// Rows count from 0 and registers from 1, so DR07 is row 6. The dialog edits a copy of the table,
// which the tests read through the list's Record; the view's table shows what was handed back.
class DataRegListTest : public LadderDocFixture {
protected:
    void SetUp() override
    {
        LadderDocFixture::SetUp();
        MakeDocument();
    }
    // The high half of b1 is the kind. For a constant, 0 or 1 there is the sign, and five decimal
    // digits follow from the low half on: 0x01, 0x23, 0x45 is 12345. For a reference, b2 holds the
    // number.
    void SetValue(int number, int b1, int b2, int b3)
    {
        BYTE* r = m_view->m_DataRegTable.Record(number);
        r[1] = BYTE(b1);
        r[2] = BYTE(b2);
        r[3] = BYTE(b3);
    }
    // A click on a cell of the list, as the user makes it.
    void ClickCell(CDataRegListDlg& dialog, int row, int column)
    {
        CRect cell;
        ASSERT_TRUE(dialog.m_listRegisters.GetSubItemRect(row, column, LVIR_BOUNDS, cell));
        m_backend.PressMouse(&dialog.m_listRegisters, cell.CenterPoint());
        m_backend.ReleaseMouse(&dialog.m_listRegisters, cell.CenterPoint());
    }
    static CString Cell(CDataRegListDlg& dialog, int row, int column)
    {
        return dialog.m_listRegisters.GetItemText(row, column);
    }
    INT_PTR Run(BOOL signedValues, const std::function<void(CDataRegListDlg& dialog)>& act)
    {
        // The code in act presses the button that ends the dialog, and the id of that button comes
        // back as the result.
        m_backend.OnDialog(CDataRegListDlg::IDD, [&](CDialog& shown) { act(static_cast<CDataRegListDlg&>(shown)); });
        return EditDataRegisterTable(*m_view, signedValues, nullptr);
    }
};

TEST_F(DataRegListTest, RowsShowTheKindTheValueAndTheRange)
{
    SetValue(1, 0x01, 0x23, 0x45);
    SetValue(2, 0x13, 0x27, 0x68);
    SetValue(3, 0x20, 0x05, 0);
    SetValue(4, 0x80, 0xE6, 0);
    SetValue(5, 0xB0, 0x0F, 0);
    struct Row {
        const char* name;
        const char* kind;
        const char* value;
        const char* unsignedRange;
        const char* signedRange;
    };
    // In DR02 the leading 1 of 0x13 is the minus sign and the digits 3, 27, 68 follow, giving
    // -32768. DR04 has kind 8 and number E6. Only the range of constants depends on the signed
    // setting; a stored negative value is shown as such in both.
    const Row rows[] = {
        {"DR01", "N ", "12345", "0~65535", "-32768~32767"}, {"DR02", "N ", "-32768", "0~65535", "-32768~32767"},
        {"DR03", "V ", "05", "01~08", "01~08"},             {"DR04", "DR", "E6", "01~F0", "01~F0"},
        {"DR05", "PI", "0F", "01~0F", "01~0F"},
    };
    for (BOOL signedValues : {FALSE, TRUE}) {
        Run(signedValues, [&](CDataRegListDlg& dialog) {
            // There are 240 registers and one empty row at the end; row 239 is therefore the last
            // register, DRF0, as 0xF0 is 240.
            EXPECT_EQ(dialog.m_listRegisters.GetItemCount(), 241);
            EXPECT_EQ(dialog.m_listRegisters.GetColumnWidth(0), 0);
            EXPECT_EQ(Cell(dialog, 239, kNameColumn), "DRF0");
            for (int row = 0; row < 5; ++row) {
                const Row& r = rows[row];
                SCOPED_TRACE(r.name);
                EXPECT_EQ(Cell(dialog, row, kNameColumn), r.name);
                EXPECT_EQ(Cell(dialog, row, kKindColumn), r.kind);
                EXPECT_EQ(Cell(dialog, row, kValueColumn), r.value);
                EXPECT_EQ(Cell(dialog, row, kRangeColumn), signedValues ? r.signedRange : r.unsignedRange);
            }
            CHeadlessBackend::ClickButton(&dialog, IDCANCEL);
        });
    }
}

TEST_F(DataRegListTest, CancelLeavesTheTableByteForByte)
{
    SetValue(7, 0x00, 0x12, 0x34);
    // Copies the whole table, so that a change to some other register would be noticed too.
    std::vector<BYTE> before(m_view->m_DataRegTable.Bytes(), m_view->m_DataRegTable.Bytes() + m_view->m_DataRegTable.kByteCount);
    EXPECT_EQ(Run(FALSE, [this](CDataRegListDlg& dialog) {
        ClickCell(dialog, 6, kKindColumn);
        CCellComboBox* combo = dialog.m_listRegisters.m_pCombo;
        ASSERT_NE(combo, nullptr);
        EXPECT_EQ(combo->GetCount(), 13);
        EXPECT_EQ(combo->GetCurSel(), 0);
        // Entry 7 is kind 8, stored as 0x80: entry 0 stands for the constant with either sign, so
        // the later entries lie one below their kind.
        combo->SetCurSel(7);
        // The combo box reports to the list, not to the dialog, and SetCurSel sends no
        // notification of its own.
        dialog.m_listRegisters.SendMessage(WM_COMMAND, MAKEWPARAM(combo->GetDlgCtrlID(), CBN_SELCHANGE),
                                           reinterpret_cast<LPARAM>(combo->m_hWnd));
        dialog.m_listRegisters.SetFocus();
        EXPECT_EQ(Cell(dialog, 6, kKindColumn), "DR");
        // The list's Record counts rows from 0, so this is DR07 in the dialog's copy, already
        // changed while the program's table is not.
        EXPECT_EQ(dialog.m_listRegisters.Record(6)[1], 0x80);
        CHeadlessBackend::ClickButton(&dialog, IDCANCEL);
    }), IDCANCEL);
    EXPECT_EQ(std::memcmp(before.data(), m_view->m_DataRegTable.Bytes(), before.size()), 0);
}

TEST_F(DataRegListTest, OkHandsTheEditedValuesBack)
{
    SetValue(2, 0x30, 0x01, 0);
    EXPECT_EQ(Run(TRUE, [this](CDataRegListDlg& dialog) {
        ClickCell(dialog, 0, kValueColumn);
        // The editor is found through the focus, which the click on the cell has given to it.
        auto* editor = dynamic_cast<CEdit*>(CWnd::GetFocus());
        ASSERT_NE(editor, nullptr);
        // Six characters hold a sign and five digits, as in -32768.
        EXPECT_EQ(editor->GetLimitText(), 6u) << "a signed constant";
        editor->SetSel(0, -1);
        CHeadlessBackend::TypeText(editor, "-1234");
        // Enter ends the edit and brings the text into the cell.
        CHeadlessBackend::TypeText(editor, "\r");
        EXPECT_EQ(Cell(dialog, 0, kValueColumn), "-1234");
        ClickCell(dialog, 1, kValueColumn);
        editor = dynamic_cast<CEdit*>(CWnd::GetFocus());
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->GetLimitText(), 2u) << "a reference";
        editor->SetSel(0, -1);
        CHeadlessBackend::TypeText(editor, "7");
        CHeadlessBackend::TypeText(editor, "\r");
        ClickCell(dialog, 240, kValueColumn);
        EXPECT_EQ(dynamic_cast<CListCellEdit*>(CWnd::GetFocus()), nullptr) << "the empty last row is no register";
        CHeadlessBackend::ClickButton(&dialog, IDOK);
    }), IDOK);
    const BYTE* first = m_view->m_DataRegTable.Record(1);
    // -1234 is stored as the sign 1 with a leading digit 0, then 12 and 34.
    EXPECT_EQ(first[1], 0x10);
    EXPECT_EQ(first[2], 0x12);
    EXPECT_EQ(first[3], 0x34);
    // A single typed digit is a complete number: 7 becomes 0x07.
    EXPECT_EQ(m_view->m_DataRegTable.Record(2)[2], 0x07);
}

TEST_F(DataRegListTest, TheViewsCommandTakesTheListsOkAsAnEdit)
{
    m_doc->SetModifiedFlag(FALSE);
    m_backend.OnDialog(CDataRegListDlg::IDD, [](CDialog& shown) { CHeadlessBackend::ClickButton(&shown, IDCANCEL); });
    m_view->OnDataRegList();
    EXPECT_FALSE(m_doc->IsModified());
    // The view's setting has to reach the list, which the handler checks before it edits.
    m_view->m_bSignedValues = 1;
    m_backend.OnDialog(CDataRegListDlg::IDD, [](CDialog& shown) {
        auto& dialog = static_cast<CDataRegListDlg&>(shown);
        EXPECT_TRUE(dialog.m_listRegisters.m_bSignedDataRegs);
        // Row 4 is DR05. Writing to the copy directly leaves the cell editors out and tests only
        // how the command takes the result.
        dialog.m_listRegisters.Record(4)[1] = 0x20;
        CHeadlessBackend::ClickButton(&shown, IDOK);
    });
    m_view->OnDataRegList();
    EXPECT_EQ(m_view->m_DataRegTable.Record(5)[1], 0x20);
    EXPECT_TRUE(m_doc->IsModified());
    m_view->OnEditUndo();
    EXPECT_EQ(m_view->m_DataRegTable.Record(5)[1], 0x00) << "one undo step takes the list's edit back";
}

} // namespace
