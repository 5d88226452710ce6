#pragma once
// Millimetres on a printed page of the ladder program, in device units of
// the context drawn on: x from the page's origin, y from the title block's
// top (TitleY) or from the content's top (Y), which the title block moves
// 30 mm down. The origin sits a little up and left of the page corner, as
// the printer's unprintable margin would. On a sheet smaller than the
// drawing a millimetre of the drawing is less than one of the sheet: the
// whole drawing is scaled down to the sheet, its proportions kept.
#include "core/CRect.h"
#include "core/Types.h"

class CDC;

class LadderPageUnits {
public:
    LadderPageUnits(CDC* pDC, const CRect& draw, BOOL titleBlock);

    int X(double mm) const { return int(m_x0 + mm * m_nx); }
    int Y(double mm) const { return int(m_yc + mm * m_ny); }
    int TitleY(double mm) const { return int(m_y0 + mm * m_ny); }
    double UnitsPerMmX() const { return m_nx; }
    double UnitsPerMmY() const { return m_ny; }
    int OriginX() const { return m_x0; }
    int ContentTop() const { return m_yc; }
    // Device units per millimetre of the drawing by a resolution and a
    // size capability.
    static double UnitsPerMm(CDC* pDC, int resolutionCap, int sizeCap);
    // The scale of the drawing on the context's sheet: 1 on a sheet that
    // holds it, less on a smaller one.
    static double SheetFit(CDC* pDC);
    // A length given in the units of a 600 dots-per-inch printer, at this
    // context's resolution (at least one unit).
    int Fine(int units) const;

private:
    double m_nx;
    double m_ny;
    int m_x0;
    int m_y0;
    int m_yc;
};
