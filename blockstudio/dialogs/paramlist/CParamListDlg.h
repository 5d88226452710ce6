#pragma once
// The Parameters List: every block of the program (or of the selection)
// as one row with its name, and beside the list the detail text of the
// selected row. A double click opens the block's own dialog through the
// view's properties dispatcher and then shows the rows anew, in the same
// order. The list itself changes no block.
#include "dialogs/paramlist/CParamListRow.h"

#include "ui/CDialog.h"
#include "ui/controls/CImageList.h"
#include "ui/controls/CListCtrl.h"

#include "fbd_param_list_ids.h"

#include <deque>
#include <functional>

class CModelType;
class CTamblePCView;

class CParamListDlg : public CDialog {
public:
    enum { IDD = IDD_PARAM_LIST };

    explicit CParamListDlg(CWnd* pParent = nullptr);

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // Appends the row order to m_RowItems.
    void BuildRowOrder();
    // Inserts the rows of m_RowItems (the old ones deleted once filled)
    // and appends a record per row to m_Rows.
    void FillList();
    // The detail text of record `row`, shown at once.
    void ShowBlockDetails(int row);
    void OnItemChangedList(NMHDR* pNMHDR, LRESULT* pResult);
    void OnDblClkList(NMHDR* pNMHDR, LRESULT* pResult);

    CString m_strDetails;
    int m_bSelectionOnly = 0;
    int m_bFilled = 0;
    CImageList m_ImageList;
    CParamListRow m_Row;
    std::deque<CParamListRow> m_Rows;
    CModelType* m_pModel = nullptr;
    CTamblePCView* m_pView = nullptr;    // the program's view; the current one when unset
    CListCtrl* m_pList = nullptr;
    std::deque<int> m_RowItems;
    // The view's properties dispatcher for the block of an item index; it
    // returns when the block's dialog has closed.
    std::function<void(int)> m_editBlock;

    DECLARE_MESSAGE_MAP()
};
