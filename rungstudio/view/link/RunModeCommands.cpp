// Run, Stop and Quit: on the PC's simulation when the view is not linked,
// on the linked relay when it is; and the enabling of the run commands.
#include "view/CQM5LADDERView.h"

#include "view/LadderViewTimers.h"

#include "link/CLinkedView.h"

#include "rungstudio_ids.h"
#include "ui/CCmdUI.h"

#include <algorithm>
#include <iterator>

namespace {

const int kPanelRunDisplay = 1;

} // namespace

void CQM5LADDERView::OnRun()
{
    if (!m_bLinked && !m_bSimulating)
        OnSimulator();
    else if (m_bLinked && !m_bMonitoring)
        OnMonitor();
    Invalidate();
}

// A failed "ST" has been reported by the transaction; the run state shown
// stays as it was.
void CQM5LADDERView::OnStop()
{
    if (m_bSimulating)
        OnSimulator();
    else if (m_bLinked && m_bMonitoring)
        OnMonitor();
    if (m_bLinked && !StopRelay())
        return;
    ShowRunState(IDS_LADDER_RUN_STOPPED);
    Invalidate();
}

void CQM5LADDERView::OnQuit()
{
    if (m_bSimulating)
        OnSimulator();
    if (m_bMonitoring)
        QuitMonitoring();
    Invalidate();
}

// Monitoring ends without stopping the relay. The worker's cycle is waited
// for first (without holding the data it stores, so it can finish), so no
// state it writes survives the clearing;
// the N markers and the PWM records keep what the relay last showed.
void CQM5LADDERView::QuitMonitoring()
{
    StopMonitorWorker();
    m_bMonitoring = FALSE;
    m_bRunPending = FALSE;
    KillTimer(kLadderMonitorRefreshTimer);
    KillTimer(kLadderMonitorValuesTimer);
    for (UINT_PTR id : {UINT_PTR(CLinkedView::TIMER_LINK_POLL), UINT_PTR(kLadderMonitorStartTimer),
                        UINT_PTR(kLadderRunAfterReadTimer)})
        KillTimer(id);
    ShowRunState(IDS_LADDER_RUN_STOPPED);
    RememberShownToolWindows(m_bPanelMode);
    CloseRunToolWindows();
    decltype(m_NState) markers;
    decltype(m_PwmState) pwm;
    std::copy(std::begin(m_NState), std::end(m_NState), markers);
    std::copy(std::begin(m_PwmState), std::end(m_PwmState), pwm);
    ResetAfterLeaving();
    std::copy(std::begin(markers), std::end(markers), m_NState);
    std::copy(std::begin(pwm), std::end(pwm), m_PwmState);
    PanelRunStateChanged(FALSE);
    if (m_nPanelMode == kPanelRunDisplay)
        ShowStatusScreen();
    LayoutPanel(1, 0, 0);
}

void CQM5LADDERView::OnUpdateRun(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!m_bMonitoring && !m_bReading && !m_bWriting);
    pCmdUI->SetCheck(m_bSimulating || m_bMonitoring);
}

void CQM5LADDERView::OnUpdateStop(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
    pCmdUI->SetCheck(!m_bSimulating && !m_bMonitoring && !m_bRunStateUnknown);
}

void CQM5LADDERView::OnUpdateSimulator(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!m_bMonitoring && !m_bReading && !m_bWriting);
    pCmdUI->SetCheck(m_bSimulating);
}
