#pragma once
// The AS block's dialog: V1 + V2 - V3, each a constant unless its input pin
// (2, 3, 4) is wired.
#include "dialogs/blocks/CFunctionBlockDlg.h"

#include "fbd_block_dialog_ids.h"

class CASDlg : public CFunctionBlockDlg {
public:
    enum { IDD = IDD_BLOCK_AS };
    static constexpr int kMaxNumber = 250;

    explicit CASDlg(CWnd* pParent = nullptr);

    CString m_strV1;
    CString m_strV2;
    CString m_strV3;
    int m_bV1Wired = 0;
    int m_bV2Wired = 0;
    int m_bV3Wired = 0;
};
