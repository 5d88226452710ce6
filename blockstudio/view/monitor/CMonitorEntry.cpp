/*
 * Brings a linked relay into monitoring in two stages. Run checks the relay's mode and locks the
 * menus; EnterWithMenusLocked then does the exchanges, the question and the start of the relay,
 * and calls StartMonitoring once those have succeeded, so the view's monitoring state changes
 * last. The replies in m_Mode and m_Status are kept as members because later steps use them again.
 * When the second stage gives FALSE, Run undoes the lock and the stopped timers.
 */
#include "view/monitor/CMonitorEntry.h"
#include "view/panel/CBlockRelayPanel.h"

#include "view/CTamblePCView.h"

#include "app/CMainFrame.h"
#include "dialogs/CConfirmDlg.h"
#include "dialogs/CMessageDlg.h"
#include "document/CTamblePCDoc.h"
#include "protocol/CRelayProtocol.h"
#include "protocol/RelayCommandTable.h"

#include "fbd_monitor_ids.h"
#include "fbd_read_ids.h"
#include "fbd_simulation_ids.h"

namespace {

enum : int {
    MODE_FBD_POS = 8,           // "SR": '1' while the relay holds a diagram program
};

constexpr UINT kRunDelay = 400;
constexpr UINT kStartDelay = 1000;
constexpr UINT kBlinkPeriod = 700;
constexpr UINT kKeyPadBlinkPeriod = 400;
constexpr UINT kPollPeriod = 400;

// Builds the request in a fresh zeroed buffer and makes a TRUE or FALSE of the result. The callers
// in this class pass reply buffers of RELAY_FRAME_BUFFER_SIZE bytes.
BOOL Exchange(void (*build)(BYTE*), int commandIndex, BYTE* reply)
{
    BYTE request[RELAY_FRAME_BUFFER_SIZE] = {};
    build(request);
    return CRelayProtocol::SendAndCheck(request, commandIndex, reply) != 0;
}

void ShowMessage(UINT id)
{
    CMessageDlg message(nullptr);
    message.m_strText.LoadString(id);
    message.DoModal();
}

} // namespace

void CMonitorEntry::Run()
{
    // The station number is global, so it is taken from this document before the first request is
    // built.
    if (const CTamblePCDoc* doc = m_View.GetDocument())
        g_nStationNumber = doc->m_nStationId;
    if (!Exchange(CRelayProtocol::BuildSystemRead, RELAY_CMD_SYSTEM_READ, m_Mode))
        return;
    if (m_Mode[MODE_FBD_POS] != '1') {
        ShowMessage(IDS_READ_LADDER_MODE);
        return;
    }
    // After a successful entry the menus stay locked until EndMonitoringRun unlocks them.
    CTamblePCView::EnableMonitoringMenus(FALSE);
    if (EnterWithMenusLocked())
        return;
    CTamblePCView::EnableMonitoringMenus(TRUE);
    RestartStoppedTimers();
}

BOOL CMonitorEntry::EnterWithMenusLocked()
{
    if (!Exchange(CRelayProtocol::BuildReadMode, RELAY_CMD_READ_MODE, m_Status))
        return FALSE;
    // Stopped before the question, whose modal loop would otherwise let poll ticks in between the
    // exchanges of this entry.
    m_View.KillTimer(CTamblePCView::TIMER_MONITOR_POLL);
    if (m_View.m_bKeyPadMode)
        m_View.KillTimer(CTamblePCView::TIMER_PANEL_BLINK);
    const BOOL readFirst = AskReadFirst();
    if (readFirst && !m_View.PrepareProgramRead(m_Mode, m_Status))
        return FALSE;
    if (!readFirst)
        m_View.ShowMonitoredValues();
    // Cleared only after AskReadFirst has used it, so the next entry asks again.
    m_View.m_bStoppedForWrite = 0;
    // Reading first has taken the display settings with the program.
    if (!readFirst && !ReadDisplaySettings())
        return FALSE;
    if (!StartRelay())
        return FALSE;
    StartMonitoring();
    return TRUE;
}

// After Write stopped the relay and the user had it run again, the relay
// holds this very program: nothing to offer.
BOOL CMonitorEntry::AskReadFirst() const
{
    if (m_View.m_bStoppedForWrite)
        return FALSE;
    CConfirmDlg confirm(nullptr);
    confirm.m_strText.LoadString(IDS_MONITOR_READ_FIRST);
    return confirm.DoModal() == IDOK;
}

BOOL CMonitorEntry::ReadDisplaySettings()
{
    // Needs no initial value: the view's ReadDisplaySettings zeroes it first. With older firmware
    // it stays zero, and TakeDisplaySettings then uses only the mode reply.
    BYTE settingsReply[RELAY_FRAME_BUFFER_SIZE];
    if (!m_View.ReadDisplaySettings(settingsReply))
        return FALSE;
    m_View.TakeDisplaySettings(m_Mode, settingsReply);
    return TRUE;
}

// With the program being read first, the relay runs once the upload is done.
BOOL CMonitorEntry::StartRelay()
{
    // TRUE here means only that the run command is due: the timer is armed, and nothing has been
    // sent to the relay yet.
    if (m_View.m_bReading) {
        m_View.SetTimer(CTamblePCView::TIMER_RUN_COMMAND, kRunDelay);
        return TRUE;
    }
    BYTE reply[RELAY_FRAME_BUFFER_SIZE] = {};
    return Exchange(CRelayProtocol::BuildRun, RELAY_CMD_RUN, reply);
}

void CMonitorEntry::StartMonitoring()
{
    // The online and run flags come first, because the panel menu and layout below are built for
    // the run mode.
    m_View.Panel().m_Panel.m_bOnline = 1;
    m_View.Panel().m_Panel.RunMode() = 1;
    m_View.Panel().m_nPanelEditState = 0;
    m_View.Panel().m_Panel.ClearHmiDisplay();
    if (m_View.m_bKeyPadMode && m_View.Panel().m_Panel.DisplayMode() == 2)
        m_View.Panel().ResetPanelMenu();   // the run mode's lines from the first
    // OnMonitor noted at the last leaving whether this window was visible; if so, it is opened
    // again.
    if (m_View.m_bShowIoStatus)
        m_View.OnToggleIoStatusWindow();
    // In key pad mode the window is hidden but not destroyed, so that OnFbdView can show it again.
    if (m_View.m_bKeyPadMode) {
        if (m_View.m_pIoStatusDlg->GetSafeHwnd())
            m_View.m_pIoStatusDlg->ShowWindow(SW_HIDE);
        m_View.SetTimer(CTamblePCView::TIMER_PANEL_BLINK, kBlinkPeriod);
    }
    m_View.m_bMonitoring = 1;
    m_View.Panel().LayoutPanel();
    m_View.SetTimer(CTamblePCView::TIMER_MONITOR_START, kStartDelay);
    // While this flag is set LeaveMonitoring sends no stop command, so a new run has to begin with
    // it cleared.
    m_View.m_bCommError = 0;
    CTamblePCView::ShowRunState(IDS_SIM_RUN);
    if (CMainFrame* main = GetMainFrame())
        main->RecalcLayout();
    m_View.Invalidate(TRUE);
}

// Without a link there is nothing to poll. An entry that failed before the timers were stopped
// comes here too; setting a running timer again merely restarts its period.
void CMonitorEntry::RestartStoppedTimers()
{
    if (!m_View.m_bLinked)
        return;
    m_View.SetTimer(CTamblePCView::TIMER_MONITOR_POLL, kPollPeriod);
    if (m_View.m_bKeyPadMode)
        m_View.SetTimer(CTamblePCView::TIMER_PANEL_BLINK, kKeyPadBlinkPeriod);
}
