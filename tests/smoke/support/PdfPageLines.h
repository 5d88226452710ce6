#pragma once
// The straight lines a page of a PDF file draws, found by their pixels as a
// reader's picture of the page shows them: the page rendered without
// smoothing, a line a run of dark pixels down a column (vertical) or along
// a row (horizontal); the overlapping runs of neighbouring columns or rows
// are one line, however wide its pen. Positions are in points from the
// sheet's left and top edges.
#include <string>
#include <vector>

struct PdfLine {
    double at;    // across the line: the x of a vertical line, the y of a horizontal one
    double from;  // along the line: where its ink starts and ends
    double to;
    bool cut;     // it reaches an edge of the sheet, as a line running off the sheet does
};

// The box round every pixel of ink of a page, of any colour however light
// (every pixel not white), in points from the sheet's left and top edges:
// a page inks nothing outside it. Empty on a blank page.
struct PdfInkBox {
    double left = 0, top = 0, right = 0, bottom = 0;
    bool empty = true;
};

struct PdfPageLines {
    std::vector<PdfLine> vertical;    // left to right
    std::vector<PdfLine> horizontal;  // top to bottom
    PdfInkBox ink;
};

// The lines at least `shortest` points long on each page of the file, and
// its ink as a reader sees it smoothed at a printer's resolution; no pages
// when the file cannot be rendered.
std::vector<PdfPageLines> PdfLinesOfPages(const std::string& path, double shortest);

// The lines of a sheet `width` by `height` points as they lie when the
// sheet is turned half round.
PdfPageLines TurnedHalfRound(const PdfPageLines& lines, double width, double height);

// The lines of a picture of a sheet `sheetWidth` points wide on a darker
// ground, as a print preview shows it (a grey picture in the PGM form): the
// sheet is the box round its white pixels, and positions are in points from
// its left and top edges. FALSE when the picture has no sheet.
bool SheetPictureLines(const std::string& path, double sheetWidth, double shortest, PdfPageLines& lines);
