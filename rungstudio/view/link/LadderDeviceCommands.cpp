// The view's device commands that need no relay exchange of their own:
// the status pages of the emulated relay, its display language and its
// system settings.
#include "view/CQM5LADDERView.h"

#include "document/CLadderStatusPanes.h"
#include "document/CQM5LADDERDoc.h"
#include "view/link/CLadderDisplayView.h"

#include "dialogs/link/CLadderModuleLanguageDlg.h"
#include "dialogs/link/CLadderOptionMaskDlg.h"
#include "dialogs/link/CLadderSetIDDlg.h"
#include "protocol/CRelayProtocol.h"
#include "ui/CCmdUI.h"

void CQM5LADDERView::OnOptionMask()
{
    CLadderOptionMaskDlg dialog;
    dialog.m_nMask = m_nOptionMask;
    if (dialog.DoModal() == IDOK)
        m_nOptionMask = dialog.m_nMask;
}

void CQM5LADDERView::OnModuleLanguage()
{
    CLadderDisplayView display(*this);
    CLadderModuleLanguageDlg dialog(display);
    if (dialog.DoModal() == IDOK)
        GetDocument()->SetModifiedFlag();
}

// With the run-mode commands: not while monitoring, reading or writing.
void CQM5LADDERView::OnUpdateModuleLanguage(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!m_bMonitoring && !m_bReading && !m_bWriting);
}

void CQM5LADDERView::OnSystemSettings()
{
    CLadderSetIDDlg dialog(*this);
    if (dialog.DoModal() != IDOK)
        return;
    g_nStationNumber = dialog.m_nNewStation;
    m_pPanel->StationChanged();
    CString station;
    station.Format("%.2d", dialog.m_nNewStation);
    if (CLadderStatusPanes* panes = GetLadderStatusPanes())
        panes->SetStatusText(CLadderStatusPanes::kPaneStation, station);
}
