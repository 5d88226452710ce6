/*
 * Asks an OK/Cancel question: OnInitDialog sizes the dialog to m_strText and keeps the rectangle
 * that OnPaint draws into, so the text must be set before the dialog opens.
 */
#include "dialogs/CConfirmDlg.h"
#include "dialogs/MessageText.h"

#include "ui/DDX.h"

BEGIN_MESSAGE_MAP(CConfirmDlg, CDialog)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CConfirmDlg::CConfirmDlg(CWnd* pParent, UINT nIDTemplate) : CDialog(nIDTemplate, pParent), m_rcText{}
{
}

void CConfirmDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDOK, m_btnOK);
    DDX_Control(pDX, IDCANCEL, m_btnCancel);
}

BOOL CConfirmDlg::OnInitDialog()
{
    // The base call runs DoDataExchange, which attaches the buttons measured below.
    CDialog::OnInitDialog();
    CWnd* const buttons[] = {&m_btnOK, &m_btnCancel};
    m_rcText = FitButtonRowDialog(this, buttons, 2, m_strText);
    return TRUE;
}

void CConfirmDlg::OnPaint()
{
    PaintMessageText(this, m_strText, m_rcText);
}
