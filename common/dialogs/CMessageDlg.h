#pragma once
// The program's own notice: the text in the fixed-pitch message font and one
// button that closes the dialog. The dialog grows to fit its text and keeps
// its button centred; it never shrinks below its template's size.
//
//   CMessageDlg dlg(nullptr);
//   dlg.m_strText.LoadString(62104);
//   dlg.DoModal();
#include "ui/controls/CButton.h"
#include "ui/CDialog.h"

class CMessageDlg : public CDialog {
public:
    enum { IDD = 776 };

    // nIDTemplate: each editor shows the dialog from a template of its own.
    explicit CMessageDlg(CWnd* pParent = nullptr, UINT nIDTemplate = IDD);

    CString m_strText;   // the message; "\n" starts a new line
    RECT m_rcText;       // where the text is drawn, set when the dialog opens
    CButton m_btnClose;  // IDCANCEL, the only button
    CString m_strTitle;  // the caption to use; empty keeps the template's
    // The text is a program's text (what the user typed into its fields),
    // shown as the fields show it, not window text naming files.
    BOOL m_bProgramText = FALSE;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

protected:
    void OnPaint();

    DECLARE_MESSAGE_MAP()
};
