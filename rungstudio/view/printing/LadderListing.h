#pragma once
// The printed listing of the function elements' parameters: which coil
// cells are listed and under which kind, the lines of one element, and
// where a line goes among the sorted lines of its kind. Each line holds
// three texts (the element, its mode, its values), which the listing pages
// print in three columns.
#include "view/printing/ListingLine.h"

#include <vector>

class CLadderGrid;

// The listed kinds in their print order (T, C, G, R, H, AS, MD, S, PI, MX,
// AR, DR, MU), by their kind codes.
constexpr int kListingKindCount = 13;
extern const int kListingKinds[kListingKindCount];

// The kind's place in the print order, -1 for a kind that is not listed.
int ListingOrderOfKind(int kind);
// The kind code the coil cell (four characters) lists under, 0 when it
// produces no line.
int ListingKindOfCoil(const char* coil);
// The element number of a line: the two hexadecimal digits of its element
// right after the kind letters, each read by HexCharValue.
int ListingLineNumber(const ListingLine& line, int kind);
// The index of the last line whose number is not above the given one (the
// later line winning a tie), -1 when there is none.
int FindListingPosition(const std::vector<ListingLine>& lines, int kind, int number);
// The lines of element number n of the kind, from its record in the grid's
// tables (a mode-7 timer gives two, a ramp three); none for a number the
// kind's table has no record of.
std::vector<ListingLine> ListingLinesOf(const CLadderGrid& grid, int kind, int n);
