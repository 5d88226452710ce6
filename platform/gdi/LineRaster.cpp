/*
 * Steps along a line with integer error terms (Bresenham), classes each pixel as dash or gap, and
 * gathers neighbours into horizontal or vertical runs one pixel thick. The caller owns both the
 * run list and the pattern position, which advances by one per pixel, so a later segment resumes
 * the dashes where the last one stopped.
 */
#include "gdi/LineRaster.h"

#include <cstdlib>

namespace {

struct DashPattern {
    const int* lengths;  // on, off, on, off, ...
    int count;
    int period;
};

DashPattern PatternOf(int penStyle)
{
    static const int dash[] = {18, 6};
    static const int dot[] = {3, 3};
    static const int dashDot[] = {9, 6, 3, 6};
    static const int dashDotDot[] = {9, 3, 3, 3, 3, 3};
    switch (penStyle) {
    case PS_DASH: return {dash, 2, 24};
    case PS_DOT: return {dot, 2, 6};
    case PS_DASHDOT: return {dashDot, 4, 24};
    case PS_DASHDOTDOT: return {dashDotDot, 6, 24};
    default: return {nullptr, 0, 1};
    }
}

bool IsOn(const DashPattern& pattern, int pos)
{
    if (!pattern.lengths)
        return true;
    // With the lengths 9, 6, 3, 6, position 40 wraps to 16; taking off 9 and 6 leaves 1, which
    // falls in entry 2, an even one, so the pixel is on.
    int offset = pos % pattern.period;
    for (int i = 0; i < pattern.count; ++i) {
        if (offset < pattern.lengths[i])
            return i % 2 == 0;
        offset -= pattern.lengths[i];
    }
    return true;
}

bool ExtendRun(PixelRun& run, int x, int y)
{
    if (run.height == 1 && y == run.y) {
        if (x == run.x + run.width) { ++run.width; return true; }
        if (x == run.x - 1) { --run.x; ++run.width; return true; }
    }
    if (run.width == 1 && x == run.x) {
        if (y == run.y + run.height) { ++run.height; return true; }
        if (y == run.y - 1) { --run.y; ++run.height; return true; }
    }
    return false;
}

void AddPixel(std::vector<PixelRun>& runs, size_t firstOfLine, int x, int y, bool on)
{
    // Runs from before this call are left alone, even when their last pixel touches the new line.
    if (runs.size() > firstOfLine && runs.back().on == on && ExtendRun(runs.back(), x, y))
        return;
    runs.push_back(PixelRun{x, y, 1, 1, on});
}

} // namespace

void RasterizeLine(POINT from, POINT to, int penStyle, int& patternPos, std::vector<PixelRun>& runs)
{
    const DashPattern pattern = PatternOf(penStyle);
    const size_t firstOfLine = runs.size();
    int x = from.x, y = from.y;
    const int dx = std::abs(to.x - from.x), dy = -std::abs(to.y - from.y);
    const int sx = from.x < to.x ? 1 : -1, sy = from.y < to.y ? 1 : -1;
    int err = dx + dy;
    while (x != to.x || y != to.y) {
        AddPixel(runs, firstOfLine, x, y, IsOn(pattern, patternPos++));
        const int e2 = 2 * err;
        // Both tests use the e2 taken before err changes; when both hold, the step is diagonal and
        // AddPixel starts a new run.
        if (e2 >= dy) { err += dy; x += sx; }
        if (e2 <= dx) { err += dx; y += sy; }
    }
}
