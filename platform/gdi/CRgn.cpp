/*
 * Wraps a RegionShape as a drawing tool: the create calls replace the shape and mark the region
 * created, and the queries answer FALSE or 0 without a handle.
 */
#include "gdi/CRgn.h"

BOOL CRgn::CreateRectRgn(int left, int top, int right, int bottom)
{
    m_shape = RegionShape::FromRect(RECT{left, top, right, bottom});
    MarkCreated();
    return TRUE;
}

BOOL CRgn::CreateRectRgnIndirect(LPCRECT rect)
{
    return rect ? CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom) : FALSE;
}

BOOL CRgn::CreatePolygonRgn(const POINT* points, int count, int fillMode)
{
    if (!points || count < 3)
        return FALSE;
    m_shape = RegionShape::FromPolygon(points, count, fillMode);
    MarkCreated();
    return TRUE;
}

// DeleteObject nulls the handle but leaves m_shape as it was, so the handle check is what stops a
// deleted region from answering.
BOOL CRgn::PtInRegion(int x, int y) const
{
    return m_hObject && m_shape.Contains(x, y);
}

BOOL CRgn::RectInRegion(LPCRECT rect) const
{
    return m_hObject && rect && m_shape.Intersects(*rect);
}

int CRgn::GetRgnBox(LPRECT rect) const
{
    if (!m_hObject || !rect)
        return 0;
    *rect = m_shape.Bounds();
    if (m_shape.IsEmpty())
        return NULLREGION;
    return m_shape.IsRectangle() ? SIMPLEREGION : COMPLEXREGION;
}

int CRgn::OffsetRgn(int dx, int dy)
{
    if (!m_hObject)
        return 0;
    m_shape.Offset(dx, dy);
    // The box itself is discarded; only the region kind is returned.
    RECT box;
    return GetRgnBox(&box);
}
