/*
 * The name travels through the data exchange, while the address is put in by OnInitDialog and
 * taken back in OnOK.
 */
#include "dialogs/link/CIPAddressDlg.h"

#include "dialogs/link/DeviceAddressCheck.h"

#include "ui/DDX.h"

#include "common_link_dialog_ids.h"

CIPAddressDlg::CIPAddressDlg(CWnd* pParent)
    : CDialog(IDD, pParent)
{
}

void CIPAddressDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_DEVICE_IP, m_ipAddress);
    DDX_Text(pDX, IDC_DEVICE_NAME, m_strName);
    DDV_MaxChars(pDX, m_strName, MAX_NAME);
}

BOOL CIPAddressDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_ipAddress.SetWindowText(m_strIp);
    return TRUE;
}

void CIPAddressDlg::OnOK()
{
    // A refused address keeps the dialog open, though m_strName already holds the typed name.
    if (!UpdateData(TRUE) || !TakeTypedAddress(m_ipAddress, m_strIp))
        return;
    EndDialog(IDOK);
}
