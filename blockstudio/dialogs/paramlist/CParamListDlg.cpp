/*
 * Fills a list control with one row per listed block of the program view and shows the chosen
 * row's parameters as text. OnInitDialog fixes the block order in m_RowItems, FillList turns it
 * into visible rows and records in m_Rows, and both notification handlers find a record by its row
 * number. List row n and m_Rows[n] must therefore describe the same block. The details come from
 * the records, not from the blocks, so an edit shows only after a refill.
 */
#include "dialogs/paramlist/CParamListDlg.h"

#include "blocks/CItemBase.h"
#include "diagram/Globals.h"
#include "dialogs/paramlist/ParamListDetails.h"
#include "dialogs/paramlist/ParamListTexts.h"
#include "document/CTamblePCDoc.h"
#include "view/CTamblePCView.h"
#include "view/printing/ParamListOrder.h"

#include "ui/DDX.h"

#include "fbd_block_list_ids.h"

#include <algorithm>

namespace {
const int kNameColumnWidth = 400;
}

BEGIN_MESSAGE_MAP(CParamListDlg, CDialog)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_PARAM_LIST, OnItemChangedList)
    ON_NOTIFY(NM_DBLCLK, IDC_PARAM_LIST, OnDblClkList)
END_MESSAGE_MAP()

CParamListDlg::CParamListDlg(CWnd* pParent) : CDialog(IDD, pParent)
{
}

void CParamListDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_PARAM_DETAILS, m_strDetails);
}

// Without a program view the list stays empty.
BOOL CParamListDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (!m_pView)
        m_pView = g_pView;
    if (!m_pView)
        return TRUE;
    m_RowItems.clear();
    BuildRowOrder();
    m_ImageList.Create(IDB_BLOCK_LIST_ICONS, BLOCK_LIST_ICON_WIDTH, 0, RGB(255, 255, 255));
    FillList();
    m_bFilled = 1;
    return TRUE;
}

// The printed parameter list's order, so the dialog and the paper agree and
// every block is there; with the selection flag only the selected ones.
void CParamListDlg::BuildRowOrder()
{
    const std::deque<int>& selected = m_pView->m_SelItems;
    for (int item : BuildParamListOrder(m_pView->m_Items)) {
        if (!m_bSelectionOnly || std::find(selected.begin(), selected.end(), item) != selected.end())
            m_RowItems.push_back(item);
    }
}

// The platform's list shows its rows in report form: one column carries
// the row texts.
void CParamListDlg::FillList()
{
    m_pList = static_cast<CListCtrl*>(GetDlgItem(IDC_PARAM_LIST));
    if (!m_pList)
        return;
    if (m_bFilled)
        m_pList->DeleteAllItems();
    m_pList->SetImageList(&m_ImageList, LVSIL_SMALL);
    if (m_pList->GetHeaderCtrl()->GetItemCount() == 0)
        m_pList->InsertColumn(0, "", LVCFMT_LEFT, kNameColumnWidth);
    int row = 0;
    for (int item : m_RowItems) {
        const auto& items = m_pView->m_Items.m_items;
        // A skipped item advances neither the row number nor m_Rows, so the two stay in step: if
        // the second of three items is skipped, the third becomes row 1 and record 1.
        if (item < 0 || size_t(item) >= items.size() || !HasParamListRow(items[size_t(item)]->m_nType))
            continue;
        const CItemBase& block = *items[size_t(item)];
        m_pList->InsertItem(row, ParamListRowText(block), ParamListImage(block));
        // m_Row is reused from block to block, and slots the block's type does not fill keep older
        // text. A new detail line needs a slot that is written for that type.
        FillParamListRow(block, item, m_Row);
        m_Rows.push_back(m_Row);
        ++row;
    }
}

void CParamListDlg::ShowBlockDetails(int row)
{
    if (row < 0 || size_t(row) >= m_Rows.size())
        return;
    m_strDetails = BuildParamListDetails(m_Rows[size_t(row)]);
    UpdateData(FALSE);
}

void CParamListDlg::OnItemChangedList(NMHDR* pNMHDR, LRESULT* pResult)
{
    const auto* info = reinterpret_cast<NMLISTVIEW*>(pNMHDR);
    if (info->iItem == -1)
        return;
    // The notification also comes for a row that loses its selection; only a row now selected may
    // replace the details.
    if (m_pList && m_pList->GetItemState(info->iItem, LVIS_SELECTED) == LVIS_SELECTED)
        ShowBlockDetails(info->iItem);
    UpdateData(FALSE);
    *pResult = 0;
}

// The rows are made anew in the same order, none selected, with the
// edited block's details.
void CParamListDlg::OnDblClkList(NMHDR* pNMHDR, LRESULT* pResult)
{
    const auto* info = reinterpret_cast<NMLISTVIEW*>(pNMHDR);
    if (info->iItem == -1)
        return;
    if (m_pList && m_pList->GetItemState(info->iItem, LVIS_SELECTED) == LVIS_SELECTED
        && size_t(info->iItem) < m_Rows.size()) {
        if (m_editBlock)
            m_editBlock(m_Rows[size_t(info->iItem)].m_nItem);
        // FillList appends records, so the old ones must go first, or row n would still find its
        // record from before the edit. m_RowItems stays, which keeps the order.
        m_Rows.clear();
        FillList();
        ShowBlockDetails(info->iItem);
    }
    *pResult = 0;
}
