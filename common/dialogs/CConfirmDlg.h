#pragma once
// The program's own OK/Cancel question, in the fixed-pitch message font.
// Callers go on only when DoModal returns IDOK; Cancel, Esc and the close box
// all mean no. The dialog grows to fit its text (see FitButtonRowDialog).
#include "ui/controls/CButton.h"
#include "ui/CDialog.h"

class CConfirmDlg : public CDialog {
public:
    enum { IDD = 775 };

    // nIDTemplate: each editor shows the dialog from a template of its own.
    explicit CConfirmDlg(CWnd* pParent = nullptr, UINT nIDTemplate = IDD);

    CButton m_btnOK;      // IDOK
    CButton m_btnCancel;  // IDCANCEL
    CString m_strText;    // the question; "\n" starts a new line
    RECT m_rcText;        // where the text is drawn, set when the dialog opens

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

protected:
    void OnPaint();

    DECLARE_MESSAGE_MAP()
};
