#pragma once
// A small multiple-document program of the window layer for the tests: an
// application, an MDI main frame with a toolbar and status bar, child
// frames, and a document whose one value is saved through the archive. Each
// object records the commands it handled in one shared log.
#include "fixture_ids.h"

#include "ui/docview/CDocument.h"
#include "ui/docview/CMDIChildWnd.h"
#include "ui/docview/CMDIFrameWnd.h"
#include "ui/docview/CMultiDocTemplate.h"
#include "ui/docview/CScrollView.h"
#include "ui/docview/CStatusBar.h"
#include "ui/docview/CToolBar.h"
#include "ui/docview/CWinApp.h"

#include <string>
#include <vector>

// Commands, each handled by the objects named in its comment.
enum : UINT {
    ID_ROUTE_ALL = 40001,       // view, document, child, main, app
    ID_ROUTE_DOC = 40002,       // document, child, main, app
    ID_ROUTE_CHILD = 40003,     // child, main, app
    ID_ROUTE_MAIN = 40004,      // main, app
    ID_ROUTE_APP = 40005,       // app
    ID_DISABLED_BY_DOC = 40006, // view handles it; the document's update handler disables it
};

std::vector<std::string>& CommandLog();

class CTestDoc : public CDocument {
    DECLARE_DYNCREATE(CTestDoc)
public:
    void Serialize(CArchive& ar) override;

    int m_nValue = 0;
    CString m_strText;
    BOOL m_bFailSave = FALSE;

    void OnRouteAll() { CommandLog().push_back("doc"); }
    void OnRouteDoc() { CommandLog().push_back("doc"); }
    void OnUpdateDisabled(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }
    DECLARE_MESSAGE_MAP()
};

class CTestView : public CScrollView {
    DECLARE_DYNCREATE(CTestView)
public:
    void OnDraw(CDC* pDC) override;
    void OnInitialUpdate() override;

    int m_nInitialUpdates = 0;
    BOOL m_bGrid = FALSE;

    void OnRouteAll() { CommandLog().push_back("view"); }
    void OnDisabled() { CommandLog().push_back("view-disabled"); }
    void OnViewGrid() { m_bGrid = !m_bGrid; }
    void OnUpdateViewGrid(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_bGrid); }
    void OnUpdateViewZoom(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }
    DECLARE_MESSAGE_MAP()
};

class CTestChildFrame : public CMDIChildWnd {
    DECLARE_DYNCREATE(CTestChildFrame)
public:
    void OnRouteAll() { CommandLog().push_back("child"); }
    void OnRouteDoc() { CommandLog().push_back("child"); }
    void OnRouteChild() { CommandLog().push_back("child"); }
    DECLARE_MESSAGE_MAP()
};

class CTestMainFrame : public CMDIFrameWnd {
    DECLARE_DYNCREATE(CTestMainFrame)
public:
    CToolBar m_wndToolBar;
    CStatusBar m_wndStatusBar;

    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnRouteAll() { CommandLog().push_back("main"); }
    void OnRouteDoc() { CommandLog().push_back("main"); }
    void OnRouteChild() { CommandLog().push_back("main"); }
    void OnRouteMain() { CommandLog().push_back("main"); }
    void OnHelp() { CommandLog().push_back("help"); }
    void OnUpdateMode(CCmdUI* pCmdUI) { pCmdUI->SetText("Mode: Run"); }
    DECLARE_MESSAGE_MAP()
};

class CTestApp : public CWinApp {
public:
    CTestApp() : CWinApp("UiTestApp") {}
    BOOL InitInstance() override;

    CMultiDocTemplate* m_pTemplate = nullptr;

    void OnRouteAll() { CommandLog().push_back("app"); }
    void OnRouteDoc() { CommandLog().push_back("app"); }
    void OnRouteChild() { CommandLog().push_back("app"); }
    void OnRouteMain() { CommandLog().push_back("app"); }
    void OnRouteApp() { CommandLog().push_back("app"); }
    DECLARE_MESSAGE_MAP()
};
