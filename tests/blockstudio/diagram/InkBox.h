#pragma once
// Where a drawing left ink: the bounding box of the pixels that are not
// white, in an area or in the whole picture; empty when there are none.
#include "gdi/CImageDC.h"

#include <algorithm>
#include <climits>

inline CRect InkBox(const CDC& dc, const CRect& area)
{
    CRect box(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            if (dc.GetPixel(x, y) == RGB(255, 255, 255))
                continue;
            box.SetRect(std::min<int>(box.left, x), std::min<int>(box.top, y),
                        std::max<int>(box.right, x + 1), std::max<int>(box.bottom, y + 1));
        }
    }
    return box.left > box.right ? CRect() : box;
}

inline CRect InkBox(const CImageDC& dc)
{
    return InkBox(dc, CRect(0, 0, dc.GetWidth(), dc.GetHeight()));
}
