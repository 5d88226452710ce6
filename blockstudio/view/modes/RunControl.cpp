// Run!, Stop!, Quit and the simulation's pause and end: the commands that
// start and leave simulation and monitoring, and the reset of the drawing
// tools when the simulation toggles.
#include "view/CTamblePCView.h"

#include "app/CMainFrame.h"
#include "blocks/BlockTypes.h"
#include "blocks/CItemBase.h"
#include "protocol/CRelayProtocol.h"
#include "protocol/RelayCommandTable.h"
#include "protocol/RelayFrame.h"

#include "fbd_simulation_ids.h"

#include "ui/CCmdUI.h"
#include "ui/CMenu.h"
#include "ui/docview/CWinApp.h"

namespace {

const UINT kCyclePeriod = 400;
const int kStatePane = 2;

} // namespace

// Static, so that CMonitorEntry can call it without going through its view.
void CTamblePCView::ShowRunState(UINT textId)
{
    CMainFrame* main = GetMainFrame();
    if (!main)
        return;
    CString text;
    text.LoadString(textId);
    main->SetStatusText(kStatePane, text);
}

void CTamblePCView::ShowNoRunState()
{
    if (CMainFrame* main = GetMainFrame())
        main->SetStatusText(kStatePane, CString());
}

// Without a link Run starts the simulation, with a link monitoring. A simulation still running
// when the relay is linked is ended by OnMonitor itself; one running without a link just goes on.
void CTamblePCView::OnRun()
{
    if (!m_bLinked && !m_bSimulating)
        OnSimulator();
    else if (m_bLinked && !m_bMonitoring)
        OnMonitor();
    Invalidate(TRUE);
}

void CTamblePCView::OnUpdateRun(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!m_bMonitoring && !m_bReading && !m_bWriting);
}

void CTamblePCView::OnUpdateSimulator(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!m_bMonitoring && !m_bReading && !m_bWriting);
    pCmdUI->SetCheck(m_bSimulating);
}

// OnSimulator and OnMonitor work as toggles, so each is called only while its mode is on.
void CTamblePCView::OnStop()
{
    if (m_bSimulating) {
        OnSimulator();
    } else if (m_bLinked && m_bMonitoring) {
        // No separate stop command is needed here: OnMonitor leaves through LeaveMonitoring, which
        // tells the relay to stop unless communication has failed.
        OnMonitor();
    } else if (m_bLinked && !StopRelay()) {
        // If the relay did not take the stop command, the status pane must not say that it
        // stopped.
        return;
    }
    ShowRunState(IDS_SIM_STOP);
    Invalidate(TRUE);
}

// Unlike Stop, this calls EndMonitoringRun directly, so monitoring ends without a stop command to
// the relay.
void CTamblePCView::OnQuit()
{
    if (m_bSimulating)
        OnSimulator();
    if (m_bMonitoring)
        EndMonitoringRun();
    Invalidate(TRUE);
}

void CTamblePCView::CloseMonitoringToolWindows()
{
    CloseValueSlider();
    if (m_pStatusPanel->GetSafeHwnd())
        m_rcToolWindow.CloseWindow(CToolWindowRects::StatusPanel, *m_pStatusPanel);
    if (m_pIoStatusDlg->GetSafeHwnd())
        m_rcToolWindow.CloseWindow(CToolWindowRects::IoStatus, *m_pIoStatusDlg);
}

// Drops a half-made connection too: with m_bWaitFirstPin set, the next one begins at its first
// pin.
void CTamblePCView::ResetToolState()
{
    m_nCurTool = 0;
    m_bInsertMode = 0;
    m_bConnecting = 0;
    m_bWaitFirstPin = 1;
    m_nHoverPin = 0;
    m_bAutoConnect = 0;
    m_nSavedTool = -1;
}

// Both show flags go along with the values. EndMonitoringRun stops the poll worker before it calls
// this, or a running cycle could write values back.
void CTamblePCView::ClearBlockValues()
{
    for (CItemBase* item : m_Items.m_items) {
        item->m_nValue = 0;
        item->m_bSimShow = 0;
        item->m_bMonitorShow = 0;
    }
    for (CWire& wire : m_Wires.m_wires) {
        wire.m_bSignal = 0;
        wire.m_bSimShow = 0;
        wire.m_bMonitorShow = 0;
    }
}

// Brings back only the first of the four bars that HideEditingBars hides. The stored show state
// has to change together with the window.
void CTamblePCView::ShowMainToolBar()
{
    CMainFrame* main = GetMainFrame();
    if (!main)
        return;
    main->m_wndToolBar133.ShowWindow(SW_SHOW);
    main->m_nShowBar133 = SW_SHOW;
    RecalcFrameLayout(*main);
}

// Pausing stops the two simulation timers but leaves m_bSimulating set, so the other commands
// still treat the simulation as on. Resuming waits one full period before the first tick.
void CTamblePCView::OnPauseSimulation()
{
    if (!m_bSimulating)
        return;
    m_bSimPaused = !m_bSimPaused;
    if (m_bSimPaused) {
        KillTimer(TIMER_SIM_SCAN);
        KillTimer(TIMER_SIM_TIMERS);
    } else {
        SetTimer(TIMER_SIM_SCAN, kCyclePeriod);
        SetTimer(TIMER_SIM_TIMERS, kCyclePeriod);
    }
}

void CTamblePCView::OnUpdatePauseSimulation(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_bSimulating);
    // Both flags are tested, so m_bSimPaused alone shows no check mark when no simulation is
    // running.
    pCmdUI->SetCheck(m_bSimulating && m_bSimPaused);
}

void CTamblePCView::OnEndSimulation()
{
    if (m_bSimulating)
        OnSimulator();
}

void CTamblePCView::OnUpdateEndSimulation(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_bSimulating);
    pCmdUI->SetCheck(0);
}

void CTamblePCView::ResetTools()
{
    HidePaletteBars();
    // The current tool is tested here, so it may be reset only further down. The connect case is
    // reached through m_bInsertMode.
    if (m_nCurTool == BlockType::CutterTool || m_bInsertMode) {
        m_bInsertMode = 0;
        if (m_nCurTool == BlockType::ConnectTool) {
            m_bConnecting = 0;
            m_bWaitFirstPin = 1;
        }
    }
    m_nCurTool = -1;
    ClearSelection();
}
