#pragma once
// The data register block's dialog: its register number, the value it
// sets (signed or unsigned 16 bits, as the relay is set up), its current
// value offline, and its label.
#include "dialogs/blocks/CHexNumberEntry.h"
#include "dialogs/blocks/CValueEntry16.h"

#include "core/CString.h"
#include "ui/CDialog.h"

#include "fbd_block_dialog_ids.h"

class CModelType;
class CResourceTable;

class CDRDlg : public CDialog {
public:
    enum { IDD = IDD_BLOCK_DR };
    static constexpr int kMaxNumber = 0xF0;

    explicit CDRDlg(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    int m_bSigned = 0;              // the relay takes negative register values
    int m_nOldNumber = 0;
    int m_bEditable = 1;            // 0 while simulating or monitoring
    int m_bValueLocked = 0;         // input pin 2 wired: the value comes from it
    CString m_strLabel;
    int m_nCurValue = 0;
    CString m_strNumber;
    CString m_strValue;
    CModelType* m_pModel = nullptr;
    CResourceTable* m_pResources = nullptr;

protected:
    void OnValueChange();
    void OnNumberChange();

private:
    CHexNumberEntry m_number{IDC_BLOCK_NUMBER};
    CValueEntry16 m_value{IDC_DR_VALUE, false};

    DECLARE_MESSAGE_MAP()
};
