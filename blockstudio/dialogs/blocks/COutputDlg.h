#pragma once
// The dialog of the output block (Q): its operand and label.
#include "dialogs/blocks/COperandDlg.h"

#include "fbd_block_dialog_ids.h"

class COutputDlg : public COperandDlg {
public:
    enum { IDD = IDD_BLOCK_OUTPUT };

    explicit COutputDlg(CWnd* pParent = nullptr)
        : COperandDlg(IDD, CResourceTable::FAMILY_Q, IDC_BLOCK_LABEL, pParent)
    {
    }
};
