/*
 * Stores range, position and step in the window's range state, and gives 0 without a window.
 */
#include "ui/controls/CRangeCtrl.h"
#include "ui/detail/UiBackend.h"

#include <algorithm>
#include <utility>

IMPLEMENT_DYNAMIC(CRangeCtrl, CWnd)

void CRangeCtrl::SetRangeValues(int nMin, int nMax)
{
    if (!m_hWnd)
        return;
    m_hWnd->range.min = nMin;
    m_hWnd->range.max = nMax;
    // Setting the same position again pulls it into the new range: 80 becomes 50 under 0 to 50.
    SetPosition(m_hWnd->range.pos);
    NotifyChanged(WC_CONTENT);
}

void CRangeCtrl::GetRangeValues(int& nMin, int& nMax) const
{
    nMin = m_hWnd ? m_hWnd->range.min : 0;
    nMax = m_hWnd ? m_hWnd->range.max : 0;
}

int CRangeCtrl::Position() const
{
    return m_hWnd ? m_hWnd->range.pos : 0;
}

int CRangeCtrl::SetPosition(int nPos)
{
    if (!m_hWnd)
        return 0;
    RangeState& range = m_hWnd->range;
    const int old = range.pos;
    // The bounds are ordered first, so a reversed range works: from 100 down to 0, 120 is stored
    // as 100.
    range.pos = std::min(std::max(nPos, std::min(range.min, range.max)), std::max(range.min, range.max));
    if (range.pos != old)
        NotifyChanged(WC_CONTENT);
    return old;
}

int CRangeCtrl::Step() const
{
    return m_hWnd ? m_hWnd->range.line : 0;
}

int CRangeCtrl::SetStepValue(int nStep)
{
    return m_hWnd ? std::exchange(m_hWnd->range.line, nStep) : 0;
}
