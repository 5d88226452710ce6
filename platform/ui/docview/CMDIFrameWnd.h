#pragma once
// The main frame of a multiple-document program: its client area (the MDI
// area, a child window with id AFX_IDW_PANE_FIRST) holds the child frames,
// one of which is active. Commands go to the active child first. The menu
// bar shows the active child's document menu, or the frame's own menu while
// no child is active.
#include "ui/docview/CFrameWnd.h"
#include "ui/detail/PositionList.h"

class CMDIChildWnd;

class CMDIFrameWnd : public CFrameWnd {
    DECLARE_DYNCREATE(CMDIFrameWnd)
public:
    // The active child frame (nullptr when none); *pbMaximized tells
    // whether it is maximised.
    CMDIChildWnd* MDIGetActive(BOOL* pbMaximized = nullptr) const;
    void MDIActivate(CWnd* pWndActivate);
    void MDINext();
    void MDIMaximize(CWnd* pWnd);
    void MDIRestore(CWnd* pWnd);
    void MDICascade() {}
    void MDITile() {}
    CWnd* GetMDIClient() { return &m_wndMDIClient; }
    const PositionList<CMDIChildWnd>& GetChildFrames() const { return m_children; }

    CFrameWnd* GetActiveFrame() override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) override;
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
    void RecalcLayout(BOOL bNotify = TRUE) override;
    // Shows the menu of the present state; called whenever the active child
    // changes.
    virtual void OnUpdateFrameMenu();

    // Called by child frames as they come and go.
    void AddChildFrame(CMDIChildWnd* pChild);
    void RemoveChildFrame(CMDIChildWnd* pChild);

private:
    CWnd m_wndMDIClient;
    PositionList<CMDIChildWnd> m_children;
    CMDIChildWnd* m_pActiveChild = nullptr;
};
