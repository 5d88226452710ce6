#pragma once
// The MX block's dialog: the four values the selector inputs choose from,
// each locked when its input pin (4 to 7) is wired, and the option.
#include "dialogs/function/CFunctionBlockDlg.h"

#include "fbd_block_dialog_ids.h"

class CMXDlg : public CFunctionBlockDlg {
public:
    enum { IDD = IDD_BLOCK_MX };
    static constexpr int kMaxNumber = 250;

    explicit CMXDlg(CWnd* pParent = nullptr);

    int m_nOption = 0;
    CString m_strV1;
    CString m_strV2;
    CString m_strV3;
    CString m_strV4;
    int m_bV1Wired = 0;
    int m_bV2Wired = 0;
    int m_bV3Wired = 0;
    int m_bV4Wired = 0;
};
