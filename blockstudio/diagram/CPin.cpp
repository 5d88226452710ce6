#include "diagram/CPin.h"

#include "core/CRect.h"

namespace {
const int kPinReach = 4;   // the hit box reaches 4 units each way
}

BOOL CPin::HitTest(int x, int y) const
{
    const CRect box(m_nX - kPinReach, m_nY - kPinReach, m_nX + kPinReach, m_nY + kPinReach);
    return box.PtInRect(CPoint(x, y));
}
