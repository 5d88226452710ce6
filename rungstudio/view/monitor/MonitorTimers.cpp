// The timers of monitoring: 15 arms the poll (6) and the refresh (100,
// 101) a second after the start, 13 runs the relay once the read the start
// offered has ended, 6 starts a poll cycle whenever the last one has ended,
// and 100 and 101 repaint the live values (and read them, for older
// relays).
#include "view/CQM5LADDERView.h"

#include "view/LadderViewTimers.h"

#include "link/CLinkPort.h"
#include "link/CLinkedView.h"

BOOL CQM5LADDERView::OnMonitorTimer(UINT_PTR id)
{
    switch (id) {
    case kLadderMonitorStartTimer:
        KillTimer(id);
        SetTimer(CLinkedView::TIMER_LINK_POLL, kLadderMonitorPollPeriod, nullptr);
        SetTimer(kLadderMonitorRefreshTimer, kLadderMonitorRefreshPeriod, nullptr);
        SetTimer(kLadderMonitorValuesTimer, kLadderMonitorRefreshPeriod, nullptr);
        return TRUE;
    case kLadderRunAfterReadTimer:
        KillTimer(id);
        if (SendRunToRelay())
            m_bRunPending = FALSE;
        return TRUE;
    case kLadderMonitorRefreshTimer:
    case kLadderMonitorValuesTimer:
        if (!m_bMonitoring)
            KillTimer(id);
        RunOlderMonitorRefresh(id);
        RefreshRunToolWindows();
        Invalidate();
        return TRUE;
    }
    return FALSE;
}

// While linked, timer 6 is the online poll: its tick makes this the view
// the link reports to. While monitoring it starts a poll cycle when none
// runs and no read or deferred run is pending; otherwise the poll ends.
void CQM5LADDERView::OnLinkPollTick()
{
    g_pMonitorView = this;
    g_LinkPort.SetLinkedView(&m_LinkedView);
    if (!m_bMonitoring) {
        StopMonitorWorker();
        KillTimer(CLinkedView::TIMER_LINK_POLL);
        return;
    }
    if (m_bReading || m_bRunPending || CMonitorThread::IsActive(m_pMonitorThread.get()))
        return;
    StartMonitorWorker();
    if (m_pStatusPanelDlg && m_pStatusPanelDlg->GetSafeHwnd())
        m_pStatusPanelDlg->RefreshBits();
    Invalidate();
}

void CQM5LADDERView::StartMonitorWorker()
{
    m_pMonitorThread.reset();
    TakeMonitorBand();
    auto worker = std::make_unique<CMyThread>(*this);
    if (worker->CreateThread())
        m_pMonitorThread = std::move(worker);
}

void CQM5LADDERView::StopMonitorWorker()
{
    if (!m_pMonitorThread)
        return;
    m_pMonitorThread->WaitForEnd();
    m_pMonitorThread.reset();
}
