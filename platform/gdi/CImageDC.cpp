/*
 * Backs a device context with an in-memory cairo picture, painted white at construction, that can
 * be saved as a PNG.
 */
#include "gdi/CImageDC.h"

#include <cairo.h>

CImageDC::CImageDC(int width, int height) : m_nWidth(width > 0 ? width : 1), m_nHeight(height > 0 ? height : 1)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, m_nWidth, m_nHeight);
    AttachOwnedSurface(surface);
    cairo_t* cr = GetCairo();
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
}

BOOL CImageDC::WritePNG(const char* path) const
{
    cairo_surface_t* surface = GetTargetSurface();
    if (!path || !surface)
        return FALSE;
    // Pending drawing must reach the pixels before they are written out.
    cairo_surface_flush(surface);
    return cairo_surface_write_to_png(surface, path) == CAIRO_STATUS_SUCCESS;
}
