#pragma once
// A child frame of a multiple-document program: a frame inside the main
// frame's MDI area, holding one document's view.
#include "ui/docview/CFrameWnd.h"

class CMDIFrameWnd;

class CMDIChildWnd : public CFrameWnd {
    DECLARE_DYNCREATE(CMDIChildWnd)
public:
    // The parent is the program's MDI main frame (the main window when
    // pParentWnd is nullptr).
    BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                   CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr) override;
    CMDIFrameWnd* GetMDIFrame() const;
    // The menu the main frame shows while this frame is active: its
    // template's; nullptr for the main frame's own.
    CMenu* GetSharedMenu() const { return m_pMenuShared; }
    void MDIActivate();
    void MDIDestroy() { DestroyWindow(); }
    void MDIMaximize();
    void MDIRestore();

    void ActivateFrame(int nCmdShow = -1) override;
    void OnUpdateFrameTitle(BOOL bAddToTitle) override;

    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDestroy();

private:
    CMDIFrameWnd* m_pMDIFrame = nullptr;
    CMenu* m_pMenuShared = nullptr;

    DECLARE_MESSAGE_MAP()
};
