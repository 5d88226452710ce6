#pragma once
// Gives a relay without a password one; the program takes it too. "FFFF"
// (the relay's "no password") is taken as 0. Modeless; the view keeps one.
#include "dialogs/link/CHexDigitsEdit.h"
#include "protocol/CRelayProtocol.h"

#include "ui/CDialog.h"

class CDocument;
class CProgramDiagram;

class CNewPasswordDlg : public CDialog {
public:
    enum { IDD = 779 };
    static constexpr int NO_PASSWORD = 0xFFFF;

    explicit CNewPasswordDlg(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    // The program takes the password first; a failed exchange keeps the
    // dialog open, a sent one marks the program modified and closes it.
    void OnOK() override;

    CString m_strPassword;
    CDocument* m_pDocument = nullptr;
    CProgramDiagram* m_pProgram = nullptr;

private:
    CHexDigitsEdit m_editPassword;
    CRelayProtocol m_protocol;
};
