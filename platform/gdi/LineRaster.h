#pragma once
// The pixels of one-pixel lines as the programs expect them: from the start
// point up to, not including, the end point, dashed by the pen style.
#include "gdi/GdiTypes.h"

#include <vector>

// A rectangle of pixels drawn in the pen colour (on) or in a dash gap (off).
struct PixelRun {
    int x;
    int y;
    int width;
    int height;
    bool on;
};

// Appends the line's pixels to runs, merging neighbours. patternPos carries
// the dash pattern on from one segment of a polyline to the next.
void RasterizeLine(POINT from, POINT to, int penStyle, int& patternPos, std::vector<PixelRun>& runs);
