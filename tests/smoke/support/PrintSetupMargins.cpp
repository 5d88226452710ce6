#include "smoke/support/PrintSetupMargins.h"

#include "smoke/support/PdfPages.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

const char kUnevenMarginsPaper[] = "Uneven margins";
const char kPortrait[] = "Portrait";
const char kLandscape[] = "Landscape";
const char kReverseLandscape[] = "Reverse landscape";

namespace {
const double kPointsPerInch = 72;
const double kPointsPerMm = kPointsPerInch / 25.4;
// A speck along the printable area's edge lies on either side of it as a
// picture's pixels fall, and a preview's picture reads the sheet to about
// a point: no ink this near the edge. Every page's layout keeps farther
// in.
const double kClearOfEdge = 2;

bool IsReverseLandscape(const char* orientation)
{
    return std::strcmp(orientation, kReverseLandscape) == 0;
}

// The toolkit keeps a paper's margins for the sheet in portrait; it turns a
// landscape sheet a quarter clockwise, so that the portrait bottom edge is
// the landscape left edge, and a reverse landscape sheet a quarter the
// other way.
SheetMargins AsTheSheetLies(const SheetMargins& portrait, const char* orientation)
{
    if (std::strcmp(orientation, kLandscape) == 0)
        return {portrait.bottom, portrait.left, portrait.top, portrait.right};
    if (IsReverseLandscape(orientation))
        return {portrait.top, portrait.right, portrait.bottom, portrait.left};
    return portrait;
}
} // namespace

// A quarter inch on every side, but 0.56 inch at the bottom of the papers
// that most printers feed with a wider band there.
SheetMargins FilePrintMargins(const char* paper, const char* orientation)
{
    const double quarter = 0.25 * kPointsPerInch;
    const bool wideBottom = std::strcmp(paper, "A4") == 0 || std::strcmp(paper, "US Letter") == 0;
    return AsTheSheetLies({quarter, quarter, quarter, wideBottom ? 0.56 * kPointsPerInch : quarter}, orientation);
}

SheetMargins UnevenMargins(const char* orientation)
{
    return AsTheSheetLies({30 * kPointsPerMm, 5 * kPointsPerMm, 8 * kPointsPerMm, 25 * kPointsPerMm}, orientation);
}

SheetMargins PrintSetupMargins(const char* paper, const char* orientation)
{
    return std::strcmp(paper, kUnevenMarginsPaper) == 0 ? UnevenMargins(orientation)
                                                        : FilePrintMargins(paper, orientation);
}

// Only in a settings folder of the tests' own: a user's papers stay as
// they are.
bool KeepUnevenMarginsPaper()
{
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (!config)
        return false;
    const std::filesystem::path folder = std::filesystem::path(config) / "gtk-3.0";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    std::ofstream papers(folder / "custom-papers", std::ios::trunc);
    papers << "[Custom 1]\n"
           << "Name=custom-uneven-margins\n"
           << "DisplayName=" << kUnevenMarginsPaper << "\n"
           << "Width=210\nHeight=297\n"
           << "MarginTop=5\nMarginBottom=25\nMarginLeft=30\nMarginRight=8\n"
           << "Orientation=portrait\n";
    return bool(papers.flush());
}

PdfPage Upright(const PdfPage& sheet, const char* orientation)
{
    return IsReverseLandscape(orientation) ? TurnedHalfRound(sheet) : sheet;
}

PdfPageLines Upright(const PdfPageLines& lines, const PdfPage& sheet, const char* orientation)
{
    return IsReverseLandscape(orientation) ? TurnedHalfRound(lines, sheet.width, sheet.height) : lines;
}

PdfInkBox PrintableArea(const PdfPage& sheet, const SheetMargins& margins)
{
    return {margins.left, margins.top, sheet.width - margins.right, sheet.height - margins.bottom, false};
}

testing::AssertionResult InkInside(const PdfInkBox& ink, const PdfInkBox& area)
{
    if (ink.empty
        || (ink.left >= area.left + kClearOfEdge && ink.top >= area.top + kClearOfEdge
            && ink.right <= area.right - kClearOfEdge && ink.bottom <= area.bottom - kClearOfEdge))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "ink from " << ink.left << "," << ink.top << " to " << ink.right << ","
                                       << ink.bottom << " (pt), the printable area from " << area.left << ","
                                       << area.top << " to " << area.right << "," << area.bottom
                                       << ": the margins and " << kClearOfEdge << " pt inside their edge are white";
}
