/*
 * Edits the set value of the fast input block, checking its range only when the dialog is
 * accepted.
 */
#include "dialogs/blocks/CHSInputDlg.h"

#include "dialogs/blocks/BlockDialogMessages.h"

#include "ui/DDX.h"

#include <cstdlib>

CHSInputDlg::CHSInputDlg(CWnd* pParent)
    : COperandDlg(IDD, CResourceTable::FAMILY_HSI, IDC_LABEL_1007, pParent)
{
}

void CHSInputDlg::DoDataExchange(CDataExchange* pDX)
{
    COperandDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_HS_VALUE, m_editValue);
}

void CHSInputDlg::InitBeforeList()
{
    m_editValue.m_rule.SetMask("####");
    CString text;
    text.Format("%d", m_nSetValue);
    m_editValue.SetText(text);
}

BOOL CHSInputDlg::AcceptValues()
{
    const int value = std::atoi(m_editValue.GetText());
    // An empty text reads as 0 and is refused; 1000 passes and 1001 does not. FALSE comes back
    // before m_nSetValue is touched.
    if (value <= 0 || value > kMaxSetValue) {
        ShowBlockMessage(IDS_RANGE_OVER);
        return FALSE;
    }
    m_nSetValue = value;
    return TRUE;
}
