/*
 * Edits a data register block's number, value and label. OnInitDialog prepares the two checked
 * entries before the edits are filled, and the change handlers pass typing on to them. OnOK
 * settles the number, then refuses it if another block holds it, which leaves the dialog open.
 */
#include "dialogs/blocks/CDRDlg.h"

#include "dialogs/blocks/BlockDialogMessages.h"
#include "dialogs/blocks/DialogControls.h"
#include "models/CModelType.h"
#include "models/CResourceTable.h"

#include "ui/DDX.h"

#include <algorithm>
#include <cstdlib>

BEGIN_MESSAGE_MAP(CDRDlg, CDialog)
    ON_EN_CHANGE(IDC_DR_VALUE, OnValueChange)
    ON_EN_CHANGE(IDC_BLOCK_NUMBER, OnNumberChange)
END_MESSAGE_MAP()

CDRDlg::CDRDlg(CWnd* pParent) : CDialog(IDD, pParent)
{
}

void CDRDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_DR_LABEL, m_strLabel);
    DDX_Text(pDX, IDC_DR_CURRENT, m_nCurValue);
    DDX_Text(pDX, IDC_BLOCK_NUMBER, m_strNumber);
    DDX_Text(pDX, IDC_DR_VALUE, m_strValue);
}

// Numbers past the model's registers have no used flag: they are refused
// while typing, like every number past its family.
BOOL CDRDlg::OnInitDialog()
{
    // The number is hexadecimal: "1F" opens as 31. OnOK compares with it so that the block may
    // keep its own register.
    m_nOldNumber = std::strtol(m_strNumber, nullptr, 16);
    m_value.SetSigned(m_bSigned != 0);
    m_value.Seed(m_strValue);
    // Sign, seed and bound are set before the base call, because filling the edits there already
    // triggers the checks. A model with fewer than 0xF0 registers lowers the bound.
    m_number.SetBound(m_pModel ? std::min(kMaxNumber, m_pModel->m_nDR) : kMaxNumber);
    CDialog::OnInitDialog();
    if (m_bValueLocked || !m_bEditable)
        EnableControl(this, IDC_DR_VALUE, false);
    if (!m_bEditable)
        EnableControl(this, IDC_BLOCK_NUMBER, false);
    return TRUE;
}

void CDRDlg::OnValueChange()
{
    m_value.OnChange(this);
}

void CDRDlg::OnNumberChange()
{
    m_number.OnChange(this);
}

void CDRDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    const int number = m_number.Confirm(this);
    // Confirm may have turned "0" into "01" after UpdateData, so the text is read again.
    GetDlgItemText(IDC_BLOCK_NUMBER, m_strNumber);
    if (m_pResources
        && IsNumberOfAnother(m_pResources->GetFamily(CResourceTable::FAMILY_DR), number, m_nOldNumber)) {
        RefuseNumber(this, m_number, NumberInUseText("DR ", number));
        return;
    }
    EndDialog(IDOK);
}
