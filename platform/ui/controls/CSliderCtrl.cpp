/*
 * Creates the slider and adds a page size to the range state that CRangeCtrl keeps.
 */
#include "ui/controls/CSliderCtrl.h"

#include <utility>

IMPLEMENT_DYNAMIC(CSliderCtrl, CRangeCtrl)

BOOL CSliderCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("MSCTLS_TRACKBAR32", "", dwStyle, rect, pParentWnd, nID);
}

// The base class reads both bounds together, so the other one is dropped.
int CSliderCtrl::GetRangeMin() const
{
    int low = 0, high = 0;
    GetRangeValues(low, high);
    return low;
}

int CSliderCtrl::GetRangeMax() const
{
    int low = 0, high = 0;
    GetRangeValues(low, high);
    return high;
}

// Returns the old page size, or 0 without a window.
int CSliderCtrl::SetPageSize(int nSize)
{
    return m_hWnd ? std::exchange(m_hWnd->range.page, nSize) : 0;
}

int CSliderCtrl::GetPageSize() const
{
    return m_hWnd ? m_hWnd->range.page : 0;
}
