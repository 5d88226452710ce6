/*
 * Keeps the list of child frames and which of them is active, and lets the active one choose the
 * menu and take commands first. Children join and leave through AddChildFrame and
 * RemoveChildFrame; joining alone does not activate a child. MDIActivate is where a new active
 * child is set: it tells the views concerned, then refreshes menu, title and bars. MDINext and
 * RemoveChildFrame go through it as well.
 */
#include "ui/docview/CMDIFrameWnd.h"
#include "ui/docview/CMDIChildWnd.h"
#include "ui/docview/CView.h"
#include "ui/detail/UiBackend.h"

IMPLEMENT_DYNCREATE(CMDIFrameWnd, CFrameWnd)

BOOL CMDIFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext*)
{
    CRect client;
    GetClientRect(&client);
    return m_wndMDIClient.CreateEx(WS_EX_CLIENTEDGE, "MDICLIENT", "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN,
                                   client, this, AFX_IDW_PANE_FIRST);
}

CMDIChildWnd* CMDIFrameWnd::MDIGetActive(BOOL* pbMaximized) const
{
    if (pbMaximized)
        *pbMaximized = m_pActiveChild && m_pActiveChild->IsZoomed();
    return m_pActiveChild;
}

void CMDIFrameWnd::MDIActivate(CWnd* pWndActivate)
{
    CMDIChildWnd* child = dynamic_cast<CMDIChildWnd*>(pWndActivate);
    // A window that is not a listed child is ignored, so a child has to be added before it can be
    // activated.
    if (!child || !m_children.Contains(child) || child == m_pActiveChild)
        return;
    CMDIChildWnd* previous = m_pActiveChild;
    // Changed before the calls below, since the menu update reads the active child.
    m_pActiveChild = child;
    if (previous) {
        if (CView* view = previous->GetActiveView())
            view->OnActivateView(FALSE, child->GetActiveView(), view);
    }
    child->BringWindowToTop();
    if (CView* view = child->GetActiveView())
        view->OnActivateView(TRUE, view, previous ? previous->GetActiveView() : nullptr);
    OnUpdateFrameMenu();
    OnUpdateFrameTitle(TRUE);
    NotifyChanged(WC_BARS);
}

void CMDIFrameWnd::MDINext()
{
    if (!m_pActiveChild)
        return;
    POSITION pos = m_children.GetHeadPosition();
    while (pos) {
        if (m_children.GetNext(pos) == m_pActiveChild) {
            // GetNext has already moved pos past the active child, so a null pos means it was the
            // last: with A, B, C listed and C active, A comes next.
            CMDIChildWnd* next = pos ? m_children.GetNext(pos) : m_children.GetHead();
            MDIActivate(next);
            return;
        }
    }
}

void CMDIFrameWnd::MDIMaximize(CWnd* pWnd)
{
    if (pWnd)
        pWnd->ShowWindow(SW_SHOWMAXIMIZED);
}

void CMDIFrameWnd::MDIRestore(CWnd* pWnd)
{
    if (pWnd)
        pWnd->ShowWindow(SW_RESTORE);
}

CFrameWnd* CMDIFrameWnd::GetActiveFrame()
{
    return m_pActiveChild ? static_cast<CFrameWnd*>(m_pActiveChild) : this;
}

BOOL CMDIFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo)
{
    if (m_pActiveChild && m_pActiveChild->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CMDIFrameWnd::RecalcLayout(BOOL bNotify)
{
    CFrameWnd::RecalcLayout(bNotify);
    if (!m_wndMDIClient.m_hWnd)
        return;
    CRect area;
    m_wndMDIClient.GetClientRect(&area);
    for (CMDIChildWnd* child : m_children.Items()) {
        if (child->IsZoomed())
            child->MoveWindow(&area, TRUE);
    }
}

void CMDIFrameWnd::OnUpdateFrameMenu()
{
    CMenu* shared = m_pActiveChild ? m_pActiveChild->GetSharedMenu() : nullptr;
    ShowMenu(shared ? shared : &m_menuDefault);
}

void CMDIFrameWnd::AddChildFrame(CMDIChildWnd* pChild)
{
    m_children.Add(pChild);
}

void CMDIFrameWnd::RemoveChildFrame(CMDIChildWnd* pChild)
{
    m_children.Remove(pChild);
    if (m_pActiveChild != pChild)
        return;
    // Cleared first, so that MDIActivate finds no previous child and sends nothing to the view of
    // the one leaving.
    m_pActiveChild = nullptr;
    if (!m_children.IsEmpty())
        MDIActivate(m_children.Items().back());
    // Needed when the last child has gone: MDIActivate is not called then, and the frame's own
    // menu has to come back.
    OnUpdateFrameMenu();
    OnUpdateFrameTitle(TRUE);
    NotifyChanged(WC_BARS);
}
