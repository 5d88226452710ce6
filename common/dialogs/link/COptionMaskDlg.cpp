/*
 * Shows bits 1-13 of m_nMask as inverted check boxes and rebuilds the mask from them on OK.
 */
#include "dialogs/link/COptionMaskDlg.h"

namespace {
// Bit n's box.
int BoxOfBit(int bit)
{
    // Bit 1 is box 1298 and bit 13 is box 1310.
    return COptionMaskDlg::FIRST_BOX + bit - COptionMaskDlg::FIRST_BIT;
}
} // namespace

COptionMaskDlg::COptionMaskDlg(CWnd* pParent, UINT templateId)
    : CDialog(templateId, pParent)
{
}

BOOL COptionMaskDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    for (int bit = FIRST_BIT; bit <= LAST_BIT; ++bit)
        CheckDlgButton(BoxOfBit(bit), (m_nMask >> bit) & 1 ? BST_UNCHECKED : BST_CHECKED);
    return TRUE;
}

void COptionMaskDlg::OnOK()
{
    m_nMask = 0;
    // All boxes ticked gives 0; clearing only the first gives 1 << 1 = 2.
    for (int bit = FIRST_BIT; bit <= LAST_BIT; ++bit) {
        if (IsDlgButtonChecked(BoxOfBit(bit)) != BST_CHECKED)
            m_nMask |= 1 << bit;
    }
    EndDialog(IDOK);
}
