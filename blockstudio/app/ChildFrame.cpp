#include "app/CChildFrame.h"
#include "models/CModelType.h"
#include "app/CMainFrame.h"
#include "document/CTamblePCDoc.h"
#include "view/CTamblePCView.h"

#include "fbd_app_ids.h"

#include "ui/CMenu.h"

IMPLEMENT_DYNCREATE(CChildFrame, CMDIChildWnd)

BEGIN_MESSAGE_MAP(CChildFrame, CMDIChildWnd)
    ON_WM_CLOSE()
    ON_WM_SYSCOMMAND()
    ON_WM_SIZE()
END_MESSAGE_MAP()

namespace {
const UINT kSimulationTimerMs = 400;
// A menu bar of a maximised program window holds one entry more in front.
const UINT kPlainMenuEntries = 6;
} // namespace

CChildFrame::CChildFrame() = default;

// The last program window gone, the start bar comes back.
CChildFrame::~CChildFrame()
{
    CMainFrame* main = GetMainFrame();
    if (!main || !main->m_hWnd)
        return;
    CControlBar* const programBars[] = {&main->m_wndToolBar131, &main->m_wndToolBar634, &main->m_wndToolBar133,
                                        &main->m_wndToolBar135, &main->m_wndToolBar139, &main->m_wndToolBar137,
                                        &main->m_wndStatusBar};
    for (CControlBar* bar : programBars)
        bar->ShowWindow(SW_HIDE);
    main->m_wndToolBar128.ShowWindow(SW_SHOW);
    main->ArrangeBars();
}

void CChildFrame::ActivateFrame(int)
{
    CMDIChildWnd::ActivateFrame(SW_SHOWMAXIMIZED);
    if (CMainFrame* main = GetMainFrame())
        main->ArrangeBars();
}

CTamblePCView* CChildFrame::GetProgramView() const
{
    return dynamic_cast<CTamblePCView*>(m_pViewActive);
}

// A running simulation or monitoring is left first, if the user agrees;
// then the program is offered for saving, and closing it closes the frame.
void CChildFrame::OnClose()
{
    CTamblePCView* view = GetProgramView();
    if (!view) {
        CMDIChildWnd::OnClose();
        return;
    }
    if (view->m_bSimulating) {
        view->KillTimer(CTamblePCView::TIMER_SIM_SCAN);
        view->KillTimer(CTamblePCView::TIMER_SIM_TIMERS);
        if (!ConfirmText(IDS_LEAVE_SIMULATION)) {
            view->SetTimer(CTamblePCView::TIMER_SIM_SCAN, kSimulationTimerMs);
            view->SetTimer(CTamblePCView::TIMER_SIM_TIMERS, kSimulationTimerMs);
            return;
        }
        view->OnSimulator();
    } else if (view->m_bMonitoring) {
        PauseMonitorPoll(view);
        if (!ConfirmText(IDS_LEAVE_MONITORING)) {
            ResumeMonitorPoll(view);
            return;
        }
        view->OnMonitor();
    }
    BYTE cancelled = FALSE;
    view->GetDocument()->SaveModifiedAndClose(cancelled);
}

// Minimising, restoring or moving the program window shows its relay model
// in the status bar.
void CChildFrame::OnSysCommand(UINT nID, LPARAM lParam)
{
    CTamblePCView* view = GetProgramView();
    CMainFrame* main = GetMainFrame();
    if (view && main && view->GetDocument()->m_pModel)
        main->SetStatusText(4, view->GetDocument()->m_pModel->m_strName);
    CMDIChildWnd::OnSysCommand(nID, lParam);
}

// While printing during monitoring, File and Tools of the menu bar are
// greyed.
void CChildFrame::OnSize(UINT nType, int cx, int cy)
{
    CMDIChildWnd::OnSize(nType, cx, cy);
    CTamblePCView* view = GetProgramView();
    CMainFrame* main = GetMainFrame();
    CMenu* menu = main ? main->GetMenu() : nullptr;
    if (!view || view->m_bNotPrinting || !view->m_bMonitoring || !menu)
        return;
    const UINT count = menu->GetMenuItemCount();
    for (UINT position = 0; position < count; ++position)
        menu->EnableMenuItem(position, MF_BYPOSITION | MF_ENABLED);
    const UINT offset = count == kPlainMenuEntries ? 0 : 1;
    menu->EnableMenuItem(4 + offset, MF_BYPOSITION | MF_GRAYED);
    menu->EnableMenuItem(0 + offset, MF_BYPOSITION | MF_GRAYED);
    main->DrawMenuBar();
}
