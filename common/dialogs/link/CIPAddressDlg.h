#pragma once
// The IP address and the name of a relay found on the network.
#include "core/CString.h"
#include "ui/CDialog.h"
#include "ui/controls/CIPAddressCtrl.h"

class CIPAddressDlg : public CDialog {
public:
    enum { IDD = 281 };
    static constexpr int MAX_NAME = 26;

    explicit CIPAddressDlg(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    // Takes the address typed; a text that is no IPv4 address is refused.
    void OnOK() override;

    CString m_strIp;
    CString m_strName;

private:
    CIPAddressCtrl m_ipAddress;
};
