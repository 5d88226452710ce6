#pragma once
// Draws the pictures of the relay's LCD that the HMI dialogs show: LCD
// glyph bitmaps of the resource library by glyph code, other bitmaps by id,
// and 16 x 16 dot pictures (32 bytes, two bytes per dot row, the most
// significant bit leftmost), each stretched into its target rectangle.
// Bitmaps are read from the resource library once per painter.
#include "core/CRect.h"
#include "core/Types.h"
#include "gdi/GdiTypes.h"

#include <map>
#include <memory>

class CBitmap;
class CDC;

class CLcdPicturePainter {
public:
    CLcdPicturePainter();
    ~CLcdPicturePainter();
    CLcdPicturePainter(const CLcdPicturePainter&) = delete;
    CLcdPicturePainter& operator=(const CLcdPicturePainter&) = delete;

    // Nothing is drawn, and FALSE returned, for an id the library lacks.
    // rop SRCAND lays the dark dots over what the target shows.
    BOOL DrawBitmap(CDC& dc, UINT id, const CRect& target, DWORD rop = SRCCOPY);
    // The part `source` of the bitmap (cut to the bitmap) stretched to target.
    void DrawBitmapPart(CDC& dc, UINT id, const CRect& source, const CRect& target);
    // Black dots on white with `inset` white pixels around the 16 x 16 dots,
    // the whole stretched into the target.
    static void DrawDots(CDC& dc, const BYTE* picture, const CRect& target, int inset);

private:
    CBitmap* Bitmap(UINT id);
    static void Stretch(CDC& dc, CBitmap& bitmap, const CRect& source, const CRect& target, DWORD rop = SRCCOPY);

    std::map<UINT, std::unique_ptr<CBitmap>> m_bitmaps;
};
