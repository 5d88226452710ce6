/*
 * Creates the spin button and links it to a buddy window that can show its position.
 */
#include "ui/controls/CSpinButtonCtrl.h"

IMPLEMENT_DYNAMIC(CSpinButtonCtrl, CRangeCtrl)

BOOL CSpinButtonCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("MSCTLS_UPDOWN32", "", dwStyle, rect, pParentWnd, nID);
}

int CSpinButtonCtrl::SetPos(int nPos)
{
    const int old = SetPosition(nPos);
    CWnd* buddy = GetBuddy();
    if (buddy && (GetStyle() & UDS_SETBUDDYINT)) {
        CString text;
        // Reads the position back, so the buddy shows the clamped value: 150 in a range of 0 to
        // 100 appears as 100.
        text.Format("%d", Position());
        buddy->SetWindowText(text);
    }
    return old;
}

CWnd* CSpinButtonCtrl::SetBuddy(CWnd* pWndBuddy)
{
    if (!m_hWnd)
        return nullptr;
    CWnd* old = GetBuddy();
    m_hWnd->range.buddy = pWndBuddy ? pWndBuddy->m_hWnd : nullptr;
    return old;
}

CWnd* CSpinButtonCtrl::GetBuddy() const
{
    // The handle is checked on each call, so a destroyed buddy reads as none.
    return m_hWnd && IsWindow(m_hWnd->range.buddy) ? FromHandle(m_hWnd->range.buddy) : nullptr;
}
