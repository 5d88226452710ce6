/*
 * Keeps a list of tools, each a window, an id, a rectangle and a text, and tells the backend when
 * the list, a text or the active state changes. A tool is found by its window and id together,
 * through FindTool, which both changing and deleting rely on.
 */
#include "ui/controls/CToolTipCtrl.h"
#include "ui/detail/UiBackend.h"

IMPLEMENT_DYNAMIC(CToolTipCtrl, CWnd)

BOOL CToolTipCtrl::Create(CWnd* pParentWnd, DWORD dwStyle)
{
    return CWnd::CreateEx(WS_EX_TOPMOST, "TOOLTIPS_CLASS32", "", WS_POPUP | dwStyle, CRect(), pParentWnd, 0);
}

CToolTipCtrl::Tool* CToolTipCtrl::FindTool(CWnd* pWnd, UINT nIDTool)
{
    HWND window = pWnd ? pWnd->m_hWnd : nullptr;
    // With two tools of the same window and id the earlier one is found. The pointer leads into
    // m_tools, so it must not be kept across an insertion or erasure.
    for (Tool& tool : m_tools) {
        if (tool.window == window && tool.id == nIDTool)
            return &tool;
    }
    return nullptr;
}

BOOL CToolTipCtrl::AddTool(CWnd* pWnd, LPCTSTR lpszText, LPCRECT lpRectTool, UINT nIDTool)
{
    if (!m_hWnd || !pWnd)
        return FALSE;
    CRect rect;
    // Without a rectangle the tool covers the client area as it is now; the stored copy does not
    // follow later resizing.
    if (lpRectTool)
        rect = *lpRectTool;
    else
        pWnd->GetClientRect(&rect);
    m_tools.push_back(Tool{pWnd->m_hWnd, nIDTool, rect, lpszText ? lpszText : ""});
    NotifyChanged(WC_CONTENT);
    return TRUE;
}

void CToolTipCtrl::DelTool(CWnd* pWnd, UINT nIDTool)
{
    if (Tool* tool = FindTool(pWnd, nIDTool)) {
        // The pointer's distance from the start of the vector's storage is the index to erase.
        m_tools.erase(m_tools.begin() + (tool - m_tools.data()));
        NotifyChanged(WC_CONTENT);
    }
}

void CToolTipCtrl::UpdateTipText(LPCTSTR lpszText, CWnd* pWnd, UINT nIDTool)
{
    if (Tool* tool = FindTool(pWnd, nIDTool)) {
        tool->text = lpszText ? lpszText : "";
        NotifyChanged(WC_CONTENT);
    }
}

void CToolTipCtrl::Activate(BOOL bActivate)
{
    m_bActive = bActivate;
    NotifyChanged(WC_VISIBLE);
}

void CToolTipCtrl::RelayEvent(MSG*)
{
}

void CToolTipCtrl::Pop()
{
    NotifyChanged(WC_VISIBLE);
}
