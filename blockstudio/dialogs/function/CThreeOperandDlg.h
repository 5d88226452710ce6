#pragma once
// The dialogs of the AS and MD blocks: three signed operands V1, V2, V3,
// each a constant unless its input pin (2, 3, 4) is wired.
#include "dialogs/function/CFunctionBlockDlg.h"

class CThreeOperandDlg : public CFunctionBlockDlg {
public:
    static constexpr int kMaxNumber = 250;

    CString m_strV1;
    CString m_strV2;
    CString m_strV3;
    int m_bV1Wired = 0;
    int m_bV2Wired = 0;
    int m_bV3Wired = 0;

protected:
    CThreeOperandDlg(UINT nIDTemplate, int nFamily, const char* prefix, CWnd* pParent);
};
