#include "smoke/support/PdfPageLines.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

// How a page is rendered: the lines in black and white, two pixels to a
// point (a printer's thinnest pen still shows, and a position is read to
// half a point); the ink smoothed as a reader's screen shows it, at a
// resolution where a speck along a smoothed edge shows too.
struct Rendering {
    const char* folder;
    int dotsPerInch;
    const char* smoothing;
};
const Rendering kLinesRendering = {".lines", 144, "-aa no -aaVector no"};
const Rendering kInkRendering = {".ink", 300, "-aa yes -aaVector yes"};
const double kPointsPerInch = 72;
const int kDarkBelow = 128;

const unsigned char kWhite = 255;

struct GrayPicture {
    int width = 0, height = 0;
    std::vector<unsigned char> pixels;

    unsigned char Level(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
    bool Dark(int x, int y) const { return Level(x, y) < kDarkBelow; }
};

GrayPicture ReadGray(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::string magic;
    int most = 0;
    GrayPicture gray;
    if (!(file >> magic >> gray.width >> gray.height >> most) || magic != "P5" || most != 255 || gray.width <= 0
        || gray.height <= 0)
        return {};
    file.get();
    gray.pixels.resize(size_t(gray.width) * size_t(gray.height));
    if (!file.read(reinterpret_cast<char*>(gray.pixels.data()), std::streamsize(gray.pixels.size())))
        return {};
    return gray;
}

// The pages rendered in shades of grey, a picture each in a folder beside
// the file; the pictures' names, in the order of the pages (the renderer
// pads their numbers to one width).
std::vector<std::string> RenderPages(const std::string& path, const Rendering& rendering)
{
    const std::filesystem::path folder = path + rendering.folder;
    std::error_code error;
    std::filesystem::remove_all(folder, error);
    if (!std::filesystem::create_directory(folder, error)
        || std::system(("pdftoppm -gray " + std::string(rendering.smoothing) + " -r "
                        + std::to_string(rendering.dotsPerInch) + " '" + path + "' '" + (folder / "page").string()
                        + "'")
                           .c_str())
               != 0)
        return {};
    std::vector<std::string> pictures;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        pictures.push_back(entry.path().string());
    std::sort(pictures.begin(), pictures.end());
    return pictures;
}

// The picture read down its columns or along its rows, each of its pixels
// so many points of the sheet.
struct Direction {
    const GrayPicture& picture;
    bool vertical;
    double pointsPerDot;

    int Across() const { return vertical ? picture.width : picture.height; }
    int Along() const { return vertical ? picture.height : picture.width; }
    bool Dark(int across, int along) const
    {
        return vertical ? picture.Dark(across, along) : picture.Dark(along, across);
    }
};

struct Run {
    int first, last;
};

// The dark runs of one column (or row) at least `shortest` pixels long.
std::vector<Run> DarkRuns(const Direction& direction, int across, int shortest)
{
    std::vector<Run> runs;
    for (int along = 0; along < direction.Along();) {
        if (!direction.Dark(across, along)) {
            ++along;
            continue;
        }
        const int first = along;
        while (along < direction.Along() && direction.Dark(across, along))
            ++along;
        if (along - first >= shortest)
            runs.push_back({first, along - 1});
    }
    return runs;
}

// A line while its pen's columns (or rows) are read one by one.
struct GrowingLine {
    int firstAcross, lastAcross;
    Run lastRun;
    Run ink;
};

PdfLine Finished(const GrowingLine& line, const Direction& direction)
{
    const bool cut = line.firstAcross == 0 || line.lastAcross == direction.Across() - 1 || line.ink.first == 0
                     || line.ink.last == direction.Along() - 1;
    const double scale = direction.pointsPerDot;
    return {((line.firstAcross + line.lastAcross) / 2.0 + 0.5) * scale, line.ink.first * scale,
            (line.ink.last + 1) * scale, cut};
}

std::vector<PdfLine> FindLines(const Direction& direction, int shortest)
{
    std::vector<PdfLine> lines;
    std::vector<GrowingLine> growing;
    for (int across = 0; across <= direction.Across(); ++across) {
        std::vector<GrowingLine> grown;
        const std::vector<Run> runs = across < direction.Across() ? DarkRuns(direction, across, shortest)
                                                                   : std::vector<Run>();
        for (const Run& run : runs) {
            const auto joined = std::find_if(growing.begin(), growing.end(), [&run](const GrowingLine& line) {
                return run.first <= line.lastRun.last && line.lastRun.first <= run.last;
            });
            if (joined == growing.end()) {
                grown.push_back({across, across, run, run});
                continue;
            }
            GrowingLine line = *joined;
            growing.erase(joined);
            line.lastAcross = across;
            line.lastRun = run;
            line.ink = {std::min(line.ink.first, run.first), std::max(line.ink.last, run.last)};
            grown.push_back(line);
        }
        for (const GrowingLine& ended : growing)
            lines.push_back(Finished(ended, direction));
        growing = std::move(grown);
    }
    std::sort(lines.begin(), lines.end(), [](const PdfLine& a, const PdfLine& b) { return a.at < b.at; });
    return lines;
}

// The box round the picture's pixels that `fits`, in pixels; empty when
// none does. Each edge is sought from the picture's edge inwards, so only
// the rows and columns outside the box are read whole.
template <class Fits>
PdfInkBox BoxWhere(const GrayPicture& picture, const Fits& fits)
{
    const auto rowFits = [&](int y, int left, int right) {
        for (int x = left; x < right; ++x)
            if (fits(picture.Level(x, y)))
                return true;
        return false;
    };
    const auto columnFits = [&](int x, int top, int bottom) {
        for (int y = top; y < bottom; ++y)
            if (fits(picture.Level(x, y)))
                return true;
        return false;
    };
    int top = 0, bottom = picture.height, left = 0, right = picture.width;
    while (top < bottom && !rowFits(top, 0, picture.width))
        ++top;
    if (top == bottom)
        return {};
    while (!rowFits(bottom - 1, 0, picture.width))
        --bottom;
    while (!columnFits(left, top, bottom))
        ++left;
    while (!columnFits(right - 1, top, bottom))
        --right;
    return {double(left), double(top), double(right), double(bottom), false};
}

// Ink of any colour, however light: every pixel that is not white.
PdfInkBox InkBox(const GrayPicture& picture, double pointsPerDot)
{
    PdfInkBox ink = BoxWhere(picture, [](unsigned char level) { return level != kWhite; });
    for (double* side : {&ink.left, &ink.top, &ink.right, &ink.bottom})
        *side *= pointsPerDot;
    return ink;
}

PdfPageLines LinesOf(const GrayPicture& picture, double shortest, double pointsPerDot)
{
    const int shortestDots = std::max(1, int(shortest / pointsPerDot));
    return {FindLines({picture, true, pointsPerDot}, shortestDots),
            FindLines({picture, false, pointsPerDot}, shortestDots), InkBox(picture, pointsPerDot)};
}

double PointsPerDot(const Rendering& rendering)
{
    return kPointsPerInch / rendering.dotsPerInch;
}

GrayPicture Cropped(const GrayPicture& picture, const PdfInkBox& box)
{
    GrayPicture part;
    part.width = int(box.right - box.left);
    part.height = int(box.bottom - box.top);
    for (int y = int(box.top); y < int(box.bottom); ++y)
        for (int x = int(box.left); x < int(box.right); ++x)
            part.pixels.push_back(picture.Level(x, y));
    return part;
}

} // namespace

std::vector<PdfPageLines> PdfLinesOfPages(const std::string& path, double shortest)
{
    const std::vector<std::string> lines = RenderPages(path, kLinesRendering);
    const std::vector<std::string> ink = RenderPages(path, kInkRendering);
    if (ink.size() != lines.size())
        return {};
    std::vector<PdfPageLines> pages;
    for (size_t p = 0; p < lines.size(); ++p) {
        const GrayPicture picture = ReadGray(lines[p]);
        const GrayPicture smoothed = ReadGray(ink[p]);
        if (picture.pixels.empty() || smoothed.pixels.empty())
            return {};
        pages.push_back(LinesOf(picture, shortest, PointsPerDot(kLinesRendering)));
        pages.back().ink = InkBox(smoothed, PointsPerDot(kInkRendering));
    }
    return pages;
}

bool SheetPictureLines(const std::string& path, double sheetWidth, double shortest, PdfPageLines& lines)
{
    const GrayPicture picture = ReadGray(path);
    const PdfInkBox sheet = BoxWhere(picture, [](unsigned char level) { return level == kWhite; });
    if (sheet.empty)
        return false;
    lines = LinesOf(Cropped(picture, sheet), shortest, sheetWidth / (sheet.right - sheet.left));
    return true;
}

namespace {
// A line's place across and along it, on a sheet turned half round whose
// side across the line is `across` long and along it `along`.
PdfLine LineTurnedHalfRound(const PdfLine& line, double across, double along)
{
    return {across - line.at, along - line.to, along - line.from, line.cut};
}

std::vector<PdfLine> LinesTurnedHalfRound(const std::vector<PdfLine>& lines, double across, double along)
{
    std::vector<PdfLine> turned;
    for (auto line = lines.rbegin(); line != lines.rend(); ++line)
        turned.push_back(LineTurnedHalfRound(*line, across, along));
    return turned;
}
} // namespace

PdfPageLines TurnedHalfRound(const PdfPageLines& lines, double width, double height)
{
    PdfPageLines turned;
    turned.vertical = LinesTurnedHalfRound(lines.vertical, width, height);
    turned.horizontal = LinesTurnedHalfRound(lines.horizontal, height, width);
    turned.ink = lines.ink;
    if (!lines.ink.empty) {
        turned.ink.left = width - lines.ink.right;
        turned.ink.right = width - lines.ink.left;
        turned.ink.top = height - lines.ink.bottom;
        turned.ink.bottom = height - lines.ink.top;
    }
    return turned;
}
