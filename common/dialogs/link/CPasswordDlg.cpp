/*
 * Sends the typed password to the relay and records the outcome in a flag for the current mode. In
 * write mode a ticked box bypasses the exchange and counts as accepted.
 */
#include "dialogs/link/CPasswordDlg.h"

#include "ui/DDX.h"

#include "common_link_dialog_ids.h"

BEGIN_MESSAGE_MAP(CPasswordDlg, CDialog)
    ON_BN_CLICKED(IDC_PASSWORD_SKIP, OnSkipCheck)
END_MESSAGE_MAP()

CPasswordDlg::CPasswordDlg(CWnd* pParent)
    : CDialog(IDD, pParent)
{
}

void CPasswordDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PASSWORD, m_editPassword);
    DDX_Check(pDX, IDC_PASSWORD_SKIP, m_bSkipCheck);
    DDX_Text(pDX, IDC_PASSWORD, m_strPassword);
}

BOOL CPasswordDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_editPassword.LimitText(CHexDigitsEdit::MAX_DIGITS);
    // Read mode cannot go on without the relay's consent, so the box is disabled.
    if (m_bReadMode)
        GetDlgItem(IDC_PASSWORD_SKIP)->EnableWindow(FALSE);
    return TRUE;
}

void CPasswordDlg::OnSkipCheck()
{
    // Brings the new box state into m_bSkipCheck before the edit is enabled or disabled by it.
    UpdateData(TRUE);
    m_editPassword.EnableWindow(!m_bSkipCheck);
}

void CPasswordDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    const int password = PasswordTextValue(m_strPassword);
    if (!m_bReadMode && m_bSkipCheck) {
        m_bAccepted = 1;
        EndDialog(IDOK);
        return;
    }
    CPasswordExchange exchange;
    if (!exchange.Send(password))
        return;
    // A refusal also ends with IDOK, so the caller must look at the accepted flags to tell the two
    // apart.
    if (!exchange.Refused()) {
        (m_bReadMode ? m_bReadAccepted : m_bAccepted) = 1;
        m_nPassword = password;
    }
    EndDialog(IDOK);
}
