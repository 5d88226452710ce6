#pragma once
// Small rectangle helpers of the drawing layer (right and bottom edges lie
// outside a rectangle).
#include "gdi/GdiTypes.h"

#include <algorithm>

inline bool IsEmptyRect(const RECT& r) { return r.left >= r.right || r.top >= r.bottom; }

// The overlap of two rectangles; all zero when they do not overlap.
inline RECT IntersectRects(const RECT& a, const RECT& b)
{
    const RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                 std::min(a.bottom, b.bottom)};
    return IsEmptyRect(r) ? RECT{0, 0, 0, 0} : r;
}

// The rectangle with left <= right and top <= bottom.
inline RECT NormalizedRect(RECT r)
{
    if (r.left > r.right)
        std::swap(r.left, r.right);
    if (r.top > r.bottom)
        std::swap(r.top, r.bottom);
    return r;
}
