#pragma once
// The dialog of the extension input block (X): its operand and label.
#include "dialogs/blocks/COperandDlg.h"

#include "fbd_block_dialog_ids.h"

class CXDlg : public COperandDlg {
public:
    enum { IDD = IDD_BLOCK_X };

    explicit CXDlg(CWnd* pParent = nullptr)
        : COperandDlg(IDD, CResourceTable::FAMILY_X, IDC_BLOCK_LABEL, pParent)
    {
    }
};
