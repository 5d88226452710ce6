// The Link command: the link opened in the Link Com Port dialog, the relay
// found and identified, and the program linked to it.
#include "view/CTamblePCView.h"
#include "view/panel/CBlockRelayPanel.h"

#include "app/AppGlobals.h"
#include "app/CMainFrame.h"
#include "diagram/Globals.h"
#include "dialogs/link/CLinkComPortDlg.h"
#include "document/CTamblePCDoc.h"
#include "view/link/RelinkPending.h"

#include "link/CLinkPort.h"
#include "link/CLinkPrompts.h"
#include "link/CRelayTransaction.h"
#include "protocol/CRelayProtocol.h"
#include "protocol/RelayCommandTable.h"
#include "protocol/RelayReply.h"

#include "ui/docview/CMultiDocTemplate.h"

#include "fbd_link_dialog_ids.h"

#include <algorithm>

int g_bRelinkPending = 0;

namespace {

const UINT kCommunicationError = 62126;
const UINT kPollPeriod = CLinkedView::LINK_POLL_PERIOD;
// Relays up to this firmware read the second model type file.
const float kFamilyOneUpTo = 2.9f;

BOOL ReadSystemStatus()
{
    BYTE request[RELAY_FRAME_BUFFER_SIZE] = {};
    BYTE reply[RELAY_FRAME_BUFFER_SIZE] = {};
    CRelayProtocol::BuildSystemRead(request);
    return CRelayProtocol::Exchange(request, RELAY_CMD_SYSTEM_READ, reply);
}

CString LoadText(UINT nID)
{
    CString text;
    text.LoadString(nID);
    return text;
}

void SetStatus(int pane, const CString& text)
{
    if (CMainFrame* main = GetMainFrame())
        main->SetStatusText(pane, text);
}
} // namespace

void CTamblePCView::OnLinkComPort()
{
    if (m_bSimulating)
        OnSimulator();
    Panel().LeavePanelField();
    if (g_bRelinkPending) {
        LinkSecondPass();
        return;
    }
    CLinkComPortDlg dialog(&m_LinkedView, g_strProgramDir);
    dialog.DoModal();
    if (!dialog.m_bPortOpened || m_bLinked)
        return;
    g_LinkPort.SetLinkedView(&m_LinkedView);
    g_bSearchIdOnFailure = dialog.m_nStationMode;
    g_nStationNumber = GetDocument()->m_nStationId;
    BYTE reply[RELAY_FRAME_BUFFER_SIZE] = {};
    CRelayStatus status;
    if (!FindRelay(dialog.m_nSearchFirst, dialog.m_nSearchLast, dialog.m_nStationMode)
        || !ReadSystemStatus() || !ReadRelayStatus(reply, status)) {
        FailLink();
        return;
    }
    TakeRelayStatus(status);
    if (MatchModuleModel(status.m_byModelCode, 0) != -1) {
        LinkNewProgram();
        return;
    }
    GetDocument()->m_nStationId = g_nStationNumber;
    GetDocument()->m_nModelFamily = m_fFirmwareVersion <= kFamilyOneUpTo ? 1 : 0;
    FinishLink(status.m_bRunning);
}

// The relay answers "MR" under the program's station, or, with the search
// option, under a number of the range; the program then takes that number.
BOOL CTamblePCView::FindRelay(int searchFrom, int searchTo, BOOL search)
{
    BYTE reply[RELAY_FRAME_BUFFER_SIZE] = {};
    CRelayStatus status;
    if (ReadRelayStatus(reply, status))
        return TRUE;
    if (CRelayReply::IsRefusal(reply, RELAY_FRAME_BUFFER_SIZE) || !search)
        return FALSE;
    m_nSearchIdFrom = std::min(searchFrom, searchTo);
    m_nSearchIdTo = std::max(searchFrom, searchTo);
    int station = 0;
    // Quiet: a relay that is not found is reported once, by FailLink.
    if (!RunStationSearch(m_nSearchIdFrom, m_nSearchIdTo, TRUE, station))
        return FALSE;
    GetDocument()->m_nStationId = station;
    g_nStationNumber = station;
    return TRUE;
}

// TRUE only with a status the relay gave: an exchange the recovery counted
// as done without a reply gives none.
BOOL CTamblePCView::ReadRelayStatus(BYTE* reply, CRelayStatus& status)
{
    BYTE request[RELAY_FRAME_BUFFER_SIZE] = {};
    CRelayProtocol::BuildReadMode(request);
    return CRelayProtocol::Exchange(request, RELAY_CMD_READ_MODE, reply)
        && CRelayReply::DecodeStatus(reply, RELAY_FRAME_BUFFER_SIZE, status);
}

void CTamblePCView::TakeRelayStatus(const CRelayStatus& status)
{
    m_fFirmwareVersion = status.m_Firmware.ToFloat();
    m_strFirmware.Format("%d.%d", status.m_Firmware.GetHundredths() / 100,
                         status.m_Firmware.GetHundredths() / 10 % 10);
    m_strBrandWord = CRelayProtocol::BrandWordOf(status.m_chBrand);
    SetStatus(1, m_strFirmware);
}

// Identification failed (the user has been told why by the exchange or the
// search when they could): the link closes and the program stays unlinked.
void CTamblePCView::FailLink()
{
    g_LinkPort.GetPrompts().ShowMessage(LoadText(kCommunicationError));
    g_LinkPort.Close();
}

void CTamblePCView::FinishLink(BOOL running)
{
    m_bLinked = 1;
    AssignDataLinkStation();
    SetStatus(3, LoadText(IDS_STATUS_ONLINE));
    MessageBox(LoadText(IDS_LINKED));
    if (running) {
        OnMonitor();
        return;
    }
    KillTimer(TIMER_MONITOR_POLL);
    SetTimer(TIMER_MONITOR_POLL, kPollPeriod);
}

// The relay's model does not fit this program: a new program of the
// relay's model links to it instead.
void CTamblePCView::LinkNewProgram()
{
    g_bDirectNew = TRUE;
    g_bRelinkPending = 1;
    CDocument* document = g_pDocTemplate ? g_pDocTemplate->OpenDocumentFile(nullptr) : nullptr;
    g_bDirectNew = FALSE;
    CTamblePCDoc* program = dynamic_cast<CTamblePCDoc*>(document);
    CTamblePCView* view = program ? program->GetFirstProgramView() : nullptr;
    if (!view) {
        g_bRelinkPending = 0;
        g_LinkPort.Close();
        return;
    }
    view->ApplyModuleModel(m_nModuleModel, g_nStationNumber);
    view->OnLinkComPort();
}

void CTamblePCView::LinkSecondPass()
{
    g_LinkPort.SetLinkedView(&m_LinkedView);
    g_nStationNumber = GetDocument()->m_nStationId;
    BYTE reply[RELAY_FRAME_BUFFER_SIZE] = {};
    CRelayStatus status;
    if (!ReadRelayStatus(reply, status)) {
        g_LinkPort.Close();
        g_bRelinkPending = 0;
        return;
    }
    TakeRelayStatus(status);
    SetStatus(3, LoadText(IDS_STATUS_ONLINE));
    if (const CModelType* model = GetDocument()->m_pModel.get())
        SetStatus(4, model->m_strName);
    m_bLinked = 1;
    AssignDataLinkStation();
    if (status.m_bRunning) {
        OnMonitor();
    } else {
        ReadSystemStatus();
        KillTimer(TIMER_MONITOR_POLL);
        SetTimer(TIMER_MONITOR_POLL, kPollPeriod);
    }
    g_bRelinkPending = 0;
    Invalidate(TRUE);
}
