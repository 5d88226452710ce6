/*
 * Sends a context's drawing to a PDF file through a cairo surface that Close finishes once, on
 * request or from the destructor.
 */
#include "gdi/CPdfDC.h"

#include <cairo-pdf.h>
#include <cairo.h>

CPdfDC::CPdfDC(const char* path, int width, int height)
{
    AttachOwnedSurface(cairo_pdf_surface_create(path, width, height));
}

CPdfDC::~CPdfDC()
{
    Close();
}

BOOL CPdfDC::IsOk() const
{
    cairo_surface_t* surface = GetTargetSurface();
    return surface && cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
}

void CPdfDC::NewPage()
{
    if (cairo_t* cr = GetCairo())
        cairo_show_page(cr);
}

BOOL CPdfDC::Close()
{
    cairo_surface_t* surface = GetTargetSurface();
    if (m_bClosed || !surface)
        return FALSE;
    // Set before finishing, so the destructor's call after an explicit Close returns early.
    m_bClosed = TRUE;
    cairo_surface_finish(surface);
    return cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
}
