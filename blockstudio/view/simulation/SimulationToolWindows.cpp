// The floating windows of a simulation run: which of them showed is kept
// when the run ends, and those come back when the next run starts; in
// between every cycle refreshes them.
#include "view/CTamblePCView.h"

#include "document/CTamblePCDoc.h"

namespace {

// A single bit, tested with & against the document's model flags.
const int kNoAnalogToolsFlag = 8;

bool IsShown(const CWnd& wnd)
{
    // The CWnd object can exist before its window does, and IsWindowVisible needs a window, so the
    // handle is tested first.
    return wnd.GetSafeHwnd() && wnd.IsWindowVisible();
}

} // namespace

// Has to run before CloseSimulationToolWindows, since it reads which windows are visible at that
// moment. OnSimulator calls it first when a run ends.
void CTamblePCView::RememberSimulationToolWindows()
{
    m_bShowAnalogTempTool = IsShown(*m_pAnalogTempDlg);
    m_bShowAnalogTool = IsShown(*m_pAnalogToolDlg);
    m_bShowSimAnalogTool = IsShown(*m_pSimAnalogTool);
    m_bShowIoStatus = IsShown(*m_pIoStatusDlg);
}

void CTamblePCView::CloseSimulationToolWindows()
{
    // Each window is touched only if it has been created.
    if (m_pSimAnalogTool->GetSafeHwnd())
        m_rcToolWindow.HideWindow(CToolWindowRects::SimAnalogTool, *m_pSimAnalogTool);
    CloseValueSlider();
    if (m_pStatusPanel->GetSafeHwnd())
        m_rcToolWindow.CloseWindow(CToolWindowRects::StatusPanel, *m_pStatusPanel);
    if (m_pIoStatusDlg->GetSafeHwnd())
        m_rcToolWindow.CloseWindow(CToolWindowRects::IoStatus, *m_pIoStatusDlg);
    if (m_pHsSettingsDlg->GetSafeHwnd()) {
        m_rcToolWindow.CloseWindow(CToolWindowRects::HsSettings, *m_pHsSettingsDlg);
        // This flag is dropped on closing, unlike the four that RememberSimulationToolWindows
        // keeps for the next run.
        m_bShowHsSettings = 0;
    }
    if (m_pAnalogToolDlg->GetSafeHwnd())
        m_rcToolWindow.CloseWindow(CToolWindowRects::AnalogTool, *m_pAnalogToolDlg);
    // The temperatures start from 0 in the next run.
    if (m_pAnalogTempDlg->GetSafeHwnd()) {
        // The window is only hidden, so RestoreSimulationToolWindows can show the same one again
        // without creating it.
        m_pAnalogTempDlg->ShowWindow(SW_HIDE);
        for (int channel = 0; channel < 4; ++channel)
            m_pAnalogTempDlg->SetChannelValue(channel, 0.0f);
    }
}

void CTamblePCView::RestoreSimulationToolWindows()
{
    // The toggle functions are called only for a window that was open in the last run and is not
    // visible now.
    if (m_bShowIoStatus && !IsShown(*m_pIoStatusDlg))
        OnToggleIoStatusWindow();
    // In this mode the input window is hidden even if the step above has just opened it, and the
    // simulated analog tool is not brought back.
    if (m_bKeyPadMode) {
        // The panel shows the inputs itself.
        if (m_pIoStatusDlg->GetSafeHwnd())
            m_pIoStatusDlg->ShowWindow(SW_HIDE);
        OnToggleHsSettings();
    } else if (m_bShowSimAnalogTool && !IsShown(*m_pSimAnalogTool)) {
        const CTamblePCDoc* document = GetDocument();
        // Without a document the flag counts as not set, and the tool is brought back.
        if (!document || !(document->m_nModelFlags & kNoAnalogToolsFlag))
            OnToggleSimAnalogTool();
    }
    if (m_bShowAnalogTool && !IsShown(*m_pAnalogToolDlg))
        OnToggleAnalogTool();
    if (m_bShowAnalogTempTool && !IsShown(*m_pAnalogTempDlg)) {
        if (m_pAnalogTempDlg->GetSafeHwnd())
            m_pAnalogTempDlg->ShowWindow(SW_SHOW);
        else
            OnToggleAnalogTempTool();
    }
}

void CTamblePCView::RefreshSimulationToolWindows()
{
    // Runs in every cycle, whether or not the status panel's window exists.
    if (m_pStatusPanel->GetSafeHwnd())
        m_pStatusPanel->RefreshBits();
    RefreshIoStatus();
}
