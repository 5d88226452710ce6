#pragma once
// RungStudio's main window: four toolbars and a six-pane status bar that
// the other parts write through SetStatusText; F1 opens the help page of
// the operand under the grid cursor; closing asks to save a changed
// program; the relay communication ends monitoring through it.
#include "app/CToolBarEx.h"
#include "document/CLadderStatusPanes.h"
#include "view/commands/CLadderFrameBars.h"
#include "view/printing/CLadderPrintingFrame.h"

#include "ui/docview/CMDIFrameWnd.h"
#include "ui/docview/CStatusBar.h"

class CQM5LADDERView;

class CMainFrame : public CMDIFrameWnd,
                   public CLadderStatusPanes,
                   public CLadderFrameBars,
                   public CLadderPrintingFrame {
    DECLARE_DYNCREATE(CMainFrame)
public:
    static constexpr int kStatusPanes = 6;

    void SetStatusText(int pane, CString value) override;
    void SetPaneTextDirect(int pane, const CString& value) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL LowerBarsWanted() const override { return m_bBottomBarsVisible; }
    void ShowLowerBars(BOOL show, BOOL remember) override;

    // The view of the active program window, or null.
    CQM5LADDERView* GetActiveLadderView() const;

    void OnContextHelp();
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnPaint();
    void OnClose();
    LRESULT OnMonitorStopped(WPARAM wParam, LPARAM lParam);
    LRESULT OnMonitorError(WPARAM wParam, LPARAM lParam);
    LRESULT OnLinkText(WPARAM wParam, LPARAM lParam);

    CStatusBar m_wndStatusBar;
    CToolBarEx m_wndToolBar;
    CToolBarEx m_wndToolBar2;
    CToolBarEx m_wndToolBar3;
    CToolBarEx m_wndToolBar4;
    BOOL m_bPrinting = FALSE;
    void SetPrinting(BOOL printing) override { m_bPrinting = printing; }
    BOOL m_bBottomBarsVisible = TRUE;

private:
    BOOL CreateBars();
    void SetPaneWidths();
    void ShowLinkState(CQM5LADDERView* view);

    DECLARE_MESSAGE_MAP()
};
