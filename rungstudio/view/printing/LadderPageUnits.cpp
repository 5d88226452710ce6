#include "view/printing/LadderPageUnits.h"

#include "gdi/CDC.h"

#include <algorithm>
#include <cmath>

namespace {
const double kTitleBlockHeight = 30.0;
const double kFineUnitsPerMm = 600.0 / 25.4;
// The drawing's frames end 195 mm from the sheet's left edge, the
// printer's margin beside them; the pages that do not fit their lines to
// the sheet (the title block, the HMI screens) end 190 mm below its top.
// A sheet smaller than this gets the drawing scaled down to it.
const double kDrawingWidth = 200.0;
const double kDrawingHeight = 195.0;

double Fit(int sizeMm, double drawingMm)
{
    return sizeMm > 0 ? std::min(1.0, sizeMm / drawingMm) : 1.0;
}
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
    return size > 0 ? double(pDC->GetDeviceCaps(resolutionCap)) / double(size) * SheetFit(pDC) : 1.0;
}

// One scale for both directions keeps the drawing's proportions.
double LadderPageUnits::SheetFit(CDC* pDC)
{
    return std::min(Fit(pDC->GetDeviceCaps(HORZSIZE), kDrawingWidth), Fit(pDC->GetDeviceCaps(VERTSIZE), kDrawingHeight));
}

int LadderPageUnits::Fine(int units) const
{
    return std::max(1, int(std::lround(units * m_nx / kFineUnitsPerMm)));
}
