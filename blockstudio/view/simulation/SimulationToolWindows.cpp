// The floating windows of a simulation run: closed with their places
// remembered when the run ends, brought back when it starts, refreshed by
// every cycle in between.
#include "view/CTamblePCView.h"

void CTamblePCView::CloseSimulationToolWindows()
{
    if (m_pStatusPanel->GetSafeHwnd())
        m_rcToolWindow.CloseWindow(CToolWindowRects::StatusPanel, *m_pStatusPanel);
    if (m_pHsSettingsDlg->GetSafeHwnd()) {
        m_rcToolWindow.CloseWindow(CToolWindowRects::HsSettings, *m_pHsSettingsDlg);
        m_bShowHsSettings = 0;
    }
}

void CTamblePCView::RestoreSimulationToolWindows()
{
    if (m_bKeyPadMode)
        OnToggleHsSettings();
}

void CTamblePCView::RefreshSimulationToolWindows()
{
    if (m_pStatusPanel->GetSafeHwnd())
        m_pStatusPanel->RefreshBits();
}
