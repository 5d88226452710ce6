#pragma once
// A PDF file as a reader finds it, page by page: the sheet's size in
// points, each word of its text layer with its box, and how many raster
// images the page draws.
#include <string>
#include <vector>

struct PdfWord {
    std::string text;
    double x0, y0, x1, y1;
};

struct PdfPage {
    double width = 0, height = 0;
    std::vector<PdfWord> words;
    int images = 0;
};

// The pages of the file, read by the text extractor's word boxes and the
// image lister; none when the file cannot be read.
std::vector<PdfPage> PdfPages(const std::string& path);

// The page as it reads when its sheet is turned half round.
PdfPage TurnedHalfRound(const PdfPage& page);

// Copies the file among the pictures the tests leave for people to look at,
// under `name`.
void KeepPdfForPeople(const std::string& path, const std::string& name);
