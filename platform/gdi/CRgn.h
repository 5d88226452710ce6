#pragma once
// An area of device pixels: a rectangle or a polygon. As everywhere in the
// drawing layer, a rectangle's right and bottom edges lie outside it.
#include "gdi/CGdiObject.h"
#include "gdi/RegionShape.h"

class CRgn : public CGdiObject {
public:
    BOOL CreateRectRgn(int left, int top, int right, int bottom);
    BOOL CreateRectRgnIndirect(LPCRECT rect);
    // fillMode ALTERNATE or WINDING; a pixel belongs to the region when its
    // centre lies inside the polygon.
    BOOL CreatePolygonRgn(const POINT* points, int count, int fillMode);

    BOOL PtInRegion(int x, int y) const;
    BOOL PtInRegion(POINT point) const { return PtInRegion(point.x, point.y); }
    // TRUE when some pixel of the rectangle lies in the region.
    BOOL RectInRegion(LPCRECT rect) const;
    // The bounding box; returns NULLREGION, SIMPLEREGION or COMPLEXREGION.
    int GetRgnBox(LPRECT rect) const;
    int OffsetRgn(int dx, int dy);

    const RegionShape& GetShape() const { return m_shape; }

private:
    RegionShape m_shape;
};
