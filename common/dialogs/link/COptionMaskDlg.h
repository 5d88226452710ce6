#pragma once
// Options: which status pages the relay's Up and Down keys show. Each of the
// thirteen boxes stands for a bit (1-13) of the option word, ticked when the
// bit is clear; OK leaves every other bit clear.
#include "ui/CDialog.h"

class COptionMaskDlg : public CDialog {
public:
    enum { IDD = 2036 };
    static constexpr int FIRST_BIT = 1;
    static constexpr int LAST_BIT = 13;
    // Bit n's box is FIRST_BOX + n - 1.
    static constexpr int FIRST_BOX = 1298;

    // templateId: the editor's template of the dialog.
    explicit COptionMaskDlg(CWnd* pParent = nullptr, UINT templateId = IDD);

    BOOL OnInitDialog() override;
    void OnOK() override;

    int m_nMask = 0;
};
