/*
 * Adds a single operand to the shared dialog and sets its signedness before the base class seeds
 * it.
 */
#include "dialogs/function/CDRDlg.h"

#include "models/CResourceTable.h"

CDRDlg::CDRDlg(CWnd* pParent)
    : CFunctionBlockDlg(IDD, CResourceTable::FAMILY_DR, kMaxNumber, "DR ", pParent),
      m_value(AddOperand(IDC_DR_VALUE, m_strValue, m_bValueLocked))
{
}

BOOL CDRDlg::OnInitDialog()
{
    m_value.SetSigned(m_bSigned != 0);
    return CFunctionBlockDlg::OnInitDialog();
}
