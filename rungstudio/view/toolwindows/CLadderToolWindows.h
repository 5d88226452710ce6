#pragma once
// The tool windows of the ladder view: their objects live from the view's
// construction on (their windows come on first use), a new program
// replaces them, and the view's end destroys them. Each window is destroyed
// before its object is freed, and every window is gone before the objects
// it shows (the status values, the comment store) go.
#include "view/toolwindows/CLadderToolDlg.h"

#include "toolwindows/CProgressDlg.h"
#include "toolwindows/CStatusBits.h"
#include "toolwindows/CStatusPanelDlg.h"
#include "toolwindows/CToolWindowRects.h"

#include "dialogs/CLadderHSInputSetDlg.h"
#include "dialogs/operands/COperandListDlg.h"

#include "core/CRect.h"

#include <memory>

class CQM5LADDERView;

class CLadderToolWindows {
public:
    CLadderToolWindows() = default;
    virtual ~CLadderToolWindows() = default;
    CLadderToolWindows(const CLadderToolWindows&) = delete;
    CLadderToolWindows& operator=(const CLadderToolWindows&) = delete;

    std::unique_ptr<CStatusPanelDlg> m_pStatusPanelDlg;
    std::unique_ptr<CLadderHSInputSetDlg> m_pHsInputDlg;
    std::unique_ptr<CStatusBits> m_pStatusBits;
    std::unique_ptr<CProgressDlg> m_pProgressDlg;
    std::unique_ptr<COperandListDlg> m_pOperandListDlg;
    // The run's tool windows.
    std::unique_ptr<CLadderToolDlg> m_pIoStatusDlg;
    std::unique_ptr<CLadderToolDlg> m_pSimAnalogDlg;
    std::unique_ptr<CLadderToolDlg> m_pAnalogInputDlg;
    std::unique_ptr<CLadderToolDlg> m_pTempToolDlg;

    // Where each window was last left, and which windows the toggles left
    // shown: the Simulator and Monitor commands bring those back.
    CToolWindowRects m_rcToolWindow;
    BOOL m_bShowIOStatusDlg = FALSE;
    BOOL m_bShowHighSpeedDlg = FALSE;
    BOOL m_bShowSimAnalogDlg = FALSE;
    BOOL m_bShowAnalogInputDlg = FALSE;
    BOOL m_bShowTempToolDlg = FALSE;
    // The analog input tool's scale choice outlives its window.
    int m_bAnalogAltScale = 0;

    // Notes which windows a run leaves shown; a window not made keeps its
    // flag. With the panel shown the panel stands for the I/O status tool,
    // whose flag then stays as the grid left it.
    void RememberShownToolWindows(BOOL panelShown);
    // The run's windows that are there show the view's states again (after
    // a scan, with the monitoring refresh); the analog and temperature
    // tools only a monitored relay's values.
    void RefreshRunToolWindows();
    // Destroys the run's windows, keeping their places.
    void CloseRunToolWindows();
    // The high-speed input window: made with the view's two values and
    // shown on first use (at its last place, or at 2, 200) by `showCommand`,
    // destroyed by the next toggle.
    void ToggleHighSpeedWindow(CQM5LADDERView* view, int showCommand = SW_SHOW);

protected:
    // Makes the objects, and the progress window (hidden) at once.
    void CreateToolWindows();
    // Destroys every window, then frees the objects, in the view's order.
    void DestroyToolWindows();

    // Every toggle but the operand list's starts here: a shown window is
    // destroyed keeping its place (its shown flag, if any, cleared), a
    // hidden one is shown (the flag set). FALSE when there is no window yet.
    BOOL ToggleMadeWindow(CWnd& window, CToolWindowRects::Window which, BOOL* shown);
    // Where a window just made goes before it is shown: its last place, or,
    // once it has one, where it placed itself while it was made.
    enum ReopenPlace { AtLastPlace, WhereItPlacedItself };
    // A window just made goes where it was last left (or where its template
    // puts it), the first time to `first`; it is shown when `show` (by
    // `showCommand`), and from its first showing on its place is remembered.
    void ShowNewWindow(CWnd& window, CToolWindowRects::Window which, CPoint first, BOOL show, BOOL* shown,
                       ReopenPlace reopen = AtLastPlace, int showCommand = SW_SHOW);
};
