#pragma once
// Gives a relay without a password one; the program takes it once the relay
// accepted it. "FFFF" (the relay's "no password") is taken as 0. Modeless;
// the view keeps one.
#include "dialogs/link/CHexDigitsEdit.h"
#include "protocol/CRelayProtocol.h"

#include "ui/CDialog.h"

class CDocument;

class CNewPasswordDlg : public CDialog {
public:
    enum { IDD = 779 };
    explicit CNewPasswordDlg(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    // A failed exchange keeps the dialog open; a refused password is
    // reported and closes it; an accepted one goes into the program, marks
    // it modified and closes the dialog.
    void OnOK() override;

    CString m_strPassword;
    CDocument* m_pDocument = nullptr;
    int* m_pProgramPassword = nullptr;   // the program's, takes the new password

private:
    CHexDigitsEdit m_editPassword;
    CRelayProtocol m_protocol;
};
