// The hit tests of wire segments and connection points.
#include "view/CTamblePCView.h"

#include <algorithm>
#include <cmath>

// The projection of the point on the segment's direction must match its
// distance from the first end: the point lies on the ray, not just near
// the line. A segment of length 0 gives an undefined quotient, which counts
// as a hit (the point is then at its end, the only place the box allows).
BOOL CTamblePCView::PointOnSegment(int px, int py, int x1, int y1, int x2, int y2)
{
    const int minX = std::min(x1, x2);
    const int maxX = std::max(x1, x2);
    const int minY = std::min(y1, y2);
    const int maxY = std::max(y1, y2);
    if (px < minX - 1 || px >= maxX + 1 || py < minY - 1 || py >= maxY + 1)
        return FALSE;
    const double length = std::sqrt(double(maxX - minX) * (maxX - minX)
                                    + double(maxY - minY) * (maxY - minY));
    const double projection =
        (double(y2 - y1) * (py - y1) + double(x2 - x1) * (px - x1)) / length;
    const double distance = std::sqrt(double(px - x1) * (px - x1) + double(py - y1) * (py - y1));
    const double difference = std::fabs(projection - distance);
    return std::isnan(difference) || difference < 1.0;
}

BOOL CTamblePCView::PointNearPin(int px, int py, int cx, int cy)
{
    return px >= cx - 4 && px < cx + 4 && py >= cy - 4 && py < cy + 4;
}
