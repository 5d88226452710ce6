/*
 * Adds construction, arithmetic and comparison to the plain POINT struct, with no data of its own.
 */
#pragma once
#include "core/Types.h"

class CPoint : public POINT {
public:
    CPoint() : POINT{0, 0} {}
    CPoint(int px, int py) : POINT{px, py} {}
    /* Not explicit, so a plain POINT converts by itself where a CPoint is expected. */
    CPoint(const POINT& p) : POINT(p) {}

    void Offset(int dx, int dy) { x += dx; y += dy; }
    CPoint operator+(const CPoint& o) const { return CPoint(x + o.x, y + o.y); }
    CPoint operator-(const CPoint& o) const { return CPoint(x - o.x, y - o.y); }
    CPoint& operator+=(const CPoint& o) { x += o.x; y += o.y; return *this; }
    CPoint& operator-=(const CPoint& o) { x -= o.x; y -= o.y; return *this; }
    bool operator==(const CPoint& o) const { return x == o.x && y == o.y; }
    bool operator!=(const CPoint& o) const { return !(*this == o); }
};
