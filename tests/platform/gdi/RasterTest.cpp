/*
 * Tests how bitmaps are decoded and how the raster operations combine them with a picture. Most
 * tests build a packed bitmap in memory, hand it to StretchDIBits or load it into a CBitmap
 * selected into a memory context, and then read single pixels back from a CImageDC. One symbol,
 * described by SymbolIsBlack, serves both the direct and the memory context path, so
 * ExpectStretchedSymbol can hold both to the same result. The resource test takes a longer way,
 * through a compiled-resource file written byte by byte and a CResourceLibrary made current.
 */
#include "gdi/CBitmap.h"
#include "gdi/CBrush.h"
#include "gdi/CImageDC.h"

#include "GdiTestColours.h"
#include "support/DibBuilder.h"

#include "core/CResourceLibrary.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// No channel is 0 or 255 and all three differ, so an AND, an inversion or swapped channels would
// show.
constexpr COLORREF kPage = RGB(200, 230, 120);

// A 48 x 48 symbol: black frame two pixels wide and a black cross bar in
// rows 20..27 of the left half, white elsewhere.
bool SymbolIsBlack(int x, int y)
{
    const bool frame = x < 2 || y < 2 || x >= 46 || y >= 46;
    return frame || (y >= 20 && y < 28 && x < 24);
}

// For 1 bit the callback gives palette indices, 0 for black and 1 for white; otherwise it gives
// the colours themselves and no palette is passed.
std::vector<BYTE> SymbolDib(int bitCount, bool topDown)
{
    if (bitCount == 1)
        return MakePackedDib(48, 48, 1, topDown, [](int x, int y) { return SymbolIsBlack(x, y) ? 0u : 1u; },
                             {kBlack, kWhite});
    return MakePackedDib(48, 48, bitCount, topDown,
                         [](int x, int y) { return SymbolIsBlack(x, y) ? kBlack : kWhite; });
}

// The symbol stretched to 60 x 60 at (10, 10) on a coloured page: black where
// the symbol is black, the page colour where it is white.
void ExpectStretchedSymbol(const CImageDC& dc)
{
    // The first and the last pixel of the 60 x 60 target; (70, 70) below is the first one past it.
    EXPECT_EQ(dc.GetPixel(10, 10), kBlack);
    EXPECT_EQ(dc.GetPixel(69, 69), kBlack);
    EXPECT_EQ(dc.GetPixel(70, 70), kPage);
    EXPECT_EQ(dc.GetPixel(9, 40), kPage);
    // Offset 40 goes back to symbol column and row 40 * 48 / 60 = 32, inside the frame and right
    // of the bar.
    EXPECT_EQ(dc.GetPixel(50, 50), kPage);            // white inside leaves the page
    EXPECT_EQ(dc.GetPixel(20, 10 + 30), kBlack);      // bar: symbol rows 20..27 -> 25..34
    EXPECT_EQ(dc.GetPixel(20, 10 + 24), kPage);
    EXPECT_EQ(dc.GetPixel(20, 10 + 35), kPage);
}

void WriteFile(const std::string& path, const std::vector<BYTE>& bytes)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    // A failed ASSERT returns from this helper alone; the calling test runs on.
    ASSERT_NE(f, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

void AppendDword(std::vector<BYTE>& out, DWORD v)
{
    // Writes the low byte first whatever the host's byte order: 32 becomes 20 00 00 00 in hex.
    for (int i = 0; i < 4; ++i)
        out.push_back(BYTE(v >> (8 * i)));
}

void AppendWord(std::vector<BYTE>& out, WORD v)
{
    out.push_back(BYTE(v));
    out.push_back(BYTE(v >> 8));
}

// One entry of a compiled-resource file with a numeric type and id.
void AppendResource(std::vector<BYTE>& out, WORD type, WORD id, const std::vector<BYTE>& data)
{
    AppendDword(out, DWORD(data.size()));
    // The header size counts all fields up to the data: 4 + 4 for the sizes, 4 + 4 for type and
    // id, and 16 for the rest.
    AppendDword(out, 32);
    // 0xFFFF marks that a number follows in place of a name.
    AppendWord(out, 0xFFFF);
    AppendWord(out, type);
    AppendWord(out, 0xFFFF);
    AppendWord(out, id);
    AppendDword(out, 0);
    AppendWord(out, 0x1030);
    AppendWord(out, 0x0409);
    AppendDword(out, 0);
    AppendDword(out, 0);
    out.insert(out.end(), data.begin(), data.end());
    // Entries start on 4-byte boundaries. The padding is not counted in the data size written
    // above.
    while (out.size() % 4)
        out.push_back(0);
}

} // namespace

class StretchedSymbol : public ::testing::TestWithParam<std::tuple<int, bool>> {};

TEST_P(StretchedSymbol, StretchDIBitsAndsTheSymbolOntoThePage)
{
    const auto [bitCount, topDown] = GetParam();
    const std::vector<BYTE> dib = SymbolDib(bitCount, topDown);
    const auto* info = reinterpret_cast<const BITMAPINFO*>(dib.data());
    // The pixels follow the header and the palette, whose entries take 4 bytes each; this relies
    // on biClrUsed giving their true number.
    const BYTE* bits = dib.data() + sizeof(BITMAPINFOHEADER) + 4 * info->bmiHeader.biClrUsed;

    CImageDC dc(80, 80);
    dc.FillSolidRect(0, 0, 80, 80, kPage);
    dc.SetStretchBltMode(COLORONCOLOR);
    // The result is the number of source rows, 48, not the 60 rows painted.
    EXPECT_EQ(dc.StretchDIBits(10, 10, 60, 60, 0, 0, 48, 48, bits, info, DIB_RGB_COLORS, SRCAND), 48);
    ExpectStretchedSymbol(dc);
}

// Two depths times two row orders make four runs.
INSTANTIATE_TEST_SUITE_P(BitDepths, StretchedSymbol,
                         ::testing::Combine(::testing::Values(1, 24), ::testing::Bool()));

TEST(Raster, BitmapFromMemoryDcStretchesWithAnd)
{
    const std::vector<BYTE> dib = SymbolDib(1, false);
    CBitmap symbol;
    ASSERT_TRUE(symbol.LoadPackedDib(dib.data(), dib.size()));
    BITMAP info{};
    symbol.GetBitmap(&info);
    EXPECT_EQ(info.bmWidth, 48);
    EXPECT_EQ(info.bmHeight, 48);

    CImageDC dc(80, 80);
    dc.FillSolidRect(0, 0, 80, 80, kPage);
    CDC memory;
    memory.CreateCompatibleDC(&dc);
    CBitmap* old = memory.SelectObject(&symbol);
    EXPECT_TRUE(dc.StretchBlt(10, 10, 60, 60, &memory, 0, 0, 48, 48, SRCAND));
    memory.SelectObject(old);
    ExpectStretchedSymbol(dc);
}

TEST(Raster, LoadBitmapTakesTheResourceOfTheCurrentLibrary)
{
    std::vector<BYTE> res;
    // An empty entry with type and id 0 has to open the file, or the library refuses it.
    AppendResource(res, 0, 0, {});
    AppendResource(res, RT_BITMAP, 205, SymbolDib(24, false));
    std::vector<BYTE> truncated = SymbolDib(24, false);
    // The entry records the shortened size, so the file itself is well formed and loads; it is the
    // bitmap inside that lacks its last byte.
    truncated.resize(truncated.size() - 1);
    AppendResource(res, RT_BITMAP, 207, truncated);
    const std::string path = ::testing::TempDir() + "gdi_symbols.res";
    WriteFile(path, res);

    CResourceLibrary library;
    ASSERT_TRUE(library.Load(path.c_str()));
    // The current library is shared by the whole program, so the previous one is put back after
    // the loads.
    CResourceLibrary* previous = CResourceLibrary::GetCurrent();
    CResourceLibrary::SetCurrent(&library);
    CBitmap symbol, missing, malformed;
    EXPECT_TRUE(symbol.LoadBitmap(205));
    EXPECT_FALSE(missing.LoadBitmap(206));
    EXPECT_FALSE(malformed.LoadBitmap(207));
    CResourceLibrary::SetCurrent(previous);
    std::remove(path.c_str());
    // The pixels are decoded when first drawn: the bitmap keeps what it
    // needs even when the library is gone by then.
    library.Free();
    EXPECT_EQ(symbol.GetWidth(), 48);
    EXPECT_EQ(symbol.GetHeight(), 48);

    CImageDC dc(48, 48);
    CDC memory;
    memory.CreateCompatibleDC(&dc);
    memory.SelectObject(&symbol);
    // Copied without stretching, so the pixels read below are the symbol's own coordinates: frame,
    // bar, and white to the right of the bar.
    dc.BitBlt(0, 0, 48, 48, &memory, 0, 0, SRCCOPY);
    EXPECT_EQ(dc.GetPixel(0, 0), kBlack);
    EXPECT_EQ(dc.GetPixel(10, 22), kBlack);
    EXPECT_EQ(dc.GetPixel(30, 22), kWhite);
}

TEST(Raster, MalformedBitmapsAreRefused)
{
    std::vector<BYTE> dib = SymbolDib(1, false);
    CBitmap bitmap;
    EXPECT_FALSE(bitmap.LoadPackedDib(dib.data(), dib.size() - 1));  // bits cut short
    std::vector<BYTE> badHeader = dib;
    badHeader[0] = 12;  // an old-style header size
    EXPECT_FALSE(bitmap.LoadPackedDib(badHeader.data(), badHeader.size()));
    std::vector<BYTE> huge = dib;
    const LONG side = 1 << 20;
    // Offset 4 holds the width. At 1 bit a pixel, 2^20 pixels need 131072 bytes for one row, far
    // more than the buffer has.
    std::memcpy(huge.data() + 4, &side, 4);
    EXPECT_FALSE(bitmap.LoadPackedDib(huge.data(), huge.size()));
    // Ten bytes do not even hold the 40-byte header.
    EXPECT_FALSE(bitmap.LoadPackedDib(dib.data(), 10));
    // The same object went through each refused load and still holds no bitmap.
    EXPECT_EQ(bitmap.GetSafeHandle(), nullptr);
}

TEST(Raster, PaletteBitmapsOfEveryDepthDecode)
{
    const std::vector<COLORREF> colors = {kBlack, kRed, RGB(0, 0, 255), kWhite};
    for (const int bitCount : {4, 8}) {
        // The columns take the indices 0, 1, 2, 3, 0, so column 4 is black again. Five pixels fill
        // neither a whole number of bytes at 4 bits nor a multiple of 4 bytes at 8 bits, which
        // brings row padding into play.
        const auto dib = MakePackedDib(5, 3, bitCount, true, [](int x, int) { return uint32_t(x % 4); }, colors);
        CBitmap bitmap;
        ASSERT_TRUE(bitmap.LoadPackedDib(dib.data(), dib.size())) << bitCount;
        CImageDC dc(5, 3);
        CDC memory;
        memory.CreateCompatibleDC(&dc);
        memory.SelectObject(&bitmap);
        EXPECT_EQ(memory.GetPixel(1, 2), kRed) << bitCount;
        EXPECT_EQ(memory.GetPixel(2, 0), RGB(0, 0, 255)) << bitCount;
        EXPECT_EQ(memory.GetPixel(4, 1), kBlack) << bitCount;
    }
}

TEST(Raster, InvertingTwiceRestoresThePicture)
{
    CImageDC dc(20, 20);
    dc.FillSolidRect(0, 0, 10, 20, kPage);
    dc.FillSolidRect(10, 0, 10, 20, kRed);
    CImageDC band(20, 20);
    // XOR with white flips every bit, so SRCINVERT from this band inverts the picture: kRed (250,
    // 0, 0) turns into (5, 255, 255).
    band.FillSolidRect(0, 0, 20, 20, RGB(255, 255, 255));

    dc.PatBlt(5, 5, 10, 10, DSTINVERT);
    EXPECT_EQ(dc.GetPixel(6, 6), RGB(255 - 200, 255 - 230, 255 - 120));
    EXPECT_EQ(dc.GetPixel(4, 4), kPage);
    dc.PatBlt(5, 5, 10, 10, DSTINVERT);
    EXPECT_EQ(dc.GetPixel(6, 6), kPage);

    dc.BitBlt(0, 0, 20, 20, &band, 0, 0, SRCINVERT);
    EXPECT_EQ(dc.GetPixel(15, 15), RGB(5, 255, 255));
    dc.BitBlt(0, 0, 20, 20, &band, 0, 0, SRCINVERT);
    EXPECT_EQ(dc.GetPixel(15, 15), kRed);

    CBrush brush(RGB(0, 255, 0));
    dc.SelectObject(&brush);
    // PATINVERT XORs with the selected brush. Green 255 turns the page's 230 into 25, and the
    // second pass brings 230 back.
    dc.PatBlt(0, 0, 20, 20, PATINVERT);
    dc.PatBlt(0, 0, 20, 20, PATINVERT);
    EXPECT_EQ(dc.GetPixel(1, 1), kPage);
}

TEST(Raster, SrcPaintAndCopy)
{
    CImageDC dc(10, 10);
    dc.FillSolidRect(0, 0, 10, 10, RGB(0x0F, 0x00, 0xF0));
    CImageDC src(10, 10);
    src.FillSolidRect(0, 0, 10, 10, RGB(0xF0, 0x00, 0x0F));
    // The left half is ORed: 0x0F | 0xF0 gives 0xFF in red and blue. The right half is copied, so
    // the old colour has no part in it.
    dc.BitBlt(0, 0, 5, 10, &src, 0, 0, SRCPAINT);
    dc.BitBlt(5, 0, 5, 10, &src, 0, 0, SRCCOPY);
    EXPECT_EQ(dc.GetPixel(0, 0), RGB(0xFF, 0x00, 0xFF));
    EXPECT_EQ(dc.GetPixel(9, 9), RGB(0xF0, 0x00, 0x0F));
}
