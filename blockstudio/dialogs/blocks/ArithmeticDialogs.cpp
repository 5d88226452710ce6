/*
 * Sets up the AS and MD dialogs by linking each operand's edit with its text and wired flag. This
 * is done in the constructor bodies because those members do not exist yet while the base
 * constructor runs.
 */
#include "dialogs/blocks/CASDlg.h"
#include "dialogs/blocks/CMDDlg.h"

#include "models/CResourceTable.h"

CASDlg::CASDlg(CWnd* pParent) : CFunctionBlockDlg(IDD, CResourceTable::FAMILY_AS, kMaxNumber, "AS ", pParent)
{
    AddOperand(IDC_FB_V1, m_strV1, m_bV1Wired);
    AddOperand(IDC_FB_V2, m_strV2, m_bV2Wired);
    AddOperand(IDC_FB_V3, m_strV3, m_bV3Wired);
}

CMDDlg::CMDDlg(CWnd* pParent) : CFunctionBlockDlg(IDD, CResourceTable::FAMILY_MD, kMaxNumber, "MD ", pParent)
{
    AddOperand(IDC_FB_V1, m_strV1, m_bV1Wired);
    AddOperand(IDC_FB_V2, m_strV2, m_bV2Wired);
    AddOperand(IDC_FB_V3, m_strV3, m_bV3Wired);
}
