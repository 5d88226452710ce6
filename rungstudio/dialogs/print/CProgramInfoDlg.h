#pragma once
// The program information: the eight texts the title block prints and the
// program file keeps, each within its stored size.
#include "core/CString.h"
#include "ui/CDialog.h"

class CProgramInfoDlg : public CDialog {
public:
    enum { IDD = 219 };
    static constexpr int kTextCount = 8;
    // The most characters of each text, in stored order.
    static const int kTextLimits[kTextCount];

    // Made without a parent: the main window owns it.
    CProgramInfoDlg();

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    CString m_strText[kTextCount];
};
