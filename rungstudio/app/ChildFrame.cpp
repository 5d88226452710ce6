/*
 * Fixes the program window's style and show state.
 */
#include "app/CChildFrame.h"

IMPLEMENT_DYNCREATE(CChildFrame, CMDIChildWnd)

BOOL CChildFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!CMDIChildWnd::PreCreateWindow(cs))
        return FALSE;
    // Comes after the base call so that this style wins.
    cs.style = WS_CHILD | WS_CAPTION | WS_THICKFRAME;
    return TRUE;
}

void CChildFrame::ActivateFrame(int)
{
    CMDIChildWnd::ActivateFrame(SW_SHOWMAXIMIZED);
}
