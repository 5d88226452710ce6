#pragma once
// The pixel set of a region or of a context's clipping: a bounding rectangle,
// optionally narrowed to a polygon. A pixel (x, y) belongs to the polygon
// when its centre (x + 0.5, y + 0.5) lies inside.
#include "gdi/GdiTypes.h"
#include <utility>
#include <vector>

class RegionShape {
public:
    static RegionShape FromRect(const RECT& rect);
    static RegionShape FromPolygon(const POINT* points, int count, int fillMode);

    bool Contains(int x, int y) const;
    bool Intersects(const RECT& rect) const;
    bool IsEmpty() const;
    bool IsRectangle() const { return m_polygon.empty(); }
    const RECT& Bounds() const { return m_bounds; }
    const std::vector<POINT>& Polygon() const { return m_polygon; }
    int FillMode() const { return m_fillMode; }

    void IntersectRect(const RECT& rect);
    void Offset(int dx, int dy);

private:
    // The x ranges [from, to) of the pixels of row y inside the polygon.
    std::vector<std::pair<int, int>> PolygonSpans(int y) const;

    RECT m_bounds{0, 0, 0, 0};
    std::vector<POINT> m_polygon;
    int m_fillMode = ALTERNATE;
};
