#include "view/printing/ListingPageRows.h"

#include "view/printing/LadderPageUnits.h"

#include "gdi/CDC.h"

#include <algorithm>

namespace {
const double kRowPitch = 5.0;
const double kFirstRowTop = 27.0;
// The table's bottom rule lies 3 mm below the last row's top, the rule
// that closes a group 4 mm below its last row's top; half a millimetre
// more holds the pen's width.
const double kTableBottomBelowRow = 3.0;
const double kInkBelowRow = 4.5;
const double kListingRaise = 3.0;
// Rows on the first page besides the date line, at the least.
const int kFewestRows = 2;
} // namespace

ListingPageRows::ListingPageRows(int rows) : m_rows(std::clamp(rows, kFewestRows, kMostRows))
{
}

ListingPageRows ListingPageRows::OnPrinter(CDC* pDC, BOOL titleBlock)
{
    const int bottom = pDC->GetDeviceCaps(VERTRES);
    const LadderPageUnits u(pDC, CRect(0, 0, pDC->GetDeviceCaps(HORZRES), bottom), titleBlock);
    const int top = ListingTop(u);
    int rows = kMostRows;
    while (rows > kFewestRows && top + (RowTop(rows - 1) + kInkBelowRow) * u.UnitsPerMmY() >= bottom)
        --rows;
    return ListingPageRows(rows);
}

void ListingPageRows::PageLines(int page, int& first, int& end) const
{
    first = page == 1 ? 0 : LastRow() + (page - 2) * m_rows;
    end = first + (page == 1 ? LastRow() : m_rows);
}

int ListingPageRows::PagesFor(int lines) const
{
    if (lines <= 0)
        return 0;
    return 1 + (std::max(0, lines - LastRow()) + m_rows - 1) / m_rows;
}

double ListingPageRows::TableBottom() const
{
    return RowTop(LastRow()) + kTableBottomBelowRow;
}

double ListingPageRows::RowTop(int row)
{
    return kRowPitch * row + kFirstRowTop;
}

int ListingPageRows::ListingTop(const LadderPageUnits& u)
{
    return u.ContentTop() - int(kListingRaise * u.UnitsPerMmX());
}
