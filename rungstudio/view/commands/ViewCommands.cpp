// The view's commands that change what it shows or how it runs: the strip
// buttons' operand lists, Ctrl+F4, the display toggles, the run's pause,
// and the update handlers of the commands that depend on the link or the
// run.
#include "view/CQM5LADDERView.h"

#include "view/LadderViewTimers.h"

#include "rungstudio_edit_ids.h"
#include "rungstudio_view_ids.h"
#include "ui/CCmdUI.h"
#include "ui/KeyState.h"

namespace {

// The view messages that open an operand list, by strip button.
struct StripList {
    UINT command;
    UINT message;
};

const StripList kStripLists[] = {
    {ID_GRID_LIST_M, 1054}, {ID_GRID_LIST_SPARE, 1055}, {ID_GRID_TEXT_BUTTON, 1055},
    {ID_GRID_LIST_T, 1056}, {ID_GRID_LIST_C, 1057},     {ID_GRID_LIST_R, 1058},
    {ID_GRID_LIST_G, 1059}, {ID_GRID_LIST_H, 1060},
};

// The firmware from which the relay can compare its program.
const float kCompareFirmware = 2.0f;

} // namespace

// The buttons 32877 and 32878 also reach the row layout commands.
BOOL CQM5LADDERView::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(DWORD(wParam));
    for (const StripList& list : kStripLists)
        if (list.command == id)
            SendMessage(list.message, 0, 0);
    return CScrollView::OnCommand(wParam, lParam);
}

BOOL CQM5LADDERView::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_F4 && GetKeyState(VK_CONTROL) < 0)
        return TRUE;
    return CScrollView::PreTranslateMessage(pMsg);
}

void CQM5LADDERView::OnDisplayToggle(UINT nID)
{
    switch (nID) {
    case ID_LADDER_SHOW_LEGEND:
        m_bShowLegend = !m_bShowLegend;
        break;
    case ID_LADDER_SHOW_LABELS:
        m_bShowLabels = !m_bShowLabels;
        break;
    case ID_LADDER_SHOW_CAPACITY:
        m_bShowCapacity = !m_bShowCapacity;
        break;
    case ID_LADDER_HEX_DISPLAY:
        m_bHexDisplay = !m_bHexDisplay;
        break;
    default:
        return;
    }
    Invalidate();
}

void CQM5LADDERView::OnUpdateDisplayToggle(CCmdUI* pCmdUI)
{
    switch (pCmdUI->m_nID) {
    case ID_LADDER_SHOW_LEGEND:
        pCmdUI->SetCheck(m_bShowLegend);
        break;
    case ID_LADDER_SHOW_LABELS:
        pCmdUI->SetCheck(m_bShowLabels);
        break;
    case ID_LADDER_SHOW_CAPACITY:
        pCmdUI->SetCheck(m_bShowCapacity);
        break;
    case ID_LADDER_HEX_DISPLAY:
        pCmdUI->SetCheck(m_bHexDisplay);
        break;
    }
}

void CQM5LADDERView::OnPauseSimulation()
{
    if (!m_bSimulating)
        return;
    m_bSimPaused = !m_bSimPaused;
    if (m_bSimPaused) {
        KillTimer(kLadderScanTimer);
        KillTimer(kLadderTimerAdvanceTimer);
    } else {
        SetTimer(kLadderScanTimer, kLadderRunTimerPeriod, nullptr);
        SetTimer(kLadderTimerAdvanceTimer, kLadderRunTimerPeriod, nullptr);
    }
}

void CQM5LADDERView::OnUpdatePauseSimulation(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_bSimulating);
    pCmdUI->SetCheck(m_bSimPaused);
}

void CQM5LADDERView::OnUpdateLinkComPort(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!m_bMonitoring);
}

void CQM5LADDERView::OnUpdateCompare(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_bLinked && m_fFirmwareVersion > kCompareFirmware && !m_bMonitoring && !m_bReading
                   && !m_bWriting);
}

void CQM5LADDERView::OnUpdatePrint(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!m_bSimulating && !m_bMonitoring);
}
