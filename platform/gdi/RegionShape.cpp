/*
 * Answers pixel questions about a shape held as a bounding rectangle plus an optional polygon.
 * Queries test the rectangle first and then, if there is a polygon, compute its spans row by row
 * with a scan line through the pixel centres. Clipping narrows the rectangle and leaves the
 * polygon untouched, so the shape is the overlap of the two and PolygonSpans alone may reach
 * beyond it.
 */
#include "gdi/RegionShape.h"

#include "gdi/RectMath.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The first pixel whose centre lies at or right of x.
int FirstPixelFrom(double x) { return int(std::ceil(x - 0.5)); }

} // namespace

RegionShape RegionShape::FromRect(const RECT& rect)
{
    RegionShape shape;
    shape.m_bounds = NormalizedRect(rect);
    if (IsEmptyRect(shape.m_bounds))
        shape.m_bounds = RECT{0, 0, 0, 0};
    return shape;
}

RegionShape RegionShape::FromPolygon(const POINT* points, int count, int fillMode)
{
    RegionShape shape;
    // Too few points give the default shape: no polygon and a zero rectangle, which counts as an
    // empty rectangle.
    if (!points || count < 3)
        return shape;
    shape.m_polygon.assign(points, points + count);
    shape.m_fillMode = fillMode == WINDING ? WINDING : ALTERNATE;
    RECT box{std::numeric_limits<LONG>::max(), std::numeric_limits<LONG>::max(),
             std::numeric_limits<LONG>::min(), std::numeric_limits<LONG>::min()};
    for (const POINT& p : shape.m_polygon) {
        box.left = std::min(box.left, p.x);
        box.top = std::min(box.top, p.y);
        // The largest coordinates serve as the outer edges: with vertices from 0 to 4, pixel 4 has
        // its centre at 4.5, outside the polygon.
        box.right = std::max(box.right, p.x);
        box.bottom = std::max(box.bottom, p.y);
    }
    shape.m_bounds = IsEmptyRect(box) ? RECT{0, 0, 0, 0} : box;
    return shape;
}

std::vector<std::pair<int, int>> RegionShape::PolygonSpans(int y) const
{
    // Vertices are whole numbers and yc ends in .5, so the scan line never passes through a vertex
    // and horizontal edges can be skipped.
    const double yc = y + 0.5;
    std::vector<std::pair<double, int>> crossings;  // x, winding direction
    const size_t n = m_polygon.size();
    for (size_t i = 0; i < n; ++i) {
        const POINT& a = m_polygon[i];
        const POINT& b = m_polygon[(i + 1) % n];
        if (a.y == b.y)
            continue;
        const bool down = a.y < b.y;
        const double y0 = down ? a.y : b.y, y1 = down ? b.y : a.y;
        if (yc < y0 || yc >= y1)
            continue;
        // For an edge from (0, 0) to (4, 8) and row 1, yc is 1.5 and x is 1.5 * 4 / 8 = 0.75; the
        // first pixel centre from there on is 1.5, so a span begins at pixel 1.
        const double x = a.x + (yc - a.y) * double(b.x - a.x) / double(b.y - a.y);
        crossings.emplace_back(x, down ? 1 : -1);
    }
    std::sort(crossings.begin(), crossings.end());

    std::vector<std::pair<int, int>> spans;
    int winding = 0;
    for (size_t i = 0; i + 1 < crossings.size(); ++i) {
        // In winding mode the edge directions are summed and non-zero is inside; otherwise
        // crossings are merely counted and an odd count is inside.
        winding += m_fillMode == WINDING ? crossings[i].second : 1;
        const bool inside = m_fillMode == WINDING ? winding != 0 : (winding % 2) != 0;
        if (!inside)
            continue;
        const int from = FirstPixelFrom(crossings[i].first);
        const int to = FirstPixelFrom(crossings[i + 1].first);
        if (from < to)
            spans.emplace_back(from, to);
    }
    return spans;
}

bool RegionShape::Contains(int x, int y) const
{
    if (x < m_bounds.left || x >= m_bounds.right || y < m_bounds.top || y >= m_bounds.bottom)
        return false;
    if (m_polygon.empty())
        return true;
    for (const auto& span : PolygonSpans(y))
        if (x >= span.first && x < span.second)
            return true;
    return false;
}

bool RegionShape::Intersects(const RECT& rect) const
{
    const RECT area = IntersectRects(m_bounds, rect);
    if (IsEmptyRect(area))
        return false;
    if (m_polygon.empty())
        return true;
    for (int y = area.top; y < area.bottom; ++y)
        for (const auto& span : PolygonSpans(y))
            if (std::max<LONG>(span.first, area.left) < std::min<LONG>(span.second, area.right))
                return true;
    return false;
}

bool RegionShape::IsEmpty() const
{
    // A polygon can have a non-empty bounding box yet cover no pixel centre, so the rows are
    // searched until a span turns up.
    return !Intersects(m_bounds);
}

void RegionShape::IntersectRect(const RECT& rect)
{
    m_bounds = IntersectRects(m_bounds, NormalizedRect(rect));
}

void RegionShape::Offset(int dx, int dy)
{
    m_bounds.left += dx;
    m_bounds.right += dx;
    m_bounds.top += dy;
    m_bounds.bottom += dy;
    // The polygon must move along with the bounds, or their overlap would change.
    for (POINT& p : m_polygon) {
        p.x += dx;
        p.y += dy;
    }
}
