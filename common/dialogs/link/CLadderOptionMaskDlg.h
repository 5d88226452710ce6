#pragma once
// The ladder editor's options dialog: the status pages of the emulated
// relay, from the ladder editor's template.
#include "dialogs/link/COptionMaskDlg.h"

class CLadderOptionMaskDlg : public COptionMaskDlg {
public:
    enum { IDD = 280 };

    explicit CLadderOptionMaskDlg(CWnd* pParent = nullptr) : COptionMaskDlg(pParent, IDD) {}
};
