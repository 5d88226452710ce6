#pragma once
// Changes the password of a relay that has one: the old password opens the
// relay, then the new one is sent and becomes the program's once the relay
// accepted it ("FFFF", the relay's "no password", is taken as 0). For a
// relay without a password the old-password field is disabled. Modeless;
// the view keeps one.
#include "dialogs/link/CHexDigitsEdit.h"
#include "protocol/CRelayProtocol.h"

#include "ui/CDialog.h"

class CPasswordExchange;

class CPasswordChangeDlg : public CDialog {
public:
    enum { IDD = 751 };

    explicit CPasswordChangeDlg(CWnd* pParent = nullptr);

    // Reads the relay's station and whether it has a password.
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    CString m_strOld;
    CString m_strNew;
    int m_bHasPassword = 0;
    int* m_pProgramPassword = nullptr;   // the program's, takes the new password

private:
    void ReadStation();
    void ReadPasswordState();
    void TakePassword(int password);
    BOOL SendAccepted(CPasswordExchange& exchange, int password);

    CHexDigitsEdit m_editOld;
    CHexDigitsEdit m_editNew;
    CRelayProtocol m_protocol;
};
