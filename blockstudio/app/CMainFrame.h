#pragma once
// BlockStudio's main window: the menus, the seven toolbars and the status
// bar. While no program is open only the start toolbar shows; while one is,
// the program's bars and menu do. It writes labelled texts into the status
// panes, opens the help at the selected block's topic, closes only after
// running simulation and monitoring were stopped and the programs saved, and
// takes the two messages the monitoring worker posts.
#include "ui/docview/CMDIFrameWnd.h"
#include "ui/docview/CStatusBar.h"
#include "ui/docview/CToolBar.h"

class CTamblePCView;

// Messages the monitoring worker posts to the main frame.
enum : UINT {
    // The relay stopped or the link failed: leave monitoring.
    WM_MONITOR_STOPPED = WM_USER + 10,
    // wParam: a CString allocated with new, shown and then freed by the frame.
    WM_MONITOR_MESSAGE = WM_USER + 11,
};

class CMainFrame : public CMDIFrameWnd {
    DECLARE_DYNCREATE(CMainFrame)
public:
    static constexpr int kStatusPanes = 7;

    CMainFrame();
    ~CMainFrame() override;

    // Sets status pane 1 to 6 to its label followed by the text; other
    // panes are left alone.
    void SetStatusText(int nPane, CString strText);
    // Shows the bars and the menu of the present state: the program's while
    // a program window is active, else the start bar (during print preview
    // nothing is shown again).
    void ArrangeBars();
    // The program's menu while a program window is active (not shown again
    // during print preview), else the frame's own.
    void OnUpdateFrameMenu() override;
    // The view of the active program window, or nullptr.
    CTamblePCView* GetActiveProgramView();

    BOOL PreTranslateMessage(MSG* pMsg) override;

    CMenu m_menuDoc;
    int m_nShowBar133;
    BOOL m_bMessageShown;
    CToolBar m_wndToolBar131;
    CToolBar m_wndToolBar634;
    CToolBar m_wndToolBar133;
    CToolBar m_wndToolBar135;
    CToolBar m_wndToolBar128;
    CToolBar m_wndToolBar137;
    CToolBar m_wndToolBar139;
    BOOL m_bShowBar135;
    BOOL m_bShowBar137;
    BOOL m_bShowBar139;
    BOOL m_bPrintPreview;
    CStatusBar m_wndStatusBar;

    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnPaint();
    void OnClose();
    void OnHelp();
    LRESULT OnMonitorStopped(WPARAM wParam, LPARAM lParam);
    LRESULT OnShowMessage(WPARAM wParam, LPARAM lParam);

private:
    BOOL CreateToolBar(CToolBar& bar, UINT nID, DWORD dwAlign);
    BOOL CreateBars();
    void ShowProgramBars();
    void HideProgramBars();
    void SizeStatusPanes();

    DECLARE_MESSAGE_MAP()
};

// Keeps a view's monitoring poll still while the user is asked whether to
// leave monitoring: stops its poll timer and lets a poll cycle in flight end.
void PauseMonitorPoll(CTamblePCView* view);
void ResumeMonitorPoll(CTamblePCView* view);
// Asks to leave a running simulation or monitoring of the view and leaves
// it on OK; FALSE when the user keeps it running.
BOOL LeaveRunMode(CTamblePCView* view);
// Asks the question of string nIDText in the program's OK/Cancel dialog;
// TRUE for OK.
BOOL ConfirmText(UINT nIDText);
// The main frame of the program, or nullptr.
CMainFrame* GetMainFrame();
