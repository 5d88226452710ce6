#include "smoke/support/PdfPageLines.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

// Two pixels to a point: a printer's thinnest pen still shows, and a
// position is read to half a point.
const int kDotsPerInch = 144;
const double kPointsPerDot = 72.0 / kDotsPerInch;
const int kDarkBelow = 128;

struct GrayPicture {
    int width = 0, height = 0;
    std::vector<unsigned char> pixels;

    bool Dark(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)] < kDarkBelow; }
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

// The pages rendered in shades of grey, every pixel black or white, a
// picture each in a folder beside the file; the pictures' names, in the
// order of the pages (the renderer pads their numbers to one width).
std::vector<std::string> RenderPages(const std::string& path)
{
    const std::filesystem::path folder = path + ".lines";
    std::error_code error;
    std::filesystem::remove_all(folder, error);
    if (!std::filesystem::create_directory(folder, error)
        || std::system(("pdftoppm -gray -aa no -aaVector no -r " + std::to_string(kDotsPerInch) + " '" + path + "' '"
                        + (folder / "page").string() + "'")
                           .c_str())
               != 0)
        return {};
    std::vector<std::string> pictures;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        pictures.push_back(entry.path().string());
    std::sort(pictures.begin(), pictures.end());
    return pictures;
}

// The picture read down its columns or along its rows.
struct Direction {
    const GrayPicture& picture;
    bool vertical;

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
    return {((line.firstAcross + line.lastAcross) / 2.0 + 0.5) * kPointsPerDot, line.ink.first * kPointsPerDot,
            (line.ink.last + 1) * kPointsPerDot, cut};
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

} // namespace

std::vector<PdfPageLines> PdfLinesOfPages(const std::string& path, double shortest)
{
    const int shortestDots = std::max(1, int(shortest / kPointsPerDot));
    std::vector<PdfPageLines> pages;
    for (const std::string& page : RenderPages(path)) {
        const GrayPicture picture = ReadGray(page);
        if (picture.pixels.empty())
            return {};
        pages.push_back({FindLines({picture, true}, shortestDots), FindLines({picture, false}, shortestDots)});
    }
    return pages;
}
