// Bitmaps with flipped bytes, cuts and large sizes: each is held and drawn,
// or refused with a message and the bitmap left empty, for packed bitmaps
// taken from memory and for .bmp files alike.
#include "blocks/CDib.h"
#include "DibTestSupport.h"

#include "core/CFile.h"
#include "gdi/CImageDC.h"
#include "support/Mutations.h"

#include <cstdlib>

using namespace dibtest;

namespace {

const uint32_t kSeed = 1024;

// One bitmap of each layout CDib holds: palettes full and short, every
// depth, bottom-up and top-down, with and without a stated image size.
std::vector<std::vector<BYTE>> PackedBitmaps()
{
    return {PackedDib(Shape(5, 3, 1)),       PackedDib(Shape(3, 4, 4, 3)),
            PackedDib(Shape(4, -3, 8, 5)),   PackedDib(Shape(3, 2, 16)),
            PackedDib(Shape(4, -2, 24, 0, 64)), PackedDib(Shape(2, 2, 32, 2))};
}

uint32_t HeaderBlockOf(const std::vector<BYTE>& dib)
{
    const uint32_t clrUsed = dib[32] | dib[33] << 8 | dib[34] << 16 | uint32_t(dib[35]) << 24;
    const uint16_t bitCount = uint16_t(dib[14] | dib[15] << 8);
    return 40 + 4 * (clrUsed ? clrUsed : DefaultColours(bitCount));
}

// A held bitmap draws its whole self; an empty one draws nothing.
void ExpectDrawsWhatItHolds(CDib& dib, bool held, size_t index)
{
    CImageDC dc(12, 12);
    if (held) {
        dib.m_nDestWidth = dib.m_nDestHeight = 12;
        dib.m_nSrcWidth = dib.m_lpHeader->biWidth;
        dib.m_nSrcHeight = std::abs(dib.m_lpHeader->biHeight);
    }
    EXPECT_EQ(dib.Draw(&dc), held ? TRUE : FALSE) << "input " << index;
}

class MutatedDibTest : public DibFixture {
protected:
    // Each refused input shows exactly one message.
    void ExpectOneMessagePerRefusal(size_t refused) const { EXPECT_EQ(Shown().size(), refused); }
};

TEST_F(MutatedDibTest, DamagedPackedBitmapsAreHeldOrRefused)
{
    mutations::Mutator<std::vector<BYTE>> mutator(kSeed);
    size_t index = 0, refused = 0;
    for (const std::vector<BYTE>& original : PackedBitmaps()) {
        std::vector<std::vector<BYTE>> inputs = mutations::Truncations(original);
        for (int i = 0; i < 250; ++i)
            inputs.push_back(mutator.Next(original));
        for (const std::vector<BYTE>& input : inputs) {
            // The bitmap reads its bytes where they lie: give it exactly
            // those, so that any read past them is seen.
            std::vector<BYTE> exact(input);
            exact.shrink_to_fit();
            CDib dib;
            const bool held = dib.AttachMemory(exact.data(), exact.size()) == TRUE;
            refused += held ? 0 : 1;
            ExpectDrawsWhatItHolds(dib, held, index++);
        }
    }
    ExpectOneMessagePerRefusal(refused);
}

TEST_F(MutatedDibTest, DamagedBmpFilesAreReadOrRefused)
{
    mutations::Mutator<std::vector<BYTE>> mutator(kSeed + 1);
    const std::string path = PathOf("damaged.bmp");
    size_t index = 0, refused = 0;
    for (const std::vector<BYTE>& dib : PackedBitmaps()) {
        const std::vector<BYTE> original = BmpFile(dib, HeaderBlockOf(dib));
        std::vector<std::vector<BYTE>> inputs = mutations::Truncations(original, 3);
        for (int i = 0; i < 150; ++i)
            inputs.push_back(mutator.Next(original));
        for (const std::vector<BYTE>& input : inputs) {
            WriteAll(path, input);
            CFile file(path.c_str(), CFile::modeRead);
            CDib bitmap;
            const bool held = bitmap.Read(&file) == TRUE;
            refused += held ? 0 : 1;
            ExpectDrawsWhatItHolds(bitmap, held, index++);
        }
    }
    ExpectOneMessagePerRefusal(refused);
}

}  // namespace
