#pragma once
// The About box: template 100, shown modeless and centred on the screen.
#include "ui/CDialog.h"

class CAboutDlg : public CDialog {
public:
    enum { IDD = 100 };
    CAboutDlg();
};
