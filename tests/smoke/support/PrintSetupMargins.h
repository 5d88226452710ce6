#pragma once
// The margins a print setup gives a sheet, in points beside each edge of
// the sheet as the page printed on it reads upright, and the papers the
// print walks print on: inside the margins is all that a page may ink, and
// a page's layout stands there.
#include "smoke/support/PdfPageLines.h"
#include "smoke/support/PdfPages.h"

#include <gtest/gtest.h>

struct SheetMargins {
    double left, top, right, bottom;
};

// The orientations of a sheet as the print dialog names them.
extern const char kPortrait[];
extern const char kLandscape[];
extern const char kReverseLandscape[];

// The toolkit's margins of a paper printed to a file ("A4", "US Letter",
// "A3", "A5"), the sheet in the orientation named.
SheetMargins FilePrintMargins(const char* paper, const char* orientation);

// A paper of A4's size with margins of 5 mm at the top, 25 at the bottom,
// 30 at the left and 8 at the right, by the name the print dialog lists it
// under, and its margins in the orientation named.
extern const char kUnevenMarginsPaper[];
SheetMargins UnevenMargins(const char* orientation);
// Keeps that paper among the custom papers of the settings folder the test
// programs run with (XDG_CONFIG_HOME), where the toolkit's print dialog
// lists it as its Manage Custom Sizes keeps one; whether it was kept.
bool KeepUnevenMarginsPaper();

// The margins the print setup gives a paper printed to a file as the walks
// print it: the uneven paper's own, the toolkit's of a standard paper.
SheetMargins PrintSetupMargins(const char* paper, const char* orientation);

// A file's sheet as the page printed on it in the orientation named reads
// upright: a reverse landscape page lies upside down on the sheet a reader
// of the file sees, which is turned half round for it.
PdfPage Upright(const PdfPage& sheet, const char* orientation);
PdfPageLines Upright(const PdfPageLines& lines, const PdfPage& sheet, const char* orientation);

// The part of the sheet inside the margins.
PdfInkBox PrintableArea(const PdfPage& sheet, const SheetMargins& margins);
// Whether the page leaves the margins white to the pixel: no ink of any
// colour outside that part, nor along its edge; the failure names both
// boxes.
testing::AssertionResult InkInside(const PdfInkBox& ink, const PdfInkBox& area);
