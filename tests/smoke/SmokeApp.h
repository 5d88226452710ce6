#pragma once
// A small program of the window layer for the smoke test, run on the real
// backend: an MDI main frame with menus, toolbar and status bar, a child
// frame with a drawn view, and a dialog from a template whose first edit
// takes digits only. Timers walk it through the steps a user would take;
// what happened is kept in SmokeResults for the test to check.
#include "smoke_ids.h"

#include "core/CResourceLibrary.h"
#include "ui/CDialog.h"
#include "ui/docview/CDocument.h"
#include "ui/controls/CEdit.h"
#include "ui/docview/CMDIChildWnd.h"
#include "ui/docview/CMDIFrameWnd.h"
#include "ui/docview/CStatusBar.h"
#include "ui/docview/CToolBar.h"
#include "ui/docview/CScrollView.h"
#include "ui/docview/CWinApp.h"

#include <string>
#include <vector>

struct SmokeResults {
    BOOL typedBySimulator = FALSE;
    CString typedNumber;
    INT_PTR dialogResult = -1;
    int viewPaints = 0;
    int viewClicks = 0;
    int gridCommands = 0;
    int openDocuments = 0;
    int messageAnswer = 0;
    int zoomUpdates = 0;
    int selectedTab = -1;
    CString spinCount;
    int clickedRow = -1;
    int selectedRow = -1;
    INT_PTR partsResult = -1;
    WPARAM workerMessage = 0;
    CString clipboard;
    // The first change of a list's, combo box's or tab row's items that the
    // native control did not show as the layer has it; empty when none.
    CString itemsNotShown;
    BOOL missingHelpShown = TRUE;
    BOOL timedOut = FALSE;
    std::vector<std::string> pictures;
};

SmokeResults& Results();

class CSmokeDoc : public CDocument {
    DECLARE_DYNCREATE(CSmokeDoc)
};

class CSmokeView : public CScrollView {
    DECLARE_DYNCREATE(CSmokeView)
public:
    void OnInitialUpdate() override;
    void OnDraw(CDC* pDC) override;
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnViewGrid();
    void OnUpdateViewGrid(CCmdUI* pCmdUI);
    void OnUpdateViewZoom(CCmdUI* pCmdUI);

    BOOL m_bGrid = TRUE;
    DECLARE_MESSAGE_MAP()
};

class CSmokeChildFrame : public CMDIChildWnd {
    DECLARE_DYNCREATE(CSmokeChildFrame)
};

// Takes digits and editing keys; other characters never reach the text.
class CDigitsEdit : public CEdit {
public:
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    DECLARE_MESSAGE_MAP()
};

class CEntryDialog : public CDialog {
public:
    CEntryDialog() : CDialog(IDD_ENTRY) {}
    BOOL OnInitDialog() override;
    void OnTimer(UINT_PTR nIDEvent);

    CDigitsEdit m_number;
    CString m_strNumber;
    DECLARE_MESSAGE_MAP()

private:
    int m_nStep = 0;
};

// Tabs, a tree, a table, a spin with its buddy, radio buttons and a scroll
// bar, filled in code; the user's change of tab reaches it as a notification.
class CPartsDialog : public CDialog {
public:
    CPartsDialog() : CDialog(IDD_LISTS) {}
    BOOL OnInitDialog() override;
    void OnTimer(UINT_PTR nIDEvent);
    void OnTabChanged(NMHDR* pNMHDR, LRESULT* pResult);
    void OnTableClicked(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    int m_nStep = 0;
};

class CSmokeMainFrame : public CMDIFrameWnd {
    DECLARE_DYNCREATE(CSmokeMainFrame)
public:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnTimer(UINT_PTR nIDEvent);
    void OnUpdateMode(CCmdUI* pCmdUI) { pCmdUI->SetText("Mode: Ready"); }
    LRESULT OnFromWorker(WPARAM wParam, LPARAM lParam);

    CToolBar m_wndToolBar;
    CStatusBar m_wndStatusBar;
    CEntryDialog* m_pDialog = nullptr;
    DECLARE_MESSAGE_MAP()

private:
    void RunStep();
    int m_nStep = 0;
};

class CSmokeApp : public CWinApp {
public:
    explicit CSmokeApp(const char* resources) : CWinApp("SmokeSuite"), m_strResources(resources) {}
    BOOL InitInstance() override;
    int ExitInstance() override;

private:
    CString m_strResources;
    CResourceLibrary m_library;
    DECLARE_MESSAGE_MAP()
};
