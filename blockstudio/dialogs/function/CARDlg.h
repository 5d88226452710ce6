#pragma once
// The analog ramp block's dialog: two modes with their own captions,
// ranges and defaults (mode 1 with a factor and an offset, mode 2 with four
// levels and a ramp time), each parameter locked when its input pin (4 to
// 10) is wired, and the option.
#include "dialogs/function/CFunctionBlockDlg.h"
#include "dialogs/blocks/CIntegerEntry.h"

#include "edits/CMaskedEdit.h"

#include "fbd_block_dialog_ids.h"

class CARDlg : public CFunctionBlockDlg {
public:
    enum { IDD = IDD_BLOCK_AR };
    static constexpr int kMaxNumber = 30;

    explicit CARDlg(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    int m_nOption = 0;
    CString m_strParam1;
    CString m_strParam2;
    CString m_strParam3;
    CString m_strParam7;
    CString m_strParam5;
    CString m_strParam4;
    CString m_strParam6;        // the factor of mode 1, "#.##"
    int m_nModeIndex = -1;      // mode - 1
    CString m_strParam6Alt;     // the ramp time of mode 2, "####.#"
    int m_bParam1Wired = 0;
    int m_bParam2Wired = 0;
    int m_bParam3Wired = 0;
    int m_bParam4Wired = 0;
    int m_bParam5Wired = 0;
    int m_bParam6Wired = 0;
    int m_bParam7Wired = 0;

protected:
    void OnModeChange();

private:
    void ShowMode();
    CIntegerEntry& AddInteger(int nID, CString& text, const int& wired);

    CComboBox m_cbMode;
    CMaskedEdit m_editParam6Alt;
    CMaskedEdit m_editParam6;
    CIntegerEntry* m_pLevels[3];
    CIntegerEntry* m_pParam4;
    CIntegerEntry* m_pParam5;

    DECLARE_MESSAGE_MAP()
};
