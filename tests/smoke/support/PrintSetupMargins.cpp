#include "smoke/support/PrintSetupMargins.h"

#include "smoke/support/PdfPages.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

const char kUnevenMarginsPaper[] = "Uneven margins";

namespace {
const double kPointsPerInch = 72;
const double kPointsPerMm = kPointsPerInch / 25.4;
const double kPenEdge = 0.5;

// The toolkit keeps a paper's margins for the sheet in portrait; it turns a
// landscape sheet a quarter clockwise, so that the portrait bottom edge is
// the landscape left edge.
SheetMargins AsTheSheetLies(const SheetMargins& portrait, bool landscape)
{
    if (!landscape)
        return portrait;
    return {portrait.bottom, portrait.left, portrait.top, portrait.right};
}
} // namespace

// A quarter inch on every side, but 0.56 inch at the bottom of the papers
// that most printers feed with a wider band there.
SheetMargins FilePrintMargins(const char* paper, bool landscape)
{
    const double quarter = 0.25 * kPointsPerInch;
    const bool wideBottom = std::strcmp(paper, "A4") == 0 || std::strcmp(paper, "US Letter") == 0;
    return AsTheSheetLies({quarter, quarter, quarter, wideBottom ? 0.56 * kPointsPerInch : quarter}, landscape);
}

SheetMargins UnevenMargins(bool landscape)
{
    return AsTheSheetLies({30 * kPointsPerMm, 5 * kPointsPerMm, 8 * kPointsPerMm, 25 * kPointsPerMm}, landscape);
}

SheetMargins PrintSetupMargins(const char* paper, bool landscape)
{
    return std::strcmp(paper, kUnevenMarginsPaper) == 0 ? UnevenMargins(landscape)
                                                        : FilePrintMargins(paper, landscape);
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

PdfInkBox PrintableArea(const PdfPage& sheet, const SheetMargins& margins)
{
    return {margins.left, margins.top, sheet.width - margins.right, sheet.height - margins.bottom, false};
}

testing::AssertionResult InkInside(const PdfInkBox& ink, const PdfInkBox& area)
{
    if (ink.empty
        || (ink.left >= area.left - kPenEdge && ink.top >= area.top - kPenEdge && ink.right <= area.right + kPenEdge
            && ink.bottom <= area.bottom + kPenEdge))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "ink from " << ink.left << "," << ink.top << " to " << ink.right << ","
                                       << ink.bottom << " (pt), the printable area from " << area.left << ","
                                       << area.top << " to " << area.right << "," << area.bottom;
}
