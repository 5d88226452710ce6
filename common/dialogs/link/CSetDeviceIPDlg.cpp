/*
 * Collects a MAC address and a new IP address and closes with IDOK only when both are accepted.
 */
#include "dialogs/link/CSetDeviceIPDlg.h"

#include "dialogs/link/DeviceAddressCheck.h"
#include "link/CDeviceSearch.h"

#include "ui/DDX.h"

#include "common_link_dialog_ids.h"

CSetDeviceIPDlg::CSetDeviceIPDlg(CWnd* pParent)
    : CDialog(IDD, pParent)
{
}

void CSetDeviceIPDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_DEVICE_IP, m_ipAddress);
    DDX_Text(pDX, IDC_DEVICE_MAC, m_strMac);
    DDV_MaxChars(pDX, m_strMac, MAX_MAC);
}

void CSetDeviceIPDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    // The parsed bytes serve only to check the entry; the caller gets the text in m_strMac.
    BYTE mac[6];
    if (!CDeviceSearch::ParseMac(m_strMac, mac)) {
        ShowBadEntry(IDS_BAD_MAC_ADDRESS);
        return;
    }
    // On failure the dialog stays open for another try.
    if (!TakeTypedAddress(m_ipAddress, m_strIp))
        return;
    EndDialog(IDOK);
}
