// Editable LCD characters in the relay's column layout.
#include "view/CTamblePCView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Character = std::vector<BYTE>;

std::string Encode(const Character& stored)
{
    char text[64];
    EncodeCharacterPoints(stored.data(), text);
    // The 64 characters are two hex digits for each of 32 bytes and leave no room for a
    // terminator, so the length is passed explicitly.
    return std::string(text, sizeof text);
}

Character With(std::initializer_list<std::pair<int, BYTE>> bytes)
{
    Character stored(CDownloadRecordBuilder::kCharacterBytes, 0);
    for (const auto& [index, value] : bytes)
        stored[size_t(index)] = value;
    return stored;
}

// An "L": the left column and the bottom row lit.
Character LetterL()
{
    Character stored(CDownloadRecordBuilder::kCharacterBytes, 0);
    for (int row = 0; row < 16; ++row)
        stored[size_t(2 * row)] = 0x80;
    // Row 15 fills both its bytes, which overwrites the 0x80 the loop put in byte 30.
    stored[30] = stored[31] = 0xFF;
    return stored;
}

} // namespace

TEST(CharacterPointsTest, PixelsGoToTheirColumnBytes)
{
    struct Case {
        const char* what;
        Character stored;
        std::string text;
    };
    const std::string zeros(64, '0');
    // Stored rows become columns: text bytes 0 to 15 hold the upper eight rows, one byte a column
    // with bit 0 at the top, and bytes 16 to 31 the lower eight. The bottom-left pixel is stored
    // in byte 30, which is row 15, so it lands in text byte 16 (characters 32 and 33) as 80.
    const std::vector<Case> cases = {
        { "empty", With({}), zeros },
        { "top-left pixel", With({ { 0, 0x80 } }), "01" + zeros.substr(2) },
        { "top-right pixel", With({ { 1, 0x01 } }), zeros.substr(0, 30) + "01" + zeros.substr(32) },
        { "bottom-left pixel", With({ { 30, 0x80 } }), zeros.substr(0, 32) + "80" + zeros.substr(34) },
        { "all lit", Character(CDownloadRecordBuilder::kCharacterBytes, 0xFF), std::string(64, 'F') },
        { "letter L", LetterL(),
          "FF000000000000000000000000000000FF808080808080808080808080808080" },
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(Encode(row.stored), row.text);
    }
}

TEST(CharacterPointsTest, NibbleCharacters)
{
    EXPECT_EQ(NibbleChar(0), '0');
    EXPECT_EQ(NibbleChar(9), '9');
    EXPECT_EQ(NibbleChar(10), 'A');
    EXPECT_EQ(NibbleChar(15), 'F');
    // A value outside 0 to 15 gives the null character, not the digit '0'.
    EXPECT_EQ(NibbleChar(16), 0);
    EXPECT_EQ(NibbleChar(-1), 0);
}
