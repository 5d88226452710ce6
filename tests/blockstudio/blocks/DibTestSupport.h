#pragma once
// Helpers of the bitmap tests: packed bitmaps built from their documented
// layout, a recorder of the messages CDib shows, and a private folder for
// files.
#include "core/AfxMessageBox.h"
#include "gdi/GdiTypes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace dibtest {

inline void PutLE(std::vector<BYTE>& out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(BYTE(value >> (8 * i)));
}

struct DibShape {
    int32_t width = 4;
    int32_t height = 2;
    uint16_t bitCount = 24;
    uint32_t clrUsed = 0;
    uint32_t sizeImage = 0;
    uint32_t headerSize = 40;
};

inline DibShape Shape(int32_t width, int32_t height, uint16_t bitCount, uint32_t clrUsed = 0, uint32_t sizeImage = 0)
{
    DibShape shape;
    shape.width = width;
    shape.height = height;
    shape.bitCount = bitCount;
    shape.clrUsed = clrUsed;
    shape.sizeImage = sizeImage;
    return shape;
}

inline uint32_t RowBytes(int32_t width, uint16_t bitCount)
{
    return ((uint32_t(width) * bitCount + 31) / 32) * 4;
}

inline uint32_t DefaultColours(uint16_t bitCount)
{
    return bitCount == 1 ? 2 : bitCount == 4 ? 16 : bitCount == 8 ? 256 : 0;
}

// BITMAPINFOHEADER, colour table (grey ramp) and bits (a byte pattern), as a
// bitmap resource holds them.
inline std::vector<BYTE> PackedDib(const DibShape& shape)
{
    std::vector<BYTE> dib;
    PutLE(dib, shape.headerSize, 4);
    PutLE(dib, uint32_t(shape.width), 4);
    PutLE(dib, uint32_t(shape.height), 4);
    PutLE(dib, 1, 2);
    PutLE(dib, shape.bitCount, 2);
    PutLE(dib, 0, 4); // BI_RGB
    PutLE(dib, shape.sizeImage, 4);
    PutLE(dib, 2835, 4);
    PutLE(dib, 2835, 4);
    PutLE(dib, shape.clrUsed, 4);
    PutLE(dib, 0, 4);
    const uint32_t colours = shape.clrUsed ? shape.clrUsed : DefaultColours(shape.bitCount);
    for (uint32_t i = 0; i < colours; ++i)
        PutLE(dib, (i * 0x010101u) & 0xFFFFFF, 4);
    const uint32_t rows = uint32_t(shape.height < 0 ? -shape.height : shape.height);
    const uint32_t bits = shape.sizeImage ? shape.sizeImage : RowBytes(shape.width, shape.bitCount) * rows;
    for (uint32_t i = 0; i < bits; ++i)
        dib.push_back(BYTE(i * 7 + 1));
    return dib;
}

// The .bmp file of a packed bitmap: the 14-byte file header in front.
inline std::vector<BYTE> BmpFile(const std::vector<BYTE>& dib, uint32_t headerBlock)
{
    std::vector<BYTE> file{'B', 'M'};
    PutLE(file, uint32_t(14 + dib.size()), 4);
    PutLE(file, 0, 4);
    PutLE(file, 14 + headerBlock, 4);
    file.insert(file.end(), dib.begin(), dib.end());
    return file;
}

inline std::vector<BYTE> ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<BYTE>(std::istreambuf_iterator<char>(in), {});
}

inline void WriteAll(const std::string& path, const std::vector<BYTE>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Records the ids of the messages shown while a test runs, and gives each
// test a folder of its own.
class DibFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        Shown().clear();
        ShownTexts().clear();
        m_previous = AfxSetMessageBoxHandler(&Record);
        std::string pattern = ::testing::TempDir() + "dibXXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
    }
    void TearDown() override
    {
        AfxSetMessageBoxHandler(m_previous);
        std::error_code error;
        std::filesystem::remove_all(m_dir, error);
    }

    std::string PathOf(const char* name) const { return m_dir + "/" + name; }

    static std::vector<UINT>& Shown()
    {
        static std::vector<UINT> shown;
        return shown;
    }
    static std::vector<CString>& ShownTexts()
    {
        static std::vector<CString> texts;
        return texts;
    }

private:
    static int Record(UINT id, const CString& text, UINT)
    {
        Shown().push_back(id);
        ShownTexts().push_back(text);
        return 1;
    }

    AfxMessageBoxHandler m_previous = nullptr;
    std::string m_dir;
};

} // namespace dibtest
