/*
 * Asks a question with three answers, each handler storing its answer in m_nResult before it
 * closes the dialog through CDialog.
 */
#include "dialogs/CQueryDlg.h"
#include "dialogs/MessageText.h"

#include "ui/DDX.h"

BEGIN_MESSAGE_MAP(CQueryDlg, CDialog)
    ON_WM_PAINT()
    ON_BN_CLICKED(IDC_NO, OnNo)
END_MESSAGE_MAP()

CQueryDlg::CQueryDlg(CWnd* pParent) : CDialog(IDD, pParent), m_rcText{}, m_nResult(RESULT_CANCEL)
{
}

void CQueryDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDOK, m_btnOK);
    DDX_Control(pDX, IDC_NO, m_btnNo);
    DDX_Control(pDX, IDCANCEL, m_btnCancel);
}

BOOL CQueryDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CWnd* const buttons[] = {&m_btnOK, &m_btnNo, &m_btnCancel};
    m_rcText = FitButtonRowDialog(this, buttons, 3, m_strText);
    return TRUE;
}

void CQueryDlg::OnOK()
{
    m_nResult = RESULT_YES;
    CDialog::OnOK();
}

void CQueryDlg::OnNo()
{
    m_nResult = RESULT_NO;
    // Closes through the base class, because this class's own OnCancel would overwrite RESULT_NO
    // with RESULT_CANCEL.
    CDialog::OnCancel();
}

void CQueryDlg::OnCancel()
{
    // Esc and the close box end here as well as the Cancel button.
    m_nResult = RESULT_CANCEL;
    CDialog::OnCancel();
}

void CQueryDlg::OnPaint()
{
    PaintMessageText(this, m_strText, m_rcText);
}
