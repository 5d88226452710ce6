#include "view/CTamblePCView.h"

#include "dialogs/find/CFindDlg.h"

#include "ui/CCmdUI.h"

// The search state lives and dies with the dialog.
void CTamblePCView::OnFind()
{
    CFindDlg dialog(nullptr);
    dialog.SetView(this);
    dialog.DoModal();
}

void CTamblePCView::OnUpdateNotKeyPad(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!m_bKeyPadMode);
}
