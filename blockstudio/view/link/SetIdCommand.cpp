#include "view/CTamblePCView.h"

#include "dialogs/link/CSetIDDlg.h"
#include "document/CTamblePCDoc.h"

#include "ui/CCmdUI.h"

void CTamblePCView::OnSetId()
{
    CSetIDDlg dialog(this);
    if (dialog.DoModal() != IDOK)
        return;
    GetDocument()->SetModifiedFlag();
    RefreshPanelSetupPage();
    AssignDataLinkStation();
}

void CTamblePCView::OnUpdateSetId(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!m_bMonitoring && !m_bSimulating);
}
