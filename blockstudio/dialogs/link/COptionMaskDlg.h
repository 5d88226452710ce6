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

    explicit COptionMaskDlg(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

    int m_nMask = 0;
};
