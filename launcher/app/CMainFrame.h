#pragma once
// The launcher's one window: a frame of fixed size with the menu and a flat
// toolbar above the view that shows the picture and its tiles.
#include "ui/docview/CFrameWnd.h"
#include "ui/docview/CToolBar.h"

class CMainFrame : public CFrameWnd {
    DECLARE_DYNCREATE(CMainFrame)
public:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnHelpHowTo();

    CToolBar m_wndToolBar;

    // The frame's size before the view fits it to the picture.
    static const int kStartWidth = 400;
    static const int kStartHeight = 300;

    DECLARE_MESSAGE_MAP()
};
