/*
 * Builds the launcher's main window and opens its help book. PreCreateWindow settles style, size
 * and position before the window exists; OnCreate then adds the toolbar.
 */
#include "app/CMainFrame.h"
#include "app/CQM5ClientApp.h"

#include "launcher_ids.h"

#include "core/AfxMessageBox.h"
#include "ui/Afx.h"
#include "ui/detail/UiBackend.h"

IMPLEMENT_DYNCREATE(CMainFrame, CFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CFrameWnd)
    ON_WM_CREATE()
    ON_COMMAND(ID_HELP_HOW_TO, OnHelpHowTo)
END_MESSAGE_MAP()

namespace {
const char kHelpFileName[] = "/SuiteLauncher.chm";
const DWORD kToolBarStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC;
} // namespace

// No sizing border, no minimize or maximize box, and a caption that shows
// the bare title; centred on the screen.
BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!CFrameWnd::PreCreateWindow(cs))
        return FALSE;
    // Assigned, not combined, so the style bits chosen by the base class are dropped.
    cs.style = WS_SYSMENU;
    cs.cx = kStartWidth;
    cs.cy = kStartHeight;
    // A 1920 by 1080 screen puts the frame at (760, 390); without a backend the screen counts as
    // the frame's own size and the result is (0, 0).
    const CSize screen = AfxGetBackend() ? AfxGetBackend()->GetScreenSize() : CSize(kStartWidth, kStartHeight);
    cs.x = (screen.cx - kStartWidth) / 2;
    cs.y = (screen.cy - kStartHeight) / 2;
    return TRUE;
}

int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // Returning -1 makes the window's creation fail, so the frame does not open without its
    // toolbar.
    if (!m_wndToolBar.CreateEx(this, TBSTYLE_FLAT, kToolBarStyle, CRect(0, 0, 0, 0), AFX_IDW_TOOLBAR)
        || !m_wndToolBar.LoadToolBar(IDR_LAUNCHER_FRAME))
        return -1;
    return 0;
}

void CMainFrame::OnHelpHowTo()
{
    const CQM5ClientApp* app = static_cast<CQM5ClientApp*>(AfxGetApp());
    if (!AfxShowHelp(app->m_strDir + kHelpFileName))
        AfxMessageBox("The help file was not found!", MB_OK);
}
