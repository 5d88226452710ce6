/*
 * Sets up the function block dialogs by registration: the constructors pass family, highest number
 * and name prefix down to the base class, then tie control ids to a member text and its wired
 * flag. AS and MD register nothing themselves, as their shared base does it for V1 to V3.
 */
#include "dialogs/function/CASDlg.h"
#include "dialogs/function/CMDDlg.h"
#include "dialogs/function/CMXDlg.h"
#include "dialogs/function/CPIDDlg.h"

#include "models/CResourceTable.h"

namespace {
const int kOptionItems = 2;
}

// kMaxNumber is looked up in this shared class, so a constant of that name in a derived dialog
// would not change the limit.
CThreeOperandDlg::CThreeOperandDlg(UINT nIDTemplate, int nFamily, const char* prefix, CWnd* pParent)
    : CFunctionBlockDlg(nIDTemplate, nFamily, kMaxNumber, prefix, pParent)
{
    AddOperand(IDC_FB_V1, m_strV1, m_bV1Wired);
    AddOperand(IDC_FB_V2, m_strV2, m_bV2Wired);
    AddOperand(IDC_FB_V3, m_strV3, m_bV3Wired);
}

CASDlg::CASDlg(CWnd* pParent) : CThreeOperandDlg(IDD, CResourceTable::FAMILY_AS, "AS ", pParent)
{
}

CMDDlg::CMDDlg(CWnd* pParent) : CThreeOperandDlg(IDD, CResourceTable::FAMILY_MD, "MD ", pParent)
{
}

CPIDDlg::CPIDDlg(CWnd* pParent) : CFunctionBlockDlg(IDD, CResourceTable::FAMILY_PID, kMaxNumber, "PID ", pParent)
{
    AddOperand(IDC_PID_SV, m_strSV, m_bSVWired);
    AddOperand(IDC_PID_PV, m_strPV, m_bPVWired);
    AddParameter(IDC_PID_TS, m_strTS, m_bTSWired);
    AddParameter(IDC_PID_KP, m_strKP, m_bKPWired);
    AddParameter(IDC_PID_TI, m_strTI, m_bTIWired);
    AddParameter(IDC_PID_TD, m_strTD, m_bTDWired);
    AddOptionList(IDS_PID_OPTION_ITEM0, kOptionItems, m_nOption);
}

CMXDlg::CMXDlg(CWnd* pParent) : CFunctionBlockDlg(IDD, CResourceTable::FAMILY_MX, kMaxNumber, "MX ", pParent)
{
    // MX does not derive from CThreeOperandDlg and repeats its three entries; a change to those
    // controls has to be made in both constructors.
    AddOperand(IDC_FB_V1, m_strV1, m_bV1Wired);
    AddOperand(IDC_FB_V2, m_strV2, m_bV2Wired);
    AddOperand(IDC_FB_V3, m_strV3, m_bV3Wired);
    AddOperand(IDC_MX_V4, m_strV4, m_bV4Wired);
    AddOptionList(IDS_MX_OPTION_ITEM0, kOptionItems, m_nOption);
}
