/*
 * Offers the operand names a block may take and hands back the chosen one. Opening fills the list,
 * looks up the block's own name in it and runs the selection handler once; each later choice runs
 * it again and refreshes m_nSel. OK turns m_nSel back into a name before AcceptValues is asked.
 */
#include "dialogs/blocks/COperandDlg.h"

#include "dialogs/blocks/OperandIndex.h"

#include "models/COperandFamily.h"

#include "ui/DDX.h"

#include "fbd_block_dialog_ids.h"

BEGIN_MESSAGE_MAP(COperandDlg, CDialog)
    ON_CBN_SELCHANGE(IDC_OPERAND_LIST, OnOperandSelChange)
END_MESSAGE_MAP()

COperandDlg::COperandDlg(UINT nIDTemplate, int nFamily, int nLabelID, CWnd* pParent, int nListID)
    : CDialog(nIDTemplate, pParent), m_nFamily(nFamily), m_nLabelID(nLabelID), m_nListID(nListID)
{
}

void COperandDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, m_nListID, m_cbOperand);
    DDX_Text(pDX, m_nLabelID, m_strLabel);
}

int COperandDlg::OperandCount() const
{
    return ::OperandCount(m_pModel, m_pResources, m_nFamily);
}

int COperandDlg::FindOperandIndex(const CString& name) const
{
    return ::FindOperandIndex(m_pModel, m_pResources, m_nFamily, name);
}

BOOL COperandDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_cbOperand.EnableWindow(m_bNameEditable != 0);
    InitBeforeList();
    FillOperandList();
    m_cbOperand.SetCurSel(m_nSel);
    // SetCurSel sends no CBN_SELCHANGE, so the handler is called by hand for the first selection.
    OnOperandSelChange();
    return TRUE;
}

// Free numbers and the block's own, in number order; a flag other than 0
// and 1 keeps a number out of every list.
void COperandDlg::FillOperandList()
{
    const COperandFamily& family = m_pResources->GetFamily(m_nFamily);
    const int count = OperandCount();
    for (int i = 0; i < count; ++i) {
        const CString& name = family.m_names[size_t(i)];
        const BYTE used = family.m_used[size_t(i)];
        if (used == 0 || (used == 1 && name == m_strName))
            m_cbOperand.AddString(name);
    }
    // Positions differ from number indexes once a used number is skipped: with number 2 taken,
    // number 3 stands at position 1. A name missing from the list leaves m_nSel as it was.
    for (int i = 0; i < m_cbOperand.GetCount(); ++i) {
        CString entry;
        m_cbOperand.GetLBText(i, entry);
        if (entry == m_strName) {
            m_nSel = i;
            break;
        }
    }
}

void COperandDlg::OnOperandSelChange()
{
    // Takes in the typed label first, or UpdateData(FALSE) below would overwrite it with the old
    // one.
    UpdateData(TRUE);
    m_nSel = m_cbOperand.GetCurSel();
    ShowSelectedOperand();
    UpdateData(FALSE);
}

void COperandDlg::OnOK()
{
    if (m_nSel >= 0 && m_nSel < m_cbOperand.GetCount())
        m_cbOperand.GetLBText(m_nSel, m_strName);
    if (!AcceptValues())
        return;
    CDialog::OnOK();
}
