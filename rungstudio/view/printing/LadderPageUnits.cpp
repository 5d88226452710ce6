#include "view/printing/LadderPageUnits.h"

#include "gdi/CDC.h"

#include <algorithm>
#include <cmath>

namespace {
const double kTitleBlockHeight = 30.0;
const double kFineUnitsPerMm = 600.0 / 25.4;

} // namespace

LadderPageUnits::LadderPageUnits(CDC* pDC, const CRect& draw, BOOL titleBlock)
    : m_nx(UnitsPerMm(pDC, HORZRES, HORZSIZE)),
      m_ny(UnitsPerMm(pDC, VERTRES, VERTSIZE)),
      m_x0(-(draw.bottom / 288 * 5)),
      m_y0(-(draw.bottom / 201 * 2)),
      m_yc(titleBlock ? int(m_y0 + kTitleBlockHeight * m_ny) : m_y0)
{
}

double LadderPageUnits::UnitsPerMm(CDC* pDC, int resolutionCap, int sizeCap)
{
    const int size = pDC->GetDeviceCaps(sizeCap);
    return size > 0 ? double(pDC->GetDeviceCaps(resolutionCap)) / double(size) : 1.0;
}

int LadderPageUnits::Fine(int units) const
{
    return std::max(1, int(std::lround(units * m_nx / kFineUnitsPerMm)));
}
