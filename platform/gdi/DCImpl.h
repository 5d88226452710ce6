#pragma once
// The inside of a CDC: its target, its selected tools and attributes, and the
// helpers its drawing files share.
#include "gdi/CDC.h"
#include "gdi/FontResolver.h"
#include "gdi/RegionShape.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

struct PenSpec {
    int style = PS_SOLID;
    int width = 1;
    COLORREF color = RGB(0, 0, 0);
    bool IsNull() const { return style == PS_NULL; }
    // Wider pens are stroked by cairo; thinner ones are laid pixel by pixel.
    bool IsWide() const { return width > 1; }
};

struct BrushSpec {
    bool hollow = false;
    COLORREF color = RGB(255, 255, 255);
};

// What SaveDC keeps and RestoreDC takes back.
struct DCState {
    PenSpec pen;
    CPen* penObject = nullptr;
    BrushSpec brush;
    CBrush* brushObject = nullptr;
    LOGFONT font{};
    CFont* fontObject = nullptr;
    CPalette* palette = nullptr;
    COLORREF textColor = RGB(0, 0, 0);
    COLORREF bkColor = RGB(255, 255, 255);
    int bkMode = OPAQUE;
    int charExtra = 0;  // logical units added after each character of a text
    UINT textAlign = TA_LEFT | TA_TOP;
    int stretchMode = BLACKONWHITE;
    int mapMode = MM_TEXT;
    POINT viewportOrg{0, 0};
    POINT windowOrg{0, 0};
    POINT current{0, 0};
    std::optional<RegionShape> clip;  // device pixels
};

// The pixels of an image-surface target drawn one unit to one pixel.
struct PixelTarget {
    BYTE* data = nullptr;
    int stride = 0;
    int offsetX = 0;  // device x + offsetX is the surface column
    int offsetY = 0;
    RECT visible{0, 0, 0, 0};  // device pixels that may be touched
    RECT area{0, 0, 0, 0};     // device pixels of the whole surface
    cairo_surface_t* surface = nullptr;

    bool Holds(int x, int y) const
    {
        return x >= visible.left && x < visible.right && y >= visible.top && y < visible.bottom;
    }
    uint32_t& At(int x, int y) const
    {
        return reinterpret_cast<uint32_t*>(data + size_t(y + offsetY) * size_t(stride))[x + offsetX];
    }
};

struct DCImpl {
    explicit DCImpl(CDC& owner);
    ~DCImpl();

    CDC& owner;
    cairo_t* cr = nullptr;
    bool ownsCr = false;
    cairo_matrix_t base{1, 0, 0, 1, 0, 0};
    int width = 0;
    int height = 0;
    cairo_surface_t* ownedSurface = nullptr;  // a CImageDC's picture
    bool memory = false;
    CBitmap* bitmapObject = nullptr;
    cairo_surface_t* bitmapSurface = nullptr;  // a memory context's bitmap (one reference)
    bool printing = false;
    std::map<int, int> caps;
    DCState state;
    std::vector<DCState> saved;
    PangoContext* pango = nullptr;
    std::shared_ptr<const ResolvedFont> font;

    // ---- target ----
    void ReleaseTarget();
    // Draws on the surface through a context of our own.
    void DrawOnSurface(cairo_surface_t* surface);
    void SetDefaultTools();

    // ---- coordinates ----
    POINT ToDevice(int x, int y) const;
    POINT ToDevice(POINT p) const { return ToDevice(p.x, p.y); }
    RECT ToDevice(const RECT& r) const;
    // Device pixels that may be drawn: the clipping within the extent.
    RECT VisibleBounds() const;
    bool IsVisible(int x, int y) const;

    // ---- pixels ----
    std::optional<PixelTarget> Pixels() const;
    void MarkDirty(const PixelTarget& target, const RECT& area) const;

    // ---- cairo drawing in device pixels ----
    // Between Begin and End the context draws in device pixels, clipped,
    // without smoothing.
    bool BeginDevice();
    void EndDevice();
    void SetSourceColor(COLORREF color);
    void FillDeviceRect(const RECT& r, COLORREF color);
    // The pen's outline through device points (closed joins the last to the
    // first). Drawn between Begin and End.
    void StrokePen(const std::vector<POINT>& points, bool closed);
    // A pen's stroke width in device units: never thinner than one pixel of
    // the target, which a scaled-down context (a print preview's page) would
    // otherwise drop or miss.
    double StrokeWidth(int penWidth) const;

    // ---- text ----
    PangoContext* Pango();
    const ResolvedFont& Font();
    void FontChanged() { font.reset(); }
};

// Runs a cairo drawing in device pixels.
class DeviceDrawing {
public:
    explicit DeviceDrawing(DCImpl& dc) : m_dc(dc), m_ok(dc.BeginDevice()) {}
    ~DeviceDrawing() { if (m_ok) m_dc.EndDevice(); }
    DeviceDrawing(const DeviceDrawing&) = delete;
    DeviceDrawing& operator=(const DeviceDrawing&) = delete;
    explicit operator bool() const { return m_ok; }

private:
    DCImpl& m_dc;
    bool m_ok;
};
