#pragma once
// What one sheet of a print job holds, by its size and its orientation: the
// ladder lines of a ladder page (never more than the options give it) and
// the rows of a listing page. A job counts its pages on the sheet it prints
// on and draws them on the same sheet, so no line is counted for one sheet
// and drawn on another.
#include "view/printing/ListingPageRows.h"

#include "core/Types.h"

class CDC;

class PrintedSheet {
public:
    // The sheet the context tells its size of, a printer's page or a
    // preview's picture of one.
    static PrintedSheet OnPrinter(CDC* pDC, BOOL titleBlock, int mostLadderLines);
    // A portrait sheet of the paper code (1 Letter, 9 A4, 8 A3) while a
    // printer prints on the whole of it.
    static PrintedSheet OnPaper(int paperCode, BOOL titleBlock, int mostLadderLines);
    // Whether the context tells a page size to fit to (a printer's before
    // its job settled its paper does not).
    static bool TellsItsPage(CDC* pDC);

    int LadderLines() const { return m_ladderLines; }
    const ListingPageRows& Listing() const { return m_listing; }

private:
    PrintedSheet(int ladderLines, ListingPageRows listing) : m_ladderLines(ladderLines), m_listing(listing) {}

    int m_ladderLines;
    ListingPageRows m_listing;
};
