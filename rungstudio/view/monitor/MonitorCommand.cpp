// The Monitor command: the start of monitoring the linked relay (its mode
// checked, its program offered for reading first, its panel settings taken,
// the relay run, the poll cycles armed) and the stop (the last cycle waited
// for, the live states cleared, the relay stopped unless a failure ended
// monitoring).
#include "view/CQM5LADDERView.h"

#include "document/CLadderStatusPanes.h"
#include "document/CQM5LADDERDoc.h"
#include "view/LadderViewTimers.h"
#include "view/link/CLadderLinkPrompts.h"
#include "view/transfer/LadderModeStatus.h"
#include "view/transfer/OnlineDialogs.h"

#include "link/CLinkPort.h"
#include "link/CLinkedView.h"
#include "protocol/CRelayProtocol.h"
#include "protocol/LadderCommandTable.h"
#include "protocol/RelayFrame.h"

#include "rungstudio_ids.h"
#include "rungstudio_monitor_ids.h"
#include "rungstudio_transfer_ids.h"
#include "rungstudio_view_ids.h"
#include "ui/Afx.h"
#include "ui/CCmdUI.h"
#include "ui/docview/CFrameWnd.h"

namespace {

// "MR": password set.
const int kPasswordSetPos = 12;
const int kPanelRunDisplay = 1;
const int kDataLinkModelFlag = 0x20;
const UINT kReadDelay = 200;
const UINT kRunAfterReadDelay = 400;

} // namespace

void CQM5LADDERView::OnUpdateMonitor(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_bLinked && !m_bReading && !m_bWriting);
    pCmdUI->SetCheck(m_bMonitoring);
}

void CQM5LADDERView::OnMonitor()
{
    g_bMonitorStopPosted = 0;
    if (m_bSimulating)
        OnSimulator();
    if (m_bMonitoring) {
        RememberShownToolWindows(m_bPanelMode);
        StopMonitoring();
        return;
    }
    if (!CheckProgram()) {
        m_bSimulating = FALSE;
        return;
    }
    StartMonitoring();
}

// A failed exchange ends the start with monitoring off; the transaction has
// said why.
void CQM5LADDERView::StartMonitoring()
{
    CQM5LADDERDoc* document = GetDocument();
    g_nStationNumber = document->m_nStationNo;
    BYTE system[RELAY_FRAME_BUFFER_SIZE] = {};
    BYTE status[RELAY_FRAME_BUFFER_SIZE] = {};
    if (!ReadStatusInLadderMode(system, status))
        return;
    if (m_bPanelMode)
        KillTimer(kLadderPanelBlinkTimer);
    if (!m_bSkipReadOffer && AskOnline(IDS_LADDER_READ_FIRST) && !ArmReadBeforeMonitoring(status))
        return;
    m_bSkipReadOffer = FALSE;
    if (!TakeRelayPanelSettings(system))
        return;
    if (m_bReading) {
        m_bRunPending = TRUE;
        SetTimer(kLadderRunAfterReadTimer, kRunAfterReadDelay, nullptr);
    } else if (!SendRunToRelay()) {
        return;
    }
    PanelRunStateChanged(TRUE, TRUE);
    ResetCellStates();
    m_bMonitoring = TRUE;
    ReopenMonitorToolWindows();
    if (m_bPanelMode) {
        m_pPanel->RefreshLcdPage();
        SetTimer(kLadderPanelBlinkTimer, kLadderPanelRunBlinkPeriod, nullptr);
    }
    LayoutPanel(1, 0, 0);
    // The link's poll comes back with timer 15, at the pace of the cycles.
    KillTimer(CLinkedView::TIMER_LINK_POLL);
    SetTimer(kLadderMonitorStartTimer, kLadderMonitorStartPeriod, nullptr);
    m_bMonitorAborted = 0;
    ShowRunState(IDS_GRID_MODE_MONITORING);
    if (auto* frame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd())) {
        frame->RecalcLayout();
        frame->SetFocus();
    }
    Invalidate();
}

// The user wants the relay's program here first: the relay's password when
// it has one, the program here saved when the user wants, the relay's
// model taken, and timer 11 reads the program. FALSE when the password was
// not given.
BOOL CQM5LADDERView::ArmReadBeforeMonitoring(const BYTE* status)
{
    if (status[kPasswordSetPos] == '1' && !PresentPassword(TRUE))
        return FALSE;
    m_bReading = TRUE;
    CQM5LADDERDoc* document = GetDocument();
    if (document->IsModified() && AskOnline(IDS_LADDER_SAVE_BEFORE_READ))
        document->SaveProgramAs();
    SetModelFromCode(ModelCodeOfStatus(status), TRUE);
    ShowModelInStatusBar(m_nModelIndex, document->m_nStationNo);
    Invalidate();
    SetTimer(CLinkedView::TIMER_UPLOAD_STEP, kReadDelay, nullptr);
    return TRUE;
}

// The windows shown when monitoring last ended come back, and the status
// window for the models with a data link port.
void CQM5LADDERView::ReopenMonitorToolWindows()
{
    if (m_bShowIOStatusDlg)
        OnToggleIoStatusWindow();
    if (GetDocument()->m_nModelCode & kDataLinkModelFlag)
        OnToggleStatusPanel();
    if (m_bShowAnalogInputDlg)
        OnToggleAnalogInputWindow();
}

BOOL CQM5LADDERView::SendRunToRelay()
{
    BYTE request[RELAY_FRAME_BUFFER_SIZE] = {};
    BYTE reply[RELAY_FRAME_BUFFER_SIZE] = {};
    CRelayProtocol::BuildRun(request);
    return CRelayProtocol::Exchange(request, LADDER_CMD_RUN, reply);
}

// The worker ends first, so nothing writes a state while they are cleared.
void CQM5LADDERView::StopMonitoring()
{
    StopMonitorWorker();
    m_bMonitoring = FALSE;
    m_bRunPending = FALSE;
    // A start not yet through its first cycle leaves no step behind: no
    // run sent to the relay after the stop, no worker armed.
    for (UINT_PTR id : {UINT_PTR(CLinkedView::TIMER_LINK_POLL), UINT_PTR(kLadderMonitorRefreshTimer),
                        UINT_PTR(kLadderMonitorValuesTimer), UINT_PTR(kLadderMonitorStartTimer),
                        UINT_PTR(kLadderRunAfterReadTimer)})
        KillTimer(id);
    ShowRunState(IDS_LADDER_RUN_STOPPED);
    // A relay that stopped answering took the link with it.
    if (m_bLinked && !g_LinkPort.IsOpen())
        m_LinkedView.DropLink(g_LinkPort);
    LayoutPanel(1, 0, 0);
    if (g_bMonitorCommError.exchange(0)) {
        m_msgDlg.m_strText.LoadString(IDS_LADDER_MONITOR_ERROR);
        m_msgDlg.DoModal();
    }
    CloseRunToolWindows();
    ResetAfterLeaving();
    PanelRunStateChanged(FALSE);
    if (m_nPanelMode == kPanelRunDisplay)
        ShowStatusScreen();
    if (m_bPanelMode) {
        m_pPanel->RefreshLcdPage();
        SetTimer(kLadderPanelBlinkTimer, kLadderPanelRunBlinkPeriod, nullptr);
    }
    if (!m_bMonitorAborted && !StopRelay())
        return;
    LayoutPanel(1, 0, 0);
    Invalidate();
}

BOOL CQM5LADDERView::StopRelay()
{
    BYTE request[RELAY_FRAME_BUFFER_SIZE] = {};
    BYTE reply[RELAY_FRAME_BUFFER_SIZE] = {};
    CRelayProtocol::BuildStop(request);
    return CRelayProtocol::Exchange(request, LADDER_CMD_STOP, reply);
}
