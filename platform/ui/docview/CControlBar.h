#pragma once
// A bar along an edge of a frame (toolbar, status bar). The frame keeps its
// bars, stacks them along its top and bottom edges in RecalcLayout, shows
// or hides them, and asks them to update their items from the command
// route when the program is idle.
#include "ui/CWnd.h"

class CFrameWnd;

class CControlBar : public CWnd {
    DECLARE_DYNAMIC(CControlBar)
public:
    DWORD GetBarStyle() const { return m_dwStyle; }
    void SetBarStyle(DWORD dwStyle) { m_dwStyle = dwStyle; }
    void EnableDocking(DWORD dwDockStyle) { m_dwDockStyle = dwDockStyle; }
    DWORD GetDockingStyle() const { return m_dwDockStyle; }
    BOOL IsVisible() const { return (GetStyle() & WS_VISIBLE) != 0; }
    BOOL IsAlignedBottom() const { return (m_dwStyle & CBRS_ALIGN_BOTTOM) != 0; }
    CFrameWnd* GetDockingFrame() const { return m_pDockSite; }

    // Updates the items from the command route of pTarget.
    virtual void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) = 0;
    // The bar's size along the frame edge (height of a horizontal bar).
    virtual CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) = 0;

    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDestroy();

protected:
    // Creates the bar window in the frame with the bar style bits apart.
    BOOL CreateBar(LPCTSTR lpszClassName, CWnd* pParentWnd, DWORD dwStyle, UINT nID);

    DWORD m_dwStyle = 0;
    DWORD m_dwDockStyle = 0;
    CFrameWnd* m_pDockSite = nullptr;

    DECLARE_MESSAGE_MAP()
};
