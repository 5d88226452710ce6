#pragma once
// Packed bitmaps (BITMAPINFOHEADER, colour table, bits) made in tests, as a
// bitmap resource or the body of a .bmp file holds them.
#include "gdi/GdiTypes.h"

#include <cstdint>
#include <functional>
#include <vector>

// value(x, y) gives a colour table index for 1, 4 and 8 bits per pixel and a
// COLORREF for 24 and 32; (0, 0) is the top-left pixel either way. The rows
// are stored bottom-up unless topDown.
std::vector<BYTE> MakePackedDib(int width, int height, int bitCount, bool topDown,
                                const std::function<uint32_t(int x, int y)>& value,
                                const std::vector<COLORREF>& colorTable = {});
