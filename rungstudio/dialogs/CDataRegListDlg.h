#pragma once
// The data register list: all 240 registers in one list, each with the
// kind of its value, the value (a constant or an operand's number) and the
// range it may take. A click on a kind opens the kind choice over the
// cell, a click on a value an editor over it. The dialog edits a copy of
// the program's register table: OK hands the copy back, Cancel drops every
// change.
#include "edits/CLadderGridListCtrl.h"

#include "ui/CDialog.h"

#include "rungstudio_register_page_ids.h"

class CLadderGrid;

class CDataRegListDlg : public CDialog {
public:
    enum { IDD = IDD_DATA_REG_LIST };

    explicit CDataRegListDlg(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    void OnLButtonDown(UINT nFlags, CPoint point);

    CLadderGridListCtrl m_listRegisters;
    int m_nSelectedRow = -1;

private:
    void FillRow(int row);
    // The column of a point in the list, or -1.
    int ColumnAt(int row, CPoint point);
    void OpenKindChoice(int row);
    void OpenValueEditor(int row);

    DECLARE_MESSAGE_MAP()
};

// The view's command: edits the program's data register table in the list;
// the table changes only when the list ends with OK (IDOK is returned).
INT_PTR EditDataRegisterTable(CLadderGrid& grid, BOOL signedValues, CWnd* pParent);
