/*
 * Turns device-independent bitmaps into top-down 0x00RRGGBB pixels and moves such pixels to and
 * from cairo surfaces. ReadLayout checks the header and works out where masks, colours and rows
 * lie; DecodeBits then walks the rows and ReadPixel converts single pixels from that layout. The
 * packed entry points also check that the bits fit in the given size, and measuring shares this
 * check with decoding so that the two agree.
 */
#include "gdi/PixelImage.h"

#include <cairo.h>

#include <cstring>

namespace {

constexpr long kMaxSide = 32768;
// At four bytes a pixel this limits a decoded image to 256 MiB.
constexpr long kMaxPixels = 64L * 1024 * 1024;

struct DibLayout {
    BITMAPINFOHEADER header{};
    uint32_t masks[3] = {0, 0, 0};
    // Points into the caller's header memory, so the layout must not outlive it.
    const RGBQUAD* colors = nullptr;
    int colorCount = 0;
    size_t headerBytes = 0;  // header, masks and colour table
    size_t stride = 0;
    size_t bitsBytes = 0;
};

// The plain header and the later, longer ones that extend it.
bool IsKnownHeaderSize(DWORD size)
{
    return size == 40 || size == 52 || size == 56 || size == 108 || size == 124;
}

// Gives the table length for indexed formats. Zero or an excessive biClrUsed means the full table,
// so 4 bits per pixel with biClrUsed 0 or 500 gives 16 entries.
int DefaultColorCount(const BITMAPINFOHEADER& h)
{
    if (h.biBitCount > 8)
        return 0;
    const long most = 1L << h.biBitCount;
    return h.biClrUsed == 0 || long(h.biClrUsed) > most ? int(most) : int(h.biClrUsed);
}

// Reads the header part; available is how many bytes can be read from info on.
bool ReadLayout(const BYTE* info, size_t available, DibLayout& layout)
{
    if (available < sizeof(BITMAPINFOHEADER))
        return false;
    BITMAPINFOHEADER& h = layout.header;
    std::memcpy(&h, info, sizeof h);
    if (!IsKnownHeaderSize(h.biSize) || h.biSize > available || h.biPlanes != 1)
        return false;
    const long height = h.biHeight < 0 ? -long(h.biHeight) : long(h.biHeight);
    // The sides are checked before they are multiplied, which keeps the product within 2^30.
    if (h.biWidth <= 0 || height == 0 || h.biWidth > kMaxSide || height > kMaxSide ||
        long(h.biWidth) * height > kMaxPixels)
        return false;
    const WORD bpp = h.biBitCount;
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32)
        return false;
    size_t offset = h.biSize;
    if (h.biCompression == BI_BITFIELDS) {
        if (bpp != 16 && bpp != 32)
            return false;
        // The masks follow a plain header, or lie in a later header's fields.
        if (offset == sizeof(BITMAPINFOHEADER))
            offset += sizeof layout.masks;
        if (sizeof(BITMAPINFOHEADER) + sizeof layout.masks > available)
            return false;
        // The masks start at byte 40 in both cases: right behind a plain header, or as the first
        // fields that a longer header adds. Only the first case moves the colour table further
        // back.
        std::memcpy(layout.masks, info + sizeof(BITMAPINFOHEADER), sizeof layout.masks);
    } else if (h.biCompression != BI_RGB) {
        return false;
    } else if (bpp == 16) {
        // Uncompressed 16-bit pixels carry no masks in the header, so the standard 5-5-5 layout is
        // filled in and ReadPixel can treat them like bit fields.
        layout.masks[0] = 0x7C00;
        layout.masks[1] = 0x03E0;
        layout.masks[2] = 0x001F;
    }
    layout.colorCount = DefaultColorCount(h);
    if (bpp > 8 && h.biClrUsed > 0 && h.biClrUsed <= 256)
        offset += 4 * size_t(h.biClrUsed);  // an optional table that true colour ignores
    layout.colors = reinterpret_cast<const RGBQUAD*>(info + offset);
    layout.headerBytes = offset + 4 * size_t(layout.colorCount);
    if (layout.headerBytes > available)
        return false;
    // Rows are padded to whole 32-bit units: 10 pixels of 24 bits are 240 bits, (240 + 31) / 32
    // gives 8 units, so the stride is 32 bytes.
    layout.stride = ((size_t(h.biWidth) * bpp + 31) / 32) * 4;
    layout.bitsBytes = layout.stride * size_t(height);
    return true;
}

// Spreads a channel mask's value over 0..255.
BYTE MaskedChannel(uint32_t value, uint32_t mask)
{
    // A zero mask has no lowest set bit, so the search loop below would have nothing to stop at.
    if (mask == 0)
        return 0;
    int shift = 0;
    while (!(mask & (1u << shift)))
        ++shift;
    const uint32_t max = mask >> shift;
    // For the mask 0x7C00 the shift is 10 and max is 31, so a channel value of 16 becomes 16 * 255
    // / 31 = 131, and 31 becomes 255.
    return BYTE(((value & mask) >> shift) * 255 / max);
}

uint32_t ReadPixel(const DibLayout& layout, const BYTE* row, int x)
{
    const WORD bpp = layout.header.biBitCount;
    if (bpp <= 8) {
        const int perByte = 8 / bpp;
        // The leftmost pixel sits in the highest bits. At 4 bits per pixel, x = 2 gives shift 4
        // and x = 3 gives shift 0, both in byte 1.
        const int shift = 8 - bpp * (x % perByte + 1);
        const int index = (row[x / perByte] >> shift) & ((1 << bpp) - 1);
        // A short colour table is allowed, so an index beyond it yields black instead of reading
        // past the table.
        if (index >= layout.colorCount)
            return 0;
        RGBQUAD q;
        // Copied bytewise because the table may lie at an unaligned address within the packed
        // data.
        std::memcpy(&q, layout.colors + index, sizeof q);
        return (uint32_t(q.rgbRed) << 16) | (uint32_t(q.rgbGreen) << 8) | q.rgbBlue;
    }
    if (bpp == 24) {
        const BYTE* p = row + 3 * x;
        return (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0];
    }
    uint32_t value = 0;
    // Fills the low bytes of value on a little-endian machine; for 16-bit pixels the upper half
    // stays zero.
    std::memcpy(&value, row + size_t(x) * (bpp / 8), bpp / 8);
    if (bpp == 32 && layout.header.biCompression == BI_RGB)
        return value & 0xFFFFFF;
    return (uint32_t(MaskedChannel(value, layout.masks[0])) << 16) |
           (uint32_t(MaskedChannel(value, layout.masks[1])) << 8) |
           MaskedChannel(value, layout.masks[2]);
}

void DecodeBits(const DibLayout& layout, const BYTE* bits, PixelImage& image)
{
    const BITMAPINFOHEADER& h = layout.header;
    const bool bottomUp = h.biHeight > 0;
    image.width = h.biWidth;
    image.height = bottomUp ? h.biHeight : -h.biHeight;
    image.pixels.assign(size_t(image.width) * size_t(image.height), 0);
    for (int y = 0; y < image.height; ++y) {
        // A positive height means the bottom row is stored first: with height 3, output row 0
        // comes from stored row 2.
        const int stored = bottomUp ? image.height - 1 - y : y;
        const BYTE* row = bits + size_t(stored) * layout.stride;
        uint32_t* out = &image.pixels[size_t(y) * size_t(image.width)];
        for (int x = 0; x < image.width; ++x)
            out[x] = ReadPixel(layout, row, x);
    }
}

bool ReadPackedLayout(const void* data, size_t size, DibLayout& layout)
{
    const BYTE* bytes = static_cast<const BYTE*>(data);
    // The order matters: ReadLayout has ensured that headerBytes does not exceed size, so the
    // subtraction cannot wrap around.
    return bytes && ReadLayout(bytes, size, layout) && size - layout.headerBytes >= layout.bitsBytes;
}

} // namespace

bool DecodePackedDib(const void* data, size_t size, PixelImage& image)
{
    DibLayout layout;
    if (!ReadPackedLayout(data, size, layout))
        return false;
    DecodeBits(layout, static_cast<const BYTE*>(data) + layout.headerBytes, image);
    return true;
}

bool MeasurePackedDib(const void* data, size_t size, int& width, int& height)
{
    DibLayout layout;
    if (!ReadPackedLayout(data, size, layout))
        return false;
    width = layout.header.biWidth;
    height = layout.header.biHeight < 0 ? -layout.header.biHeight : layout.header.biHeight;
    return true;
}

bool DecodeDib(const BITMAPINFO* info, const void* bits, PixelImage& image)
{
    if (!info || !bits)
        return false;
    const BYTE* bytes = reinterpret_cast<const BYTE*>(info);
    // The header and its table are trusted to be as long as they say.
    const size_t claimed = 124 + 12 + 4 * 256;
    DibLayout layout;
    if (!ReadLayout(bytes, claimed, layout))
        return false;
    DecodeBits(layout, static_cast<const BYTE*>(bits), image);
    return true;
}

cairo_surface_t* PixelImage::ToSurface() const
{
    if (width <= 0 || height <= 0)
        return nullptr;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        // On failure cairo returns an error surface rather than null, and it is released like any
        // other.
        cairo_surface_destroy(surface);
        return nullptr;
    }
    cairo_surface_flush(surface);
    BYTE* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    // Copied row by row because cairo chooses the stride, which may exceed width * 4.
    for (int y = 0; y < height; ++y)
        std::memcpy(data + size_t(y) * size_t(stride), &pixels[size_t(y) * size_t(width)],
                    size_t(width) * 4);
    // Tells cairo that the pixels were changed behind its back, so that it drops cached copies.
    cairo_surface_mark_dirty(surface);
    return surface;
}

PixelImage PixelImage::FromSurface(cairo_surface_t* surface)
{
    PixelImage image;
    if (!surface || cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE)
        return image;
    const cairo_format_t format = cairo_image_surface_get_format(surface);
    if (format != CAIRO_FORMAT_RGB24 && format != CAIRO_FORMAT_ARGB32)
        return image;
    cairo_surface_flush(surface);
    image.width = cairo_image_surface_get_width(surface);
    image.height = cairo_image_surface_get_height(surface);
    image.pixels.resize(size_t(image.width) * size_t(image.height));
    const BYTE* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < image.height; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride));
        // Masking drops the alpha byte. Colours of an ARGB32 surface are stored premultiplied and
        // are kept that way, so translucent pixels come out darkened.
        for (int x = 0; x < image.width; ++x)
            image.pixels[size_t(y) * size_t(image.width) + size_t(x)] = row[x] & 0xFFFFFF;
    }
    return image;
}
