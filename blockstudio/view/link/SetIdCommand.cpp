/*
 * Runs the station number dialog and, once it is confirmed, marks the document modified and brings
 * the panel pages and data links up to date.
 */
#include "view/CTamblePCView.h"
#include "view/panel/CBlockRelayPanel.h"

#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "dialogs/link/CSetIDDlg.h"
#include "document/CTamblePCDoc.h"

#include "ui/CCmdUI.h"

void CTamblePCView::OnSetId()
{
    CSetIDDlg dialog(this);
    if (dialog.DoModal() != IDOK)
        return;
    GetDocument()->SetModifiedFlag();
    Panel().RefreshPanelSetupPage();
    // A data link's page shows its station group anew.
    if (Panel().ShowsPanelBlockPage() && Panel().m_pPanelItem->m_nType == BlockType::DataLink)
        Panel().GetBlockLcdText(Panel().m_pPanelItem, Panel().m_Panel.LcdCursor(), -1);
    // Data links in mode 0 take the station modulo 8 as their group: station 13 gives group 5 and
    // link bit 41.
    AssignDataLinkStation();
}

void CTamblePCView::OnUpdateSetId(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!m_bMonitoring && !m_bSimulating);
}
