/*
 * Stretches bitmaps and dot pictures into target rectangles. Bitmaps asked for by id go through
 * Bitmap, which keeps them in m_bitmaps, while DrawDots builds a temporary bitmap from the bytes
 * on every call. Both ways end in Stretch, which copies from a memory DC.
 */
#include "dialogs/hmi/CLcdPicturePainter.h"

#include "gdi/CBitmap.h"
#include "gdi/CDC.h"

namespace {
const int kDots = 16;
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kBlack = RGB(0, 0, 0);
} // namespace

CLcdPicturePainter::CLcdPicturePainter() = default;
CLcdPicturePainter::~CLcdPicturePainter() = default;

BOOL CLcdPicturePainter::DrawBitmap(CDC& dc, UINT id, const CRect& target, DWORD rop)
{
    CBitmap* bitmap = Bitmap(id);
    if (!bitmap)
        return FALSE;
    Stretch(dc, *bitmap, CRect(0, 0, bitmap->GetWidth(), bitmap->GetHeight()), target, rop);
    return TRUE;
}

void CLcdPicturePainter::DrawBitmapPart(CDC& dc, UINT id, const CRect& source, const CRect& target)
{
    CBitmap* bitmap = Bitmap(id);
    if (!bitmap)
        return;
    // A source wholly outside the bitmap draws nothing; one partly outside is cut, and what is
    // left still fills the whole target.
    CRect part;
    if (part.IntersectRect(source, CRect(0, 0, bitmap->GetWidth(), bitmap->GetHeight())))
        Stretch(dc, *bitmap, part, target);
}

CBitmap* CLcdPicturePainter::Bitmap(UINT id)
{
    std::unique_ptr<CBitmap>& bitmap = m_bitmaps[id];
    if (!bitmap) {
        bitmap = std::make_unique<CBitmap>();
        // A failed load leaves its empty object in the map, so the library is not asked for that
        // id again.
        if (!bitmap->LoadBitmap(id))
            bitmap->DeleteObject();
    }
    return bitmap->GetSurface() ? bitmap.get() : nullptr;
}

void CLcdPicturePainter::DrawDots(CDC& dc, const BYTE* picture, const CRect& target, int inset)
{
    const int size = kDots + 2 * inset;
    CBitmap bitmap;
    if (!bitmap.CreateCompatibleBitmap(&dc, size, size))
        return;
    CDC memory;
    memory.CreateCompatibleDC(&dc);
    CBitmap* previous = memory.SelectObject(&bitmap);
    memory.FillSolidRect(0, 0, size, size, kWhite);
    for (int r = 0; r < kDots; ++r) {
        for (int d = 0; d < kDots; ++d) {
            // Dot 10 of row 3 is in byte 2 * 3 + 10 / 8 = 7, under the mask 0x80 >> 2 = 0x20.
            if (picture[2 * r + d / 8] & (0x80 >> (d % 8)))
                memory.SetPixel(inset + d, inset + r, kBlack);
        }
    }
    // GDI lets a bitmap be selected into one DC at a time, and Stretch selects it into another.
    memory.SelectObject(previous);
    Stretch(dc, bitmap, CRect(0, 0, size, size), target);
}

void CLcdPicturePainter::Stretch(CDC& dc, CBitmap& bitmap, const CRect& source, const CRect& target, DWORD rop)
{
    CDC memory;
    memory.CreateCompatibleDC(&dc);
    CBitmap* previous = memory.SelectObject(&bitmap);
    dc.StretchBlt(target.left, target.top, target.Width(), target.Height(), &memory, source.left, source.top,
                  source.Width(), source.Height(), rop);
    memory.SelectObject(previous);
}
