/*
 * Wraps dialog template 100 and leaves its running to CDialog.
 */
#pragma once
// RungStudio's About box.
#include "ui/CDialog.h"

class CLadderAboutDlg : public CDialog {
public:
    enum { IDD = 100 };

    explicit CLadderAboutDlg(CWnd* pParent = nullptr) : CDialog(IDD, pParent) {}
};
