/*
 * Creates a child frame inside the main frame's MDI area and keeps the main frame informed about
 * it. LoadFrame finds the main frame first and then creates the window; OnCreate enters the child
 * in the main frame's list and OnDestroy takes it out again. Activation goes through the main
 * frame, which records the active child, and the active child's title changes are passed up to it.
 */
#include "ui/docview/CMDIChildWnd.h"
#include "ui/docview/CCreateContext.h"
#include "ui/docview/CDocument.h"
#include "ui/docview/CMDIFrameWnd.h"
#include "ui/docview/CMultiDocTemplate.h"
#include "ui/docview/CWinApp.h"

IMPLEMENT_DYNCREATE(CMDIChildWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CMDIChildWnd, CFrameWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

BOOL CMDIChildWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    // Set before Create, because OnCreate uses it to join the main frame's list. A parent that is
    // no MDI main frame ends the load with FALSE.
    m_pMDIFrame = dynamic_cast<CMDIFrameWnd*>(pParentWnd ? pParentWnd : AfxGetMainWnd());
    if (!m_pMDIFrame)
        return FALSE;
    m_nIDHelp = nIDResource;
    if (auto* docTemplate = dynamic_cast<CMultiDocTemplate*>(pContext ? pContext->m_pNewDocTemplate : nullptr))
        m_pMenuShared = docTemplate->GetSharedMenu();
    LoadTitle(nIDResource);
    LoadAccelTable(nIDResource);
    CRect area;
    m_pMDIFrame->GetMDIClient()->GetClientRect(&area);
    const DWORD style = (dwDefaultStyle | WS_CHILD) & ~WS_VISIBLE;
    return Create(nullptr, m_strTitle, style, area, m_pMDIFrame->GetMDIClient(), nullptr, 0, pContext);
}

int CMDIChildWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (m_pMDIFrame)
        m_pMDIFrame->AddChildFrame(this);
    return 0;
}

void CMDIChildWnd::OnDestroy()
{
    if (m_pMDIFrame)
        m_pMDIFrame->RemoveChildFrame(this);
    CFrameWnd::OnDestroy();
}

CMDIFrameWnd* CMDIChildWnd::GetMDIFrame() const
{
    return m_pMDIFrame;
}

void CMDIChildWnd::MDIActivate()
{
    if (m_pMDIFrame)
        m_pMDIFrame->MDIActivate(this);
}

void CMDIChildWnd::MDIMaximize()
{
    ShowWindow(SW_SHOWMAXIMIZED);
}

void CMDIChildWnd::MDIRestore()
{
    ShowWindow(SW_RESTORE);
}

void CMDIChildWnd::ActivateFrame(int nCmdShow)
{
    BOOL maximized = FALSE;
    // -1 leaves the choice to the present state: if the active child is maximised, this one is
    // shown maximised too, otherwise with SW_SHOW.
    if (nCmdShow == -1) {
        CMDIChildWnd* active = m_pMDIFrame ? m_pMDIFrame->MDIGetActive(&maximized) : nullptr;
        nCmdShow = active && maximized ? SW_SHOWMAXIMIZED : SW_SHOW;
    }
    ShowWindow(nCmdShow);
    MDIActivate();
}

void CMDIChildWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    CDocument* document = GetActiveDocument();
    const CString title = bAddToTitle && document ? document->GetTitle() : m_strTitle;
    if (m_hWnd && title != GetWindowText())
        SetWindowText(title);
    // The main frame's title is refreshed only for the active child.
    if (m_pMDIFrame && m_pMDIFrame->MDIGetActive() == this)
        m_pMDIFrame->OnUpdateFrameTitle(TRUE);
}
