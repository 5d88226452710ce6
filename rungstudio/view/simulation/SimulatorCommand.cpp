// The Simulator command: the program runs on the PC from its start to its
// end, with the panel, the status bar and the run's tool windows following.
#include "view/CQM5LADDERView.h"

#include "document/CLadderStatusPanes.h"
#include "document/CQM5LADDERDoc.h"
#include "grid/LadderCoilRows.h"
#include "grid/LadderRelaySettings.h"
#include "protocol/HexDigits.h"

#include "rungstudio_ids.h"
#include "ui/Afx.h"

namespace {

const UINT kScanTimer = 1;
const UINT kTimerAdvanceTimer = 2;
const UINT kCounterGateTimer = 5;
const UINT kPwmTimers[2] = {14, 19};
const UINT kRunTimerPeriod = 400;
const int kPanelMenu = 2;
// The status pages count down from these screen numbers.
const int kStatusScreensOnStart = 45;
const int kStatusScreensOnStop = 46;

// An element's name as a refusal names it: a two-letter kind by both
// letters, a coil function character not at all.
CString ElementName(char prefix, char letter)
{
    CString name;
    if (prefix >= 'A' && prefix <= 'Z')
        name += CString(&prefix, 1);
    name += CString(&letter, 1);
    return name;
}

} // namespace

void CQM5LADDERView::OnSimulator()
{
    if (m_bSimulating)
        LeaveSimulation();
    else
        EnterSimulation();
}

void CQM5LADDERView::EnterSimulation()
{
    if (!CheckProgram() || !ProgramIsSimulable())
        return;
    m_bSimulating = TRUE;
    LayoutPanel(1, 0, 0);
    PanelRunStateChanged(TRUE);
    m_bFirstScan = 1;
    ClearForEntering(CLadderRelaySettings(*this).MarkerClear() != 0);
    if (m_bPanelMode) {
        if (m_nPanelEdit == 1 || m_nPanelEdit == 2)
            PanelEscapeKey();
        if (m_nLcdCursor >= 0 && m_nLcdCursor < kLcdCells)
            m_anLcdGlyph[m_nLcdCursor] = m_nCursorGlyph;
        if (m_nPanelMode != kPanelMenu && !m_bNoticeShown) {
            ShowStatusScreen();
            m_nHmiScreen = kStatusScreensOnStart - m_nStatusPage;
        }
    }
    ShowRunState(IDS_LADDER_RUN_SIMULATING);
    SetTimer(kScanTimer, kRunTimerPeriod, nullptr);
    SetTimer(kTimerAdvanceTimer, kRunTimerPeriod, nullptr);
    ReopenRunToolWindows();
    if (CWnd* frame = AfxGetMainWnd())
        frame->SetFocus();
    Invalidate();
}

// Every coil's reference chains must end; the first that does not is named.
BOOL CQM5LADDERView::ProgramIsSimulable()
{
    const LadderCoilRows rows{g_RowWidth, g_RowCount};
    for (int row = 0; row < rows.rowCount; ++row) {
        const char* coil = CoilCellOfRow(m_Text, rows, row);
        if (coil[0] == ' ' || coil[1] == ' ')
            continue;
        const int number = HexPairValue(coil + 2);
        const int refused = ValidateSimProgram(coil[0], coil[1], number);
        m_nChainDepth = 0;
        if (refused) {
            CString element = ElementName(coil[0], coil[1]);
            element.AppendFormat("%.2X", number);
            CString text;
            text.LoadString(IDS_LADDER_SIM_CHAIN);
            text.Replace("%1", element);
            AfxMessageBox(text, MB_OK);
            return FALSE;
        }
    }
    return TRUE;
}

void CQM5LADDERView::LeaveSimulation()
{
    RememberShownToolWindows(m_bPanelMode);
    m_bSimulating = FALSE;
    LayoutPanel(1, 0, 0);
    PanelRunStateChanged(FALSE);
    m_bFirstScan = 1;
    m_bSimPaused = FALSE;
    m_bCounterGateRunning = 0;
    for (UINT id : {kCounterGateTimer, kPwmTimers[0], kPwmTimers[1], kScanTimer, kTimerAdvanceTimer})
        KillTimer(id);
    // No input may change after the run: every armed action goes too.
    for (UINT_PTR id : m_PendingStimulusTimers)
        KillTimer(id);
    m_PendingStimulusTimers.clear();
    CloseRunToolWindows();
    ResetAfterLeaving();
    if (m_bPanelMode && m_nPanelMode != kPanelMenu) {
        ShowStatusScreen();
        m_nHmiScreen = kStatusScreensOnStop - m_nStatusPage;
    }
    ShowRunState(IDS_LADDER_RUN_STOPPED);
    Invalidate();
}

void CQM5LADDERView::ShowRunState(UINT text)
{
    m_bRunStateUnknown = FALSE;
    CString value;
    value.LoadString(text);
    if (CLadderStatusPanes* panes = GetLadderStatusPanes())
        panes->SetStatusText(CLadderStatusPanes::kPaneRunState, value);
}

void CQM5LADDERView::ShowNoRunState()
{
    m_bRunStateUnknown = TRUE;
    if (CLadderStatusPanes* panes = GetLadderStatusPanes())
        panes->SetStatusText(CLadderStatusPanes::kPaneRunState, CString());
}

// The windows shown when the last run ended come back. The panel stands
// for the I/O status tool (made hidden there) and the simulation analog
// tool, and always brings the high-speed input window.
void CQM5LADDERView::ReopenRunToolWindows()
{
    if (m_bShowIOStatusDlg)
        OnToggleIoStatusWindow();
    if (m_bPanelMode || m_bShowHighSpeedDlg)
        OnToggleHighSpeedInputWindow();
    if (!m_bPanelMode && m_bShowSimAnalogDlg)
        OnToggleSimAnalogTool();
    if (m_bShowAnalogInputDlg)
        OnToggleAnalogInputWindow();
    if (m_bShowTempToolDlg)
        OnToggleTemperatureWindow();
}
