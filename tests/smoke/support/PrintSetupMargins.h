#pragma once
// The margins a print setup gives a sheet, in points beside each edge of
// the sheet as it lies, and the papers the print walks print on: inside the
// margins is all that a page may ink, and a page's layout stands there.
#include "smoke/support/PdfPageLines.h"

#include <gtest/gtest.h>

struct PdfPage;

struct SheetMargins {
    double left, top, right, bottom;
};

// The toolkit's margins of a paper printed to a file ("A4", "US Letter",
// "A3", "A5"), the sheet in landscape or not.
SheetMargins FilePrintMargins(const char* paper, bool landscape);

// A paper of A4's size with margins of 5 mm at the top, 25 at the bottom,
// 30 at the left and 8 at the right, by the name the print dialog lists it
// under, and its margins in either orientation.
extern const char kUnevenMarginsPaper[];
SheetMargins UnevenMargins(bool landscape);
// Keeps that paper among the custom papers of the settings folder the test
// programs run with (XDG_CONFIG_HOME), where the toolkit's print dialog
// lists it as its Manage Custom Sizes keeps one; whether it was kept.
bool KeepUnevenMarginsPaper();

// The margins the print setup gives a paper printed to a file as the walks
// print it: the uneven paper's own, the toolkit's of a standard paper.
SheetMargins PrintSetupMargins(const char* paper, bool landscape);

// The part of the sheet inside the margins.
PdfInkBox PrintableArea(const PdfPage& sheet, const SheetMargins& margins);
// Whether the page inks nothing outside that part (half a point of a pen's
// edge aside); the failure names both boxes.
testing::AssertionResult InkInside(const PdfInkBox& ink, const PdfInkBox& area);
