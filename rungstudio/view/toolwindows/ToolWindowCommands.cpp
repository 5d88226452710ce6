// The commands that show and hide the view's tool windows, and when each is
// offered: the windows of a run while simulating or monitoring, the status
// panel only for the models that have one, the analog tools and the
// fast-input window not for models without them.
#include "view/CQM5LADDERView.h"

#include "document/CQM5LADDERDoc.h"

#include "ui/CCmdUI.h"

namespace {

const int kNoAnalogToolsFlag = 0x08;
const int kIoStatusLeft = 2;
const int kIoStatusTop = 200;
const int kStatusPanelTop = 200;
const int kTempToolLeft = 2;
const int kTempToolTop = 300;

int ModelCode(const CQM5LADDERView& view)
{
    const CQM5LADDERDoc* document = view.GetDocument();
    return document ? document->m_nModelCode : 0;
}

BOOL HasAnalogTools(const CQM5LADDERView& view)
{
    return !(ModelCode(view) & kNoAnalogToolsFlag);
}

BOOL IsShown(const CWnd* window)
{
    return window && window->GetSafeHwnd() && window->IsWindowVisible();
}

// A window without an object cannot be shown: its command is grey. The
// check mark says the window is on the screen.
void UpdateToolCommand(CCmdUI* pCmdUI, const CWnd* window, BOOL offered)
{
    pCmdUI->Enable(window && offered);
    pCmdUI->SetCheck(IsShown(window));
}

CSize WindowSize(const CWnd& window)
{
    CRect rect;
    window.GetWindowRect(&rect);
    return rect.Size();
}

// A tool window's first making: it learns its view and shows the view's
// state; FALSE when the window could not be made.
BOOL MakeToolWindow(CLadderToolDlg& window, CQM5LADDERView& view, CWnd* parent)
{
    window.m_pView = &view;
    if (!window.Create(window.GetTemplateID(), parent))
        return FALSE;
    window.RefreshFromView();
    return TRUE;
}

} // namespace

CRect CQM5LADDERView::ClientRectOnScreen() const
{
    CRect client;
    GetClientRect(&client);
    ClientToScreen(&client);
    return client;
}

// ---- The I/O status tool -----------------------------------------------------

void CQM5LADDERView::OnToggleIoStatusWindow()
{
    if (!m_pIoStatusDlg)
        return;
    CLadderToolDlg& window = *m_pIoStatusDlg;
    if (ToggleMadeWindow(window, CToolWindowRects::IoStatus, &m_bShowIOStatusDlg))
        return;
    if (!MakeToolWindow(window, *this, this))
        return;
    const CRect client = ClientRectOnScreen();
    // The panel shows the inputs itself, unless a relay is monitored.
    ShowNewWindow(window, CToolWindowRects::IoStatus, CPoint(kIoStatusLeft, client.top + kIoStatusTop),
                  !m_bPanelMode || m_bMonitoring, &m_bShowIOStatusDlg);
}

void CQM5LADDERView::OnUpdateIoStatusWindow(CCmdUI* pCmdUI)
{
    UpdateToolCommand(pCmdUI, m_pIoStatusDlg.get(), m_bSimulating || m_bMonitoring);
}

// ---- The status panel ----------------------------------------------------------

void CQM5LADDERView::OnToggleStatusPanel()
{
    if (!m_pStatusPanelDlg)
        return;
    CStatusPanelDlg& panel = *m_pStatusPanelDlg;
    if (ToggleMadeWindow(panel, CToolWindowRects::StatusPanel, nullptr))
        return;
    panel.view = this;
    if (!panel.Create(CStatusPanelDlg::IDD, nullptr))
        return;
    panel.RefreshBits();
    const CRect client = ClientRectOnScreen();
    ShowNewWindow(panel, CToolWindowRects::StatusPanel,
                  CPoint(client.right - WindowSize(panel).cx, client.top + kStatusPanelTop), TRUE, nullptr);
}

void CQM5LADDERView::OnUpdateStatusPanel(CCmdUI* pCmdUI)
{
    UpdateToolCommand(pCmdUI, m_pStatusPanelDlg.get(),
                         CStatusPanelDlg::IsForModel(ModelCode(*this)) && (m_bSimulating || m_bMonitoring));
}

// ---- The simulation analog tool --------------------------------------------------

void CQM5LADDERView::OnToggleSimAnalogTool()
{
    if (!m_pSimAnalogDlg || !HasAnalogTools(*this))
        return;
    CLadderToolDlg& tool = *m_pSimAnalogDlg;
    if (ToggleMadeWindow(tool, CToolWindowRects::SimAnalogTool, &m_bShowSimAnalogDlg))
        return;
    ++m_rcToolWindow.m_nSimAnalogCreated;
    if (!MakeToolWindow(tool, *this, nullptr))
        return;
    CRect view;
    GetWindowRect(&view);
    // Made again, it went back to its last place keeping the height it
    // took for the model.
    ShowNewWindow(tool, CToolWindowRects::SimAnalogTool,
                  m_rcToolWindow.SimAnalogFirstPlace(view, WindowSize(tool)), TRUE, &m_bShowSimAnalogDlg,
                  WhereItPlacedItself);
}

void CQM5LADDERView::OnUpdateSimAnalogTool(CCmdUI* pCmdUI)
{
    UpdateToolCommand(pCmdUI, m_pSimAnalogDlg.get(), m_bSimulating && !m_bPanelMode && HasAnalogTools(*this));
}

// ---- The analog input window -------------------------------------------------------

void CQM5LADDERView::OnToggleAnalogInputWindow()
{
    if (!m_pAnalogInputDlg)
        return;
    CLadderToolDlg& window = *m_pAnalogInputDlg;
    if (ToggleMadeWindow(window, CToolWindowRects::AnalogTool, &m_bShowAnalogInputDlg))
        return;
    if (!MakeToolWindow(window, *this, this))
        return;
    CRect view;
    GetWindowRect(&view);
    ShowNewWindow(window, CToolWindowRects::AnalogTool, m_rcToolWindow.AnalogToolFirstPlace(view, WindowSize(window)),
                  TRUE, &m_bShowAnalogInputDlg);
}

void CQM5LADDERView::OnUpdateAnalogInputWindow(CCmdUI* pCmdUI)
{
    UpdateToolCommand(pCmdUI, m_pAnalogInputDlg.get(), m_bSimulating || m_bMonitoring);
}

// ---- The fast-input window -------------------------------------------------------------

void CQM5LADDERView::OnToggleHighSpeedInputWindow()
{
    if (HasAnalogTools(*this))
        ToggleHighSpeedWindow(this);
}

void CQM5LADDERView::ShowHighSpeedWindowBesidePanel()
{
    if (m_pHsInputDlg && m_pHsInputDlg->GetSafeHwnd()) {
        m_pHsInputDlg->m_nValue1 = m_nHighSpeedValue1;
        m_pHsInputDlg->m_nValue2 = m_nHighSpeedValue2;
        m_pHsInputDlg->UpdateData(FALSE);
        m_pHsInputDlg->ShowWindow(SW_SHOWNA);
    } else if (m_bSimulating && HasAnalogTools(*this)) {
        ToggleHighSpeedWindow(this, SW_SHOWNA);
    }
}

void CQM5LADDERView::OnUpdateHighSpeedInputWindow(CCmdUI* pCmdUI)
{
    UpdateToolCommand(pCmdUI, m_pHsInputDlg.get(), m_bSimulating && HasAnalogTools(*this));
}

// ---- The temperature window ---------------------------------------------------------------

void CQM5LADDERView::OnToggleTemperatureWindow()
{
    if (!m_pTempToolDlg)
        return;
    CLadderToolDlg& window = *m_pTempToolDlg;
    if (ToggleMadeWindow(window, CToolWindowRects::TempTool, &m_bShowTempToolDlg))
        return;
    if (!MakeToolWindow(window, *this, this))
        return;
    const CRect client = ClientRectOnScreen();
    // Made while monitoring it waits hidden for the next toggle.
    ShowNewWindow(window, CToolWindowRects::TempTool, CPoint(kTempToolLeft, client.top + kTempToolTop),
                  m_bSimulating, &m_bShowTempToolDlg);
}

void CQM5LADDERView::OnUpdateTemperatureWindow(CCmdUI* pCmdUI)
{
    UpdateToolCommand(pCmdUI, m_pTempToolDlg.get(), m_bSimulating || m_bMonitoring);
}
