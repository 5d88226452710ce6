// The Link command: the port opened in the Link Com Port dialog, the relay
// found at the program's station or in the chosen range, its status,
// firmware and model read, and the link shown in the status bar. A relay
// of another model first gives the program its model; the command then
// runs once more without the dialog (the relink run) to finish the link.
#include "view/CQM5LADDERView.h"

#include "dialogs/link/CLadderCommProgressDlg.h"
#include "dialogs/link/CLadderLinkComPortDlg.h"
#include "document/CLadderStatusPanes.h"
#include "document/CQM5LADDERDoc.h"

#include "link/CLinkPort.h"
#include "link/CLinkPrompts.h"
#include "link/CRelayTransaction.h"
#include "protocol/CRelayProtocol.h"
#include "protocol/HexDigits.h"
#include "protocol/RelayCommandTable.h"
#include "protocol/RelayFrame.h"
#include "protocol/RelayReply.h"

#include "core/AfxMessageBox.h"
#include "ui/MouseCapture.h"
#include "ui/docview/CFrameWnd.h"
#include "ui/docview/CWinApp.h"

#include "rungstudio_ids.h"
#include "rungstudio_link_ids.h"

#include <algorithm>

int g_bRelinkPending = 0;

namespace {

const int kMonitorCommand = 32775;
const int kSimulatorCommand = 32777;
// "SRV": the firmware version to the hundredth, asked above this version.
const int kVersionReadCommand = 145;
const float kRefinedAbove = 3.0f;

// The status reply "MR", as the Link command reads it.
const int kBrandPos = 4;
const int kRunStatePos = 7;
const int kVersionUnitsPos = 8;
const int kVersionTenthsPos = 9;
const int kModelCodePos = 10;
// The version reply "SRV": units, tenths and hundredths.
const int kRefinedVersionPos = 8;

CString LoadText(UINT nID)
{
    CString text;
    text.LoadString(nID);
    return text;
}

void SetPane(int pane, const CString& text)
{
    if (CLadderStatusPanes* panes = GetLadderStatusPanes())
        panes->SetStatusText(pane, text);
}

void RefreshMainFrame()
{
    CWinApp* app = AfxGetApp();
    if (auto* frame = app ? dynamic_cast<CFrameWnd*>(app->m_pMainWnd) : nullptr)
        frame->RecalcLayout();
}

void ShowCommunicationError()
{
    g_LinkPort.GetPrompts().ShowMessage(LoadText(IDS_LADDER_MONITOR_ERROR));
}

// Shows the wait cursor while the relay is asked, the arrow again after.
class CWaitWhileLinking {
public:
    CWaitWhileLinking() { SetCursor(LoadCursor(nullptr, IDC_WAIT)); }
    ~CWaitWhileLinking() { SetCursor(LoadCursor(nullptr, IDC_ARROW)); }
    CWaitWhileLinking(const CWaitWhileLinking&) = delete;
    CWaitWhileLinking& operator=(const CWaitWhileLinking&) = delete;
};

BOOL ReadRelayStatus(BYTE* reply)
{
    BYTE request[RELAY_FRAME_BUFFER_SIZE] = {};
    CRelayProtocol::BuildReadMode(request);
    return CRelayProtocol::Exchange(request, RELAY_CMD_READ_MODE, reply);
}

BOOL ReadSystemStatus()
{
    BYTE request[RELAY_FRAME_BUFFER_SIZE] = {};
    BYTE reply[RELAY_FRAME_BUFFER_SIZE] = {};
    CRelayProtocol::BuildSystemRead(request);
    return CRelayProtocol::Exchange(request, RELAY_CMD_SYSTEM_READ, reply);
}

BOOL IsRunning(const BYTE* statusReply)
{
    return statusReply[kRunStatePos] == '1';
}

// Closes the port after a failure that leaves the program unlinked.
void FailLink()
{
    ShowCommunicationError();
    g_LinkPort.Close();
}

} // namespace

void CQM5LADDERView::OnLinkComPort()
{
    if (m_bSimulating) {
        if (AfxMessageBox(IDS_LADDER_STOP_SIMULATOR, MB_YESNO | MB_ICONINFORMATION) != IDYES)
            return;
        SendMessage(WM_COMMAND, kSimulatorCommand, 0);
    }
    // An edit level open on the panel is left before the relay is asked.
    if (m_bPanelMode && (m_nPanelEdit == 1 || m_nPanelEdit == 2))
        PanelEscapeKey();
    if (g_bRelinkPending) {
        RelinkRun();
        return;
    }
    CLadderLinkComPortDlg dialog(*this);
    dialog.DoModal();
    if (!dialog.m_bPortOpened || m_bLinked)
        return;
    LinkRelay(dialog);
}

void CQM5LADDERView::LinkRelay(const CLadderLinkComPortDlg& dialog)
{
    CWaitWhileLinking wait;
    g_bSearchIdOnFailure = dialog.m_nStationMode;
    g_LinkPort.SetLinkedView(&m_LinkedView);
    g_nStationNumber = GetDocument()->m_nStationNo;
    BYTE reply[RELAY_FRAME_BUFFER_SIZE] = {};
    if (!FindRelayStation(reply, dialog))
        return;
    if (!ReadSystemStatus() || !ReadRelayStatus(reply)) {
        FailLink();
        return;
    }
    TakeRelayStatus(reply);
    const int code = ModelCodeOfStatus(reply);
    if (SetModelFromCode(code, FALSE) != -1) {
        // The program now has the relay's model; the link is made by a
        // second run, as for a program of that model.
        g_bRelinkPending = 1;
        m_bLinkTcp = dialog.m_nLinkKind == 1 ? 1 : 0;
        ShowModelInStatusBar(m_nModelIndex, g_nStationNumber);
        OnLinkComPort();
        return;
    }
    GetDocument()->m_nStationNo = g_nStationNumber;
    m_bLinked = TRUE;
    m_bLinkTcp = dialog.m_nLinkKind == 1 ? 1 : 0;
    UpdateLinkBaseAddresses();
    AfxMessageBox(IDS_LADDER_RELAY_LINKED, MB_OK);
    SetPane(CLadderStatusPanes::kPaneFirmware, m_strFirmware);
    CString station;
    station.Format("%.2d", g_nStationNumber.load());
    SetPane(CLadderStatusPanes::kPaneStation, station);
    if (!ReadFirmwareRefinement())
        return;
    SetPane(CLadderStatusPanes::kPaneLink, LoadText(IDS_LADDER_LINKED));
    RefreshMainFrame();
    if (IsRunning(reply))
        SendMessage(WM_COMMAND, kMonitorCommand, 0);
    else
        FollowStoppedRelay();
    // The panel shows the linked relay's status unless the user is busy
    // on it: the program editor's page, a page opened for editing or a
    // notice over the LCD stay as they are.
    if (m_bPanelMode && m_nPanelPage != 1 && m_nPanelEdit <= 0 && !m_bNoticeShown)
        ShowStatusScreen();
}

// "MR" at the document's station; when the relay is silent there and a
// range was chosen, the station search over the range. The reply of the
// status read that found it, in reply.
BOOL CQM5LADDERView::FindRelayStation(BYTE* reply, const CLadderLinkComPortDlg& dialog)
{
    if (ReadRelayStatus(reply))
        return TRUE;
    if (CRelayReply::IsRefusal(reply, RELAY_FRAME_BUFFER_SIZE) || !dialog.m_nStationMode) {
        g_LinkPort.Close();
        ShowCommunicationError();
        return FALSE;
    }
    m_nSearchFirst = std::min(dialog.m_nSearchFirst, dialog.m_nSearchLast);
    m_nSearchLast = std::max(dialog.m_nSearchFirst, dialog.m_nSearchLast);
    int station = 0;
    // The search says itself that no relay answered.
    if (!RunStationSearch(FALSE, station)) {
        g_LinkPort.Close();
        return FALSE;
    }
    GetDocument()->m_nStationNo = station;
    g_nStationNumber = station;
    return TRUE;
}

BOOL CQM5LADDERView::RunStationSearch(BOOL quiet, int& station)
{
    CLadderCommProgressDlg search;
    search.m_bQuiet = quiet;
    search.m_nFirst = m_nSearchFirst;
    search.m_nLast = m_nSearchLast;
    search.m_nDocumentStation = GetDocument()->m_nStationNo;
    search.DoModal();
    if (!search.m_bFound)
        return FALSE;
    station = search.m_nFoundStation;
    return TRUE;
}

int CQM5LADDERView::ModelCodeOfStatus(const BYTE* reply)
{
    return HexCharValue(char(reply[kModelCodePos])) * 16 + HexCharValue(char(reply[kModelCodePos + 1]));
}

void CQM5LADDERView::TakeRelayStatus(const BYTE* reply)
{
    const int units = reply[kVersionUnitsPos] - '0';
    const int tenths = reply[kVersionTenthsPos] - '0';
    m_fFirmwareVersion = float(units) + float(tenths) * 0.1f;
    m_strFirmware.Format("%d.%d", units, tenths);
    m_strRelayBrand = CRelayProtocol::BrandWordOf(char(reply[kBrandPos]));
}

// Above 3.0 the relay tells its version to the hundredth and takes the
// full capacity; up to 3.0 the program has the compact capacity. FALSE
// when the relay did not tell it.
BOOL CQM5LADDERView::ReadFirmwareRefinement()
{
    if (m_fFirmwareVersion <= kRefinedAbove) {
        m_nCapacityMode = 1;
        return TRUE;
    }
    BYTE request[RELAY_FRAME_BUFFER_SIZE] = {};
    BYTE reply[RELAY_FRAME_BUFFER_SIZE] = {};
    CRelayProtocol::BuildSystemReadArg(request, 'V');
    if (!CRelayProtocol::Exchange(request, kVersionReadCommand, reply))
        return FALSE;
    m_fFirmwareVersion = float(HexDigitValue(char(reply[kRefinedVersionPos])))
        + float(HexDigitValue(char(reply[kRefinedVersionPos + 1]))) * 0.1f
        + float(HexDigitValue(char(reply[kRefinedVersionPos + 2]))) * 0.01f;
    m_nCapacityMode = 0;
    return TRUE;
}

void CQM5LADDERView::FollowStoppedRelay()
{
    ShowRunState(IDS_LADDER_RUN_STOPPED);
    KillTimer(CLinkedView::TIMER_LINK_POLL);
    SetTimer(CLinkedView::TIMER_LINK_POLL, CLinkedView::LINK_POLL_PERIOD, nullptr);
}

// The port is open and the program has the relay's model: the link is
// made without the dialog. Every way out clears the pending mark, so the
// next Link command shows the dialog again.
void CQM5LADDERView::RelinkRun()
{
    g_bRelinkPending = 0;
    CWaitWhileLinking wait;
    g_LinkPort.SetLinkedView(&m_LinkedView);
    g_nStationNumber = GetDocument()->m_nStationNo;
    BYTE reply[RELAY_FRAME_BUFFER_SIZE] = {};
    if (!ReadRelayStatus(reply)) {
        m_bLinkTcp = 0;
        g_LinkPort.Close();
        return;
    }
    TakeRelayStatus(reply);
    SetPane(CLadderStatusPanes::kPaneFirmware, m_strFirmware);
    SetPane(CLadderStatusPanes::kPaneLink, LoadText(IDS_LADDER_LINKED));
    if (const CModelInfo* model = GetDocument()->m_pCurrentModel.get())
        SetPane(CLadderStatusPanes::kPaneModel, model->m_strName);
    RefreshMainFrame();
    UpdateLinkBaseAddresses();
    m_bLinked = TRUE;
    AfxMessageBox(IDS_LADDER_RELAY_LINKED, MB_OK);
    if (IsRunning(reply)) {
        SendMessage(WM_COMMAND, kMonitorCommand, 0);
    } else {
        if (!ReadSystemStatus())
            return;
        FollowStoppedRelay();
    }
    if (!ReadFirmwareRefinement())
        return;
    Invalidate();
}
