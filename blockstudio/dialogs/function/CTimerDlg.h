#pragma once
// The timer block's dialog: number, mode, one or two time bases and
// presets (mode 6 runs an on and an off time on two timer numbers), the
// current values offline, and the label. The caller fills it from the block
// and writes the committed values back after OK.
#include "dialogs/blocks/CHexNumberEntry.h"

#include "edits/CMaskedEdit.h"

#include "core/CString.h"
#include "ui/CDialog.h"
#include "ui/controls/CComboBox.h"

#include "fbd_block_dialog_ids.h"

class CModelType;
class CResourceTable;

class CTimerDlg : public CDialog {
public:
    enum { IDD = IDD_BLOCK_TIMER };
    static constexpr int kTwinMode = 6;       // on and off time, two timer numbers
    static constexpr int kNoPresetMode = 7;   // shown as mode 0

    explicit CTimerDlg(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    CString m_strNumber;              // two hexadecimal digits
    CString m_strLabel;
    CString m_strModeText;
    float m_fCurrent1 = 0;
    float m_fCurrent2 = 0;
    float m_fPreset1 = 0;             // committed at OK, in units of the base
    float m_fPreset2 = 0;
    int m_nTimeBase1 = 0;             // committed at OK
    int m_nTimeBase2 = 0;
    int m_nMode = 0;
    int m_nOpeningMode = -1;          // -1 for a block being placed
    int m_nOpeningNumber2 = 0;        // the block's second number in mode 6
    BOOL m_bEditable = TRUE;          // FALSE while simulating or monitoring
    BOOL m_bPreset1Locked = FALSE;    // a wired pin carries the preset
    BOOL m_bPreset2Locked = FALSE;
    CModelType* m_pModel = nullptr;
    CResourceTable* m_pResources = nullptr;

protected:
    void OnModeChange();
    void OnTimeBase1Change();
    void OnTimeBase2Change();
    void OnNumberChange();
    void OnPreset1Change();
    void OnPreset2Change();

private:
    struct Time;
    Time Time1();
    Time Time2();
    void ChangeTimeBase(const Time& time);
    // Puts the working preset into its edit with the mask of its base.
    void ShowPreset(const Time& time);
    void ShowTwinControls(bool show);
    void EnableFirstTime();
    void DisableWhenLocked();
    // The refusals of OK; TRUE when the number may be taken.
    bool IsOwnNumber(int number) const;
    bool HasRoomForTwinMode() const;

    CComboBox m_cbMode;
    CComboBox m_cbTimeBase1;
    CComboBox m_cbTimeBase2;
    CMaskedEdit m_editPreset1;
    CMaskedEdit m_editPreset2;
    CHexNumberEntry m_number{IDC_BLOCK_NUMBER};
    float m_fWorkPreset1 = 0;
    float m_fWorkPreset2 = 0;
    int m_nWorkBase1 = 0;
    int m_nWorkBase2 = 0;
    int m_nOpeningNumber = 0;

    DECLARE_MESSAGE_MAP()
};
