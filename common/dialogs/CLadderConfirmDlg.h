#pragma once
// The ladder editor's OK/Cancel question from the ladder editor's template.
#include "dialogs/CConfirmDlg.h"

class CLadderConfirmDlg : public CConfirmDlg {
public:
    enum { IDD = 775 };

    explicit CLadderConfirmDlg(CWnd* pParent = nullptr) : CConfirmDlg(pParent, IDD) {}
};
