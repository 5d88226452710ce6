/*
 * Moves the print settings between the dialog's members and its controls and holds each text to
 * its limit while the user types. Opening fills the page size list and selects the stored choice;
 * a change in one of the six edits goes through LimitText, which keeps the last accepted text in
 * m_strText; OK reads the controls back before the dialog ends. kTextIds, kTextLimits and
 * m_strText share one index, so their orders must agree.
 */
#include "dialogs/print/CTitleBlockDlg.h"

#include "ui/DDX.h"

#include "fbd_print_ids.h"

namespace {
const int kTextIds[CTitleBlockDlg::kTexts] = {IDC_TITLE_TEXT,    IDC_TITLE_COMPANY, IDC_TITLE_PROGRAMMER,
                                              IDC_TITLE_REMARK,  IDC_TITLE_VERSION, IDC_TITLE_DATE};
const int kPageSizes = 3;
// The class library's own check on every text; the dialog's limits are lower.
const int kMaxTextChars = 1000;
}

const int CTitleBlockDlg::kTextLimits[kTexts] = {70, 70, 70, 110, 25, 25};

BEGIN_MESSAGE_MAP(CTitleBlockDlg, CDialog)
    ON_EN_CHANGE(IDC_TITLE_TEXT, OnChangeTitle)
    ON_EN_CHANGE(IDC_TITLE_COMPANY, OnChangeCompany)
    ON_EN_CHANGE(IDC_TITLE_PROGRAMMER, OnChangeProgrammer)
    ON_EN_CHANGE(IDC_TITLE_REMARK, OnChangeRemark)
    ON_EN_CHANGE(IDC_TITLE_VERSION, OnChangeVersion)
    ON_EN_CHANGE(IDC_TITLE_DATE, OnChangeDate)
END_MESSAGE_MAP()

CTitleBlockDlg::CTitleBlockDlg(CWnd* pParent) : CDialog(IDD, pParent)
{
}

BOOL CTitleBlockDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The list index is stored as the page size option, so the string ids must run on from
    // IDS_PAGE_SIZE_LARGE in the order of the options 0 to 2.
    for (int i = 0; i < kPageSizes; ++i) {
        CString item;
        item.LoadString(UINT(IDS_PAGE_SIZE_LARGE + i));
        m_cbPageSize.AddString(item);
    }
    m_cbPageSize.SetCurSel(m_nPageSizeOption);
    return TRUE;
}

void CTitleBlockDlg::OnOK()
{
    // When a check in the exchange fails, the dialog stays open.
    if (!UpdateData(TRUE))
        return;
    // The exchange only binds the combo box to its member, so its selection is fetched here.
    m_nPageSizeOption = m_cbPageSize.GetCurSel();
    EndDialog(IDOK);
}

void CTitleBlockDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    for (int i = 0; i < kTexts; ++i) {
        DDX_Text(pDX, kTextIds[i], m_strText[i]);
        DDV_MaxChars(pDX, m_strText[i], kMaxTextChars);
    }
    DDX_Text(pDX, IDC_TITLE_SEVENTH, m_strSeventh);
    DDX_Check(pDX, IDC_PRINT_DIAGRAM, m_bPrintDiagram);
    DDX_Check(pDX, IDC_PRINT_PARAM_LIST, m_bPrintParamList);
    DDX_Check(pDX, IDC_PRINT_HMI, m_bPrintHmi);
    DDX_Check(pDX, IDC_PRINT_TITLE_BLOCK, m_bPrintTitleBlock);
    DDX_Control(pDX, IDC_PAGE_SIZE, m_cbPageSize);
}

// Only the edit that changed is read and, when too long, put back: the
// other edits keep what the user typed in them.
void CTitleBlockDlg::LimitText(int index)
{
    CString text;
    GetDlgItemText(kTextIds[index], text);
    if (text.GetLength() > kTextLimits[index])
        SetDlgItemText(kTextIds[index], m_strText[index]);
    else
        m_strText[index] = text;
}
