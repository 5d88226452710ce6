#pragma once
// The dialog of the HMI text screen block (H): its screen number, whether
// the relay shows the screen, and its label.
#include "dialogs/blocks/COperandDlg.h"

#include "fbd_block_dialog_ids.h"

class CHMIDlg : public COperandDlg {
public:
    enum { IDD = IDD_BLOCK_HMI };

    explicit CHMIDlg(CWnd* pParent = nullptr);

    void DoDataExchange(CDataExchange* pDX) override;

    CComboBox m_cbDisplay;
    CString m_strDisplayText;
    int m_nDisplayMode = 0;      // 0 the screen is shown, 1 not

protected:
    void InitBeforeList() override;
    void OnDisplayChange();

    DECLARE_MESSAGE_MAP()
};
