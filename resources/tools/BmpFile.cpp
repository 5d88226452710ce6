/*
 * Turns cairo surfaces into BMP files and back by building or parsing the whole file as one byte
 * vector. The writers collect headers, an optional colour table and the rows in memory, and open
 * the file only once everything is ready. The reader checks the header fields and the length
 * before it touches a pixel. Both directions flip the rows, because cairo keeps the top row first
 * and these files keep the bottom row first. All multi-byte numbers go through PutLE and GetLE, so
 * the layout of the headers does not depend on the machine's byte order.
 */
#include "BmpFile.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <vector>

namespace {

// Appends the low `bytes` bytes of the value, lowest first: 40 in four bytes becomes 40, 0, 0, 0.
void PutLE(std::vector<uint8_t>& out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(uint8_t(value >> (8 * i)));
}

// Row length of a 24-bit bitmap, padded to whole 32-bit words.
uint32_t RowBytes(int width)
{
    // Adding 31 before the division rounds up to whole words: a width of 5 needs 120 bits, which
    // gives 4 words or 16 bytes, one of them padding.
    return ((uint32_t(width) * 24 + 31) / 32) * 4;
}

// Row length of a bitmap of `bits` per pixel, padded to whole 32-bit words.
uint32_t RowBytes(int width, int bits)
{
    return ((uint32_t(width) * uint32_t(bits) + 31) / 32) * 4;
}

// The defaults describe a 24-bit picture without a table. A caller with a table must append
// exactly `colours` entries of four bytes right after the headers, since the pixel offset counts
// them: three colours put the pixels at 14 + 40 + 12 = 66.
void PutHeaders(std::vector<uint8_t>& out, int width, int height, int bits = 24, uint32_t colours = 0)
{
    const uint32_t imageSize = RowBytes(width, bits) * uint32_t(height);
    const uint32_t bitsOffset = 14 + 40 + 4 * colours;
    out.push_back('B');
    out.push_back('M');
    PutLE(out, bitsOffset + imageSize, 4);
    PutLE(out, 0, 4);            // two reserved words
    PutLE(out, bitsOffset, 4);
    PutLE(out, 40, 4);           // biSize
    PutLE(out, uint32_t(width), 4);
    PutLE(out, uint32_t(height), 4); // positive: bottom-up rows
    PutLE(out, 1, 2);            // biPlanes
    PutLE(out, uint32_t(bits), 2); // biBitCount
    PutLE(out, 0, 4);            // BI_RGB
    PutLE(out, imageSize, 4);
    PutLE(out, 2835, 4);         // 72 dpi
    PutLE(out, 2835, 4);
    PutLE(out, colours, 4);      // biClrUsed
    PutLE(out, 0, 4);            // biClrImportant
}

void PutPixels(std::vector<uint8_t>& out, cairo_surface_t* surface)
{
    // Cairo may hold back drawing; the flush completes it before the memory is read directly.
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const uint32_t padding = RowBytes(width) - uint32_t(width) * 3;
    for (int y = height - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        for (int x = 0; x < width; ++x) {
            const uint32_t pixel = row[x]; // 0x00RRGGBB in native order
            out.push_back(uint8_t(pixel));
            out.push_back(uint8_t(pixel >> 8));
            out.push_back(uint8_t(pixel >> 16));
        }
        for (uint32_t i = 0; i < padding; ++i)
            out.push_back(0);
    }
}

// Does no bounds check, so the caller must know that `at + bytes` lies within the vector.
uint32_t GetLE(const std::vector<uint8_t>& in, size_t at, int bytes)
{
    uint32_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value |= uint32_t(in[at + size_t(i)]) << (8 * i);
    return value;
}

} // namespace

namespace {

bool WriteBytes(const std::vector<uint8_t>& bytes, const std::string& path)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // A failed open or write leaves the stream in a failed state, so this one test reports those
    // too.
    return bool(file.flush());
}

} // namespace

bool WriteBmp24(cairo_surface_t* surface, const std::string& path)
{
    std::vector<uint8_t> bytes;
    PutHeaders(bytes, cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
    PutPixels(bytes, surface);
    return WriteBytes(bytes, path);
}

bool WriteBmp8(cairo_surface_t* surface, const std::string& path)
{
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    // Maps each colour to its place in `table`, which grows in the order the colours are first
    // met, from the bottom row up.
    std::map<uint32_t, uint8_t> index;
    std::vector<uint32_t> table;
    std::vector<uint8_t> pixels;
    const uint32_t padding = RowBytes(width, 8) - uint32_t(width);
    for (int y = height - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        for (int x = 0; x < width; ++x) {
            // The top byte of an RGB24 pixel is unused; masking it keeps one colour from taking
            // two table entries.
            const uint32_t colour = row[x] & 0xFFFFFF;
            auto found = index.find(colour);
            if (found == index.end()) {
                // An index is one byte, so the 257th colour ends the attempt before a file is
                // opened.
                if (table.size() == 256)
                    return false;
                found = index.emplace(colour, uint8_t(table.size())).first;
                table.push_back(colour);
            }
            pixels.push_back(found->second);
        }
        pixels.insert(pixels.end(), padding, 0);
    }
    std::vector<uint8_t> bytes;
    // The headers need the final table size, which is why the pixels were gathered in a vector of
    // their own first.
    PutHeaders(bytes, width, height, 8, uint32_t(table.size()));
    for (uint32_t colour : table)
        PutLE(bytes, colour, 4);   // blue, green, red, reserved
    bytes.insert(bytes.end(), pixels.begin(), pixels.end());
    return WriteBytes(bytes, path);
}

cairo_surface_t* ReadBmp24(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const size_t headers = 14 + 40;
    // A missing file reads as zero bytes and fails the length test, which comes first so that the
    // fixed offsets after it can be read.
    if (bytes.size() < headers || bytes[0] != 'B' || bytes[1] != 'M' || GetLE(bytes, 28, 2) != 24
        || GetLE(bytes, 30, 4) != 0)
        return nullptr;
    const int width = int(GetLE(bytes, 18, 4));
    const int height = int(GetLE(bytes, 22, 4));
    const uint32_t offset = GetLE(bytes, 10, 4);
    // The 64-bit product cannot wrap for large sizes. A negative height, meaning top-down rows, is
    // refused here as well.
    if (width <= 0 || height <= 0 || width > 65536 || height > 65536
        || offset + uint64_t(RowBytes(width)) * uint64_t(height) > bytes.size())
        return nullptr;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    // Cairo reports failure through the status of the surface, not through a null pointer.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y) {
        const uint8_t* from = bytes.data() + offset + size_t(height - 1 - y) * RowBytes(width);
        auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
        for (int x = 0; x < width; ++x)
            row[x] = uint32_t(from[3 * x]) | (uint32_t(from[3 * x + 1]) << 8) | (uint32_t(from[3 * x + 2]) << 16);
    }
    // Tells cairo that the pixels were changed behind its back. The caller now owns the surface
    // and must destroy it.
    cairo_surface_mark_dirty(surface);
    return surface;
}
