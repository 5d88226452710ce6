#pragma once
// Where the printed HMI screens lie: a table of 4 x 4 cells per page, each
// with a screen's name and its 4 x 16 LCD characters. Page 1 holds H01 ..
// H10, page 2 H11 .. H1F; a relay with a single HMI page ends at H0F.
#include "core/CRect.h"
#include "core/CString.h"

struct HmiPageLayout {
    int ux;          // grid unit across: page right / columns of the paper
    int uy;          // grid unit down
    int cellStep;    // LCD character step across, in ux
    int rowStep;     // LCD row step, in uy
    int textTop;     // first LCD row below a table row's top, in uy
    int rowHeight;   // table row height, in uy
    int nameTenths;  // name font size in tenths of a point at scale 1
};

// By paper size (0 A4, 1 A3, 2 A5) for the page rectangle.
HmiPageLayout HmiPageLayoutFor(int paperSize, const CRect& page);

constexpr int kHmiPageRows = 4;
constexpr int kHmiPageColumns = 4;

// Screens in table row `row` (0-3) of HMI page `page` (1 or 2).
int HmiScreensInRow(int page, int row, bool singleHmiPage);
// The screen number (1-31) of the cell in `row` and `column` (1-4).
int HmiScreenNumber(int page, int row, int column);
// Its printed name, "H01" .. "H1F".
CString HmiScreenName(int screen);
