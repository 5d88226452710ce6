/*
 * Keeps a device context's target and attributes, and turns drawing in device pixels into cairo
 * calls or direct pixel access. Logical points first pass through ToDevice. Drawing then runs
 * either between BeginDevice and EndDevice, which set and undo the transform and clip, or on the
 * memory that Pixels exposes when the target is an image mapped one unit to one pixel. The pango
 * context and the resolved font are made on first use and dropped when the target is released.
 */
#include "gdi/DCImpl.h"

#include "gdi/CBrush.h"
#include "gdi/CFont.h"
#include "gdi/CPen.h"
#include "gdi/LineRaster.h"
#include "gdi/RectMath.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

bool IsWholeNumber(double v) { return v == std::floor(v); }

} // namespace

DCImpl::DCImpl(CDC& dc) : owner(dc)
{
    SetDefaultTools();
}

DCImpl::~DCImpl()
{
    ReleaseTarget();
}

// Resets every attribute, including clip and origins, and copies the stock tools' descriptions
// beside their pointers. Saved states are discarded too, so nothing from before can be restored.
void DCImpl::SetDefaultTools()
{
    state = DCState{};
    auto* pen = static_cast<CPen*>(CGdiObject::GetStockObject(BLACK_PEN));
    auto* brush = static_cast<CBrush*>(CGdiObject::GetStockObject(WHITE_BRUSH));
    auto* systemFont = static_cast<CFont*>(CGdiObject::GetStockObject(SYSTEM_FONT));
    state.penObject = pen;
    state.pen = PenSpec{pen->GetStyle(), pen->GetWidth(), pen->GetColor()};
    state.brushObject = brush;
    state.brush = BrushSpec{false, brush->GetColor()};
    state.fontObject = systemFont;
    state.font = systemFont->GetLogFontRef();
    saved.clear();
    font.reset();
}

// Destroys cr only when ownsCr is set; a caller's context is merely forgotten. Each pointer is
// nulled after its release, so a repeated call, such as the destructor's, releases nothing twice.
void DCImpl::ReleaseTarget()
{
    font.reset();
    if (pango)
        g_object_unref(pango);
    pango = nullptr;
    if (cr && ownsCr)
        cairo_destroy(cr);
    cr = nullptr;
    ownsCr = false;
    if (ownedSurface)
        cairo_surface_destroy(ownedSurface);
    ownedSurface = nullptr;
    if (bitmapSurface)
        cairo_surface_destroy(bitmapSurface);
    bitmapSurface = nullptr;
    bitmapObject = nullptr;
    memory = false;
    width = height = 0;
    cairo_matrix_init_identity(&base);
    SetDefaultTools();
}

void DCImpl::DrawOnSurface(cairo_surface_t* surface)
{
    // Any earlier context must be released first, because cr is overwritten. Cairo takes its own
    // reference to the surface, so the caller's reference is still the caller's to drop.
    cr = cairo_create(surface);
    ownsCr = true;
    cairo_matrix_init_identity(&base);
    width = cairo_image_surface_get_width(surface);
    height = cairo_image_surface_get_height(surface);
}

// ---- coordinates ----

POINT DCImpl::ToDevice(int x, int y) const
{
    // With a window origin of 10 and a viewport origin of 5, logical x 30 becomes device x 25.
    return POINT{x - state.windowOrg.x + state.viewportOrg.x, y - state.windowOrg.y + state.viewportOrg.y};
}

RECT DCImpl::ToDevice(const RECT& r) const
{
    const POINT a = ToDevice(r.left, r.top), b = ToDevice(r.right, r.bottom);
    return RECT{a.x, a.y, b.x, b.y};
}

RECT DCImpl::VisibleBounds() const
{
    if (!cr)
        return RECT{0, 0, 0, 0};
    RECT bounds{0, 0, width, height};
    if (!ownsCr) {
        // The caller's context may be clipped already (a window's damaged area).
        cairo_save(cr);
        // Clip extents are reported in the current user space, so the base transform is needed to
        // get them in device pixels.
        cairo_set_matrix(cr, &base);
        double x1, y1, x2, y2;
        cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
        cairo_restore(cr);
        // Rounded outwards so that partly covered pixels count: extents from 2.3 to 7.6 become 2
        // to 8.
        bounds = IntersectRects(bounds, RECT{LONG(std::floor(x1)), LONG(std::floor(y1)), LONG(std::ceil(x2)),
                                        LONG(std::ceil(y2))});
    }
    if (state.clip)
        bounds = IntersectRects(bounds, state.clip->Bounds());
    return bounds;
}

bool DCImpl::IsVisible(int x, int y) const
{
    const RECT b = VisibleBounds();
    if (x < b.left || x >= b.right || y < b.top || y >= b.bottom)
        return false;
    // A polygon clip covers less than its bounding box, so a point inside the bounds still needs
    // this test.
    return !state.clip || state.clip->Contains(x, y);
}

// ---- pixels ----

std::optional<PixelTarget> DCImpl::Pixels() const
{
    if (!cr)
        return std::nullopt;
    cairo_surface_t* surface = cairo_get_target(cr);
    if (cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE)
        return std::nullopt;
    const cairo_format_t format = cairo_image_surface_get_format(surface);
    // Both accepted formats use 32 bits per pixel, which PixelTarget::At relies on.
    if (format != CAIRO_FORMAT_RGB24 && format != CAIRO_FORMAT_ARGB32)
        return std::nullopt;
    double scaleX, scaleY, offsetX, offsetY;
    cairo_surface_get_device_scale(surface, &scaleX, &scaleY);
    cairo_surface_get_device_offset(surface, &offsetX, &offsetY);
    // One unit must land exactly on one pixel. A scale of 0.5 or an offset of 10.5 has no such
    // mapping, so the result is nullopt and direct access is not available.
    if (base.xx != 1 || base.yy != 1 || base.xy != 0 || base.yx != 0 || scaleX != 1 || scaleY != 1 ||
        !IsWholeNumber(base.x0 + offsetX) || !IsWholeNumber(base.y0 + offsetY))
        return std::nullopt;

    // Cairo may still hold drawing back, so it is flushed before the memory is touched. Code that
    // then writes pixels has to report them through MarkDirty.
    cairo_surface_flush(surface);
    PixelTarget target;
    target.surface = surface;
    target.data = cairo_image_surface_get_data(surface);
    target.stride = cairo_image_surface_get_stride(surface);
    target.offsetX = int(base.x0 + offsetX);
    target.offsetY = int(base.y0 + offsetY);
    // The surface expressed in device pixels: with offsetX 20 and a width of 100 it spans device x
    // -20 to 80, and device x 0 is column 20.
    const RECT surfaceArea{-target.offsetX, -target.offsetY,
                           cairo_image_surface_get_width(surface) - target.offsetX,
                           cairo_image_surface_get_height(surface) - target.offsetY};
    target.area = surfaceArea;
    target.visible = IntersectRects(VisibleBounds(), surfaceArea);
    return target;
}

void DCImpl::MarkDirty(const PixelTarget& target, const RECT& area) const
{
    cairo_surface_mark_dirty_rectangle(target.surface, area.left + target.offsetX, area.top + target.offsetY,
                                       area.right - area.left, area.bottom - area.top);
}

// ---- cairo drawing in device pixels ----

bool DCImpl::BeginDevice()
{
    if (!cr)
        return false;
    // A true result means one cairo_save is outstanding and needs one EndDevice, which
    // DeviceDrawing pairs up. The false return above has saved nothing.
    cairo_save(cr);
    cairo_set_matrix(cr, &base);
    cairo_new_path(cr);
    if (state.clip) {
        // The box is the whole clip for a rectangle; for a polygon, the second cairo_clip below
        // narrows it further.
        const RECT& b = state.clip->Bounds();
        cairo_rectangle(cr, b.left, b.top, b.right - b.left, b.bottom - b.top);
        cairo_clip(cr);
        const std::vector<POINT>& polygon = state.clip->Polygon();
        if (!polygon.empty()) {
            for (const POINT& p : polygon)
                cairo_line_to(cr, p.x, p.y);
            cairo_close_path(cr);
            cairo_set_fill_rule(cr, state.clip->FillMode() == WINDING ? CAIRO_FILL_RULE_WINDING
                                                                      : CAIRO_FILL_RULE_EVEN_ODD);
            cairo_clip(cr);
            // The fill rule also governs later fills. Left at even-odd, overlapping rectangles in
            // one path would cancel out and leave holes.
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        }
    }
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    return true;
}

void DCImpl::EndDevice()
{
    cairo_restore(cr);
}

void DCImpl::SetSourceColor(COLORREF color)
{
    cairo_set_source_rgb(cr, GetRValue(color) / 255.0, GetGValue(color) / 255.0, GetBValue(color) / 255.0);
}

void DCImpl::FillDeviceRect(const RECT& r, COLORREF color)
{
    // Cairo would still fill a rectangle of negative width or height, so inverted ones are stopped
    // here along with empty ones.
    if (r.left >= r.right || r.top >= r.bottom)
        return;
    SetSourceColor(color);
    cairo_rectangle(cr, r.left, r.top, r.right - r.left, r.bottom - r.top);
    cairo_fill(cr);
}

namespace {

// Device units per pixel of a raster target along its more shrunk axis: 1
// unless the context's own transform scales down onto pixels. A page
// description (a printer's PDF) has no pixels to miss.
double UnitsPerTargetPixel(cairo_t* cr, const cairo_matrix_t& m)
{
    switch (cairo_surface_get_type(cairo_get_target(cr))) {
    case CAIRO_SURFACE_TYPE_IMAGE:
    case CAIRO_SURFACE_TYPE_XLIB:
    case CAIRO_SURFACE_TYPE_XCB:
        break;
    default:
        return 1.0;
    }
    // Each hypot is the length on the target of a one-unit step along x or y, which holds under
    // rotation too. Scales of 0.25 and 0.5 give 0.25, hence 4 units per pixel; a zero scale falls
    // back to 1.
    const double shrink = std::min(std::hypot(m.xx, m.yx), std::hypot(m.xy, m.yy));
    return shrink > 0 && shrink < 1 ? 1 / shrink : 1.0;
}

// A one-unit run grown about its middle to a pixel of the target.
void AddRunRectangle(cairo_t* cr, const PixelRun& run, double least)
{
    // With least 4, a run at x 10 of width 1 becomes 4 wide and starts at 8.5, still centred on
    // 10.5.
    const double width = std::max<double>(run.width, least), height = std::max<double>(run.height, least);
    cairo_rectangle(cr, run.x + (run.width - width) / 2, run.y + (run.height - height) / 2, width, height);
}

} // namespace

double DCImpl::StrokeWidth(int penWidth) const
{
    // At a scale of 0.25 a pen of width 3 is stroked 4 units wide, while one of width 5 keeps its
    // width. The target is queried, so cr must be set.
    return std::max<double>(std::max(1, penWidth), UnitsPerTargetPixel(cr, base));
}

void DCImpl::StrokePen(const std::vector<POINT>& points, bool closed)
{
    const PenSpec& pen = state.pen;
    if (pen.IsNull() || points.size() < 2)
        return;
    if (pen.IsWide()) {
        // The half unit moves the line to the pixel's centre: a pen of width 3 at x 10 covers 9 to
        // 12. The path is empty here, so the first cairo_line_to acts as a move. The dash style
        // plays no part for wide pens.
        for (const POINT& p : points)
            cairo_line_to(cr, p.x + 0.5, p.y + 0.5);
        if (closed)
            cairo_close_path(cr);
        cairo_set_line_width(cr, StrokeWidth(pen.width));
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        SetSourceColor(pen.color);
        cairo_stroke(cr);
        return;
    }
    std::vector<PixelRun> runs;
    // One pattern position and one run list serve all segments, including the closing one.
    int patternPos = 0;
    for (size_t i = 0; i + 1 < points.size(); ++i)
        RasterizeLine(points[i], points[i + 1], pen.style, patternPos, runs);
    if (closed)
        RasterizeLine(points.back(), points.front(), pen.style, patternPos, runs);
    const bool fillGaps = state.bkMode == OPAQUE;
    const double least = UnitsPerTargetPixel(cr, base);
    // The first pass fills the pen's runs in its colour, the second the gaps in the background
    // colour. Each pass gathers its rectangles into one path and fills once; a TRANSPARENT
    // background skips the second.
    for (bool on : {true, false}) {
        if (!on && !fillGaps)
            break;
        bool any = false;
        for (const PixelRun& run : runs) {
            if (run.on != on)
                continue;
            AddRunRectangle(cr, run, least);
            any = true;
        }
        if (any) {
            SetSourceColor(on ? pen.color : state.bkColor);
            cairo_fill(cr);
        }
    }
}

// ---- text ----

PangoContext* DCImpl::Pango()
{
    if (!pango && cr) {
        cairo_save(cr);
        // Pango copies the transform in force at creation, so base is set for that moment and the
        // context's own matrix is restored afterwards.
        cairo_set_matrix(cr, &base);
        pango = pango_cairo_create_context(cr);
        cairo_restore(cr);
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        pango_cairo_context_set_font_options(pango, options);
        cairo_font_options_destroy(options);
        pango_cairo_context_set_resolution(pango, 96.0);
    }
    return pango;
}

namespace {

struct LogFontLess {
    bool operator()(const LOGFONT& a, const LOGFONT& b) const
    {
        // Compares raw bytes, including those after the face name's terminator, so the same face
        // with different trailing bytes gets its own entry. The order only has to be consistent
        // for the map.
        return std::memcmp(&a, &b, sizeof(LOGFONT)) < 0;
    }
};

// Fonts resolved before: a diagram drawing makes the same few fonts for
// every block it draws. Drawing runs on the user-interface thread only.
std::shared_ptr<const ResolvedFont> CachedFont(PangoContext* context, const LOGFONT& logFont)
{
    static std::map<LOGFONT, std::shared_ptr<const ResolvedFont>, LogFontLess> cache;
    const auto found = cache.find(logFont);
    if (found != cache.end())
        return found->second;
    // Emptying the map at 64 entries bounds its size. Contexts still using a font hold their own
    // shared_ptr, so it outlives the clearing.
    if (cache.size() >= 64)
        cache.clear();
    auto font = std::make_shared<ResolvedFont>();
    ResolveFont(context, logFont, *font);
    cache.emplace(logFont, font);
    return font;
}

} // namespace

const ResolvedFont& DCImpl::Font()
{
    // Resolved on first use after a reset. Without a target there is no pango context, and the
    // caller gets a font with a null description and zero metrics. The reference must not be kept
    // across FontChanged or ReleaseTarget.
    if (!font) {
        if (Pango())
            font = CachedFont(pango, state.font);
        else
            font = std::make_shared<ResolvedFont>();
    }
    return *font;
}
