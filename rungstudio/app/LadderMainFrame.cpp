// The main frame: its bars and status panes, closing the program, F1 and
// the end of monitoring.
#include "app/CMainFrame.h"
#include "app/LadderHelpTopics.h"
#include "document/CQM5LADDERDoc.h"
#include "view/CQM5LADDERView.h"

#include "dialogs/CLadderMessageDlg.h"
#include "link/CLinkPrompts.h"
#include "rungstudio_ids.h"
#include "ui/Afx.h"
#include "ui/CClientDC.h"
#include "ui/CPaintDC.h"
#include "ui/docview/CMDIChildWnd.h"

#include <memory>

IMPLEMENT_DYNCREATE(CMainFrame, CMDIFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CMDIFrameWnd)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_COMMAND(ID_LADDER_CONTEXT_HELP, OnContextHelp)
    ON_WM_CLOSE()
    ON_MESSAGE(WM_USER + 1, OnMonitorStopped)
    ON_MESSAGE(WM_USER + 2, OnMonitorError)
    ON_MESSAGE(CLinkPrompts::WM_LINK_SHOW_TEXT, OnLinkText)
END_MESSAGE_MAP()

namespace {

// Entries stand in pane order: the pane number is the index for texts, widths and labels, so
// moving an entry moves its pane.
const UINT kIndicators[CMainFrame::kStatusPanes] = {
    IDS_LADDER_NO_FILE_NAME, IDS_LADDER_PANE_FIRMWARE, IDS_LADDER_PANE_RUNSTATE,
    IDS_LADDER_NOT_LINKED,   IDS_LADDER_PANE_MODEL,    IDS_LADDER_PANE_STATION,
};
const DWORD kBarStyle = WS_CHILD | WS_VISIBLE | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC;
const int kPaneWidthPerChar = 10;
const int kMonitorCommand = 32775;

CString LoadText(UINT nID)
{
    CString text;
    text.LoadString(nID);
    return text;
}

// The label of a pane: its indicator text up to its last ':'.
CString PaneLabel(int pane)
{
    const CString indicator = LoadText(kIndicators[pane]);
    // Without a ':' ReverseFind gives -1, so Left(0) makes the label empty. An indicator "A:B:
    // off" gives "A:B:".
    return indicator.Left(indicator.ReverseFind(':') + 1);
}

BOOL CreateBar(CMainFrame* frame, CToolBarEx& bar, UINT nID, DWORD dwAlign)
{
    return bar.CreateEx(frame, TBSTYLE_FLAT, kBarStyle | dwAlign, CRect(0, 0, 0, 0), AFX_IDW_TOOLBAR)
        && bar.LoadToolBar(nID);
}

} // namespace

BOOL CMainFrame::CreateBars()
{
    if (!CreateBar(this, m_wndToolBar, IDR_LADDER_MAINFRAME, CBRS_ALIGN_TOP | CBRS_GRIPPER))
        return FALSE;
    if (!m_wndStatusBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR)
        || !m_wndStatusBar.SetIndicators(kIndicators, kStatusPanes))
        return FALSE;
    return CreateBar(this, m_wndToolBar2, IDR_LADDER_TOOLBAR_EDIT, CBRS_ALIGN_BOTTOM)
        && CreateBar(this, m_wndToolBar3, IDR_LADDER_TOOLBAR_COILS, CBRS_ALIGN_BOTTOM)
        && CreateBar(this, m_wndToolBar4, IDR_LADDER_TOOLBAR_RUN, CBRS_ALIGN_BOTTOM);
}

int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // The base class goes first because the bars are created as children of this frame. Returning
    // -1 makes the window's creation fail.
    if (CMDIFrameWnd::OnCreate(lpCreateStruct) == -1 || !CreateBars())
        return -1;
    m_wndToolBar.EnableDocking(CBRS_ALIGN_ANY);
    m_wndToolBar2.EnableDocking(CBRS_ALIGN_BOTTOM);
    m_wndToolBar3.EnableDocking(CBRS_ALIGN_BOTTOM);
    m_wndToolBar4.EnableDocking(CBRS_ALIGN_BOTTOM);
    // The frame and each bar must allow docking before DockControlBar is called. Only the first
    // bar may dock on any side; the other three stay at the bottom.
    EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&m_wndToolBar);
    DockControlBar(&m_wndToolBar2);
    DockControlBar(&m_wndToolBar3);
    DockControlBar(&m_wndToolBar4);
    SetPaneWidths();
    return 0;
}

// The tools and run-mode bars; floating ones go with their frames.
void CMainFrame::ShowLowerBars(BOOL show, BOOL remember)
{
    // A bar without a window yet is skipped, so this may be called before the bars exist.
    for (CToolBarEx* bar : {&m_wndToolBar2, &m_wndToolBar3, &m_wndToolBar4})
        if (bar->GetSafeHwnd())
            ShowControlBar(bar, show, FALSE);
    // With remember off, m_bBottomBarsVisible keeps the last remembered choice although the bars
    // themselves change.
    if (remember)
        m_bBottomBarsVisible = show;
    RecalcLayout();
}

// Pane 0 takes a sixth of the screen; the others ten pixels for each
// character of their indicator.
void CMainFrame::SetPaneWidths()
{
    CClientDC dc(this);
    const int screenWidth = dc.GetDeviceCaps(HORZRES);
    for (int pane = 0; pane < kStatusPanes; ++pane) {
        // On a screen 1920 pixels wide pane 0 gets 320; a 12-character indicator gives its pane
        // 120.
        const int width = pane == 0 ? screenWidth / 6 : kPaneWidthPerChar * LoadText(kIndicators[pane]).GetLength();
        m_wndStatusBar.SetPaneInfo(pane, kIndicators[pane], 0, width);
        // Only the link pane starts with a text, its indicator after a blank; the others stay
        // empty until a value is set.
        m_wndStatusBar.SetPaneText(pane, pane == kPaneLink ? " " + LoadText(kIndicators[pane]) : CString());
    }
}

// The program window covers the frame's client area.
void CMainFrame::OnPaint()
{
    // Constructing the paint DC validates the update region. Without it Windows would keep sending
    // WM_PAINT.
    CPaintDC dc(this);
}

void CMainFrame::SetStatusText(int pane, CString value)
{
    if (pane < 0 || pane >= kStatusPanes)
        return;
    CString text;
    // The link pane shows the bare value because its indicator is a whole state text, not a label.
    // For the rest, label "A:" and value "5" give " A:5", or "A:5" in the station pane.
    if (pane == kPaneLink)
        text = " " + value;
    else if (pane == kPaneStation)
        text = PaneLabel(pane) + value;
    else
        text = " " + PaneLabel(pane) + value;
    m_wndStatusBar.SetPaneText(pane, text);
}

void CMainFrame::SetPaneTextDirect(int pane, const CString& value)
{
    // The value is shown exactly as given, with no label or leading blank; a pane number out of
    // range is ignored.
    if (pane >= 0 && pane < kStatusPanes)
        m_wndStatusBar.SetPaneText(pane, value);
}

CQM5LADDERView* CMainFrame::GetActiveLadderView() const
{
    CMDIChildWnd* child = MDIGetActive();
    // Null when no child window is open or its active view is of another class, so callers must
    // test the result.
    return child ? dynamic_cast<CQM5LADDERView*>(child->GetActiveView()) : nullptr;
}

BOOL CMainFrame::PreTranslateMessage(MSG* pMsg)
{
    // F1 is taken before the message is dispatched, so it works when a child window has the focus.
    // TRUE marks it as handled and keeps it from that window.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_F1) {
        OnContextHelp();
        return TRUE;
    }
    return CMDIFrameWnd::PreTranslateMessage(pMsg);
}

// Help opens in the help viewer, by topic; nothing goes through a shell.
void CMainFrame::OnContextHelp()
{
    CQM5LADDERView* view = GetActiveLadderView();
    // The topic is read from the active view at the moment of the call; without a ladder view it
    // is empty and the book opens at its start.
    const CString topic = view ? LadderHelpTopicAtCursor(*view) : CString();
    if (!AfxShowHelp(LadderHelpBookPath(), topic)) {
        CLadderMessageDlg message(nullptr);
        message.m_strText = LoadText(IDS_LADDER_FILE_MISSING);
        message.DoModal();
    }
}

void CMainFrame::OnClose()
{
    CQM5LADDERView* view = GetActiveLadderView();
    CQM5LADDERDoc* doc = view ? view->GetDocument() : nullptr;
    // With no ladder view, an unmodified document or m_bPrinting set, no question is asked here
    // and control goes straight to the base class.
    if (doc && !m_bPrinting && doc->IsModified()) {
        const int answer = MessageBox(LoadText(IDS_LADDER_SAVE_CHANGES), LoadText(IDS_LADDER_SAVE_CAPTION),
                                      MB_YESNOCANCEL | MB_ICONINFORMATION);
        // Yes closes only once the program is saved; a refused check, a
        // cancelled dialog or a failed write keep the window and changes.
        if (answer == IDCANCEL || (answer == IDYES && !doc->SaveProgram()))
            return;
        // Reached after a successful save or after No, which drops the changes. Clearing the flag
        // keeps the base class's close from asking about the same document again.
        doc->SetModifiedFlag(FALSE);
    }
    CMDIFrameWnd::OnClose();
}

void CMainFrame::ShowLinkState(CQM5LADDERView* view)
{
    SetStatusText(kPaneLink, LoadText(view->m_bLinked ? IDS_LADDER_LINKED : IDS_LADDER_NOT_LINKED));
    RecalcLayout();
}

LRESULT CMainFrame::OnMonitorStopped(WPARAM, LPARAM)
{
    CQM5LADDERView* view = GetActiveLadderView();
    // A stop message that arrives when monitoring is already off does nothing, so the command is
    // not sent a second time.
    if (!view || !view->m_bMonitoring)
        return 0;
    // SendMessage returns only after the view has handled the command, so ShowLinkState then reads
    // the m_bLinked that the command left behind.
    view->SendMessage(WM_COMMAND, kMonitorCommand, 0);
    ShowLinkState(view);
    view->Invalidate();
    return 0;
}

LRESULT CMainFrame::OnMonitorError(WPARAM, LPARAM)
{
    // The pane is updated before the dialog, since DoModal does not return until the user closes
    // it.
    if (CQM5LADDERView* view = GetActiveLadderView())
        ShowLinkState(view);
    CLadderMessageDlg message(nullptr);
    message.m_strText = LoadText(IDS_LADDER_MONITOR_ERROR);
    message.DoModal();
    return 0;
}

// A text of the relay link, posted by the monitor worker or by an exchange
// that gave up; the frame frees it.
LRESULT CMainFrame::OnLinkText(WPARAM wParam, LPARAM)
{
    // Ownership is taken first, so the text is freed on every way out. The sender must allocate it
    // with new and leave it alone after posting; a null pointer still shows the dialog, with
    // m_strText left as constructed.
    const std::unique_ptr<CString> text(reinterpret_cast<CString*>(wParam));
    CLadderMessageDlg message(nullptr);
    if (text)
        message.m_strText = *text;
    message.DoModal();
    return 0;
}
