#pragma once
// How a page of the diagram's print job is laid out: the sheet's page
// cell a diagram page shows, the margins, the scale and the grid units of
// each paper size.
#include "core/CPoint.h"
#include "core/CRect.h"
#include "printing/PrintPagePlace.h"

// The page cell a diagram page shows: x the column, y the row (from 0).
// Pages run down each column of the sheet, then on to the next column.
CPoint DiagramPageCell(int page, int pagesDown);

// The layout constants of one paper size: the grid units are the page's
// right edge / dx and bottom edge / dy.
struct PaperLayout {
    int dx;
    int dy;
    int fontTenths;      // point size in tenths at scale 1
    int titleC1;         // title block columns, in x units
    int titleC2;
    int titleC3;
    int listLineHeight;  // parameter list, in y units
    int listC1;          // parameter list separators, in x units
    int listC2;
};
// Paper 0 A4, 1 A3, 2 A5; any other value is laid out as A4.
const PaperLayout& PaperLayoutFor(int paperSize);

// Margins from the page height: mx left and right, my top and bottom.
struct PrintMargins {
    float mx;
    float my;
};
PrintMargins PrintMarginsFor(int paperSize, int pageHeight);

// The scale that lets one page cell fill the page inside the margins in
// its tighter direction.
float PrintScaleFor(const CRect& page, const PrintMargins& margins, int cellWidth, int cellHeight);
