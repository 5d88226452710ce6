/*
 * Sends a typed password to the relay and, once it is accepted, copies it to the program and marks
 * the document modified. OnOK does the whole exchange, so the program's copy changes only after
 * the relay has answered.
 */
#include "dialogs/link/CNewPasswordDlg.h"

#include "dialogs/link/PasswordExchange.h"

#include "ui/DDX.h"
#include "ui/docview/CDocument.h"

#include "common_link_dialog_ids.h"

CNewPasswordDlg::CNewPasswordDlg(CWnd* pParent)
    : CDialog(IDD, pParent)
{
}

void CNewPasswordDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_NEW_PASSWORD, m_editPassword);
    DDX_Text(pDX, IDC_NEW_PASSWORD, m_strPassword);
}

BOOL CNewPasswordDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The limit needs the edit control that the base call has just attached through
    // DoDataExchange.
    m_editPassword.LimitText(CHexDigitsEdit::MAX_DIGITS);
    return TRUE;
}

void CNewPasswordDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    const int password = NewPasswordTextValue(m_strPassword);
    CPasswordExchange exchange;
    if (!exchange.Send(password))
        return;
    // Asked only after Send succeeded, when there is an answer to judge.
    if (exchange.Refused()) {
        ShowPasswordRefused(this);
        EndDialog(IDCANCEL);
        return;
    }
    if (m_pProgramPassword)
        *m_pProgramPassword = password;
    if (m_pDocument)
        m_pDocument->SetModifiedFlag();
    EndDialog(IDOK);
}
