#pragma once
// The AS block's dialog: V1 + V2 - V3.
#include "dialogs/function/CThreeOperandDlg.h"

#include "fbd_block_dialog_ids.h"

class CASDlg : public CThreeOperandDlg {
public:
    enum { IDD = IDD_BLOCK_AS };

    explicit CASDlg(CWnd* pParent = nullptr);
};
