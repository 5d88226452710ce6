#pragma once
// Where the ladder view takes its bitmaps from, by resource id: the
// program's resource library. Tests put a source of their own in its place.
#include "gdi/CBitmap.h"

class CLadderBitmapSource {
public:
    virtual ~CLadderBitmapSource() = default;
    // FALSE, with the bitmap left empty, when there is no such bitmap.
    virtual BOOL LoadViewBitmap(CBitmap& bitmap, UINT id) const { return bitmap.LoadBitmap(id); }
};
