// The relay panel in place of the grid (32771) and the grid back (32772):
// the timers each mode runs, the windows and bars each shows, and the
// scroll sizes (the panel does not scroll).
#include "view/CQM5LADDERView.h"

#include "document/CQM5LADDERDoc.h"
#include "view/LadderViewTimers.h"
#include "view/commands/CLadderFrameBars.h"
#include "view/drawing/LadderGridGeometry.h"

#include "ui/Afx.h"
#include "ui/CCmdUI.h"

#include <algorithm>

namespace {

const int kNarrowestScrollWidth = 1150;
const CSize kScrollStep(966, kGridPitch);
// Panel edit states that an open edit leaves through the Escape key.
const int kPanelEditValue = 1;
const int kPanelEditField = 2;

} // namespace

void CQM5LADDERView::OnPanelMode()
{
    if (m_bPanelMode || !CheckProgram())
        return;
    EnterPanelMode();
}

void CQM5LADDERView::EnterPanelMode()
{
    m_bKeyHeld = 0;
    m_nHotKey = -1;
    if (m_bMonitoring) {
        KillTimer(kLadderLinkPollTimer);
        SetTimer(kLadderMonitorStartTimer, kLadderMonitorStartPeriod, nullptr);
    }
    m_bPanelMode = TRUE;
    if (m_bSimulating && m_pIoStatusDlg && m_pIoStatusDlg->GetSafeHwnd())
        m_pIoStatusDlg->ShowWindow(SW_HIDE);
    ShowHighSpeedWindowBesidePanel();
    if (m_pSimAnalogDlg && m_pSimAnalogDlg->GetSafeHwnd())
        m_pSimAnalogDlg->ShowWindow(SW_HIDE);
    HideLegendButtons();
    m_ptGridScroll = GetScrollPosition();
    SetScrollSizes(MM_TEXT, m_rcWidestClient.Size());
    ShowBottomBars(FALSE);
    LayoutPanel(1, 0, 0);
    ShowStatusScreen();
    SetTimer(kLadderPanelBlinkTimer, kLadderPanelBlinkPeriod, nullptr);
    // The panel's keys are on the keyboard's number pad: they go to the
    // panel from its first moment, not to a tool window.
    SetFocus();
    Invalidate();
}

void CQM5LADDERView::ResumePanelMode()
{
    if (!m_bPanelMode)
        return;
    LayoutPanel(1, 0, 0);
    Invalidate();
    SetTimer(kLadderPanelBlinkTimer, kLadderPanelBlinkPeriod, nullptr);
}

void CQM5LADDERView::OnUpdatePanelMode(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_bPanelMode);
}

// Looking at the panel changes nothing in the program: only the edits made
// on it mark the document, each where it commits.
void CQM5LADDERView::OnShowGrid()
{
    if (!m_bPanelMode)
        return;
    m_bKeyHeld = 0;
    KillTimer(kLadderPanelBlinkTimer);
    KillTimer(kLadderLinkPollTimer);
    if (m_nPanelEdit == kPanelEditValue || m_nPanelEdit == kPanelEditField)
        PanelEscapeKey();
    SetTimer(kLadderLinkPollTimer, kLadderLinkPollPeriod, nullptr);
    const CLadderPanelState start;
    m_nPanelMode = start.m_nPanelMode;
    m_nPanelPage = start.m_nPanelPage;
    m_nPanelEdit = start.m_nPanelEdit;
    m_nLcdCursor = start.m_nLcdCursor;
    m_nCursorGlyph = start.m_nCursorGlyph;
    m_bPasswordPrompt = 0;
    m_nStatusPage = 0;
    ClearPanelHmiState();
    // The run's tool windows come back with fresh values.
    for (CLadderToolDlg* tool : {m_bSimulating ? m_pSimAnalogDlg.get() : nullptr, m_pIoStatusDlg.get()}) {
        if (tool && tool->GetSafeHwnd()) {
            tool->RefreshFromView();
            tool->ShowWindow(SW_SHOW);
        }
    }
    if (m_pHsInputDlg && m_pHsInputDlg->GetSafeHwnd())
        m_pHsInputDlg->ShowWindow(SW_HIDE);
    if (CLadderFrameBars* bars = GetLadderFrameBars())
        bars->ShowLowerBars(TRUE, TRUE);
    CRect client;
    GetClientRect(&client);
    if (client.Width() > m_rcWidestClient.Width())
        m_rcWidestClient = client;
    const int width = std::max(m_rcWidestClient.Width() - 20, kNarrowestScrollWidth);
    SetScrollSizes(MM_TEXT, CSize(width, m_nLineCount * kGridPitch + kGridTop), kScrollStep, kScrollStep);
    ScrollToPosition(m_ptGridScroll);
    m_bPanelMode = FALSE;
    Invalidate();
}

void CQM5LADDERView::OnUpdateShowGrid(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(!m_bPanelMode);
}

// The panel hides the bars without changing what the user chose for them.
void CQM5LADDERView::ShowBottomBars(BOOL show)
{
    if (CLadderFrameBars* bars = GetLadderFrameBars())
        bars->ShowLowerBars(show, FALSE);
}

void CQM5LADDERView::OnShowToolbars()
{
    if (CLadderFrameBars* bars = GetLadderFrameBars())
        bars->ShowLowerBars(!bars->LowerBarsWanted(), TRUE);
    LayoutPanel(1, 0, 0);
    Invalidate();
}

void CQM5LADDERView::OnUpdateShowToolbars(CCmdUI* pCmdUI)
{
    const CLadderFrameBars* bars = GetLadderFrameBars();
    pCmdUI->SetCheck(bars && bars->LowerBarsWanted());
}

CLadderFrameBars* GetLadderFrameBars()
{
    return dynamic_cast<CLadderFrameBars*>(AfxGetMainWnd());
}
