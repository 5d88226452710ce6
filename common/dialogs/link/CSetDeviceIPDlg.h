#pragma once
// A new IP address for a network relay given by its MAC address, for a
// relay the search cannot reach.
#include "core/CString.h"
#include "ui/CDialog.h"
#include "ui/controls/CIPAddressCtrl.h"

class CSetDeviceIPDlg : public CDialog {
public:
    enum { IDD = 282 };
    static constexpr int MAX_MAC = 17;   // six pairs joined by '-'

    explicit CSetDeviceIPDlg(CWnd* pParent = nullptr);

    void DoDataExchange(CDataExchange* pDX) override;
    // Takes the address typed; a malformed MAC or address is refused.
    void OnOK() override;

    CString m_strMac;
    CString m_strIp;

private:
    CIPAddressCtrl m_ipAddress;
};
