#pragma once
// The counter block's dialog: number, mode, preset, the interval time and
// limits of the 1 kHz compare counter, the current count offline, and the
// label. The caller fills it from the block and writes it back after OK.
#include "dialogs/blocks/CHexNumberEntry.h"

#include "edits/CMaskedEdit.h"

#include "core/CString.h"
#include "ui/CDialog.h"
#include "ui/controls/CComboBox.h"

#include "fbd_block_dialog_ids.h"

class CModelType;
class CResourceTable;

class CCounterDlg : public CDialog {
public:
    enum { IDD = IDD_BLOCK_COUNTER };
    static constexpr int kFastMode = 6;          // counts the 1 kHz input
    static constexpr int kFastCompareMode = 7;   // interval time and limits
    static constexpr int kNoPresetMode = 8;      // shown as mode 0
    static constexpr int kNoFastModesFlag = 8;   // model flag: no 1 kHz counters
    static constexpr int kMaxFastCounters = 2;

    explicit CCounterDlg(CWnd* pParent = nullptr);

    // Whether the 1 kHz modes are offered to a counter now in `mode`.
    static bool OffersFastModes(int modelFlags, int fastCounterCount, int mode);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    CString m_strNumber;
    CString m_strLabel;
    CString m_strModeText;
    int m_nCurrent = 0;
    int m_nPreset = 0;
    float m_fFixedTime = 0;
    int m_nUpper = 0;
    int m_nLower = 0;
    int m_nMode = 0;
    int m_nPreviousMode = 0;
    BOOL m_bEditable = TRUE;
    CModelType* m_pModel = nullptr;
    CResourceTable* m_pResources = nullptr;
    int m_nFastCounterCount = 0;     // counters of the document in mode 6 or 7
    int m_nModelFlags = 0;
    // Wired pins: outside mode 7 lock 1 is the preset; in mode 7 the fixed
    // time, upper and lower value.
    BOOL m_bLock1 = FALSE;
    BOOL m_bLock2 = FALSE;
    BOOL m_bLock3 = FALSE;

protected:
    void OnModeChange();
    void OnNumberChange();

private:
    void FillModes();
    void ShowCompareValues();
    void ShowPreset();
    void ShowCompareControls(bool show);
    void EnablePresetFrame(bool enable);

    CComboBox m_cbMode;
    CMaskedEdit m_editPreset;
    CMaskedEdit m_editFixedTime;
    CMaskedEdit m_editUpper;
    CMaskedEdit m_editLower;
    CHexNumberEntry m_number{IDC_BLOCK_NUMBER};
    int m_nOpeningNumber = 0;

    DECLARE_MESSAGE_MAP()
};
