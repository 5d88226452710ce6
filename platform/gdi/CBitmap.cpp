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
}

BOOL CBitmap::AttachSurface(cairo_surface_t* surface)
{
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
    const std::vector<BYTE>* packed = library ? library->FindBitmap(id) : nullptr;
    if (!packed)
        return FALSE;
    return LoadPackedDib(packed->data(), packed->size());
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
    return m_surface ? cairo_image_surface_get_width(m_surface) : 0;
}

int CBitmap::GetHeight() const
{
    return m_surface ? cairo_image_surface_get_height(m_surface) : 0;
}

int CBitmap::GetBitmap(BITMAP* info) const
{
    if (!m_surface || !info)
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
