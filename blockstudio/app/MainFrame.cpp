// The main frame: its bars, their arrangement and closing the program.
#include "app/AppGlobals.h"
#include "app/CChildFrame.h"
#include "dialogs/CConfirmDlg.h"
#include "link/CLinkPort.h"
#include "app/CMainFrame.h"
#include "document/CTamblePCDoc.h"
#include "view/CTamblePCView.h"

#include "fbd_app_ids.h"

#include "ui/CClientDC.h"
#include "ui/docview/CMultiDocTemplate.h"
#include "ui/CPaintDC.h"
#include "ui/docview/CWinApp.h"

#include <chrono>
#include <thread>

IMPLEMENT_DYNCREATE(CMainFrame, CMDIFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CMDIFrameWnd)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_WM_CLOSE()
    ON_COMMAND(ID_HELP_TOPICS, OnHelp)
    ON_MESSAGE(WM_MONITOR_STOPPED, OnMonitorStopped)
    ON_MESSAGE(WM_MONITOR_MESSAGE, OnShowMessage)
END_MESSAGE_MAP()

namespace {
// The order here fixes the pane numbers that SetStatusText takes: 1 is the version, 4 the model, 6
// the free pane. Pane 0 gets the file name from the document instead.
const UINT kIndicators[CMainFrame::kStatusPanes] = {
    ID_INDICATOR_FILE, ID_INDICATOR_VERSION, ID_INDICATOR_STATUS, ID_INDICATOR_OFFLINE,
    ID_INDICATOR_MODEL, ID_INDICATOR_PAGE, ID_INDICATOR_FREE,
};
const DWORD kBarStyle = WS_CHILD | WS_VISIBLE | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC | CBRS_BORDER_BOTTOM;
// The document's commands restart this same timer with their own constant, also 400, so a change
// here must be made there too.
const UINT kMonitorPollMs = 400;
// How long a poll cycle of the monitoring worker may take to end.
const auto kMonitorCycleEnd = std::chrono::milliseconds(400);
const int kPaneWidthPerChar = 10;

int TextLength(UINT nID)
{
    CString text;
    text.LoadString(nID);
    return text.GetLength();
}

int ShowCommand(BOOL bShow)
{
    return bShow ? SW_SHOW : SW_HIDE;
}
} // namespace

// Anything but OK, closing the dialog included, counts as a refusal.
BOOL ConfirmText(UINT nIDText)
{
    CConfirmDlg confirm(nullptr);
    confirm.m_strText.LoadString(nIDText);
    return confirm.DoModal() == IDOK;
}

// Gives nullptr when there is no main window or it is of another class, so callers test the
// result.
CMainFrame* GetMainFrame()
{
    return dynamic_cast<CMainFrame*>(AfxGetMainWnd());
}

// Killing the timer only prevents further ticks; the sleep gives a cycle already under way time to
// end. It blocks the calling thread for 400 ms. The painting and slow monitoring timers keep
// running.
void PauseMonitorPoll(CTamblePCView* view)
{
    view->KillTimer(CTamblePCView::TIMER_MONITOR_POLL);
    std::this_thread::sleep_for(kMonitorCycleEnd);
}

void ResumeMonitorPoll(CTamblePCView* view)
{
    view->SetTimer(CTamblePCView::TIMER_MONITOR_POLL, kMonitorPollMs);
}

CMainFrame::CMainFrame()
    : m_nShowBar133(SW_SHOWNORMAL), m_bMessageShown(FALSE), m_bShowBar135(FALSE), m_bShowBar137(FALSE),
      m_bShowBar139(FALSE), m_bPrintPreview(FALSE)
{
    m_menuDoc.LoadMenu(IDR_FBDTYPE);
}

// The port is a global that outlives the frame, so a link still open is closed here.
CMainFrame::~CMainFrame()
{
    if (g_LinkPort.IsOpen())
        g_LinkPort.Close();
}

BOOL CMainFrame::CreateToolBar(CToolBar& bar, UINT nID, DWORD dwAlign)
{
    return bar.CreateEx(this, TBSTYLE_FLAT, kBarStyle | dwAlign, CRect(0, 0, 0, 0), AFX_IDW_TOOLBAR)
        && bar.LoadToolBar(nID);
}

// The first bar that fails ends the work, and OnCreate then refuses the window.
BOOL CMainFrame::CreateBars()
{
    if (!CreateToolBar(m_wndToolBar128, IDR_TOOLBAR_START, CBRS_ALIGN_TOP)
        || !CreateToolBar(m_wndToolBar634, IDR_TOOLBAR_FILE, CBRS_ALIGN_TOP)
        || !CreateToolBar(m_wndToolBar131, IDR_TOOLBAR_EDIT, CBRS_ALIGN_TOP))
        return FALSE;
    if (!m_wndStatusBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR)
        || !m_wndStatusBar.SetIndicators(kIndicators, kStatusPanes))
        return FALSE;
    if (!CreateToolBar(m_wndToolBar133, IDR_TOOLBAR_PALETTES, CBRS_ALIGN_BOTTOM)
        || !CreateToolBar(m_wndToolBar135, IDR_TOOLBAR_CONSTANTS, CBRS_ALIGN_BOTTOM)
        || !CreateToolBar(m_wndToolBar137, IDR_TOOLBAR_LOGIC, CBRS_ALIGN_BOTTOM)
        || !CreateToolBar(m_wndToolBar139, IDR_TOOLBAR_FUNCTION, CBRS_ALIGN_BOTTOM))
        return FALSE;
    // The shared bar style contains WS_VISIBLE, so these three palettes come up shown and are
    // hidden to match their flags, which start as FALSE.
    m_wndToolBar135.ShowWindow(SW_HIDE);
    m_wndToolBar137.ShowWindow(SW_HIDE);
    m_wndToolBar139.ShowWindow(SW_HIDE);
    return TRUE;
}

int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CMDIFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    CString title;
    title.LoadString(IDR_MAINFRAME);
    SetTitle(title);
    if (!CreateBars())
        return -1;
    // Docking has to be enabled on both the bar and the frame before the bar is docked.
    // ArrangeBars comes last because it shows, hides and sizes bars that must exist by then.
    m_wndToolBar128.EnableDocking(CBRS_ALIGN_ANY);
    EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&m_wndToolBar128);
    ArrangeBars();
    return 0;
}

// The frame paints nothing of its own; painting keeps the bars in step with
// the open programs.
void CMainFrame::OnPaint()
{
    // The device context is not drawn on but is still needed: constructing it validates the update
    // region, and without that Windows would keep sending WM_PAINT.
    CPaintDC dc(this);
    ArrangeBars();
}

// With a program window active the program's bars are shown, except in print preview, where they
// are left as they are. The layout is recalculated last, once visibility, pane widths and menu are
// settled.
void CMainFrame::ArrangeBars()
{
    if (dynamic_cast<CChildFrame*>(MDIGetActive())) {
        if (!m_bPrintPreview)
            ShowProgramBars();
    } else {
        HideProgramBars();
    }
    OnUpdateFrameMenu();
    RecalcLayout();
}

void CMainFrame::OnUpdateFrameMenu()
{
    if (!dynamic_cast<CChildFrame*>(MDIGetActive()))
        ShowMenu(&m_menuDefault);
    else if (!m_bPrintPreview)
        ShowMenu(&m_menuDoc);
}

void CMainFrame::ShowProgramBars()
{
    m_wndToolBar128.ShowWindow(SW_HIDE);
    m_wndToolBar131.ShowWindow(SW_SHOW);
    m_wndToolBar634.ShowWindow(SW_SHOW);
    m_wndStatusBar.ShowWindow(SW_SHOW);
    // This member already holds a show command, which a new document sets to SW_SHOWNORMAL; the
    // other palettes keep a BOOL that has to be converted.
    m_wndToolBar133.ShowWindow(m_nShowBar133);
    m_wndToolBar135.ShowWindow(ShowCommand(m_bShowBar135));
    m_wndToolBar137.ShowWindow(ShowCommand(m_bShowBar137));
    m_wndToolBar139.ShowWindow(ShowCommand(m_bShowBar139));
    SizeStatusPanes();
}

// The remembered state of the palettes is not touched, so ShowProgramBars can bring them back as
// they were.
void CMainFrame::HideProgramBars()
{
    m_wndToolBar131.ShowWindow(SW_HIDE);
    m_wndToolBar634.ShowWindow(SW_HIDE);
    m_wndToolBar133.ShowWindow(SW_HIDE);
    m_wndStatusBar.ShowWindow(SW_HIDE);
}

// The file pane takes a sixth of the screen; each other pane ten pixels per
// character of its first text.
void CMainFrame::SizeStatusPanes()
{
    CClientDC dc(this);
    for (int pane = 0; pane < kStatusPanes; ++pane) {
        // The id and style are read first and written back unchanged, so that only the width
        // changes. On a screen 1920 pixels wide the file pane gets 320; a pane with a text of 8
        // characters gets 80.
        UINT id = 0, style = 0;
        int width = 0;
        m_wndStatusBar.GetPaneInfo(pane, id, style, width);
        if (pane == 0)
            width = dc.GetDeviceCaps(HORZRES) / 6;
        else if (pane == kStatusPanes - 1)
            width = kPaneWidthPerChar * TextLength(ID_INDICATOR_PAGE);
        else
            width = kPaneWidthPerChar * TextLength(id);
        m_wndStatusBar.SetPaneInfo(pane, id, style, width);
    }
}

// Gives nullptr without an active child window, and also when its active view is of another class.
CTamblePCView* CMainFrame::GetActiveProgramView()
{
    CMDIChildWnd* child = MDIGetActive();
    return child ? dynamic_cast<CTamblePCView*>(child->GetActiveView()) : nullptr;
}

// Returns TRUE when the view may be closed, at once if neither mode is on, and FALSE when the user
// wants to keep running. The view must not be null. OnSimulator and OnMonitor are called only
// while their mode is on.
BOOL LeaveRunMode(CTamblePCView* view)
{
    if (view->m_bSimulating) {
        if (!ConfirmText(IDS_LEAVE_SIMULATION))
            return FALSE;
        view->OnSimulator();
    } else if (view->m_bMonitoring) {
        // Polling is paused before the question, so that no new poll starts while the dialog is
        // open. A refusal has to restart the timer, or monitoring would stay on without polling.
        PauseMonitorPoll(view);
        if (!ConfirmText(IDS_LEAVE_MONITORING)) {
            ResumeMonitorPoll(view);
            return FALSE;
        }
        view->OnMonitor();
    }
    return TRUE;
}

// Running simulations and monitoring are left first (the user may keep them
// and the window); then each modified program is offered for saving, and a
// Cancel on the last one keeps the window.
void CMainFrame::OnClose()
{
    if (m_bPrintPreview) {
        CMDIFrameWnd::OnClose();
        return;
    }
    BYTE cancelled = FALSE;
    // Without a template there are no programs to ask about and the loop is skipped.
    POSITION position = g_pDocTemplate ? g_pDocTemplate->GetFirstDocPosition() : nullptr;
    while (position) {
        // GetNextDoc moves the position on before the document is handled, which matters because
        // SaveModifiedAndClose may close that document. The cast is unchecked and relies on the
        // template holding CTamblePCDoc documents only.
        CTamblePCDoc* document = static_cast<CTamblePCDoc*>(g_pDocTemplate->GetNextDoc(position));
        POSITION viewPosition = document->GetFirstViewPosition();
        CTamblePCView* view = viewPosition ? dynamic_cast<CTamblePCView*>(document->GetNextView(viewPosition)) : nullptr;
        // Refusing here ends the whole close, but programs handled earlier in the loop are not put
        // back: their run mode has been left, and modified ones may already be closed.
        if (view && !LeaveRunMode(view))
            return;
        cancelled = FALSE;
        if (document->IsModified())
            document->SaveModifiedAndClose(cancelled);
    }
    if (cancelled)
        return;
    CMDIFrameWnd::OnClose();
}
