// The device-independent bitmap: taking packed bitmaps, its sizes and
// colours, the .bmp file it writes and reads, and drawing with AND.
#include "blocks/CDib.h"
#include "DibTestSupport.h"

#include "core/CArchive.h"
#include "core/CFile.h"
#include "gdi/CImageDC.h"
#include "gdi/CPalette.h"
#include "support/DibBuilder.h"
#include "support/TestPictures.h"

using namespace dibtest;

namespace {

// The codes expected in Shown() after a failure: the first for a refused AttachMemory, the second
// for a failed Read, the third for a failed WriteMappedFile.
constexpr UINT kAllocError = 62269;
constexpr UINT kReadError = 62272;
constexpr UINT kWriteError = 62274;

// The state a bitmap must be in after a failed load: null pointers, zero sizes, and a Draw that
// returns false instead of touching the missing bits.
void ExpectEmpty(CDib& dib)
{
    EXPECT_EQ(dib.m_lpHeader, nullptr);
    EXPECT_EQ(dib.m_lpBits, nullptr);
    EXPECT_EQ(dib.m_dwImageSize, 0u);
    EXPECT_EQ(dib.m_nColors, 0);
    CImageDC dc(8, 8);
    EXPECT_FALSE(dib.Draw(&dc));
}

class DibTest : public DibFixture {};

TEST_F(DibTest, HeaderOfAnotherSizeFailsAndLeavesTheBitmapEmpty)
{
    for (uint32_t headerSize : {0u, 12u, 108u}) {
        SCOPED_TRACE(headerSize);
        // Shown() keeps its entries between passes. Without the clear, the second pass would find
        // two codes and the exact comparison would fail.
        Shown().clear();
        DibShape shape;
        shape.headerSize = headerSize;
        const std::vector<BYTE> dib = PackedDib(shape);
        CDib bitmap;
        EXPECT_FALSE(bitmap.AttachMemory(dib.data(), dib.size()));
        EXPECT_EQ(Shown(), std::vector<UINT>{kAllocError});
        ExpectEmpty(bitmap);
    }
}

// A row takes width times bit count, rounded up to 32 bits. For 10 pixels of 4 bits that is 40
// bits, so 64 bits or 8 bytes, and 3 rows give 24.
TEST_F(DibTest, ImageSizeIsPaddedRowsTimesHeightUnlessGiven)
{
    struct Case {
        int32_t width, height;
        uint16_t bitCount;
        uint32_t sizeImage, expected;
    };
    const Case cases[] = {
        {10, 3, 4, 0, 24},   // rows of 5 bytes padded to 8
        {10, 3, 1, 0, 12},
        {10, 3, 24, 0, 96},  // 30 bytes padded to 32
        {3, -2, 8, 0, 8},    // top-down rows count the same
        {10, 3, 4, 40, 40},  // a larger stated size is kept
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << "x" << c.bitCount);
        const std::vector<BYTE> dib = PackedDib(Shape(c.width, c.height, c.bitCount, 0, c.sizeImage));
        CDib bitmap;
        ASSERT_TRUE(bitmap.AttachMemory(dib.data(), dib.size()));
        EXPECT_EQ(bitmap.m_dwImageSize, c.expected);
        // The bits end exactly where the caller's buffer ends, which shows that AttachMemory
        // points into that buffer. The buffer must therefore outlive the bitmap.
        EXPECT_EQ(bitmap.m_lpBits + bitmap.m_dwImageSize, dib.data() + dib.size());
    }
    EXPECT_TRUE(Shown().empty());
}

TEST_F(DibTest, ColourCountComesFromTheBitCountOrTheUsedCount)
{
    struct Case {
        uint16_t bitCount;
        uint32_t clrUsed;
        int colours;
    };
    // Up to 8 bits the count is 2 to the power of the bit count, unless a used count is given: 8
    // bits with 16 used gives 16. Above 8 bits there is no table.
    const Case cases[] = {{1, 0, 2}, {4, 0, 16}, {8, 0, 256}, {8, 16, 16}, {16, 0, 0}, {24, 0, 0}, {32, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bitCount << " bits, " << c.clrUsed << " used");
        const std::vector<BYTE> dib = PackedDib(Shape(4, 2, c.bitCount, c.clrUsed));
        CDib bitmap;
        ASSERT_TRUE(bitmap.AttachMemory(dib.data(), dib.size()));
        EXPECT_EQ(bitmap.m_nColors, c.colours);
        EXPECT_EQ(reinterpret_cast<const BYTE*>(bitmap.m_lpColorTable), dib.data() + 40);
        // Each colour takes 4 bytes after the 40-byte header, so 16 colours put the bits at offset
        // 104.
        EXPECT_EQ(bitmap.m_lpBits, dib.data() + 40 + 4 * c.colours);
        if (c.colours == 0) {
            EXPECT_EQ(bitmap.m_hPalette, nullptr);
            CImageDC dc(8, 8);
            EXPECT_EQ(bitmap.UsePalette(&dc), 0u);
        } else {
            ASSERT_NE(bitmap.m_hPalette, nullptr);
            EXPECT_EQ(bitmap.m_hPalette->GetEntryCount(), c.colours);
        }
    }
}

TEST_F(DibTest, MemoryShorterThanTheBitmapIsRefused)
{
    const std::vector<BYTE> dib = PackedDib(Shape(4, 2, 8));
    // The full bitmap is 40 + 1024 + 8 = 1072 bytes. The sizes are nothing at all, one byte short
    // of the header, one short of the colour table's end, and one short of the last row.
    for (size_t size : {size_t(0), size_t(39), size_t(40 + 1024 - 1), dib.size() - 1}) {
        SCOPED_TRACE(size);
        Shown().clear();
        CDib bitmap;
        EXPECT_FALSE(bitmap.AttachMemory(dib.data(), size));
        EXPECT_EQ(Shown(), std::vector<UINT>{kAllocError});
        ExpectEmpty(bitmap);
    }
}

TEST_F(DibTest, WriteLaysOutTheFileHeaderInfoHeaderColoursAndBits)
{
    const std::vector<BYTE> dib = PackedDib(Shape(10, 3, 4));
    CDib bitmap;
    ASSERT_TRUE(bitmap.AttachMemory(dib.data(), dib.size()));
    {
        // The file is closed before ReadAll opens it, so that all written bytes are there to
        // compare.
        CFile file(PathOf("out.bmp").c_str(), CFile::modeCreate | CFile::modeWrite);
        EXPECT_TRUE(bitmap.Write(&file));
        file.Close();
    }
    // 142 is the length of the whole file and 118 the offset of the bits, 14 + 40 + 64. Both are
    // stored low byte first.
    std::vector<BYTE> expected{'B', 'M', 142, 0, 0, 0, 0, 0, 0, 0, 118, 0, 0, 0}; // 54 + 64 + 24
    expected.insert(expected.end(), dib.begin(), dib.end());
    EXPECT_EQ(ReadAll(PathOf("out.bmp")), expected);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(DibTest, ReadTakesBackWhatWriteWrote)
{
    const std::vector<BYTE> dib = PackedDib(Shape(7, 5, 8, 20));
    // The file comes from BmpFile and not from Write, so an error made alike in Write and Read
    // cannot hide. The second argument is the offset of the bits within the packed bitmap, here
    // 120.
    WriteAll(PathOf("in.bmp"), BmpFile(dib, 40 + 4 * 20));

    CDib bitmap;
    CFile file(PathOf("in.bmp").c_str(), CFile::modeRead);
    ASSERT_TRUE(bitmap.Read(&file));
    EXPECT_EQ(bitmap.m_nColors, 20);
    // 7 pixels of 8 bits are padded to 8 bytes per row.
    EXPECT_EQ(bitmap.m_dwImageSize, 8u * 5);
    const auto* header = reinterpret_cast<const BYTE*>(bitmap.m_lpHeader);
    EXPECT_EQ(std::vector<BYTE>(header, header + 40 + 80), std::vector<BYTE>(dib.begin(), dib.begin() + 120));
    EXPECT_EQ(std::vector<BYTE>(bitmap.m_lpBits, bitmap.m_lpBits + 40), std::vector<BYTE>(dib.begin() + 120, dib.end()));
    EXPECT_TRUE(Shown().empty());
}

// Files that are cut short or state sizes they do not hold must fail with
// "Read error", allocate nothing large and leave the bitmap empty.
TEST_F(DibTest, TruncatedOrLyingFilesFailCleanly)
{
    const std::vector<BYTE> good = BmpFile(PackedDib(Shape(16, 16, 8)), 40 + 1024);
    // Returns a copy of the good file with four bytes replaced, low byte first. Offsets count from
    // the start of the file, so fields of the info header are written as 14 plus their place in
    // it.
    auto patched = [&](size_t offset, uint32_t value) {
        std::vector<BYTE> file = good;
        for (int i = 0; i < 4; ++i)
            file[offset + i] = BYTE(value >> (8 * i));
        return file;
    };
    struct Case {
        const char* what;
        std::vector<BYTE> file;
    };
    // Each row spoils one thing in an otherwise good file of 14 + 40 + 1024 + 256 = 1334 bytes, so
    // a refusal can be traced to that change. An offset of 14 + 40 + 16, for example, leaves room
    // for 4 colours where 256 are needed.
    const Case cases[] = {
        {"empty file", {}},
        {"shorter than the file header", std::vector<BYTE>(good.begin(), good.begin() + 13)},
        {"not BM", [&] { auto f = good; f[0] = 'X'; return f; }()},
        {"bits offset inside the file header", patched(10, 20)},
        {"bits offset past the end", patched(10, 0x7FFFFFF0)},
        {"header cut short", std::vector<BYTE>(good.begin(), good.begin() + 14 + 30)},
        {"colour table cut short", std::vector<BYTE>(good.begin(), good.begin() + 14 + 40 + 100)},
        {"header of another size", patched(14, 12)},
        {"bits cut short", std::vector<BYTE>(good.begin(), good.end() - 1)},
        {"huge stated image size", patched(14 + 20, 0xFFFFFFF0)},
        {"huge width", patched(14 + 4, 0x7FFFFFFF)},
        {"negative width", patched(14 + 4, uint32_t(-16))},
        {"zero height", patched(14 + 8, 0)},
        {"more colours than a table can hold", patched(14 + 32, 100000)},
        {"colour table longer than the bits offset leaves", patched(10, 14 + 40 + 16)},
        {"unknown bit count", [&] { auto f = good; f[14 + 14] = 7; return f; }()},
        {"compressed", patched(14 + 16, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Shown().clear();
        WriteAll(PathOf("bad.bmp"), c.file);
        CDib bitmap;
        // The file closes when this object goes out of scope, before the next pass writes bad.bmp
        // again.
        CFile file(PathOf("bad.bmp").c_str(), CFile::modeRead);
        EXPECT_FALSE(bitmap.Read(&file));
        EXPECT_EQ(Shown(), std::vector<UINT>{kReadError});
        ExpectEmpty(bitmap);
    }
}

TEST_F(DibTest, ArchiveStoresAndLoadsTheFileForm)
{
    const std::vector<BYTE> dib = PackedDib(DibShape{});
    CDib stored;
    ASSERT_TRUE(stored.AttachMemory(dib.data(), dib.size()));
    {
        CFile file(PathOf("ar.bin").c_str(), CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&file, CArchive::store);
        // The 7 and the 9 enclose the bitmap. If Serialize read more or fewer bytes than it
        // stored, the second number would not come back as 9.
        ar << 7;
        stored.Serialize(ar);
        ar << 9;
        // The archive is closed first because it still has buffered data to pass on to the file.
        ar.Close();
        file.Close();
    }
    CFile file(PathOf("ar.bin").c_str(), CFile::modeRead);
    CArchive ar(&file, CArchive::load);
    int before = 0, after = 0;
    CDib loaded;
    ar >> before;
    loaded.Serialize(ar);
    ar >> after;
    EXPECT_EQ(before, 7);
    EXPECT_EQ(after, 9);
    ASSERT_NE(loaded.m_lpBits, nullptr);
    EXPECT_EQ(std::vector<BYTE>(loaded.m_lpBits, loaded.m_lpBits + loaded.m_dwImageSize),
              std::vector<BYTE>(dib.begin() + 40, dib.end()));
}

// Besides writing the file, the call moves the bitmap to memory of its own, so the caller's buffer
// is no longer needed afterwards.
TEST_F(DibTest, WriteMappedFileWritesTheFileAndHoldsItsCopy)
{
    const std::vector<BYTE> dib = PackedDib(Shape(4, 2, 4));
    CDib bitmap;
    ASSERT_TRUE(bitmap.AttachMemory(dib.data(), dib.size()));
    ASSERT_TRUE(bitmap.WriteMappedFile(PathOf("copy.bmp").c_str()));

    const std::vector<BYTE> file = ReadAll(PathOf("copy.bmp"));
    EXPECT_EQ(file, BmpFile(dib, 40 + 64));
    // The bitmap now lives in its own copy, not in the caller's memory.
    EXPECT_TRUE(bitmap.m_lpBits < dib.data() || bitmap.m_lpBits >= dib.data() + dib.size());
    EXPECT_EQ(bitmap.m_nColors, 16);
    EXPECT_EQ(std::vector<BYTE>(bitmap.m_lpBits, bitmap.m_lpBits + bitmap.m_dwImageSize),
              std::vector<BYTE>(dib.end() - bitmap.m_dwImageSize, dib.end()));

    // A failed write reports its error but keeps the bitmap, unlike a failed Read, which leaves it
    // empty.
    EXPECT_FALSE(bitmap.WriteMappedFile(PathOf("no/such/folder/copy.bmp").c_str()));
    EXPECT_EQ(Shown(), std::vector<UINT>{kWriteError});
    EXPECT_NE(bitmap.m_lpHeader, nullptr);
}

// A 24-bit 48 x 48 symbol: white, a black column at x 24, a red square in
// its top-left corner.
std::vector<BYTE> Symbol48()
{
    return MakePackedDib(48, 48, 24, false, [](int x, int y) {
        if (x == 24)
            return RGB(0, 0, 0);
        return x < 8 && y < 8 ? RGB(255, 0, 0) : RGB(255, 255, 255);
    });
}

// A yellow page tells AND from a plain copy: white AND yellow stays yellow, whereas a copy would
// leave white there.
TEST_F(DibTest, DrawStretchesTheSymbolAndAndsItOntoThePage)
{
    const COLORREF page = RGB(255, 255, 0);
    CImageDC dc(80, 80);
    dc.FillSolidRect(0, 0, 80, 80, page);
    const std::vector<BYTE> dib = Symbol48();
    CDib bitmap;
    ASSERT_TRUE(bitmap.AttachMemory(dib.data(), dib.size()));
    // The destination and source sizes are set before Draw. The 48 units stretch to 60, a factor
    // of 1.25, so the red square covers 10 to 19 on the page.
    bitmap.m_nDestX = 10;
    bitmap.m_nDestY = 10;
    bitmap.m_nDestWidth = bitmap.m_nDestHeight = 60;
    bitmap.m_nSrcWidth = bitmap.m_nSrcHeight = 48;
    ASSERT_TRUE(bitmap.Draw(&dc));

    EXPECT_EQ(dc.GetPixel(12, 12), RGB(255, 0, 0));   // red AND yellow
    EXPECT_EQ(dc.GetPixel(12, 60), page);             // white leaves the page
    EXPECT_EQ(dc.GetPixel(40, 50), RGB(0, 0, 0));     // the column, 24 x 1.25 along
    EXPECT_EQ(dc.GetPixel(45, 50), page);
    EXPECT_EQ(dc.GetPixel(5, 5), page);               // outside the destination
    EXPECT_EQ(dc.GetPixel(75, 75), page);
    // Rows 8 and 71 lie in line with the black column but outside the destination, which covers 10
    // to 69. Together with row 69 they pin down where the stretched symbol ends.
    EXPECT_EQ(dc.GetPixel(40, 8), page);
    EXPECT_EQ(dc.GetPixel(40, 71), page);
    EXPECT_EQ(dc.GetPixel(40, 69), RGB(0, 0, 0));
    SaveTestPicture(dc, "dib_and_on_yellow.png");
}

} // namespace
