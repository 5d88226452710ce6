#pragma once
// The list of the data register list: one row per data register (column 1
// its name, 2 the kind of its value, 3 the value, 4 the allowed range) over
// the dialog's working copy of the 240 register records. The kind is chosen
// in a combo box over its cell (ComboSubItem), the value typed into a cell
// editor that checks each character against the kind (EditSubItem).
//
// Clicks are the dialog's: a left click on the list or its editors goes to
// the list's parent first, and the list itself does nothing with it. Tab
// and the Left and Right keys reach the list or its editor past the
// dialog's own key handling.
#include "edits/CGridListCtrl.h"

class CCellComboBox;
class CLadderCellEdit;

// Sent to the list's parent when an edit leaves a cell empty: wParam the
// row, lParam the column.
const UINT WM_DATAREG_CELL_EMPTIED = WM_USER + 60;

class CLadderGridListCtrl : public CGridListCtrl {
    DECLARE_DYNAMIC(CLadderGridListCtrl)
public:
    static constexpr int kRecordCount = 240;
    static constexpr int kRecordSize = 10;

    explicit CLadderGridListCtrl(const CString& strName = CString());

    // Opens the kind choice over a cell: none for a row that does not
    // exist, a column beyond the header or one 4 pixels wide or less. The
    // caller fills its entries and selects the record's kind.
    CCellComboBox* ComboSubItem(int nItem, int nColumn);
    CListCellEdit* MakeCellEditor(int nItem, int nSubItem, const CString& text) override;
    // The working record of a row; none past the 240 registers.
    BYTE* Record(int nItem);

    BOOL PreTranslateMessage(MSG* pMsg) override;

    CString m_strName;
    BOOL m_bEditEnabled = FALSE;
    CLadderCellEdit* m_pCellEdit = nullptr;
    CCellComboBox* m_pCombo = nullptr;
    BOOL m_bClickInProgress = FALSE;
    BYTE m_DataRegTable[kRecordCount][kRecordSize] = {};
    // The relay's signed data register option, given by the owning dialog.
    BOOL m_bSignedDataRegs = FALSE;

protected:
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult);

    DECLARE_MESSAGE_MAP()
};
