/*
 * Creates the scroll bar window; range and position come from CRangeCtrl.
 */
#include "ui/controls/CScrollBar.h"

IMPLEMENT_DYNAMIC(CScrollBar, CRangeCtrl)

BOOL CScrollBar::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("SCROLLBAR", "", dwStyle, rect, pParentWnd, nID);
}
