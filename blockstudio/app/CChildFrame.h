#pragma once
// The frame of one program window inside the main frame. It always runs
// maximised, keeps the main frame's bars in step with the open programs,
// greys parts of the menu while its view monitors, and asks before it closes
// while its view simulates or monitors.
#include "ui/docview/CMDIChildWnd.h"

class CTamblePCView;

class CChildFrame : public CMDIChildWnd {
    DECLARE_DYNCREATE(CChildFrame)
public:
    CChildFrame();
    ~CChildFrame() override;

    void ActivateFrame(int nCmdShow = -1) override;

    void OnClose();
    void OnSysCommand(UINT nID, LPARAM lParam);
    void OnSize(UINT nType, int cx, int cy);

private:
    CTamblePCView* GetProgramView() const;

    DECLARE_MESSAGE_MAP()
};
