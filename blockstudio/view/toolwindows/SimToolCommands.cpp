// The commands that show and hide the simulation's tool windows: each is
// placed beside the view the first time and reopens where it was left.
#include "view/CTamblePCView.h"

#include "document/CTamblePCDoc.h"

#include "ui/CCmdUI.h"
#include "ui/ScreenArea.h"

namespace {

const int kNoAnalogToolsFlag = 8;
const int kIoStatusTop = 200;
const int kIoStatusLeft = 2;

int ModelFlags(const CTamblePCView& view)
{
    const CTamblePCDoc* document = view.GetDocument();
    return document ? document->m_nModelFlags : 0;
}

// The dialog object exists before its window does, so the handle is checked first.
BOOL IsShown(CWnd& window)
{
    return window.GetSafeHwnd() && window.IsWindowVisible();
}

} // namespace

// ---- The analog channels tool ----------------------------------------------

void CTamblePCView::OnToggleSimAnalogTool()
{
    if (ModelFlags(*this) & kNoAnalogToolsFlag)
        return;
    CSimAnalogToolDlg& tool = *m_pSimAnalogTool;
    if (IsShown(tool)) {
        m_rcToolWindow.HideWindow(CToolWindowRects::SimAnalogTool, tool);
        return;
    }
    tool.m_pView = this;
    // OnInitDialog reads these arrays, so they are filled before Create. Input state 8 + k belongs
    // to channel k: index 8 is I09.
    for (int k = 0; k < CSimAnalogToolDlg::kChannels; ++k) {
        tool.m_afValue[k] = m_fAnalogIn[k];
        tool.m_anIndicator[k] = m_anInputState[8 + k];
    }
    const BOOL created = tool.GetSafeHwnd() != nullptr;
    if (!created) {
        // Counts the attempt, so it goes up even when Create fails.
        ++m_rcToolWindow.m_nSimAnalogCreated;
        if (!tool.Create(CSimAnalogToolDlg::IDD, nullptr))
            return;
    }
    // OnInitDialog does not run again for a window that was only hidden, so the current values are
    // pushed here on every opening. The indicator goes first because new text can raise an edit
    // change that writes the state back to the view.
    for (int k = 0; k < CSimAnalogToolDlg::kChannels; ++k) {
        tool.UpdateChannelIndicator(k, int(m_fAnalogIn[k] * 100.0f));
        tool.SetChannelValue(k, m_fAnalogIn[k]);
    }
    if (!created) {
        // Beside the view's right edge, centred on it.
        CRect view, window;
        GetWindowRect(&view);
        // The size is known only once the window exists, so placing has to follow Create.
        tool.GetWindowRect(&window);
        m_rcToolWindow.PlaceWindow(CToolWindowRects::SimAnalogTool, tool,
                                   m_rcToolWindow.SimAnalogFirstPlace(view, window.Size()));
    }
    tool.ShowWindow(SW_SHOW);
}

void CTamblePCView::OnUpdateToggleSimAnalogTool(CCmdUI* pCmdUI)
{
    // Available only in simulation, outside key pad mode, and not for models with flag 8, which
    // the toggle refuses as well.
    pCmdUI->Enable(m_bSimulating && !m_bKeyPadMode && !(ModelFlags(*this) & kNoAnalogToolsFlag));
    pCmdUI->SetCheck(IsShown(*m_pSimAnalogTool));
}

// ---- The analog input tool --------------------------------------------------

void CTamblePCView::OnToggleAnalogTool()
{
    CAnalogInputToolDlg& tool = *m_pAnalogToolDlg;
    if (tool.GetSafeHwnd()) {
        if (tool.IsWindowVisible()) {
            m_rcToolWindow.CloseWindow(CToolWindowRects::AnalogTool, tool);
            m_bShowAnalogTool = 0;
        } else {
            tool.ShowWindow(SW_SHOW);
            m_bShowAnalogTool = 1;
        }
        return;
    }
    tool.m_pView = this;
    if (!tool.Create(CAnalogInputToolDlg::IDD, this))
        return;
    CRect view, window;
    GetWindowRect(&view);
    tool.GetWindowRect(&window);
    m_rcToolWindow.PlaceWindow(CToolWindowRects::AnalogTool, tool,
                               m_rcToolWindow.AnalogToolFirstPlace(view, window.Size()));
    tool.ShowWindow(SW_SHOW);
    // Reached only after Create succeeded, so a failure leaves the flag as it was.
    m_bShowAnalogTool = 1;
}

void CTamblePCView::OnUpdateToggleAnalogTool(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_bSimulating);
    pCmdUI->SetCheck(IsShown(*m_pAnalogToolDlg));
}

// ---- The temperature tool ---------------------------------------------------

void CTamblePCView::OnToggleAnalogTempTool()
{
    CreateAnalogTempTool();
    CAnalogTempToolDlg& tool = *m_pAnalogTempDlg;
    // Without a window the remembered choice stays unchanged.
    if (!tool.GetSafeHwnd())
        return;
    // The window's own visibility decides, so that the first use shows it
    // whatever the remembered choice says.
    m_bShowAnalogTempTool = !tool.IsWindowVisible();
    tool.ShowWindow(m_bShowAnalogTempTool ? SW_SHOW : SW_HIDE);
}

void CTamblePCView::OnUpdateToggleAnalogTempTool(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_bSimulating);
    // The remembered choice sets the check mark, not the window's visibility, and only while
    // simulating.
    pCmdUI->SetCheck(m_bShowAnalogTempTool && m_bSimulating);
}

// ---- The I/O status window --------------------------------------------------

void CTamblePCView::OnToggleIoStatusWindow()
{
    CIOStatusDlg& window = *m_pIoStatusDlg;
    if (window.GetSafeHwnd()) {
        if (!window.IsWindowVisible())
            window.ShowWindow(SW_SHOW);
        else
            m_rcToolWindow.CloseWindow(CToolWindowRects::IoStatus, window);
        return;
    }
    CRect client;
    GetClientRect(&client);
    window.m_pView = this;
    if (!window.Create(CIOStatusDlg::IDD, this))
        return;
    window.UpdateStates(this);
    // The client rectangle's top is 0, so the first place is the point (2, 200).
    m_rcToolWindow.PlaceWindow(CToolWindowRects::IoStatus, window,
                               CPoint(kIoStatusLeft, client.top + kIoStatusTop));
    // In key pad mode the window is created and placed but not shown.
    if (!m_bKeyPadMode)
        window.ShowWindow(SW_SHOW);
}

void CTamblePCView::OnUpdateToggleIoStatusWindow(CCmdUI* pCmdUI)
{
    pCmdUI->Enable((m_bMonitoring || m_bSimulating) && !m_bKeyPadMode);
    pCmdUI->SetCheck(IsShown(*m_pIoStatusDlg));
}

// Does nothing until the status window exists; a hidden one is still kept up to date.
void CTamblePCView::RefreshIoStatus()
{
    if (m_pIoStatusDlg->GetSafeHwnd())
        m_pIoStatusDlg->UpdateStates(this);
}

// ---- The value slider -------------------------------------------------------

void CTamblePCView::OpenValueSlider(int item, int mode, float value, CPoint client)
{
    // One slider object serves all blocks, so a window still open is closed before the fields
    // change.
    CloseValueSlider();
    CVSliderDlg& slider = *m_pVSliderDlg;
    // All four fields are set before Create, because OnInitDialog takes the range and position
    // from m_nMode and m_fValue, and a change of the text writes to block m_nItem of m_pView.
    slider.m_pView = this;
    slider.m_nMode = mode;
    slider.m_nItem = item;
    slider.m_fValue = value;
    if (!slider.Create(CVSliderDlg::IDD, nullptr))
        return;
    CRect window;
    slider.GetWindowRect(&window);
    ClientToScreen(&client);
    // The window's top left corner goes to the given point, already converted to screen
    // coordinates, and KeptOnScreen then fits the rectangle to the screen.
    const CRect place = KeptOnScreen(CRect(client, window.Size()), GetScreenFrame(slider));
    slider.MoveWindow(&place);
    slider.ShowWindow(SW_SHOW);
}

void CTamblePCView::CloseValueSlider()
{
    if (m_pVSliderDlg->GetSafeHwnd())
        m_rcToolWindow.CloseWindow(CToolWindowRects::VSlider, *m_pVSliderDlg);
}
