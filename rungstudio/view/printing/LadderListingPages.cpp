// The listing pages: the ruled table with its headings, the date line of
// the first page, and the listing's lines in print order, as many on a page
// as the paper has rows for.
#include "view/CQM5LADDERView.h"

#include "view/printing/LadderListing.h"
#include "view/printing/LadderPageUnits.h"
#include "view/printing/LadderPrintTools.h"
#include "view/printing/ListingPageRows.h"

#include "gdi/CDC.h"
#include "rungstudio_print_ids.h"

#include <ctime>

namespace {
// Characters of the mode column: a longer mode name is cut there.
const int kModeColumnWidth = 30;
// Added to tm_wday, so the seven weekday strings need consecutive ids from Sunday (0, 61486) to
// Saturday (6, 61492).
const UINT kWeekdayFirst = 61486;

// The case numbers are places in the print order, not kind codes, so they have to change together
// with kListingKinds. The default also catches -1, but PrintListingGroup returns before asking for
// an unlisted kind's heading.
CString HeadingOf(int kind)
{
    switch (ListingOrderOfKind(kind)) {
    case 0: return PrintString(IDS_LISTING_HEADING_TIMER);
    case 1: return PrintString(IDS_LISTING_HEADING_COUNTER);
    case 2: return PrintString(IDS_LISTING_HEADING_COMPARE);
    case 3: return PrintString(IDS_LISTING_HEADING_CLOCK);
    case 4: return PrintString(IDS_LISTING_HEADING_HMI);
    case 5: return "AS";
    case 6: return "MD";
    case 7: return "Shift";
    case 8: return "PID";
    case 9: return "MX";
    case 10: return "AR";
    case 11: return "DR";
    default: return "MU";
    }
}
} // namespace

void CQM5LADDERView::PrintListingFrame(CDC* pDC, const LadderPageUnits& u, LadderPrintTools& tools,
                                       const ListingPageRows& rows, int page)
{
    const int ys = ListingPageRows::ListingTop(u);
    auto y = [&](double mm) { return int(ys + mm * u.UnitsPerMmY()); };
    const double bottom = rows.TableBottom();
    pDC->SelectObject(&tools.thin);
    for (double at : {20.0, 26.0, bottom}) {
        pDC->MoveTo(u.X(15), y(at));
        pDC->LineTo(u.X(195), y(at));
    }
    // The column edges: PrintListingGroup's texts at 17, 40, 52 and 120 mm lie within them, so
    // edges and texts move together.
    for (double x : {15.0, 36.0, 50.0, 115.0, 195.0}) {
        pDC->MoveTo(u.X(x), y(20));
        pDC->LineTo(u.X(x), y(bottom));
    }
    pDC->SelectObject(&tools.bold);
    pDC->TextOut(u.X(15), y(14), PrintString(IDS_LISTING_PAGE_TITLE));
    pDC->SelectObject(&tools.small);
    pDC->TextOut(u.X(17), y(21), PrintString(IDS_LISTING_COLUMN_KIND));
    pDC->TextOut(u.X(38), y(21), PrintString(IDS_LISTING_COLUMN_NUMBER));
    pDC->TextOut(u.X(79), y(21), PrintString(IDS_LISTING_COLUMN_MODE));
    pDC->TextOut(u.X(138), y(21), PrintString(IDS_LISTING_COLUMN_VALUES));
    // The date line takes the first row of page 1, between the rules at 26 and 31 mm, which is why
    // the listing below starts at row 1 there and at row 0 on later pages.
    if (page == 1) {
        pDC->MoveTo(u.X(15), y(31));
        pDC->LineTo(u.X(195), y(31));
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        char time[16], date[16];
        std::strftime(time, sizeof time, "%H:%M", &local);
        std::strftime(date, sizeof date, "%y.%m.%d", &local);
        pDC->TextOut(u.X(17), y(27), PrintString(IDS_LISTING_PRINTED_ON));
        pDC->TextOut(u.X(120), y(27), PrintString(kWeekdayFirst + UINT(local.tm_wday)));
        pDC->TextOut(u.X(130), y(27), time);
        pDC->TextOut(u.X(145), y(27), date);
    }
    // The group printing gets only the origin and works out its scale from the context again, by
    // the same UnitsPerMm as u, so its texts fall into this frame.
    PrintListingPage(pDC, rows, page, page == 1 ? 1 : 0, u.OriginX(), ys);
}

// Treats the lines of all kinds as one sequence in print order, of which the page shows first up
// to but not including end.
void CQM5LADDERView::PrintListingPage(CDC* pDC, const ListingPageRows& rows, int page, int startRow, int x0, int yc)
{
    int first = 0, end = 0;
    rows.PageLines(page, first, end);
    int before = 0;  // listing lines of the kinds already passed
    int row = startRow;
    for (int order = 0; order < kListingKindCount && before < end; ++order) {
        const int count = int(m_PrintLines[order].size());
        // With 5 lines in the first kind, 10 in the second and first at 8, the first kind is
        // passed over (5 is not above 8) and the second starts at its index 3.
        if (before + count > first) {
            const int firstIndex = first > before ? first - before : 0;
            PrintListingGroup(pDC, rows, kListingKinds[order], firstIndex, x0, yc, row);
            // Counts the whole rest of the group even when the page cut it short; the row is then
            // past the last one, and a further group prints nothing.
            row += count - firstIndex;
        }
        before += count;
    }
}

// Prints the kind's lines from index first until they or the page's rows run out, and returns the
// next free row. The heading stands beside the first line printed here, so a group continued from
// the page before gets it again.
int CQM5LADDERView::PrintListingGroup(CDC* pDC, const ListingPageRows& rows, int kind, int first, int x0, int yc,
                                      int row)
{
    const int order = ListingOrderOfKind(kind);
    const int lastRow = rows.LastRow();
    if (order < 0 || row > lastRow || m_PrintLines[order].empty())
        return row;
    const double nx = LadderPageUnits::UnitsPerMm(pDC, HORZRES, HORZSIZE);
    const double ny = LadderPageUnits::UnitsPerMm(pDC, VERTRES, VERTSIZE);
    auto x = [&](double mm) { return int(x0 + mm * nx); };
    auto y = [&](double mm) { return int(yc + mm * ny); };
    pDC->TextOut(x(17), y(ListingPageRows::RowTop(row)), HeadingOf(kind));
    const std::vector<ListingLine>& lines = m_PrintLines[order];
    for (int i = first; i < int(lines.size()); ++i, ++row) {
        // A group cut by the page's end returns without its closing rule, as it goes on overleaf.
        if (row > lastRow)
            return row;
        const ListingLine& line = lines[size_t(i)];
        pDC->TextOut(x(40), y(ListingPageRows::RowTop(row)), line.element);
        pDC->TextOut(x(52), y(ListingPageRows::RowTop(row)), line.mode.Left(kModeColumnWidth));
        pDC->TextOut(x(120), y(ListingPageRows::RowTop(row)), line.values);
    }
    // The loop leaves row one past the last printed line, so the rule belongs to row - 1.
    const double closing = ListingPageRows::RowTop(row - 1) + 4;
    pDC->MoveTo(x(15), y(closing));
    pDC->LineTo(x(195), y(closing));
    return row;
}
