/*
 * Ties a bar to its frame: the frame learns of the bar while the bar's window is being created and
 * forgets it when that window is destroyed.
 */
#include "ui/docview/CControlBar.h"
#include "ui/docview/CFrameWnd.h"

IMPLEMENT_DYNAMIC(CControlBar, CWnd)

BEGIN_MESSAGE_MAP(CControlBar, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {
// Bar style bits kept by the bar rather than by the window.
const DWORD kBarStyleMask = 0x0000FFFF | CBRS_GRIPPER;
}

BOOL CControlBar::CreateBar(LPCTSTR lpszClassName, CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    m_dwStyle = dwStyle & kBarStyleMask;
    // Set before Create, because OnCreate runs inside it and registers with this frame; a parent
    // that is not a CFrameWnd leaves null and the bar unregistered.
    m_pDockSite = dynamic_cast<CFrameWnd*>(pParentWnd);
    return CWnd::Create(lpszClassName, "", (dwStyle & ~kBarStyleMask) | WS_CHILD, CRect(), pParentWnd, nID);
}

int CControlBar::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (m_pDockSite)
        m_pDockSite->AddControlBar(this);
    return 0;
}

void CControlBar::OnDestroy()
{
    if (m_pDockSite)
        m_pDockSite->RemoveControlBar(this);
    CWnd::OnDestroy();
}
