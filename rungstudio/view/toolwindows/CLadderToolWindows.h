#pragma once
// The tool windows of the ladder view: their objects live from the view's
// construction on (their windows come on first use), a new program
// replaces them, and the view's end destroys them. Each window is destroyed
// before its object is freed, and every window is gone before the objects
// it shows (the status values, the comment store) go.
#include "toolwindows/CHSInputSetDlg.h"
#include "toolwindows/CProgressDlg.h"
#include "toolwindows/CStatusBits.h"
#include "toolwindows/CStatusPanelDlg.h"

#include "dialogs/operands/COperandListDlg.h"

#include "core/CRect.h"

#include <memory>

class CToolWindowView;

class CLadderToolWindows {
public:
    CLadderToolWindows() = default;
    virtual ~CLadderToolWindows() = default;
    CLadderToolWindows(const CLadderToolWindows&) = delete;
    CLadderToolWindows& operator=(const CLadderToolWindows&) = delete;

    std::unique_ptr<CStatusPanelDlg> m_pStatusPanelDlg;
    std::unique_ptr<CHSInputSetDlg> m_pHsInputDlg;
    std::unique_ptr<CStatusBits> m_pStatusBits;
    std::unique_ptr<CProgressDlg> m_pProgressDlg;
    std::unique_ptr<COperandListDlg> m_pOperandListDlg;

    // Whether the fast-input window was shown when the last run ended (the
    // next run shows it again), and where the windows were last.
    BOOL m_bShowHighSpeedDlg = FALSE;
    CRect m_rcHighSpeedDlg;
    BOOL m_bHighSpeedDlgPlaced = FALSE;
    CRect m_rcStatusPanelDlg;

    // Notes which windows a run leaves shown.
    void RememberShownToolWindows();
    // Destroys the run's windows, keeping their places.
    void CloseRunToolWindows();
    // The fast-input window: made and shown on first use (at its last
    // place, or at 2, 200), then hidden and shown in turn.
    void ToggleHighSpeedWindow(CToolWindowView* view, int first, int second);

protected:
    // Makes the objects, and the progress window (hidden) at once.
    void CreateToolWindows();
    // Destroys every window, then frees the objects, in the view's order.
    void DestroyToolWindows();
};
