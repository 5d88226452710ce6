#pragma once
// The dialog of the analog output block (AQ): its operand, label, output
// mode and raw value, with the register and the scaled value of the chosen
// channel. It edits copies of the four channels' modes and values; the
// caller takes them back after OK.
#include "dialogs/blocks/COperandDlg.h"

#include "edits/CMaskedEdit.h"

#include "fbd_analog_dialog_ids.h"

class CAQDlg : public COperandDlg {
public:
    enum { IDD = IDD_BLOCK_AQ };
    static const int kChannels = 4;

    explicit CAQDlg(CWnd* pParent = nullptr);

    void DoDataExchange(CDataExchange* pDX) override;
    void OnModeChange();
    void OnValueChange();

    CComboBox m_cbMode;
    CMaskedEdit m_editValue;
    CString m_strValue;            // the value text last accepted
    CString m_strInfo;
    int m_anMode[kChannels] = {};  // output mode of AQ01-AQ04
    int m_anValue[kChannels] = {}; // raw value of AQ01-AQ04
    int m_nValue = 0;              // the raw value being edited
    int m_bValueLocked = 0;        // a wire feeds the block: the value is not typed

protected:
    void InitBeforeList() override;
    void ShowSelectedOperand() override;
    BOOL AcceptValues() override;

private:
    // The mode's description, then the register and the scaled value of
    // the channel of the chosen name.
    CString InfoText(int mode, int raw) const;
    int SelectedChannelIndex() const;
    int SelectedMode() const;

    DECLARE_MESSAGE_MAP()
};
