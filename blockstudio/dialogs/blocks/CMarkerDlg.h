#pragma once
// The dialog of the marker block (M): its operand and label.
#include "dialogs/blocks/COperandDlg.h"

#include "fbd_block_dialog_ids.h"

class CMarkerDlg : public COperandDlg {
public:
    enum { IDD = IDD_BLOCK_MARKER };

    explicit CMarkerDlg(CWnd* pParent = nullptr)
        : COperandDlg(IDD, CResourceTable::FAMILY_M, IDC_BLOCK_LABEL, pParent)
    {
    }
};
