// Hit tests of a wire: a click on one of its segments, and the rubber band.
#include "diagram/CWire.h"

#include "diagram/CPinList.h"

#include "core/CRect.h"

#include <algorithm>
#include <cmath>

namespace {
const int kSegmentReach = 3;   // a segment's box reaches 3 units beyond it
}

// A point near the segment's line is about as far from its start as its
// projection onto the line is long; the box keeps the test to the segment.
BOOL CWire::HitSegment(int x, int y, int x1, int y1, int x2, int y2)
{
    const CRect box(std::min(x1, x2) - kSegmentReach, std::min(y1, y2) - kSegmentReach,
                    std::max(x1, x2) + kSegmentReach, std::max(y1, y2) + kSegmentReach);
    if (!box.PtInRect(CPoint(x, y)))
        return FALSE;
    const double dx = double(x2) - x1;
    const double dy = double(y2) - y1;
    const double length = std::sqrt(dx * dx + dy * dy);
    if (length == 0.0)
        return TRUE;
    const double px = double(x) - x1;
    const double py = double(y) - y1;
    const double projection = (dy * py + dx * px) / length;
    const double distance = std::sqrt(px * px + py * py);
    return std::fabs(projection - distance) <= 1.0;
}

BOOL CWire::HitTest(int x, int y, const CPinList& pins) const
{
    const Ends ends = FindEnds(pins);
    if (!ends.source)
        return FALSE;
    const std::deque<CPoint> line = Polyline(ends);
    for (size_t i = 0; i + 1 < line.size(); ++i) {
        if (HitSegment(x, y, line[i].x, line[i].y, line[i + 1].x, line[i + 1].y))
            return TRUE;
    }
    return FALSE;
}

BOOL CWire::IsInRect(RECT rc, const CPinList& pins) const
{
    const Ends ends = FindEnds(pins);
    if (!ends.source)
        return FALSE;
    const std::deque<CPoint> line = Polyline(ends);
    CPoint lowest = line.front();
    CPoint highest = line.front();
    for (const CPoint& p : line) {
        lowest = CPoint(std::min<int>(lowest.x, p.x), std::min<int>(lowest.y, p.y));
        highest = CPoint(std::max<int>(highest.x, p.x), std::max<int>(highest.y, p.y));
    }
    CRect band(rc);
    band.NormalizeRect();
    return band.PtInRect(lowest) && band.PtInRect(highest);
}
