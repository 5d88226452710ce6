/*
 * Creates, shows, hides, tracks and destroys the separate tool windows of the ladder view.
 * CreateToolWindows makes the objects but calls Create only for the progress window; the rest get
 * a window on their first toggle, so the methods test the handle before they touch one. A toggle
 * tries ToggleMadeWindow first, and when that returns FALSE the caller creates the window and
 * hands it to ShowNewWindow. Places go through m_rcToolWindow, while the m_bShow flags hold which
 * windows were on the screen.
 */
#include "view/toolwindows/CLadderToolWindows.h"

#include "view/CQM5LADDERView.h"
#include "view/toolwindows/CLadderAnalogInputToolDlg.h"
#include "view/toolwindows/CLadderAnalogTempToolDlg.h"
#include "view/toolwindows/CLadderIOStatusDlg.h"
#include "view/toolwindows/CLadderSimAnalogToolDlg.h"

#include <utility>

namespace {

// A fixed point, not offset by the view's client area as the places of the I/O status and
// temperature windows are.
const POINT kHighSpeedFirstPlace = {2, 200};

BOOL HasWindow(const CWnd* window)
{
    return window && window->GetSafeHwnd();
}

// Skips both a null object and an object whose window was never created, so teardown works however
// few tools were opened.
void DestroyWindowOf(CWnd* window)
{
    if (HasWindow(window))
        window->DestroyWindow();
}

// Without a window the flag keeps its earlier value; it is not cleared.
void RememberShown(const CWnd* window, BOOL& shown)
{
    if (HasWindow(window))
        shown = window->IsWindowVisible();
}

} // namespace

void CLadderToolWindows::CreateToolWindows()
{
    m_pStatusPanelDlg = std::make_unique<CStatusPanelDlg>();
    m_pHsInputDlg = std::make_unique<CLadderHSInputSetDlg>();
    m_pStatusBits = std::make_unique<CStatusBits>();
    m_pProgressDlg = std::make_unique<CProgressDlg>();
    m_pOperandListDlg = std::make_unique<COperandListDlg>();
    m_pIoStatusDlg = std::make_unique<CLadderIOStatusDlg>();
    m_pSimAnalogDlg = std::make_unique<CLadderSimAnalogToolDlg>();
    m_pAnalogInputDlg = std::make_unique<CLadderAnalogInputToolDlg>();
    m_pTempToolDlg = std::make_unique<CLadderAnalogTempToolDlg>();
    // The progress window is made hidden and up front, because a program write binds a reference
    // to it and expects to find it. If Create fails the object stays, without a window.
    if (m_pProgressDlg->Create(CProgressDlg::IDD, nullptr))
        m_pProgressDlg->ShowWindow(SW_HIDE);
}

void CLadderToolWindows::DestroyToolWindows()
{
    // Parentless windows outlive the view's window: each goes here, before
    // the object it belongs to.
    for (CWnd* window : {static_cast<CWnd*>(m_pStatusPanelDlg.get()), static_cast<CWnd*>(m_pHsInputDlg.get()),
                         static_cast<CWnd*>(m_pProgressDlg.get()), static_cast<CWnd*>(m_pIoStatusDlg.get()),
                         static_cast<CWnd*>(m_pSimAnalogDlg.get()), static_cast<CWnd*>(m_pAnalogInputDlg.get()),
                         static_cast<CWnd*>(m_pTempToolDlg.get()), static_cast<CWnd*>(m_pOperandListDlg.get())})
        DestroyWindowOf(window);
    // The objects go only after the loop has destroyed their windows. The status bits are not in
    // that loop and are simply freed.
    m_pStatusPanelDlg.reset();
    m_pHsInputDlg.reset();
    m_pStatusBits.reset();
    m_pProgressDlg.reset();
    m_pOperandListDlg.reset();
    m_pIoStatusDlg.reset();
    m_pSimAnalogDlg.reset();
    m_pAnalogInputDlg.reset();
    m_pTempToolDlg.reset();
}

void CLadderToolWindows::RememberShownToolWindows(BOOL panelShown)
{
    // While the panel is shown the I/O status window is not asked, so its flag keeps the last
    // recorded choice.
    if (!panelShown)
        RememberShown(m_pIoStatusDlg.get(), m_bShowIOStatusDlg);
    RememberShown(m_pHsInputDlg.get(), m_bShowHighSpeedDlg);
    RememberShown(m_pSimAnalogDlg.get(), m_bShowSimAnalogDlg);
    RememberShown(m_pAnalogInputDlg.get(), m_bShowAnalogInputDlg);
    RememberShown(m_pTempToolDlg.get(), m_bShowTempToolDlg);
}

void CLadderToolWindows::RefreshRunToolWindows()
{
    for (CLadderToolDlg* tool : {m_pIoStatusDlg.get(), m_pAnalogInputDlg.get(), m_pTempToolDlg.get()}) {
        if (HasWindow(tool))
            tool->RefreshFromView();
    }
}

void CLadderToolWindows::CloseRunToolWindows()
{
    // The keys must match those the toggles pass for the same windows, since m_rcToolWindow is
    // told by key which window is meant. The m_bShow flags are not changed here, so what
    // RememberShownToolWindows recorded outlives the closing.
    const std::pair<CWnd*, CToolWindowRects::Window> windows[] = {
        {m_pStatusPanelDlg.get(), CToolWindowRects::StatusPanel},
        {m_pIoStatusDlg.get(), CToolWindowRects::IoStatus},
        {m_pHsInputDlg.get(), CToolWindowRects::HsSettings},
        {m_pSimAnalogDlg.get(), CToolWindowRects::SimAnalogTool},
        {m_pAnalogInputDlg.get(), CToolWindowRects::AnalogTool},
        {m_pTempToolDlg.get(), CToolWindowRects::TempTool},
    };
    for (const auto& [window, which] : windows) {
        if (HasWindow(window))
            m_rcToolWindow.CloseWindow(which, *window);
    }
}

// FALSE means there is no window yet and the caller has to create it; TRUE means the toggle is
// done. A null shown is allowed, as for the status panel, which keeps no flag.
BOOL CLadderToolWindows::ToggleMadeWindow(CWnd& window, CToolWindowRects::Window which, BOOL* shown)
{
    if (!window.GetSafeHwnd())
        return FALSE;
    const BOOL show = !window.IsWindowVisible();
    if (show) {
        window.ShowWindow(SW_SHOW);
        // A window made hidden is placed once it is first shown.
        m_rcToolWindow.MarkPlaced(which, window);
    } else {
        m_rcToolWindow.CloseWindow(which, window);
    }
    if (shown)
        *shown = show;
    return TRUE;
}

void CLadderToolWindows::ShowNewWindow(CWnd& window, CToolWindowRects::Window which, CPoint first, BOOL show,
                                       BOOL* shown, ReopenPlace reopen, int showCommand)
{
    // AtLastPlace moves the window every time. The other choice moves it only while nothing is
    // remembered for this key: the first making goes to the given point, a later one is left where
    // it put itself.
    if (reopen == AtLastPlace || !m_rcToolWindow.IsRemembered(which))
        m_rcToolWindow.MoveToPlace(which, window, first);
    // A window that stays hidden is moved but neither marked as placed nor flagged as shown;
    // ToggleMadeWindow does both at the next toggle.
    if (!show)
        return;
    window.ShowWindow(showCommand);
    m_rcToolWindow.MarkPlaced(which, window);
    if (shown)
        *shown = TRUE;
}

void CLadderToolWindows::ToggleHighSpeedWindow(CQM5LADDERView* view, int showCommand)
{
    if (!m_pHsInputDlg)
        return;
    CLadderHSInputSetDlg& window = *m_pHsInputDlg;
    if (ToggleMadeWindow(window, CToolWindowRects::HsSettings, &m_bShowHighSpeedDlg))
        return;
    // Filled in before Create, so the view and both values are in the object while its window is
    // being made.
    window.m_pView = view;
    window.m_nValue1 = view->m_nHighSpeedValue1;
    window.m_nValue2 = view->m_nHighSpeedValue2;
    if (!window.Create(CLadderHSInputSetDlg::IDD, nullptr))
        return;
    ShowNewWindow(window, CToolWindowRects::HsSettings, CPoint(kHighSpeedFirstPlace), TRUE, &m_bShowHighSpeedDlg,
                  AtLastPlace, showCommand);
}
