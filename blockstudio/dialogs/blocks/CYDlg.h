#pragma once
// The dialog of the extension output block (Y): its operand and label.
#include "dialogs/blocks/COperandDlg.h"

#include "fbd_block_dialog_ids.h"

class CYDlg : public COperandDlg {
public:
    enum { IDD = IDD_BLOCK_Y };

    explicit CYDlg(CWnd* pParent = nullptr)
        : COperandDlg(IDD, CResourceTable::FAMILY_Y, IDC_BLOCK_LABEL, pParent)
    {
    }
};
