// The network relays of the Link Com Port dialog: the device search, the
// device line of the chosen relay and the changes of a relay's IP address.
#include "dialogs/link/CLinkComPortDlg.h"

#include "dialogs/link/CIPAddressDlg.h"
#include "dialogs/link/CSetDeviceIPDlg.h"
#include "link/CLinkPort.h"

#include "common_link_dialog_ids.h"

namespace {
const char* const kSetAddressFailed = "set IP address failed!";

// The MAC text as the search lists it ("00-1a-..."), however it was typed.
CString MacText(const CString& typed)
{
    BYTE mac[6];
    return CDeviceSearch::ParseMac(typed, mac) ? CDeviceSearch::FormatMac(mac) : typed;
}
} // namespace

int CLinkComPortDlg::FillDeviceList()
{
    g_LinkPort.SearchDevices(m_Devices);
    m_cbDevice.ResetContent();
    if (m_Devices.empty()) {
        g_LinkPort.Close();
        return -1;
    }
    for (const CNetDeviceRecord& device : m_Devices)
        m_cbDevice.AddString(device.m_strMac);
    SettingsFile().ReadDevices(m_strSavedDevice, m_Devices);
    g_LinkPort.Close();
    return int(m_Devices.size());
}

int CLinkComPortDlg::FindDevice(const CString& mac) const
{
    for (size_t index = 0; index < m_Devices.size(); ++index) {
        if (m_Devices[index].m_strMac == mac)
            return int(index);
    }
    return -1;
}

CString CLinkComPortDlg::DeviceLine(int index) const
{
    const CNetDeviceRecord& device = m_Devices[size_t(index)];
    return device.m_strIp + "(" + device.m_strName + ")";
}

void CLinkComPortDlg::ShowDeviceLine(int index)
{
    if (index >= 0 && index < int(m_Devices.size()))
        m_btnDeviceIp.SetWindowText(DeviceLine(index));
}

CString CLinkComPortDlg::NoDeviceText() const
{
    CString text;
    text.LoadString(IDS_NO_NETWORK_DEVICE);
    return text;
}

void CLinkComPortDlg::ShowNoDevice()
{
    m_btnDeviceIp.SetWindowText(NoDeviceText());
}

void CLinkComPortDlg::ShowLinkedDevice()
{
    ShowNoDevice();
}

// Selects the relay of that MAC text, else the first one, and shows its line.
void CLinkComPortDlg::SelectDevice(const CString& mac)
{
    const int found = FindDevice(mac);
    const int index = found >= 0 ? found : 0;
    m_cbDevice.SetCurSel(index);
    ShowDeviceLine(index);
}

void CLinkComPortDlg::OnSelchangeDevice()
{
    ShowDeviceLine(m_cbDevice.GetCurSel());
}

// After a relay took a new address: search again and show the relay of that
// MAC text (the first when it is gone), with the name when one is given.
void CLinkComPortDlg::OnDeviceAddressChanged(const CString& macToSelect, const CString& name)
{
    if (FillDeviceList() <= 0) {
        ShowNoDevice();
        EnableNetworkControls(FALSE);
        return;
    }
    const int found = FindDevice(macToSelect);
    if (found >= 0 && !name.IsEmpty())
        m_Devices[size_t(found)].m_strName = name;
    SelectDevice(macToSelect);
    EnableNetworkControls(TRUE);
}

void CLinkComPortDlg::OnSetIpAddress()
{
    UpdateData(TRUE);
    const CString mac = m_cbDevice.GetWindowText();
    const int index = FindDevice(mac);
    CIPAddressDlg dialog(this);
    if (index >= 0) {
        dialog.m_strIp = m_Devices[size_t(index)].m_strIp;
        dialog.m_strName = m_Devices[size_t(index)].m_strName;
    }
    if (dialog.DoModal() != IDOK)
        return;
    const CString oldIp = index >= 0 ? m_Devices[size_t(index)].m_strIp : CString();
    if (dialog.m_strIp != oldIp) {
        if (g_LinkPort.setIPAddress(dialog.m_strIp, mac))
            OnDeviceAddressChanged(mac, dialog.m_strName);
        else
            MessageBox(kSetAddressFailed);
        g_LinkPort.Close();
    }
    const int current = FindDevice(mac);
    if (current >= 0) {
        m_Devices[size_t(current)].m_strName = dialog.m_strName;
        ShowDeviceLine(current);
    }
}

void CLinkComPortDlg::OnSetDeviceIp()
{
    CSetDeviceIPDlg dialog(this);
    if (dialog.DoModal() != IDOK)
        return;
    if (g_LinkPort.setIPAddress(dialog.m_strMac, dialog.m_strIp)) {
        m_pfnWait(NEW_ADDRESS_SETTLE_MS);
        OnDeviceAddressChanged(MacText(dialog.m_strMac), CString());
        GetDlgItem(IDC_LINK_TRANSPORT_SERIAL)->EnableWindow(TRUE);
    } else {
        MessageBox(kSetAddressFailed);
    }
    g_LinkPort.Close();
}
