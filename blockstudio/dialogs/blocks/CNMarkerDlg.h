#pragma once
// The dialog of the marker block N: its operand and label.
#include "dialogs/blocks/COperandDlg.h"

#include "fbd_block_dialog_ids.h"

class CNMarkerDlg : public COperandDlg {
public:
    enum { IDD = IDD_BLOCK_NMARKER };

    explicit CNMarkerDlg(CWnd* pParent = nullptr)
        : COperandDlg(IDD, CResourceTable::FAMILY_N, IDC_LABEL_1007, pParent)
    {
    }
};
