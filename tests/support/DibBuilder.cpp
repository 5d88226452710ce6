/*
 * Lays out header, colour table and pixel rows in one zero-filled buffer, then asks value for each
 * pixel and packs the answer by bit depth. Padding and the fourth byte of 32-bit pixels stay zero.
 */
#include "DibBuilder.h"

#include <cstring>

std::vector<BYTE> MakePackedDib(int width, int height, int bitCount, bool topDown,
                                const std::function<uint32_t(int x, int y)>& value,
                                const std::vector<COLORREF>& colorTable)
{
    // Rows are padded to whole 32-bit units: 3 pixels of 24 bits are 72 bits, which gives 12
    // bytes.
    const size_t stride = ((size_t(width) * size_t(bitCount) + 31) / 32) * 4;
    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = width;
    header.biHeight = topDown ? -height : height;
    header.biPlanes = 1;
    header.biBitCount = WORD(bitCount);
    header.biCompression = BI_RGB;
    header.biSizeImage = DWORD(stride * size_t(height));
    header.biClrUsed = DWORD(colorTable.size());

    std::vector<BYTE> packed(sizeof header + 4 * colorTable.size() + stride * size_t(height), 0);
    std::memcpy(packed.data(), &header, sizeof header);
    BYTE* table = packed.data() + sizeof header;
    for (size_t i = 0; i < colorTable.size(); ++i) {
        const RGBQUAD q{GetBValue(colorTable[i]), GetGValue(colorTable[i]), GetRValue(colorTable[i]), 0};
        std::memcpy(table + 4 * i, &q, 4);
    }
    BYTE* bits = table + 4 * colorTable.size();
    for (int y = 0; y < height; ++y) {
        BYTE* row = bits + stride * size_t(topDown ? y : height - 1 - y);
        for (int x = 0; x < width; ++x) {
            const uint32_t v = value(x, y);
            if (bitCount <= 8) {
                const int perByte = 8 / bitCount;
                // The leftmost pixel takes the highest bits: at 4 bits, x = 0 shifts by 4 and x =
                // 1 by 0. An index too big for bitCount would spill into its left neighbour's
                // bits.
                const int shift = 8 - bitCount * (x % perByte + 1);
                row[x / perByte] |= BYTE(v << shift);
            } else {
                BYTE* p = row + size_t(x) * size_t(bitCount / 8);
                p[0] = GetBValue(v);
                p[1] = GetGValue(v);
                p[2] = GetRValue(v);
            }
        }
    }
    return packed;
}
