/*
 * A small MDI program for the user interface tests to drive. Starting the application registers
 * one template that ties document, child frame and view together, then loads the main frame, whose
 * creation adds a toolbar and a status bar. The routing commands are mapped in nested sets: the
 * view takes only ID_ROUTE_ALL, and document, child frame, main frame and application each take
 * one more. Which object answers a command therefore shows how far it travelled.
 */
#include "TestApp.h"

#include "core/CArchive.h"
#include "core/CArchiveException.h"
#include "gdi/CDC.h"

// The log is built on the first call and shared by all callers through the reference; entries stay
// from one test to the next unless someone clears them.
std::vector<std::string>& CommandLog()
{
    static std::vector<std::string> log;
    return log;
}

// --- document ----------------------------------------------------------------

IMPLEMENT_DYNCREATE(CTestDoc, CDocument)

BEGIN_MESSAGE_MAP(CTestDoc, CDocument)
    ON_COMMAND(ID_ROUTE_ALL, OnRouteAll)
    ON_COMMAND(ID_ROUTE_DOC, OnRouteDoc)
    ON_UPDATE_COMMAND_UI(ID_DISABLED_BY_DOC, OnUpdateDisabled)
END_MESSAGE_MAP()

void CTestDoc::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_nValue;
        // Fails with the value already written and the text not, so the save breaks off halfway
        // through the archive.
        if (m_bFailSave)
            throw CArchiveException(CArchiveException::genericException, GetPathName());
        ar << m_strText;
    } else {
        // Reads in the order of writing, value before text; the two branches must change together.
        ar >> m_nValue >> m_strText;
    }
}

// --- view ----------------------------------------------------------------------

IMPLEMENT_DYNCREATE(CTestView, CScrollView)

BEGIN_MESSAGE_MAP(CTestView, CScrollView)
    ON_COMMAND(ID_ROUTE_ALL, OnRouteAll)
    ON_COMMAND(ID_DISABLED_BY_DOC, OnDisabled)
    ON_COMMAND(ID_VIEW_GRID, OnViewGrid)
    ON_UPDATE_COMMAND_UI(ID_VIEW_GRID, OnUpdateViewGrid)
    ON_UPDATE_COMMAND_UI(ID_VIEW_ZOOM, OnUpdateViewZoom)
END_MESSAGE_MAP()

void CTestView::OnInitialUpdate()
{
    ++m_nInitialUpdates;
    // MM_TEXT maps one logical unit to one pixel, so the scrolled area is 2000 by 1500 pixels.
    SetScrollSizes(MM_TEXT, CSize(2000, 1500));
    CScrollView::OnInitialUpdate();
}

void CTestView::OnDraw(CDC* pDC)
{
    const CRect square(0, 0, 100, 100);
    pDC->FillSolidRect(&square, RGB(255, 0, 0));
}

// --- frames ------------------------------------------------------------------------

IMPLEMENT_DYNCREATE(CTestChildFrame, CMDIChildWnd)

BEGIN_MESSAGE_MAP(CTestChildFrame, CMDIChildWnd)
    ON_COMMAND(ID_ROUTE_ALL, OnRouteAll)
    ON_COMMAND(ID_ROUTE_DOC, OnRouteDoc)
    ON_COMMAND(ID_ROUTE_CHILD, OnRouteChild)
END_MESSAGE_MAP()

IMPLEMENT_DYNCREATE(CTestMainFrame, CMDIFrameWnd)

BEGIN_MESSAGE_MAP(CTestMainFrame, CMDIFrameWnd)
    ON_WM_CREATE()
    ON_COMMAND(ID_ROUTE_ALL, OnRouteAll)
    ON_COMMAND(ID_ROUTE_DOC, OnRouteDoc)
    ON_COMMAND(ID_ROUTE_CHILD, OnRouteChild)
    ON_COMMAND(ID_ROUTE_MAIN, OnRouteMain)
    ON_COMMAND(ID_HELP, OnHelp)
    ON_UPDATE_COMMAND_UI(ID_INDICATOR_MODE, OnUpdateMode)
END_MESSAGE_MAP()

int CTestMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // The result -1 makes window creation fail, which makes LoadFrame fail and InitInstance return
    // FALSE.
    if (CMDIFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // The separator comes first, as the pane for messages; the count given to SetIndicators must
    // match this array.
    static const UINT indicators[] = {ID_SEPARATOR, ID_INDICATOR_MODE};
    // The || keeps the order: buttons are loaded only into a toolbar that was created.
    if (!m_wndToolBar.CreateEx(this, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP | CBRS_TOOLTIPS | CBRS_FLYBY) || !m_wndToolBar.LoadToolBar(IDR_MAIN))
        return -1;
    if (!m_wndStatusBar.Create(this) || !m_wndStatusBar.SetIndicators(indicators, 2))
        return -1;
    return 0;
}

// --- application ------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CTestApp, CWinApp)
    ON_COMMAND(ID_ROUTE_ALL, OnRouteAll)
    ON_COMMAND(ID_ROUTE_DOC, OnRouteDoc)
    ON_COMMAND(ID_ROUTE_CHILD, OnRouteChild)
    ON_COMMAND(ID_ROUTE_MAIN, OnRouteMain)
    ON_COMMAND(ID_ROUTE_APP, OnRouteApp)
    ON_COMMAND(ID_FILE_NEW, OnFileNew)
END_MESSAGE_MAP()

BOOL CTestApp::InitInstance()
{
    // The registry key must be set before the profile settings are loaded, since they are read
    // from under it.
    SetRegistryKey("UiTests");
    LoadStdProfileSettings(8);
    m_pTemplate = new CMultiDocTemplate(IDR_DOC, RUNTIME_CLASS(CTestDoc), RUNTIME_CLASS(CTestChildFrame),
                                        RUNTIME_CLASS(CTestView));
    // The application owns the template from here on; m_pTemplate only refers to it.
    AddDocTemplate(m_pTemplate);
    CTestMainFrame* frame = new CTestMainFrame;
    if (!frame->LoadFrame(IDR_MAIN))
        return FALSE;
    m_pMainWnd = frame;
    frame->ShowWindow(SW_SHOWMAXIMIZED);
    return TRUE;
}
