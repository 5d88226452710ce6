// Lines, shapes, fills and single pixels.
#include "gdi/CDC.h"

#include "gdi/CBrush.h"
#include "gdi/DCImpl.h"
#include "gdi/PixelImage.h"
#include "gdi/RectMath.h"

#include <algorithm>
#include <cmath>

namespace {

// Null points or a count of zero or less give an empty list.
std::vector<POINT> ToDevicePoints(const DCImpl& dc, const POINT* points, int count)
{
    std::vector<POINT> device;
    for (int i = 0; points && i < count; ++i)
        device.push_back(dc.ToDevice(points[i]));
    return device;
}

} // namespace

// The current position is stored in logical units and converted only when a line is drawn, so a
// change of mapping in between affects where the next line starts.
CPoint CDC::MoveTo(int x, int y)
{
    const POINT previous = m_impl->state.current;
    m_impl->state.current = POINT{x, y};
    return previous;
}

BOOL CDC::LineTo(int x, int y)
{
    const POINT from = m_impl->state.current;
    // The position moves before the drawing check, so it advances even when the call returns
    // FALSE.
    m_impl->state.current = POINT{x, y};
    DeviceDrawing drawing(*m_impl);
    if (!drawing)
        return FALSE;
    m_impl->StrokePen({m_impl->ToDevice(from), m_impl->ToDevice(x, y)}, false);
    return TRUE;
}

CPoint CDC::GetCurrentPosition() const
{
    return m_impl->state.current;
}

BOOL CDC::Polyline(const POINT* points, int count)
{
    if (!points || count < 2)
        return FALSE;
    DeviceDrawing drawing(*m_impl);
    if (!drawing)
        return FALSE;
    m_impl->StrokePen(ToDevicePoints(*m_impl, points, count), false);
    return TRUE;
}

BOOL CDC::Polygon(const POINT* points, int count)
{
    if (!points || count < 2)
        return FALSE;
    DeviceDrawing drawing(*m_impl);
    if (!drawing)
        return FALSE;
    const std::vector<POINT> device = ToDevicePoints(*m_impl, points, count);
    if (!m_impl->state.brush.hollow) {
        cairo_t* cr = m_impl->cr;
        // With no current point cairo treats the first line_to as a move_to, so the loop needs no
        // special first step.
        for (const POINT& p : device)
            cairo_line_to(cr, p.x, p.y);
        cairo_close_path(cr);
        // Areas enclosed an even number of times stay empty, so the centre of a five-pointed star
        // drawn in one stroke is not filled.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        m_impl->SetSourceColor(m_impl->state.brush.color);
        cairo_fill(cr);
    }
    // The outline is drawn after the fill, which would otherwise cover its inner half.
    m_impl->StrokePen(device, true);
    return TRUE;
}

BOOL CDC::Rectangle(int left, int top, int right, int bottom)
{
    // Normalizing lets the corners come in either order. The right and bottom edges are exclusive
    // from here on.
    const RECT r = NormalizedRect(m_impl->ToDevice(RECT{left, top, right, bottom}));
    DeviceDrawing drawing(*m_impl);
    if (!drawing)
        return FALSE;
    const DCState& s = m_impl->state;
    // Without a pen the fill stops one pixel short at the right and bottom: a box from 0 to 10
    // fills columns 0 to 8.
    if (s.pen.IsNull()) {
        if (!s.brush.hollow)
            m_impl->FillDeviceRect(RECT{r.left, r.top, r.right - 1, r.bottom - 1}, s.brush.color);
        return TRUE;
    }
    if (r.right - r.left < 1 || r.bottom - r.top < 1)
        return TRUE;
    if (!s.brush.hollow)
        m_impl->FillDeviceRect(r, s.brush.color);
    // The outline runs through the last pixels inside the box, so a box from 0 to 10 has its
    // corners at 0 and 9.
    m_impl->StrokePen({POINT{r.left, r.top}, POINT{r.right - 1, r.top}, POINT{r.right - 1, r.bottom - 1},
                       POINT{r.left, r.bottom - 1}},
                      true);
    return TRUE;
}

BOOL CDC::Rectangle(LPCRECT rect)
{
    return rect ? Rectangle(rect->left, rect->top, rect->right, rect->bottom) : FALSE;
}

BOOL CDC::Ellipse(int left, int top, int right, int bottom)
{
    const RECT r = NormalizedRect(m_impl->ToDevice(RECT{left, top, right, bottom}));
    // A side of one pixel would give a radius of 0, and scaling by zero puts a cairo context into
    // an error state.
    if (r.right - r.left < 2 || r.bottom - r.top < 2)
        return TRUE;
    DeviceDrawing drawing(*m_impl);
    if (!drawing)
        return FALSE;
    cairo_t* cr = m_impl->cr;
    const DCState& s = m_impl->state;
    // The outline runs through the centres of the box's edge pixels.
    const double cx = (r.left + r.right) / 2.0, cy = (r.top + r.bottom) / 2.0;
    // For a box from 0 to 10 the centre is 5 and the radius 4.5, so the outline runs from 0.5 to
    // 9.5. The fill adds 0.5 to the radius and reaches the box's edges at 0 and 10.
    const double rx = (r.right - r.left - 1) / 2.0, ry = (r.bottom - r.top - 1) / 2.0;
    auto ellipsePath = [&](double grow) {
        // The scale is undone before the path is used: the path keeps its shape, while the pen
        // width is not stretched by the radii.
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, rx + grow, ry + grow);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
    };
    if (!s.brush.hollow) {
        ellipsePath(0.5);
        m_impl->SetSourceColor(s.brush.color);
        cairo_fill(cr);
    }
    if (!s.pen.IsNull()) {
        ellipsePath(0);
        cairo_set_line_width(cr, m_impl->StrokeWidth(s.pen.width));
        m_impl->SetSourceColor(s.pen.color);
        cairo_stroke(cr);
    }
    return TRUE;
}

BOOL CDC::Ellipse(LPCRECT rect)
{
    return rect ? Ellipse(rect->left, rect->top, rect->right, rect->bottom) : FALSE;
}

void CDC::FillRect(LPCRECT rect, CBrush* brush)
{
    if (!rect || !brush || !brush->GetSafeHandle() || brush->IsHollow())
        return;
    DeviceDrawing drawing(*m_impl);
    if (drawing)
        m_impl->FillDeviceRect(NormalizedRect(m_impl->ToDevice(*rect)), brush->GetColor());
}

void CDC::FillSolidRect(LPCRECT rect, COLORREF color)
{
    // The background colour changes even when rect is null or nothing can be drawn. Draw3dRect
    // draws through this function, so it leaves its bottomRight colour as the background.
    m_impl->state.bkColor = color;
    if (!rect)
        return;
    DeviceDrawing drawing(*m_impl);
    if (drawing)
        m_impl->FillDeviceRect(NormalizedRect(m_impl->ToDevice(*rect)), color);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color)
{
    const RECT r{x, y, x + cx, y + cy};
    FillSolidRect(&r, color);
}

void CDC::Draw3dRect(LPCRECT rect, COLORREF topLeft, COLORREF bottomRight)
{
    if (rect)
        Draw3dRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, topLeft, bottomRight);
}

// The top and left strips stop one pixel short, so the top-right and bottom-left corners belong to
// bottomRight. In a 10 by 10 box the top strip covers columns 0 to 8 and the right strip all of
// column 9.
void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight)
{
    FillSolidRect(x, y, cx - 1, 1, topLeft);
    FillSolidRect(x, y, 1, cy - 1, topLeft);
    FillSolidRect(x + cx - 1, y, 1, cy, bottomRight);
    FillSolidRect(x, y + cy - 1, cx, 1, bottomRight);
}

void CDC::DrawFocusRect(LPCRECT rect)
{
    const COLORREF color = GetTextColor();
    // Every second pixel is set, starting at the left corner: a width of 5 gives columns 0, 2 and
    // 4. The far edges use right - 1 and bottom - 1 because those bounds are exclusive.
    for (int x = rect->left; x < rect->right; x += 2) {
        SetPixel(x, rect->top, color);
        SetPixel(x, rect->bottom - 1, color);
    }
    for (int y = rect->top; y < rect->bottom; y += 2) {
        SetPixel(rect->left, y, color);
        SetPixel(rect->right - 1, y, color);
    }
}

COLORREF CDC::SetPixel(int x, int y, COLORREF color)
{
    const POINT d = m_impl->ToDevice(x, y);
    if (!m_impl->IsVisible(d.x, d.y))
        return CLR_INVALID;
    if (const auto target = m_impl->Pixels()) {
        if (!target->Holds(d.x, d.y))
            return CLR_INVALID;
        // The top byte is forced to FF so the pixel is opaque whatever was there before.
        target->At(d.x, d.y) = PixelFromColor(color) | 0xFF000000u;
        m_impl->MarkDirty(*target, RECT{d.x, d.y, d.x + 1, d.y + 1});
        return color;
    }
    // Without reachable pixels the point is drawn as a filled one by one rectangle. The return
    // value is the requested colour, not one read back.
    DeviceDrawing drawing(*m_impl);
    if (!drawing)
        return CLR_INVALID;
    m_impl->FillDeviceRect(RECT{d.x, d.y, d.x + 1, d.y + 1}, color);
    return color;
}

COLORREF CDC::GetPixel(int x, int y) const
{
    const POINT d = m_impl->ToDevice(x, y);
    const auto target = m_impl->Pixels();
    // A context without reachable pixels gives CLR_INVALID here, even though SetPixel can draw on
    // it.
    if (!target || !target->Holds(d.x, d.y) || !m_impl->IsVisible(d.x, d.y))
        return CLR_INVALID;
    return ColorFromPixel(target->At(d.x, d.y));
}
