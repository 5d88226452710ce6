/*
 * Shows the data registers as a list whose kind and value cells are edited in place. The dialog
 * works on its own copy of the register table: EditDataRegisterTable copies the grid's table in,
 * runs the dialog and copies it back only on OK. A click travels from the list to OnLButtonDown,
 * which finds the row and column and opens a combo box or an edit field over that cell.
 */
#include "dialogs/CDataRegListDlg.h"

#include "edits/CCellComboBox.h"
#include "edits/DataRegisterValues.h"
#include "grid/CLadderGrid.h"
#include "operands/DataRegRecord.h"

#include "edits/CListCellEdit.h"
#include "ui/DDX.h"

#include <cstring>

namespace {

// Column 0 gets width 0 and empty text, so what the user sees starts at column 1.
enum Columns { kHiddenColumn = 0, kNameColumn, kKindColumn, kValueColumn, kRangeColumn, kColumnCount };

const UINT kHeadings[kColumnCount] = {0, 61721, 61718, 61719, 61720};
const int kRegisterRows = CLadderGridListCtrl::kRecordCount;
const int kShareOfWidth = 5;
const int kConstantChars = 5;
const int kSignedConstantChars = 6;
const int kNumberChars = 2;

CString LoadedText(UINT id)
{
    CString text;
    if (id)
        text.LoadString(id);
    return text;
}

} // namespace

BEGIN_MESSAGE_MAP(CDataRegListDlg, CDialog)
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

CDataRegListDlg::CDataRegListDlg(CWnd* pParent) : CDialog(IDD, pParent), m_listRegisters("DataRegs")
{
}

void CDataRegListDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    // The exchange runs again when the dialog saves its data, and a control already attached must
    // not be attached a second time.
    if (!m_listRegisters.m_hWnd)
        DDX_Control(pDX, IDC_DATA_REG_LIST, m_listRegisters);
}

BOOL CDataRegListDlg::OnInitDialog()
{
    // Must come first: the base class runs the data exchange that attaches the list, and every
    // call below needs its window.
    CDialog::OnInitDialog();
    CLadderGridListCtrl& list = m_listRegisters;
    list.DeleteAllItems();
    list.SetExtendedStyle(list.GetExtendedStyle() | LVS_EX_GRIDLINES);
    CRect client;
    list.GetClientRect(&client);
    const int share = client.Width() / kShareOfWidth;
    for (int column = 0; column < kColumnCount; ++column) {
        // At a width of 503 the share is 100: name, kind and value get 100 each and the range
        // column 203, which takes up the rounding remainder.
        const int width = column == kHiddenColumn ? 0 : column == kRangeColumn ? client.Width() - 3 * share : share;
        list.InsertColumn(column, LoadedText(kHeadings[column]), LVCFMT_LEFT, width);
    }
    for (int row = 0; row < kRegisterRows; ++row) {
        list.InsertItem(row, "");
        FillRow(row);
    }
    // One blank row follows the registers; it has no record, and OnLButtonDown ignores clicks on
    // it.
    list.InsertItem(kRegisterRows, "");
    list.m_bEditEnabled = TRUE;
    return TRUE;
}

void CDataRegListDlg::FillRow(int row)
{
    CLadderGridListCtrl& list = m_listRegisters;
    const BYTE* record = list.Record(row);
    CString name;
    // Rows count from 0 and registers from 1, in hexadecimal: row 9 is DR0A.
    name.Format("DR%.2X", row + 1);
    const DataRegCells cells = DataRegListCells(record);
    list.SetItemText(row, kNameColumn, name);
    list.SetItemText(row, kKindColumn, cells.strKind);
    list.SetItemText(row, kValueColumn, cells.strValue);
    list.SetItemText(row, kRangeColumn,
                     DataRegKindRange(DataRegKindEntry(record[kDataRegValueByte]), list.m_bSignedDataRegs));
}

int CDataRegListDlg::ColumnAt(int row, CPoint point)
{
    // The hidden column is left out because the bounds of column 0 are those of the entire row and
    // would match every click.
    for (int column = kNameColumn; column < kColumnCount; ++column) {
        CRect cell;
        if (m_listRegisters.GetSubItemRect(row, column, LVIR_BOUNDS, cell) && cell.PtInRect(point))
            return column;
    }
    return -1;
}

// Clicks reach the dialog from the list first, in the list's coordinates.
void CDataRegListDlg::OnLButtonDown(UINT, CPoint point)
{
    CLadderGridListCtrl& list = m_listRegisters;
    if (!list.m_bClickInProgress || !list.m_bEditEnabled)
        return;
    const int row = list.HitTest(point);
    if (row < 0 || row >= kRegisterRows)
        return;
    const int column = ColumnAt(row, point);
    if (column == kKindColumn)
        OpenKindChoice(row);
    else if (column == kValueColumn)
        OpenValueEditor(row);
}

void CDataRegListDlg::OpenKindChoice(int row)
{
    m_nSelectedRow = row;
    CCellComboBox* combo = m_listRegisters.ComboSubItem(row, kKindColumn);
    if (!combo)
        return;
    for (const char* name : kDataRegKindNames)
        combo->AddString(name);
    // The kind's entry number serves as the list index, so the names must stand in the combo box
    // in the order of kDataRegKindNames.
    combo->SetCurSel(DataRegKindEntry(m_listRegisters.Record(row)[kDataRegValueByte]));
}

void CDataRegListDlg::OpenValueEditor(int row)
{
    m_nSelectedRow = row;
    CListCellEdit* editor = m_listRegisters.EditSubItem(row, kValueColumn);
    if (!editor)
        return;
    // Entry 0 is a constant, which may have five characters, or six with signed values to leave
    // room for the sign. The other kinds take a two-character number.
    const bool constant = DataRegKindEntry(m_listRegisters.Record(row)[kDataRegValueByte]) == 0;
    const int chars = !constant ? kNumberChars : m_listRegisters.m_bSignedDataRegs ? kSignedConstantChars : kConstantChars;
    editor->LimitText(chars);
}

INT_PTR EditDataRegisterTable(CLadderGrid& grid, BOOL signedValues, CWnd* pParent)
{
    CDataRegListDlg dialog(pParent);
    // The raw copies in both directions use the size of the grid's table, so a difference in size
    // must stop the build.
    static_assert(sizeof dialog.m_listRegisters.m_DataRegTable == sizeof grid.m_DataRegTable, "one table layout");
    std::memcpy(dialog.m_listRegisters.m_DataRegTable, grid.m_DataRegTable.Bytes(), sizeof grid.m_DataRegTable);
    dialog.m_listRegisters.m_bSignedDataRegs = signedValues;
    const INT_PTR result = dialog.DoModal();
    // After any other result the grid's table is left as it was.
    if (result == IDOK)
        std::memcpy(grid.m_DataRegTable.Bytes(), dialog.m_listRegisters.m_DataRegTable, sizeof grid.m_DataRegTable);
    return result;
}
