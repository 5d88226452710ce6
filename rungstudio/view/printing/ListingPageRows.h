#pragma once
// The rows of a listing page and the listing's lines on each page. A page
// has the table's 47 rows, fewer on a sheet too short for them: the last
// row, the rule that may close its group below it and the table's bottom
// rule all stay on the printable area. Row 0 of the first page holds the
// date line, so that page shows a line less than the others.
#include "core/Types.h"

class CDC;
class LadderPageUnits;

class ListingPageRows {
public:
    static constexpr int kMostRows = 47;

    explicit ListingPageRows(int rows = kMostRows);
    // As many rows as the printable area the context tells holds.
    static ListingPageRows OnPrinter(CDC* pDC, BOOL titleBlock);

    int Rows() const { return m_rows; }
    int LastRow() const { return m_rows - 1; }
    // The listing's line numbers on listing page `page` (from 1): [first, end).
    void PageLines(int page, int& first, int& end) const;
    // Listing pages for this many lines.
    int PagesFor(int lines) const;
    // The table's bottom rule, in millimetres from the listing's top.
    double TableBottom() const;

    // A row's top, in millimetres from the listing's top.
    static double RowTop(int row);
    // The listing's top in device units: it stands 3 mm higher than the
    // other pages' content.
    static int ListingTop(const LadderPageUnits& u);

private:
    int m_rows;
};
