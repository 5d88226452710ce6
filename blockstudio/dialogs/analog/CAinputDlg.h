#pragma once
// The dialog of the analog input block (Ai): its operand, label and input
// value in volts, with the registers that carry the chosen channel.
#include "dialogs/blocks/COperandDlg.h"

#include "edits/CMaskedEdit.h"

#include "fbd_analog_dialog_ids.h"

class CAinputDlg : public COperandDlg {
public:
    enum { IDD = IDD_BLOCK_AINPUT };

    explicit CAinputDlg(CWnd* pParent = nullptr);

    void DoDataExchange(CDataExchange* pDX) override;

    CMaskedEdit m_editValue;
    CString m_strInfo;
    float m_fValue = 0.0f;    // in: the channel's value; out: the value typed

protected:
    void InitBeforeList() override;
    void ShowSelectedOperand() override;
    BOOL AcceptValues() override;
};
