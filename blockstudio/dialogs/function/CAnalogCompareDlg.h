#pragma once
// The analog comparator's dialog: number, mode, the constants that stand
// for Ax, Ay and the reference while their pins are not wired, a
// three-digit setting, the current values offline, and the label.
#include "dialogs/blocks/CHexNumberEntry.h"

#include "edits/CMaskedEdit.h"

#include "core/CString.h"
#include "ui/CDialog.h"
#include "ui/controls/CComboBox.h"

#include "fbd_block_dialog_ids.h"

class CModelType;
class CResourceTable;

class CAnalogCompareDlg : public CDialog {
public:
    enum { IDD = IDD_BLOCK_COMPARE };
    static constexpr int kShownOnlyMode = 5;   // shown as mode 0
    static constexpr int kCompactFamily = 1;   // offers modes 0 to 5 only, no Ax and Ay constants

    explicit CAnalogCompareDlg(CWnd* pParent = nullptr);

    // Whether the mode compares Ax with the reference only (no Ay).
    static bool UsesReferenceOnly(int mode);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    CString m_strNumber;
    CString m_strLabel;
    CString m_strModeText;
    float m_fCurrentA = 0;
    float m_fCurrentB = 0;
    float m_fValueA = 0;
    float m_fValueB = 0;
    float m_fReference = 0;
    int m_nSetting = 1;
    int m_nMode = 0;
    BOOL m_bEditable = TRUE;
    int m_nModelFamily = 0;
    CModelType* m_pModel = nullptr;
    CResourceTable* m_pResources = nullptr;
    BOOL m_bLockA = FALSE;            // pin 2 wired
    BOOL m_bLockReference = FALSE;    // the reference's pin wired
    BOOL m_bLockB = FALSE;            // pin 3 wired in a mode with Ay

protected:
    void OnModeChange();
    void OnNumberChange();

private:
    void ShowControlsOfMode();
    void DisableFixedValues();

    CComboBox m_cbMode;
    CMaskedEdit m_editValueA;
    CMaskedEdit m_editValueB;
    CMaskedEdit m_editReference;
    CMaskedEdit m_editSetting;
    CHexNumberEntry m_number{IDC_COMPARE_NUMBER};
    int m_nOpeningNumber = 0;

    DECLARE_MESSAGE_MAP()
};
