#pragma once
// The BL block's dialog: the output of the block for each of the sixteen
// combinations of its four inputs, edited in place, and its label.
#include "dialogs/function/CTruthTableList.h"

#include "core/CString.h"
#include "ui/CDialog.h"

#include "fbd_block_dialog_ids.h"

class CBLDlg : public CDialog {
public:
    enum { IDD = IDD_BLOCK_BL };
    static constexpr int kRows = 16;
    static constexpr int kOutputColumn = 5;

    explicit CBLDlg(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    // Bit i is set exactly when row i's output reads "1".
    void OnOK() override;

    int m_nTruthTable = 0;     // bit i: the output for input combination i
    int m_bEditable = 1;       // 0 while simulating or monitoring
    CTruthTableList m_listTable;
    CString m_strLabel;

protected:
    // Opens the one-character editor over an output cell.
    void OnLButtonDown(UINT nFlags, CPoint point);

private:
    void AddColumns();

    DECLARE_MESSAGE_MAP()
};
