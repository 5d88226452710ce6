#pragma once
// The 1 kHz input settings window: the set values of both fast inputs,
// 1 to 1000, applied at once to the diagram of the view it serves.
// Modeless; the view keeps the object for its life and shows and hides the
// window.
#include "toolwindows/CHSInputValuesDlg.h"

class CProgramDiagram;

class CHSInputSetDlg : public CHSInputValuesDlg {
public:
    enum { IDD = IDD_HS_INPUT_SETTINGS };

    explicit CHSInputSetDlg(CWnd* pParent = nullptr);

    void DoDataExchange(CDataExchange* pDX) override;

    int m_nSetValue1 = 1;
    int m_nSetValue2 = 1;
    CProgramDiagram* m_pView = nullptr;   // the view it serves, as its diagram

protected:
    void OnApply() override;

    DECLARE_MESSAGE_MAP()
};
