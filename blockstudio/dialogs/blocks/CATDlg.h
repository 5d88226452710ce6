#pragma once
// The dialog of the temperature input block (AT): its operand and label.
#include "dialogs/blocks/COperandDlg.h"

#include "fbd_block_dialog_ids.h"

class CATDlg : public COperandDlg {
public:
    enum { IDD = IDD_BLOCK_AT };

    explicit CATDlg(CWnd* pParent = nullptr)
        : COperandDlg(IDD, CResourceTable::FAMILY_AT, IDC_LABEL_1004, pParent)
    {
    }
};
