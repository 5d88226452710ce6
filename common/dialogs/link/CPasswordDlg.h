#pragma once
// Asks for the relay's password when it refused the program's. Read mode
// (Read, Monitor) needs the relay to take the password; write mode (Write)
// also lets the user go on without one by ticking the box.
#include "dialogs/link/CHexDigitsEdit.h"
#include "dialogs/link/PasswordExchange.h"
#include "protocol/CRelayProtocol.h"

#include "ui/CDialog.h"

class CPasswordDlg : public CDialog {
public:
    enum { IDD = 750 };

    explicit CPasswordDlg(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    // Asks the relay (unless write mode with the box ticked); a failed
    // exchange keeps the dialog open, an answer closes it.
    void OnOK() override;
    void OnSkipCheck();

    int m_bSkipCheck = 0;
    CString m_strPassword;
    int m_bReadMode = 0;
    int m_bReadAccepted = 0;   // read mode: the relay took the password
    int m_bAccepted = 0;       // write mode: the relay took it, or the box was ticked
    int m_nPassword = 0;       // the password the relay took

private:
    CHexDigitsEdit m_editPassword;
    CRelayProtocol m_protocol;

    DECLARE_MESSAGE_MAP()
};
