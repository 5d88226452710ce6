#pragma once
// The MD block's dialog: V1 * V2 / V3.
#include "dialogs/function/CThreeOperandDlg.h"

#include "fbd_block_dialog_ids.h"

class CMDDlg : public CThreeOperandDlg {
public:
    enum { IDD = IDD_BLOCK_MD };

    explicit CMDDlg(CWnd* pParent = nullptr);
};
