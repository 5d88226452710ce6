#pragma once
// The dialog of the input block (I): its operand and label.
#include "dialogs/blocks/COperandDlg.h"

#include "fbd_block_dialog_ids.h"

class CInputDlg : public COperandDlg {
public:
    enum { IDD = IDD_BLOCK_INPUT };

    explicit CInputDlg(CWnd* pParent = nullptr)
        : COperandDlg(IDD, CResourceTable::FAMILY_I, IDC_LABEL_1004, pParent)
    {
    }
};
