/*
 * Computes page cells, margins and scale from page and paper sizes, guarding the divisors that
 * callers pass in against zero.
 */
#include "view/printing/PrintLayout.h"

#include <algorithm>

CPoint DiagramPageCell(int page, int pagesDown)
{
    const int down = std::max(1, pagesDown);
    // With 3 pages down, page 5 lands in column 1, row 1; pages count from 1.
    return CPoint((page - 1) / down, (page - 1) % down);
}

const PaperLayout& PaperLayoutFor(int paperSize)
{
    static const PaperLayout layouts[] = {
        {288, 201, 80, 35, 200, 225, 7, 22, 230},    // A4
        {411, 288, 100, 67, 300, 340, 10, 30, 330},  // A3
        {201, 144, 60, 16, 100, 115, 4, 14, 130},    // A5
    };
    return layouts[paperSize >= 1 && paperSize <= 2 ? paperSize : 0];
}

PrintMargins PrintMarginsFor(int paperSize, int pageHeight)
{
    const PaperLayout& paper = PaperLayoutFor(paperSize);
    // Whole-number division comes first: A4 at height 3000 gives units of 10 and 14, so margins of
    // 50 and 28.
    return {5.0f * float(pageHeight / paper.dx), 2.0f * float(pageHeight / paper.dy)};
}

float PrintScaleFor(const CRect& page, const PrintMargins& margins, int cellWidth, int cellHeight)
{
    const float across = (float(page.right) - 2.0f * margins.mx) / float(std::max(1, cellWidth));
    const float down = (float(page.bottom) - 2.0f * margins.my) / float(std::max(1, cellHeight));
    return std::min(across, down);
}
