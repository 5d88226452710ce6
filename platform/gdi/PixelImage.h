#pragma once
// Pixels in memory, top row first, each 0x00RRGGBB (the layout of a cairo
// RGB24 surface), as the raster operations and the bitmap decoder use them.
#include "gdi/GdiTypes.h"

#include <cstddef>
#include <cstdint>
#include <vector>

struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    uint32_t At(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }

    // A new RGB24 surface holding the pixels (one reference for the caller),
    // or nullptr when the image is empty.
    cairo_surface_t* ToSurface() const;
    // The pixels of an image surface (RGB24 or ARGB32); empty for others.
    static PixelImage FromSurface(cairo_surface_t* surface);
};

// Decodes a packed bitmap (BITMAPINFOHEADER or a later header, colour masks
// or table, bits) of size bytes. FALSE when it is malformed, uses a
// compression other than none or bit fields, or is shorter than it claims.
bool DecodePackedDib(const void* data, size_t size, PixelImage& image);
// The checks of DecodePackedDib without the decoding: TRUE, with the size
// the image will have, when DecodePackedDib will take the same bytes.
bool MeasurePackedDib(const void* data, size_t size, int& width, int& height);

// Decodes a bitmap whose header and colour table lie at info and whose bits
// lie apart, as StretchDIBits receives them; the bits are taken to be as long
// as the header says.
bool DecodeDib(const BITMAPINFO* info, const void* bits, PixelImage& image);

// Colours as cairo RGB24 pixels and back.
inline uint32_t PixelFromColor(COLORREF c)
{
    return (uint32_t(GetRValue(c)) << 16) | (uint32_t(GetGValue(c)) << 8) | GetBValue(c);
}
inline COLORREF ColorFromPixel(uint32_t p)
{
    return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}
