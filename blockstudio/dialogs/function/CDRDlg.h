#pragma once
// The data register block's dialog: its register number, the value it
// sets (signed or unsigned 16 bits, as the relay is set up; locked when
// input pin 2 is wired), its current value offline, and its label.
#include "dialogs/function/CFunctionBlockDlg.h"

#include "fbd_block_dialog_ids.h"

class CDRDlg : public CFunctionBlockDlg {
public:
    enum { IDD = IDD_BLOCK_DR };
    static constexpr int kMaxNumber = 0xF0;

    explicit CDRDlg(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;

    int m_bSigned = 0;              // the relay takes negative register values
    int m_bValueLocked = 0;         // input pin 2 wired: the value comes from it
    CString m_strValue;

private:
    CValueEntry16& m_value;
};
