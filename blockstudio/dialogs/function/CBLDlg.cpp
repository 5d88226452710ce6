/*
 * Shows a 16-bit truth table as a grid and turns the edited grid back into bits. OnInitDialog
 * builds the columns and unpacks m_nTruthTable into the rows, a click opens an editor on an output
 * cell, and OnOK packs the output column again. The row index is the bit number in both
 * directions, so filling and packing must keep the same row order.
 */
#include "dialogs/function/CBLDlg.h"

#include "edits/CListNumberEdit.h"

#include "ui/DDX.h"

namespace {
const int kInputs = 4;
const int kColumnShare = 5;   // each input column takes a fifth of the width
}

BEGIN_MESSAGE_MAP(CBLDlg, CDialog)
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

CBLDlg::CBLDlg(CWnd* pParent) : CDialog(IDD, pParent)
{
}

void CBLDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_BL_TABLE, m_listTable);
    DDX_Text(pDX, IDC_BLOCK_LABEL, m_strLabel);
}

void CBLDlg::AddColumns()
{
    while (m_listTable.DeleteColumn(0)) {
    }
    m_listTable.SetExtendedStyle(LVS_EX_GRIDLINES);
    CRect client;
    m_listTable.GetClientRect(&client);
    const int width = client.Width() / kColumnShare;
    // A zero-width column 0 lets input n sit in column n and the output in kOutputColumn.
    m_listTable.InsertColumn(0, "", LVCFMT_CENTER, 0);
    CString input, output;
    input.LoadString(IDS_BL_INPUT);
    output.LoadString(IDS_BL_OUTPUT);
    for (int column = 1; column <= kInputs; ++column) {
        CString title;
        title.Format("%s%d", static_cast<const char*>(input), column);
        m_listTable.InsertColumn(column, title, LVCFMT_CENTER, width);
    }
    // The output takes what the integer division leaves: a client width of 203 gives the inputs 40
    // each and the output 43.
    m_listTable.InsertColumn(kOutputColumn, output, LVCFMT_CENTER, client.Width() - kInputs * width);
}

BOOL CBLDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    AddColumns();
    for (int row = 0; row < kRows; ++row) {
        m_listTable.InsertItem(row, "");
        // Input 1 is the lowest bit of the row index: row 6, binary 0110, reads 0 1 1 0 in columns
        // 1 to 4.
        for (int input = 0; input < kInputs; ++input)
            m_listTable.SetItemText(row, input + 1, (row >> input) & 1 ? "1" : "0");
        m_listTable.SetItemText(row, kOutputColumn, (m_nTruthTable >> row) & 1 ? "1" : "0");
    }
    return TRUE;
}

void CBLDlg::OnLButtonDown(UINT, CPoint point)
{
    if (!m_bEditable)
        return;
    ClientToScreen(&point);
    m_listTable.ScreenToClient(&point);
    int column = 0;
    const int row = m_listTable.HitTestCell(point, &column);
    if (row < 0 || column != kOutputColumn)
        return;
    if (CListNumberEdit* editor = m_listTable.EditSubItem(row, column))
        editor->LimitText(1);
}

void CBLDlg::OnOK()
{
    // Rebuilt from zero so that outputs changed to 0 lose their bit; "1" in rows 0 and 3 alone
    // gives 9.
    m_nTruthTable = 0;
    for (int row = 0; row < kRows; ++row) {
        if (m_listTable.GetItemText(row, kOutputColumn) == "1")
            m_nTruthTable |= 1 << row;
    }
    CDialog::OnOK();
}
