/*
 * Lets the user type one text at a chosen screen point: the caller sets the position and m_strText
 * before DoModal, and reads m_strText back after IDOK.
 */
#include "view/properties/CPopupEntryDlg.h"

#include "ui/DDX.h"

CPopupEntryDlg::CPopupEntryDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

void CPopupEntryDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_POPUP_TEXT, m_strText);
}

// Moved to the stored point with its size kept.
BOOL CPopupEntryDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowPos(nullptr, m_ptPos.x, m_ptPos.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    ShowWindow(SW_SHOW);
    return TRUE;
}

void CPopupEntryDlg::OnOK()
{
    UpdateData(TRUE);
    CDialog::OnOK();
}
