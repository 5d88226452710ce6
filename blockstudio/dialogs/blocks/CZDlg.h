#pragma once
// The dialog of the key input block (Z): its operand and label.
#include "dialogs/blocks/COperandDlg.h"

#include "fbd_block_dialog_ids.h"

class CZDlg : public COperandDlg {
public:
    enum { IDD = IDD_BLOCK_Z };

    explicit CZDlg(CWnd* pParent = nullptr)
        : COperandDlg(IDD, CResourceTable::FAMILY_Z, IDC_BLOCK_LABEL, pParent)
    {
    }
};
