// Bitmaps and raster operations.
#include "gdi/CDC.h"

#include "gdi/DCImpl.h"
#include "gdi/PixelImage.h"
#include "gdi/RasterOp.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// Source pixels picked for each destination pixel; absent where the source
// rectangle leaves the source. Flags are bytes, not packed bits: every paint
// of a diagram samples each block's symbol, so this loop must stay cheap.
struct SampledSource {
    // Both vectors are row-major with width * height entries, and entry dy * width + dx belongs to
    // one destination pixel. The drawing functions index them by offset from the destination's
    // top-left corner, so the sample must have exactly the destination's size.
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
    std::vector<uint8_t> present;
};

// Nearest source pixel to each destination pixel's centre. The reader is a
// template parameter so the per-pixel call is inlined.
template <typename PixelReader>
SampledSource Sample(const PixelReader& read, int xSrc, int ySrc, int srcWidth, int srcHeight, int width,
                     int height)
{
    SampledSource sampled;
    sampled.width = width;
    sampled.height = height;
    // Callers turn away negative sizes first, because the cast to size_t would make them enormous.
    // Entries start as absent, so the loop only writes where the reader finds a pixel.
    sampled.pixels.assign(size_t(width) * size_t(height), 0);
    sampled.present.assign(size_t(width) * size_t(height), 0);
    for (int dy = 0; dy < height; ++dy) {
        // The centre of row dy lies at (dy + 0.5) * srcHeight / height; doubling both parts keeps
        // it in integers. Shrinking 4 rows to 2 picks rows 1 and 3, and growing 2 rows to 4 picks
        // 0, 0, 1, 1. The divisor cannot be zero, since the body runs only for a positive height.
        const int sy = ySrc + int((2 * long(dy) + 1) * srcHeight / (2 * long(height)));
        for (int dx = 0; dx < width; ++dx) {
            const int sx = xSrc + int((2 * long(dx) + 1) * srcWidth / (2 * long(width)));
            const size_t i = size_t(dy) * size_t(width) + size_t(dx);
            uint32_t pixel = 0;
            if (read(sx, sy, pixel)) {
                sampled.pixels[i] = pixel;
                sampled.present[i] = 1;
            }
        }
    }
    return sampled;
}

// Applies the raster operation straight to memory, reading and writing each destination pixel. A
// null source means a pattern-only operation; otherwise the sample must have the size of dest.
bool BlitOnPixels(DCImpl& dc, const PixelTarget& target, const RECT& dest, const SampledSource* source,
                  BYTE code, uint32_t pattern)
{
    const RECT& v = target.visible;
    const bool polygonClip = dc.state.clip && !dc.state.clip->IsRectangle();
    for (int y = std::max(dest.top, v.top); y < std::min(dest.bottom, v.bottom); ++y) {
        for (int x = std::max(dest.left, v.left); x < std::min(dest.right, v.right); ++x) {
            uint32_t sourcePixel = 0;
            if (source) {
                // The index counts from dest, not from the clipped loop start, so clipping does
                // not shift the picture: with dest.left 10 and v.left 12 the first pixel drawn
                // uses sample column 2.
                const size_t i = size_t(y - dest.top) * size_t(source->width) + size_t(x - dest.left);
                if (!source->present[i])
                    continue;
                sourcePixel = source->pixels[i];
            }
            // Only a clip that is not a rectangle is tested pixel by pixel; for a rectangular one
            // the loop relies on target.visible alone.
            if (polygonClip && !dc.state.clip->Contains(x, y))
                continue;
            uint32_t& d = target.At(x, y);
            // The destination keeps its top byte, and only the colour comes from the operation.
            // The parts are joined by OR, so ApplyRop must return a value with a clear top byte.
            d = (d & 0xFF000000u) | ApplyRop(code, pattern, sourcePixel, d);
        }
    }
    dc.MarkDirty(target, dest);
    return true;
}

// Nearest-pixel stretch straight from one pixel surface onto another: no
// copy of the source in between. Every paint of a diagram draws each
// block's symbol this way. FALSE when it does not apply (the same surface
// on both sides, where the source must be read before it is written).
bool StretchOnPixels(DCImpl& dc, const PixelTarget& target, const RECT& dest, const PixelTarget& source,
                     POINT srcAt, int srcWidth, int srcHeight, BYTE code, uint32_t pattern)
{
    // On FALSE the caller falls back to Sample, which copies the source pixels out before the
    // first one is overwritten.
    if (source.surface == target.surface)
        return false;
    const int width = dest.right - dest.left, height = dest.bottom - dest.top;
    // The column mapping is the same for every row, so its divisions are done once here. It is the
    // formula of Sample, and the two must agree for both routes to pick the same pixels.
    std::vector<int> sourceX(static_cast<size_t>(width));
    for (int dx = 0; dx < width; ++dx)
        sourceX[size_t(dx)] = srcAt.x + int((2 * long(dx) + 1) * srcWidth / (2 * long(width)));
    const RECT& v = target.visible;
    const RECT& a = source.area;
    const bool polygonClip = dc.state.clip && !dc.state.clip->IsRectangle();
    // AND (symbols black on white) is by far the most common: done inline.
    const bool andOnly = code == RopCode(SRCAND);
    const int left = std::max(dest.left, v.left), right = std::min(dest.right, v.right);
    for (int y = std::max(dest.top, v.top); y < std::min(dest.bottom, v.bottom); ++y) {
        const int dy = y - dest.top;
        const int sy = srcAt.y + int((2 * long(dy) + 1) * srcHeight / (2 * long(height)));
        // The left >= right test has to come before target.At(left, y), as an empty span has no
        // pixel at left to take a row pointer from.
        if (sy < a.top || sy >= a.bottom || left >= right)
            continue;
        uint32_t* destRow = &target.At(left, y);
        // The two row pointers have different bases: sourceRow starts at column 0 and is indexed
        // by sx, while destRow starts at left and is indexed by x - left.
        const uint32_t* sourceRow = &source.At(0, sy);
        for (int x = left; x < right; ++x) {
            const int sx = sourceX[size_t(x - dest.left)];
            if (sx < a.left || sx >= a.right || (polygonClip && !dc.state.clip->Contains(x, y)))
                continue;
            uint32_t& d = destRow[x - left];
            // Setting the source's top byte to FF before the AND preserves the destination's top
            // byte: black source 00000000 turns FFFFFFFF into FF000000, and white leaves the
            // destination as it was.
            if (andOnly)
                d &= sourceRow[sx] | 0xFF000000u;
            else
                d = (d & 0xFF000000u) | ApplyRop(code, pattern, sourceRow[sx] & 0xFFFFFF, d);
        }
    }
    dc.MarkDirty(target, dest);
    return true;
}

// Where pixels cannot be read (a window, a printer) the operation is drawn
// by its visible effect with a cairo blend.
bool BlitByBlend(DCImpl& dc, const RECT& dest, const SampledSource* source, BYTE code, uint32_t pattern)
{
    const RopBlend blend = BlendOf(code);
    if (blend == RopBlend::Unsupported)
        return false;
    // The real destination cannot be read, so the operation is computed against a neutral one,
    // white for AND and black otherwise, and cairo then combines the result with what is on the
    // device. This equals the bitwise result where the computed channel is 0 or 255; in between it
    // is approximate: 80 AND 80 (hex) is 80, but multiplying gives about 40.
    const uint32_t fixedDest = blend == RopBlend::And ? 0xFFFFFFu : 0u;
    const int width = dest.right - dest.left, height = dest.bottom - dest.top;
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    // On failure cairo returns an error surface instead of null, so the status is the test and the
    // object is still destroyed.
    if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(image);
        return false;
    }
    BYTE* data = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    for (int y = 0; y < height; ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(data + size_t(y) * size_t(stride));
        for (int x = 0; x < width; ++x) {
            const size_t i = size_t(y) * size_t(width) + size_t(x);
            if (source && !source->present[i]) {
                // Zero is fully transparent in premultiplied ARGB, so each operator below leaves
                // the destination unchanged where the source has no pixel.
                row[x] = 0;
                continue;
            }
            row[x] = 0xFF000000u | ApplyRop(code, pattern, source ? source->pixels[i] : 0, fixedDest);
        }
    }
    // The pixels were written without cairo's knowledge, so it has to be told before the image is
    // used as a source.
    cairo_surface_mark_dirty(image);

    DeviceDrawing drawing(dc);
    if (drawing) {
        cairo_t* cr = dc.cr;
        switch (blend) {
        case RopBlend::And: cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY); break;
        case RopBlend::Or: cairo_set_operator(cr, CAIRO_OPERATOR_LIGHTEN); break;
        case RopBlend::Xor: cairo_set_operator(cr, CAIRO_OPERATOR_DIFFERENCE); break;
        default: cairo_set_operator(cr, CAIRO_OPERATOR_OVER); break;
        }
        cairo_set_source_surface(cr, image, dest.left, dest.top);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
        cairo_rectangle(cr, dest.left, dest.top, width, height);
        cairo_fill(cr);
    }
    // This drops only the reference held here; a cairo source pattern keeps its own. The result
    // tells the caller whether the context could be drawn on.
    cairo_surface_destroy(image);
    return bool(drawing);
}

// A plain copy lets cairo move the pixels: the common transfer of a whole
// off-screen picture to a window stays fast. FALSE when it does not apply.
bool CopyWithCairo(DCImpl& dc, const RECT& dest, const PixelTarget& source, POINT srcAt, int srcWidth,
                   int srcHeight)
{
    // Painting a surface onto itself is left to the pixel routes, which sample the source before
    // writing.
    if (!dc.cr || cairo_get_target(dc.cr) == source.surface)
        return false;
    DeviceDrawing drawing(dc);
    if (!drawing)
        return false;
    cairo_t* cr = dc.cr;
    // After these two calls one user unit is one source pixel, with the origin at the destination
    // corner, so the srcWidth by srcHeight rectangle below covers dest exactly. A 10 pixel source
    // drawn 20 wide gets a scale of 2.
    cairo_translate(cr, dest.left, dest.top);
    cairo_scale(cr, double(dest.right - dest.left) / srcWidth, double(dest.bottom - dest.top) / srcHeight);
    // The surface is shifted so that the pixel at srcAt falls on the origin. The offsets turn
    // device coordinates into surface ones: srcAt.x 5 with offsetX 3 puts surface column 8 there.
    // Parts of the rectangle beyond the surface are transparent and leave the destination alone.
    cairo_set_source_surface(cr, source.surface, -(srcAt.x + source.offsetX), -(srcAt.y + source.offsetY));
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_rectangle(cr, 0, 0, srcWidth, srcHeight);
    cairo_fill(cr);
    return true;
}

// Chooses the route by whether the destination's pixels can be reached: exact arithmetic in
// memory, or the blend. The pattern is the brush's plain colour on both routes.
bool Blit(DCImpl& dc, const RECT& dest, const SampledSource* source, DWORD rop)
{
    const BYTE code = RopCode(rop);
    const uint32_t pattern = PixelFromColor(dc.state.brush.color);
    if (const auto target = dc.Pixels())
        return BlitOnPixels(dc, *target, dest, source, code, pattern);
    return BlitByBlend(dc, dest, source, code, pattern);
}

} // namespace

// Refuses operations that need a source, as there is none to give. Only the corner passes through
// ToDevice; width and height are taken as device pixels, here and in StretchBlt.
BOOL CDC::PatBlt(int x, int y, int width, int height, DWORD rop)
{
    if (RopUsesSource(RopCode(rop)) || width < 0 || height < 0)
        return FALSE;
    const POINT d = m_impl->ToDevice(x, y);
    if (width == 0 || height == 0)
        return TRUE;
    return Blit(*m_impl, RECT{d.x, d.y, d.x + width, d.y + height}, nullptr, rop);
}

// With equal sizes the sampling formula reduces to one source pixel per destination pixel: column
// 3 gives 7 * w / (2 * w) = 3.
BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* src, int xSrc, int ySrc, DWORD rop)
{
    return StretchBlt(x, y, width, height, src, xSrc, ySrc, width, height, rop);
}

// Tries the routes in order: cairo for a plain copy, then direct surface to surface, then a
// sampled copy passed to Blit. The last serves a context whose pixels cannot be reached and a blit
// within one surface.
BOOL CDC::StretchBlt(int x, int y, int width, int height, CDC* src, int xSrc, int ySrc, int srcWidth,
                     int srcHeight, DWORD rop)
{
    // This comes before the null check on src, because an operation without a source may be called
    // with no source context.
    if (!RopUsesSource(RopCode(rop)))
        return PatBlt(x, y, width, height, rop);
    if (!src || width < 0 || height < 0 || srcWidth <= 0 || srcHeight <= 0)
        return FALSE;
    if (width == 0 || height == 0)
        return TRUE;
    const auto source = src->m_impl->Pixels();
    if (!source)
        return FALSE;
    const POINT s = src->m_impl->ToDevice(xSrc, ySrc);
    const POINT d = m_impl->ToDevice(x, y);
    const RECT dest{d.x, d.y, d.x + width, d.y + height};
    if (rop == SRCCOPY && CopyWithCairo(*m_impl, dest, *source, s, srcWidth, srcHeight))
        return TRUE;
    const auto target = m_impl->Pixels();
    if (target && StretchOnPixels(*m_impl, *target, dest, *source, s, srcWidth, srcHeight, RopCode(rop),
                                  PixelFromColor(m_impl->state.brush.color)))
        return TRUE;
    // The reader refers to the local source, so it must not outlive this call. It masks off the
    // top byte so that only colour enters the raster operation.
    const auto read = [&source](int sx, int sy, uint32_t& pixel) {
        const RECT& a = source->area;
        if (sx < a.left || sx >= a.right || sy < a.top || sy >= a.bottom)
            return false;
        pixel = source->At(sx, sy) & 0xFFFFFF;
        return true;
    };
    const SampledSource sampled = Sample(read, s.x, s.y, srcWidth, srcHeight, width, height);
    return Blit(*m_impl, dest, &sampled, rop);
}

int CDC::StretchDIBits(int xDest, int yDest, int destWidth, int destHeight, int xSrc, int ySrc,
                       int srcWidth, int srcHeight, const void* bits, const BITMAPINFO* info, UINT usage,
                       DWORD rop)
{
    PixelImage image;
    // Decoding comes last, so cheap argument errors end the call first. Every failure returns 0,
    // and success returns srcHeight whatever the destination height.
    if (usage != DIB_RGB_COLORS || destWidth < 0 || destHeight < 0 || srcWidth <= 0 || srcHeight <= 0 ||
        !DecodeDib(info, bits, image))
        return 0;
    // A bottom-up bitmap counts the source rectangle's rows from the bottom.
    const int top = info->bmiHeader.biHeight > 0 ? image.height - (ySrc + srcHeight) : ySrc;
    const auto read = [&image](int sx, int sy, uint32_t& pixel) {
        if (sx < 0 || sx >= image.width || sy < 0 || sy >= image.height)
            return false;
        pixel = image.At(sx, sy);
        return true;
    };
    if (destWidth == 0 || destHeight == 0)
        return srcHeight;
    // In a bottom-up bitmap of 10 rows, ySrc 2 and srcHeight 3 give top = 10 - 5 = 5, so rows 5 to
    // 7 of the decoded image are read.
    const SampledSource sampled = Sample(read, xSrc, top, srcWidth, srcHeight, destWidth, destHeight);
    const POINT d = m_impl->ToDevice(xDest, yDest);
    if (!Blit(*m_impl, RECT{d.x, d.y, d.x + destWidth, d.y + destHeight}, &sampled, rop))
        return 0;
    return srcHeight;
}
