#pragma once
// The PID block's dialog: set value and process value (signed), sample
// time and the three gains (1 to 32767), each locked when its input pin
// (2 to 7) is wired, and the option.
#include "dialogs/function/CFunctionBlockDlg.h"

#include "fbd_block_dialog_ids.h"

class CPIDDlg : public CFunctionBlockDlg {
public:
    enum { IDD = IDD_BLOCK_PID };
    static constexpr int kMaxNumber = 30;

    explicit CPIDDlg(CWnd* pParent = nullptr);

    int m_nOption = 0;
    CString m_strSV;
    CString m_strPV;
    CString m_strTD;
    CString m_strTI;
    CString m_strKP;
    CString m_strTS;
    int m_bSVWired = 0;
    int m_bPVWired = 0;
    int m_bTSWired = 0;
    int m_bKPWired = 0;
    int m_bTIWired = 0;
    int m_bTDWired = 0;
};
