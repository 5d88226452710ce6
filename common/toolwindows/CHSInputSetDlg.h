#pragma once
// The 1 kHz input settings window: the set values of both fast inputs,
// applied at once to the program of the view it serves. Modeless;
// the view keeps the object for its life and shows and hides the window.
// Enter applies, Esc does not close it.
#include "ui/CDialog.h"

#include "common_tool_window_ids.h"

class CToolWindowView;

class CHSInputSetDlg : public CDialog {
public:
    enum { IDD = IDD_HS_INPUT_SETTINGS };

    explicit CHSInputSetDlg(CWnd* pParent = nullptr);

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    int m_nSetValue1 = 1;
    int m_nSetValue2 = 1;
    CToolWindowView* m_pView = nullptr;   // the view it serves

protected:
    // Nothing is applied when either value is not a number from 1 to 1000.
    void OnApply();

    DECLARE_MESSAGE_MAP()
};
