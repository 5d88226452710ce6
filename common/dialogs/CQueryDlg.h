#pragma once
// The program's own three-answer question (yes, no, cancel), in the
// fixed-pitch message font. Callers read m_nResult after DoModal, never the
// return value: the no button closes the dialog the way Cancel does.
#include "ui/controls/CButton.h"
#include "ui/CDialog.h"

class CQueryDlg : public CDialog {
public:
    enum { IDD = 778, IDC_NO = 1323 };
    // Answers left in m_nResult.
    enum { RESULT_CANCEL = 0, RESULT_NO = 1, RESULT_YES = 2 };

    explicit CQueryDlg(CWnd* pParent = nullptr);

    CButton m_btnOK;      // IDOK: yes
    CButton m_btnNo;      // IDC_NO: no
    CButton m_btnCancel;  // IDCANCEL
    CString m_strText;    // the question; "\n" starts a new line
    RECT m_rcText;        // where the text is drawn, set when the dialog opens
    int m_nResult;        // the answer; every way of closing the dialog sets it

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnCancel() override;

protected:
    void OnNo();
    void OnPaint();

    DECLARE_MESSAGE_MAP()
};
