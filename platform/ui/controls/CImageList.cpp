/*
 * Keeps images of one size side by side in two surfaces of equal width, a picture and a mask.
 * Create sets the image size, which Add needs before it accepts a bitmap; Add then widens both
 * surfaces and sorts the new pixels between them by the mask colour. Draw selects the two in turn
 * into a memory context and combines them with the target.
 */
#include "ui/controls/CImageList.h"

#include "gdi/CDC.h"

#include <cairo.h>

#include <cstdint>
#include <cstring>

namespace {

const uint32_t kBlack = 0x000000u;
const uint32_t kWhite = 0xFFFFFFu;

// A COLORREF has red in its low byte, cairo's RGB24 has it in bits 16 to 23: RGB(255, 0, 128)
// becomes 0xFF0080.
uint32_t PixelOf(COLORREF colour)
{
    return (uint32_t(GetRValue(colour)) << 16) | (uint32_t(GetGValue(colour)) << 8) | GetBValue(colour);
}

uint32_t* Row(cairo_surface_t* surface, int y)
{
    // The stride counts bytes and may include padding, so the offset is added before the cast to
    // pixels.
    return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface)
                                       + size_t(y) * size_t(cairo_image_surface_get_stride(surface)));
}

// A copy of `old` widened to `width` pixels, the new part filled.
cairo_surface_t* Widened(cairo_surface_t* old, int width, int height, uint32_t fill)
{
    cairo_surface_t* wider = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    // A failed surface goes back as it is; Add checks the status and destroys it.
    if (cairo_surface_status(wider) != CAIRO_STATUS_SUCCESS)
        return wider;
    cairo_surface_flush(wider);
    const int oldWidth = old ? cairo_image_surface_get_width(old) : 0;
    if (old)
        cairo_surface_flush(old);
    for (int y = 0; y < height; ++y) {
        uint32_t* row = Row(wider, y);
        // The top byte of an RGB24 pixel is undefined and is masked off. Without an old surface
        // oldWidth is 0, so Row is not called on null.
        for (int x = 0; x < width; ++x)
            row[x] = x < oldWidth ? Row(old, y)[x] & kWhite : fill;
    }
    cairo_surface_mark_dirty(wider);
    return wider;
}

} // namespace

BOOL CImageList::Create(UINT nBitmapID, int cx, int nGrow, COLORREF crMask)
{
    CBitmap bitmap;
    if (!bitmap.LoadBitmap(nBitmapID) || !Create(cx, bitmap.GetHeight(), ILC_COLOR24 | ILC_MASK, 0, nGrow))
        return FALSE;
    return Add(&bitmap, crMask) >= 0;
}

BOOL CImageList::Create(int cx, int cy, UINT, int, int)
{
    if (cx <= 0 || cy <= 0)
        return FALSE;
    DeleteImageList();
    m_cx = cx;
    m_cy = cy;
    return TRUE;
}

int CImageList::Add(CBitmap* pbmImage, COLORREF crMask)
{
    cairo_surface_t* source = pbmImage ? pbmImage->GetSurface() : nullptr;
    if (!source || m_cx <= 0 || pbmImage->GetHeight() != m_cy || pbmImage->GetWidth() < m_cx)
        return -1;
    // A remainder is dropped: a bitmap 50 pixels wide gives three 16-pixel images, and its last 2
    // columns are not copied.
    const int added = pbmImage->GetWidth() / m_cx;
    const int first = m_nCount;
    const int width = (first + added) * m_cx;
    cairo_surface_t* picture = Widened(m_picture.GetSurface(), width, m_cy, kBlack);
    cairo_surface_t* mask = Widened(m_mask.GetSurface(), width, m_cy, kWhite);
    if (cairo_surface_status(picture) != CAIRO_STATUS_SUCCESS || cairo_surface_status(mask) != CAIRO_STATUS_SUCCESS) {
        // The members have not been touched yet, so a failure leaves the list with the images it
        // had.
        cairo_surface_destroy(picture);
        cairo_surface_destroy(mask);
        return -1;
    }
    cairo_surface_flush(source);
    const uint32_t left = PixelOf(crMask);
    for (int y = 0; y < m_cy; ++y) {
        const uint32_t* from = Row(source, y);
        uint32_t* pictureRow = Row(picture, y);
        uint32_t* maskRow = Row(mask, y);
        for (int x = 0; x < added * m_cx; ++x) {
            const uint32_t pixel = from[x] & kWhite;
            const bool leftOut = pixel == left;
            pictureRow[first * m_cx + x] = leftOut ? kBlack : pixel;
            maskRow[first * m_cx + x] = leftOut ? kWhite : kBlack;
        }
    }
    cairo_surface_mark_dirty(picture);
    cairo_surface_mark_dirty(mask);
    m_picture.AttachSurface(picture);
    m_mask.AttachSurface(mask);
    m_nCount += added;
    return first;
}

BOOL CImageList::DeleteImageList()
{
    m_picture.DeleteObject();
    m_mask.DeleteObject();
    m_cx = m_cy = m_nCount = 0;
    return TRUE;
}

BOOL CImageList::GetImageInfo(int nImage, IMAGEINFO* pImageInfo) const
{
    if (nImage < 0 || nImage >= m_nCount || !pImageInfo)
        return FALSE;
    // With 16-pixel images, image 2 spans x from 32 up to 48.
    pImageInfo->rcImage = CRect(nImage * m_cx, 0, (nImage + 1) * m_cx, m_cy);
    return TRUE;
}

BOOL CImageList::Draw(CDC* pDC, int nImage, POINT pt, UINT)
{
    if (!pDC || nImage < 0 || nImage >= m_nCount)
        return FALSE;
    CDC memory;
    if (!memory.CreateCompatibleDC(pDC))
        return FALSE;
    // The mask has to go first: ANDing it after the picture would black out the pixels just drawn.
    CBitmap* old = memory.SelectObject(&m_mask);
    pDC->BitBlt(pt.x, pt.y, m_cx, m_cy, &memory, nImage * m_cx, 0, SRCAND);
    memory.SelectObject(&m_picture);
    pDC->BitBlt(pt.x, pt.y, m_cx, m_cy, &memory, nImage * m_cx, 0, SRCPAINT);
    memory.SelectObject(old);
    return TRUE;
}
