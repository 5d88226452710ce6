/*
 * Holds a picture in one of two forms: packed resource bytes waiting in m_pending, or a decoded
 * cairo surface. LoadBitmap only measures the bytes, GetSurface decodes them on first use and then
 * drops them, and the other ways to fill the bitmap end in AttachSurface. Size queries answer from
 * either form without decoding.
 */
#include "gdi/CBitmap.h"

#include "core/CResourceLibrary.h"
#include "gdi/PixelImage.h"

#include <cairo.h>

CBitmap::~CBitmap()
{
    ReleaseContents();
}

void CBitmap::ReleaseContents()
{
    if (m_surface)
        cairo_surface_destroy(m_surface);
    m_surface = nullptr;
    m_pending.reset();
}

BOOL CBitmap::AttachSurface(cairo_surface_t* surface)
{
    // The caller's reference is given up even on failure, and the old picture stays until the new
    // surface is known to be usable.
    if (!surface || cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        if (surface)
            cairo_surface_destroy(surface);
        return FALSE;
    }
    ReleaseContents();
    m_surface = surface;
    MarkCreated();
    return TRUE;
}

BOOL CBitmap::LoadBitmap(UINT id)
{
    const CResourceLibrary* library = CResourceLibrary::GetCurrent();
    std::shared_ptr<const std::vector<BYTE>> packed = library ? library->ShareBitmap(id) : nullptr;
    int width = 0;
    int height = 0;
    // Checked before ReleaseContents, so a failed load leaves the present picture in place.
    if (!packed || !MeasurePackedDib(packed->data(), packed->size(), width, height))
        return FALSE;
    ReleaseContents();
    m_pending = std::move(packed);
    m_pendingWidth = width;
    m_pendingHeight = height;
    MarkCreated();
    return TRUE;
}

cairo_surface_t* CBitmap::GetSurface() const
{
    if (m_pending) {
        PixelImage image;
        // Measured when loaded, so the bytes decode.
        DecodePackedDib(m_pending->data(), m_pending->size(), image);
        m_surface = image.ToSurface();
        m_pending.reset();
    }
    return m_surface;
}

BOOL CBitmap::LoadPackedDib(const void* data, size_t size)
{
    PixelImage image;
    if (!DecodePackedDib(data, size, image))
        return FALSE;
    return AttachSurface(image.ToSurface());
}

BOOL CBitmap::CreateCompatibleBitmap(CDC*, int width, int height)
{
    if (width <= 0 || height <= 0)
        return FALSE;
    return AttachSurface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
}

int CBitmap::GetWidth() const
{
    if (m_pending)
        return m_pendingWidth;
    return m_surface ? cairo_image_surface_get_width(m_surface) : 0;
}

int CBitmap::GetHeight() const
{
    if (m_pending)
        return m_pendingHeight;
    return m_surface ? cairo_image_surface_get_height(m_surface) : 0;
}

int CBitmap::GetBitmap(BITMAP* info) const
{
    // GetSurface comes first because the stride is read from m_surface, which is null while the
    // bytes are pending. bmBits stays null: no pixel pointer is handed out.
    if (!GetSurface() || !info)
        return 0;
    info->bmType = 0;
    info->bmWidth = GetWidth();
    info->bmHeight = GetHeight();
    info->bmWidthBytes = cairo_image_surface_get_stride(m_surface);
    info->bmPlanes = 1;
    info->bmBitsPixel = 32;
    info->bmBits = nullptr;
    return int(sizeof(BITMAP));
}
