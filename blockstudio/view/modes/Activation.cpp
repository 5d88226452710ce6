// A view becoming the active one writes its state into the main frame:
// the bars of its mode and the status panes.
#include "view/CTamblePCView.h"

#include "app/CMainFrame.h"
#include "diagram/Globals.h"
#include "document/CTamblePCDoc.h"
#include "models/CModelType.h"

#include "fbd_link_dialog_ids.h"
#include "fbd_simulation_ids.h"
#include "fbd_view_mode_ids.h"

namespace {

enum StatusPane { kTitlePane, kFirmwarePane, kStatePane, kLinkPane, kModelPane, kPagePane, kFreePane };

CString LoadText(UINT id)
{
    CString text;
    text.LoadString(id);
    return text;
}

} // namespace

// The relay's firmware and "online" while linked, else no firmware and
// "offline".
void CTamblePCView::ShowLinkPanes()
{
    CMainFrame* main = GetMainFrame();
    if (!main)
        return;
    main->SetStatusText(kFirmwarePane, m_bLinked ? m_strFirmware : CString("*.*"));
    main->SetStatusText(kLinkPane, LoadText(m_bLinked ? IDS_STATUS_ONLINE : IDS_STATUS_OFFLINE));
}

void CTamblePCView::WriteStatusPanes()
{
    CMainFrame* main = GetMainFrame();
    if (!main)
        return;
    if (m_bKeyPadMode) {
        HideEditingBars();
    } else if (!m_bMonitoring) {
        main->m_wndToolBar133.ShowWindow(SW_SHOW);
        main->m_nShowBar133 = SW_SHOW;
    }
    CTamblePCDoc* document = GetDocument();
    if (document)
        main->m_wndStatusBar.SetPaneText(kTitlePane, document->GetTitle());
    ShowLinkPanes();
    main->SetStatusText(kStatePane, LoadText(m_bMonitoring || m_bSimulating ? IDS_SIM_RUN : IDS_SIM_STOP));
    if (document && document->m_pModel)
        main->SetStatusText(kModelPane, document->m_pModel->m_strName);
    CString free;
    free.Format("%d", g_nBlockLimit - m_Resources.CountFunctionBlocks());
    main->SetStatusText(kFreePane, free);
    main->RecalcLayout();
}
