// The status panel command and the progress window's life with the view.
#include "view/CTamblePCView.h"

#include "document/CTamblePCDoc.h"

#include "ui/CCmdUI.h"

namespace {

const int kFirstTop = 200;

// A view without a document counts as a model without the panel.
bool ModelHasStatusPanel(const CTamblePCDoc* document)
{
    return document && CStatusPanelDlg::IsForModel(document->m_nModelFlags);
}

} // namespace

void CTamblePCView::OnToggleStatusPanel()
{
    CStatusPanelDlg& panel = *m_pStatusPanel;
    if (panel.GetSafeHwnd()) {
        if (!panel.IsWindowVisible())
            panel.ShowWindow(SW_SHOW);
        else
            m_rcToolWindow.CloseWindow(CToolWindowRects::StatusPanel, panel);
        return;
    }
    CRect client;
    GetClientRect(&client);
    panel.view = this;
    if (!panel.Create(CStatusPanelDlg::IDD, nullptr))
        return;
    panel.RefreshBits();
    CRect window;
    panel.GetWindowRect(&window);
    // Right-aligned in the client area: a client width of 1000 and a panel of 300 give left 700
    // and top 200. The panel's width can be read only after Create.
    m_rcToolWindow.PlaceWindow(CToolWindowRects::StatusPanel, panel,
                               CPoint(client.right - window.Width(), client.top + kFirstTop));
    panel.ShowWindow(SW_SHOW);
}

void CTamblePCView::OnUpdateToggleStatusPanel(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(ModelHasStatusPanel(GetDocument()) && (m_bSimulating || m_bMonitoring));
    pCmdUI->SetCheck(m_pStatusPanel->GetSafeHwnd() && m_pStatusPanel->IsWindowVisible());
}

void CTamblePCView::HideIdleProgress()
{
    // A missing window is created first, so that the visibility test below has a window to ask.
    if (!m_dlgProgress.GetSafeHwnd())
        m_dlgProgress.Create(CProgressDlg::IDD, nullptr);
    // A running read or write keeps its progress window; only an idle one is hidden.
    if (!m_bReading && !m_bWriting && m_dlgProgress.IsWindowVisible())
        m_dlgProgress.ShowWindow(SW_HIDE);
}
