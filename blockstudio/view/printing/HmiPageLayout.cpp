#include "view/printing/HmiPageLayout.h"

namespace {
struct PaperGrid {
    int columns;
    int rows;
    HmiPageLayout steps;
};

const PaperGrid kGrids[] = {
    {288, 201, {0, 0, 4, 7, 10, 40, 100}},   // A4
    {411, 288, {0, 0, 6, 8, 15, 52, 115}},   // A3
    {201, 144, {0, 0, 2, 6, 5, 28, 85}},     // A5
};

const int kScreensPerPage = 16;
} // namespace

HmiPageLayout HmiPageLayoutFor(int paperSize, const CRect& page)
{
    const PaperGrid& grid = kGrids[paperSize >= 0 && paperSize < 3 ? paperSize : 0];
    HmiPageLayout layout = grid.steps;
    layout.ux = page.right / grid.columns;
    layout.uy = page.bottom / grid.rows;
    return layout;
}

// The last row of page 2 would hold a sixteenth screen past H1F, and a
// relay with one HMI page has no H10: both rows stop one short.
int HmiScreensInRow(int page, int row, bool singleHmiPage)
{
    const bool shortLastRow = page == 2 || singleHmiPage;
    return row == kHmiPageRows - 1 && shortLastRow ? kHmiPageColumns - 1 : kHmiPageColumns;
}

int HmiScreenNumber(int page, int row, int column)
{
    return column + kHmiPageColumns * row + (page == 2 ? kScreensPerPage : 0);
}

CString HmiScreenName(int screen)
{
    CString name;
    name.Format("H%.2X", screen);
    return name;
}
