#pragma once
// The dialog of the 1 kHz input block (HS-I): its fast input, its set value
// (1 to 1000) and its label.
#include "dialogs/blocks/COperandDlg.h"

#include "edits/CMaskedEdit.h"

#include "fbd_block_dialog_ids.h"

class CHSInputDlg : public COperandDlg {
public:
    enum { IDD = IDD_BLOCK_HS_INPUT };
    static constexpr int kMaxSetValue = 1000;

    explicit CHSInputDlg(CWnd* pParent = nullptr);

    void DoDataExchange(CDataExchange* pDX) override;

    CMaskedEdit m_editValue;
    int m_nSetValue = 1;

protected:
    void InitBeforeList() override;
    // Refuses a set value of 0, above 1000 or empty with "Range over!".
    BOOL AcceptValues() override;
};
