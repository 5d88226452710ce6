/*
 * Unpacks the option word into check boxes and packs it again on OK, inverted both ways: a word of
 * 4 opens with only bit 2's box unticked.
 */
#include "dialogs/link/COptionMaskDlg.h"

#include "fbd_link_dialog_ids.h"

namespace {
// Bit n's box.
int BoxOfBit(int bit)
{
    // Needs consecutive control IDs, from bit 1's on.
    return IDC_OPTION_BIT1 + bit - COptionMaskDlg::FIRST_BIT;
}
} // namespace

COptionMaskDlg::COptionMaskDlg(CWnd* pParent)
    : CDialog(IDD, pParent)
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
    for (int bit = FIRST_BIT; bit <= LAST_BIT; ++bit) {
        if (IsDlgButtonChecked(BoxOfBit(bit)) != BST_CHECKED)
            m_nMask |= 1 << bit;
    }
    EndDialog(IDOK);
}
