/*
 * Keeps the HMI block's display mode, its list choice and the text beside it in step. Both the
 * opening and a change of choice end in OnDisplayChange.
 */
#include "dialogs/blocks/CHMIDlg.h"

#include "ui/DDX.h"

BEGIN_MESSAGE_MAP(CHMIDlg, COperandDlg)
    ON_CBN_SELCHANGE(IDC_HMI_DISPLAY, OnDisplayChange)
END_MESSAGE_MAP()

CHMIDlg::CHMIDlg(CWnd* pParent) : COperandDlg(IDD, CResourceTable::FAMILY_H, IDC_BLOCK_LABEL, pParent)
{
}

void CHMIDlg::DoDataExchange(CDataExchange* pDX)
{
    COperandDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_HMI_DISPLAY, m_cbDisplay);
    DDX_Text(pDX, IDC_HMI_DISPLAY_TEXT, m_strDisplayText);
}

void CHMIDlg::InitBeforeList()
{
    // The order matters: the list index doubles as m_nDisplayMode.
    for (UINT entry : {IDS_HMI_DISPLAY, IDS_HMI_NO_DISPLAY}) {
        CString text;
        text.LoadString(entry);
        m_cbDisplay.AddString(text);
    }
    m_cbDisplay.SetCurSel(m_nDisplayMode);
    // Called by hand because SetCurSel sends no CBN_SELCHANGE.
    OnDisplayChange();
}

void CHMIDlg::OnDisplayChange()
{
    // Fetches the other fields first, or the UpdateData(FALSE) below would overwrite what was
    // typed in them.
    UpdateData(TRUE);
    m_nDisplayMode = m_cbDisplay.GetCurSel() == 0 ? 0 : 1;
    m_strDisplayText.LoadString(m_nDisplayMode == 0 ? IDS_HMI_DISPLAY : IDS_HMI_NO_DISPLAY);
    UpdateData(FALSE);
}
