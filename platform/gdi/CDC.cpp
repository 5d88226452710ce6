// The context's target, tools, attributes, mapping, saved states and clipping.
#include "gdi/CDC.h"

#include "gdi/CBitmap.h"
#include "gdi/CBrush.h"
#include "gdi/CFont.h"
#include "gdi/CPalette.h"
#include "gdi/CPen.h"
#include "gdi/CRgn.h"
#include "gdi/DCImpl.h"
#include "gdi/ScreenCaps.h"

#include <cmath>

namespace {

// Stands in for the screen until SetScreenCaps replaces it.
struct ScreenInfo {
    int width = 1024;
    int height = 768;
    int dpi = 96;
};

// One record for the whole process: a change shows in each context that has no value of its own
// for an index.
ScreenInfo& Screen()
{
    static ScreenInfo screen;
    return screen;
}

} // namespace

int ScreenDeviceCaps(int index)
{
    const ScreenInfo& s = Screen();
    switch (index) {
    case HORZRES:
    case PHYSICALWIDTH: return s.width;
    case VERTRES:
    case PHYSICALHEIGHT: return s.height;
    case LOGPIXELSX:
    case LOGPIXELSY: return s.dpi;
    // Millimetres from pixels, at 25.4 to the inch: 1024 pixels at 96 dpi give 270.9, rounded to
    // 271.
    case HORZSIZE: return int(std::lround(s.width * 25.4 / s.dpi));
    case VERTSIZE: return int(std::lround(s.height * 25.4 / s.dpi));
    case BITSPIXEL: return 32;
    case PLANES: return 1;
    // GDI's answer for devices with more than 8 bits per pixel.
    case NUMCOLORS: return -1;
    default: return 0;
    }
}

void CDC::SetScreenCaps(int width, int height, int dpi)
{
    // One bad value rejects all three. A dpi of 0 must not get in, since ScreenDeviceCaps divides
    // by it.
    if (width > 0 && height > 0 && dpi > 0)
        Screen() = ScreenInfo{width, height, dpi};
}

CDC::CDC() : m_impl(std::make_unique<DCImpl>(*this)) {}

// Defined here because unique_ptr needs the complete DCImpl to delete it, and the header only
// declares that type.
CDC::~CDC() = default;

// ---- Target ------------------------------------------------------------------

BOOL CDC::Attach(cairo_t* cr, int width, int height)
{
    if (!cr || width < 0 || height < 0)
        return FALSE;
    m_impl->ReleaseTarget();
    m_impl->cr = cr;
    m_impl->ownsCr = false;
    // The transformation is recorded at this moment, so the caller must set it up before
    // attaching.
    cairo_get_matrix(cr, &m_impl->base);
    m_impl->width = width;
    m_impl->height = height;
    return TRUE;
}

cairo_t* CDC::Detach()
{
    // Only a borrowed context is handed back; for one the DC owns the result is null. The borrowed
    // pointer is cleared before ReleaseTarget so that the cleanup cannot reach the caller's
    // context.
    cairo_t* cr = m_impl->ownsCr ? nullptr : m_impl->cr;
    if (cr)
        m_impl->cr = nullptr;
    m_impl->ReleaseTarget();
    return cr;
}

cairo_t* CDC::GetCairo() const
{
    return m_impl->cr;
}

BOOL CDC::CreateCompatibleDC(CDC* dc)
{
    m_impl->ReleaseTarget();
    m_impl->memory = true;
    if (dc) {
        // The values are copied once; a later SetDeviceCaps on the source context does not reach
        // this one.
        m_impl->caps = dc->m_impl->caps;
        m_impl->printing = dc->m_impl->printing;
    }
    // Until a bitmap is selected the context draws on one pixel of its own.
    cairo_surface_t* pixel = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
    m_impl->DrawOnSurface(pixel);
    m_impl->bitmapSurface = pixel;
    return TRUE;
}

BOOL CDC::DeleteDC()
{
    if (!m_impl->cr)
        return FALSE;
    m_impl->ReleaseTarget();
    return TRUE;
}

void* CDC::GetSafeHdc() const
{
    return m_impl->cr ? static_cast<void*>(m_impl->cr) : nullptr;
}

BOOL CDC::IsPrinting() const { return m_impl->printing; }
void CDC::SetPrinting(BOOL printing) { m_impl->printing = printing != FALSE; }

int CDC::GetDeviceCaps(int index) const
{
    // Overrides work index by index. Setting LOGPIXELSX to 600 does not alter HORZSIZE, which
    // still comes from the screen unless it is set as well.
    const auto own = m_impl->caps.find(index);
    return own != m_impl->caps.end() ? own->second : ScreenDeviceCaps(index);
}

void CDC::SetDeviceCaps(int index, int value)
{
    m_impl->caps[index] = value;
}

void CDC::AttachOwnedSurface(cairo_surface_t* surface)
{
    m_impl->ReleaseTarget();
    m_impl->ownedSurface = surface;
    m_impl->DrawOnSurface(surface);
}

cairo_surface_t* CDC::GetTargetSurface() const
{
    return m_impl->cr ? cairo_get_target(m_impl->cr) : nullptr;
}

// ---- Tools ---------------------------------------------------------------------

CPen* CDC::SelectObject(CPen* pen)
{
    // A null or uncreated pen is refused and the selection stays. The null result then means
    // failure, not "no previous pen".
    if (!pen || !pen->GetSafeHandle())
        return nullptr;
    CPen* previous = m_impl->state.penObject;
    m_impl->state.penObject = pen;
    // The pen's values are stored beside its pointer, and both belong to the state, so RestoreDC
    // brings them back together.
    m_impl->state.pen = PenSpec{pen->GetStyle(), pen->GetWidth(), pen->GetColor()};
    return previous;
}

CBrush* CDC::SelectObject(CBrush* brush)
{
    if (!brush || !brush->GetSafeHandle())
        return nullptr;
    CBrush* previous = m_impl->state.brushObject;
    m_impl->state.brushObject = brush;
    m_impl->state.brush = BrushSpec{brush->IsHollow() != FALSE, brush->GetColor()};
    return previous;
}

CFont* CDC::SelectObject(CFont* font)
{
    if (!font || !font->GetSafeHandle())
        return nullptr;
    CFont* previous = m_impl->state.fontObject;
    m_impl->state.fontObject = font;
    m_impl->state.font = font->GetLogFontRef();
    // Must follow the change of state.font, as in RestoreDC, so that whatever depends on the font
    // is brought up to date.
    m_impl->FontChanged();
    return previous;
}

// Swaps the whole drawing target, which only a memory context may do. A null or empty bitmap is
// accepted and selects a private one-pixel surface, so passing back a null "previous" deselects
// the current bitmap.
CBitmap* CDC::SelectObject(CBitmap* bitmap)
{
    if (!m_impl->memory)
        return nullptr;
    CBitmap* previous = m_impl->bitmapObject;
    cairo_surface_t* surface = bitmap ? bitmap->GetSurface() : nullptr;
    if (!surface)
        surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
    else
        cairo_surface_reference(surface);
    // Tools, colours, origins, clipping and saved levels are copied out before ReleaseTarget and
    // put back afterwards, so they outlast the change of target.
    DCState keep = m_impl->state;
    std::vector<DCState> keepSaved = m_impl->saved;
    m_impl->ReleaseTarget();
    m_impl->memory = true;
    m_impl->state = keep;
    m_impl->saved = keepSaved;
    m_impl->DrawOnSurface(surface);
    m_impl->bitmapSurface = surface;
    m_impl->bitmapObject = bitmap && bitmap->GetSurface() ? bitmap : nullptr;
    return previous;
}

int CDC::SelectObject(CRgn* region)
{
    return SelectClipRgn(region);
}

// Picks the typed overload by the object's real class. A null object fails each cast and ends at
// the final return.
CGdiObject* CDC::SelectObject(CGdiObject* object)
{
    if (auto* pen = dynamic_cast<CPen*>(object))
        return SelectObject(pen);
    if (auto* brush = dynamic_cast<CBrush*>(object))
        return SelectObject(brush);
    if (auto* font = dynamic_cast<CFont*>(object))
        return SelectObject(font);
    if (auto* bitmap = dynamic_cast<CBitmap*>(object))
        return SelectObject(bitmap);
    if (auto* palette = dynamic_cast<CPalette*>(object))
        return SelectPalette(palette, FALSE);
    return nullptr;
}

CGdiObject* CDC::SelectStockObject(int index)
{
    return SelectObject(CGdiObject::GetStockObject(index));
}

CPen* CDC::GetCurrentPen() const { return m_impl->state.penObject; }
CBrush* CDC::GetCurrentBrush() const { return m_impl->state.brushObject; }
CFont* CDC::GetCurrentFont() const { return m_impl->state.fontObject; }
CBitmap* CDC::GetCurrentBitmap() const { return m_impl->bitmapObject; }

// A null palette changes nothing and just returns the current one; the background flag is ignored.
CPalette* CDC::SelectPalette(CPalette* palette, BOOL)
{
    CPalette* previous = m_impl->state.palette;
    if (palette)
        m_impl->state.palette = palette;
    return previous;
}

// Reports that no palette entries were remapped; the selected palette is only remembered.
UINT CDC::RealizePalette()
{
    return 0;
}

// ---- Attributes ------------------------------------------------------------------

namespace {

// Stores a value and returns the old one, as the setters promise. Both arguments must have the
// same type, hence the explicit POINT{x, y} in the origin setters.
template <typename T>
T Exchange(T& field, T value)
{
    const T previous = field;
    field = value;
    return previous;
}

} // namespace

COLORREF CDC::SetTextColor(COLORREF color) { return Exchange(m_impl->state.textColor, color); }
COLORREF CDC::GetTextColor() const { return m_impl->state.textColor; }
COLORREF CDC::SetBkColor(COLORREF color) { return Exchange(m_impl->state.bkColor, color); }
COLORREF CDC::GetBkColor() const { return m_impl->state.bkColor; }

int CDC::SetBkMode(int mode)
{
    // An unknown mode returns 0 and leaves the current one in force.
    if (mode != TRANSPARENT && mode != OPAQUE)
        return 0;
    return Exchange(m_impl->state.bkMode, mode);
}

int CDC::GetBkMode() const { return m_impl->state.bkMode; }
UINT CDC::SetTextAlign(UINT flags) { return Exchange(m_impl->state.textAlign, flags); }
int CDC::SetTextCharacterExtra(int extra) { return Exchange(m_impl->state.charExtra, extra); }
int CDC::GetTextCharacterExtra() const { return m_impl->state.charExtra; }
UINT CDC::GetTextAlign() const { return m_impl->state.textAlign; }

int CDC::SetStretchBltMode(int mode)
{
    // The range test relies on the stretch modes being consecutive numbers from BLACKONWHITE to
    // HALFTONE.
    if (mode < BLACKONWHITE || mode > HALFTONE)
        return 0;
    return Exchange(m_impl->state.stretchMode, mode);
}

int CDC::GetStretchBltMode() const { return m_impl->state.stretchMode; }

// ---- Mapping ---------------------------------------------------------------------

int CDC::SetMapMode(int mode)
{
    // Only device units are drawn: the programs scale by their own zoom.
    if (mode != MM_TEXT)
        return 0;
    return Exchange(m_impl->state.mapMode, mode);
}

int CDC::GetMapMode() const { return m_impl->state.mapMode; }

CPoint CDC::SetViewportOrg(int x, int y) { return Exchange(m_impl->state.viewportOrg, POINT{x, y}); }

CPoint CDC::OffsetViewportOrg(int dx, int dy)
{
    // Returns the origin before the move, not the new one: moving (5, 5) by (-2, 3) stores (3, 8)
    // and returns (5, 5).
    const POINT o = m_impl->state.viewportOrg;
    return SetViewportOrg(o.x + dx, o.y + dy);
}

CPoint CDC::GetViewportOrg() const { return m_impl->state.viewportOrg; }
CPoint CDC::SetWindowOrg(int x, int y) { return Exchange(m_impl->state.windowOrg, POINT{x, y}); }

CPoint CDC::OffsetWindowOrg(int dx, int dy)
{
    const POINT o = m_impl->state.windowOrg;
    return SetWindowOrg(o.x + dx, o.y + dy);
}

CPoint CDC::GetWindowOrg() const { return m_impl->state.windowOrg; }

void CDC::LPtoDP(LPPOINT points, int count) const
{
    // A null pointer or a count below 1 does nothing.
    for (int i = 0; points && i < count; ++i)
        points[i] = m_impl->ToDevice(points[i]);
}

void CDC::LPtoDP(LPRECT rect) const
{
    if (rect)
        *rect = m_impl->ToDevice(*rect);
}

void CDC::DPtoLP(LPPOINT points, int count) const
{
    const DCState& s = m_impl->state;
    for (int i = 0; points && i < count; ++i) {
        // With a window origin of 10 and a viewport origin of 4, device x 20 becomes logical 26.
        // This must stay the inverse of DCImpl's ToDevice.
        points[i].x += s.windowOrg.x - s.viewportOrg.x;
        points[i].y += s.windowOrg.y - s.viewportOrg.y;
    }
}

void CDC::DPtoLP(LPRECT rect) const
{
    // Treats the rectangle as two points, left/top and right/bottom, which depends on the order of
    // RECT's four LONG fields.
    if (rect)
        DPtoLP(reinterpret_cast<LPPOINT>(rect), 2);
}

// ---- Saved states ------------------------------------------------------------------

int CDC::SaveDC()
{
    // Levels count from 1. The target and the selected bitmap lie outside DCState, so they are not
    // saved.
    m_impl->saved.push_back(m_impl->state);
    return int(m_impl->saved.size());
}

BOOL CDC::RestoreDC(int savedDC)
{
    const int levels = int(m_impl->saved.size());
    // Negative values count back from the newest level: with three saved, -1 gives 3 and -3 gives
    // 1, while -4 gives 0 and is refused, as is a plain 0.
    const int level = savedDC < 0 ? levels + 1 + savedDC : savedDC;
    if (level < 1 || level > levels)
        return FALSE;
    // Copied before the resize, which destroys this entry and the later ones. Restoring level 2 of
    // 3 leaves one saved level.
    m_impl->state = m_impl->saved[size_t(level - 1)];
    m_impl->saved.resize(size_t(level - 1));
    m_impl->FontChanged();
    return TRUE;
}

// ---- Clipping ------------------------------------------------------------------------

namespace {

int RegionKind(const RegionShape& shape)
{
    if (shape.IsEmpty())
        return NULLREGION;
    return shape.IsRectangle() ? SIMPLEREGION : COMPLEXREGION;
}

} // namespace

int CDC::IntersectClipRect(int left, int top, int right, int bottom)
{
    // Clipping is kept in device coordinates, so moving an origin later does not shift a clip
    // already set.
    const RECT device = m_impl->ToDevice(RECT{left, top, right, bottom});
    std::optional<RegionShape>& clip = m_impl->state.clip;
    // An unset clip means no limit, so the first rectangle becomes the clip itself. That differs
    // from a clip that is set but empty, where nothing can be drawn.
    if (clip)
        clip->IntersectRect(device);
    else
        clip = RegionShape::FromRect(device);
    return RegionKind(*clip);
}

int CDC::IntersectClipRect(LPCRECT rect)
{
    return rect ? IntersectClipRect(rect->left, rect->top, rect->right, rect->bottom) : 0;
}

int CDC::SelectClipRgn(CRgn* region)
{
    // An uncreated region counts as null and also removes the clipping.
    if (!region || !region->GetSafeHandle()) {
        m_impl->state.clip.reset();
        return SIMPLEREGION;
    }
    // Taken as device coordinates, without ToDevice, and replaces the old clip instead of
    // intersecting it.
    m_impl->state.clip = region->GetShape();
    return RegionKind(*m_impl->state.clip);
}

int CDC::GetClipBox(LPRECT rect) const
{
    if (!rect)
        return 0;
    RegionShape visible = m_impl->state.clip ? *m_impl->state.clip
                                             : RegionShape::FromRect(m_impl->VisibleBounds());
    // A clip may reach past the drawable area, so it is cut to the visible bounds before its box
    // is taken.
    visible.IntersectRect(m_impl->VisibleBounds());
    *rect = visible.Bounds();
    // Only the box is converted to logical units; the returned kind describes the device region,
    // NULLREGION when nothing is visible.
    DPtoLP(rect);
    return RegionKind(visible);
}
