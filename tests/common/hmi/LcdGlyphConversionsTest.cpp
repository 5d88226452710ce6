// Characters, hexadecimal digits and fixed-point values as LCD glyphs and
// back, as both editors' panels write them.
#include "hmi/FixedDigits.h"
#include "hmi/LcdGlyphConversions.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(LcdGlyphConversions, CharactersToGlyphs)
{
    const std::pair<char, int> cases[] = {
        {' ', 279}, {'#', 279}, {char(0xE9), 279}, {'_', 279}, {':', 305}, {'-', 292}, {'.', 293},
        {'0', 295}, {'9', 304}, {'A', 312}, {'Z', 337}, {'a', 344}, {'z', 369},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CharToGlyph(c.first), c.second) << int(c.first);
    EXPECT_EQ(HexCharToGlyph('#'), 282);
    EXPECT_EQ(HexCharToGlyph('F'), 317);
    EXPECT_EQ(HexCharToGlyph(char(0xFF)), 502);
}

TEST(LcdGlyphConversions, GlyphsToCharacters)
{
    // The colon's glyph reads back as a blank although ':' writes it; the
    // ladder's wire reads as '-'.
    const std::pair<int, char> cases[] = {
        {305, ' '}, {293, '.'}, {292, '-'}, {942, '-'}, {1000, ' '}, {312, 'A'}, {337, 'Z'}, {344, 'a'}, {369, 'z'}, {295, '0'},
        {304, '9'}, {279, ' '}, {282, ' '}, {306, ' '}, {311, ' '}, {338, ' '}, {370, ' '}, {506, ' '}, {-5, ' '},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GlyphToChar(c.first), c.second) << c.first;
}

TEST(LcdGlyphConversions, HexadecimalDigits)
{
    const std::pair<int, int> toGlyph[] = {
        {0, 295}, {9, 304}, {10, 312}, {15, 317}, {17, 312}, {16, 279}, {256, 295}, {-2, 293}, {-1, 279},
    };
    for (const auto& c : toGlyph)
        EXPECT_EQ(HexDigitToGlyph(c.first), c.second) << c.first;
    const std::pair<int, int> toValue[] = {{295, 0}, {304, 9}, {312, 10}, {317, 15}, {279, -23}};
    for (const auto& c : toValue)
        EXPECT_EQ(GlyphToHexValue(c.first), c.second) << c.first;
    for (int v = 0; v < 16; ++v)
        EXPECT_EQ(GlyphToHexValue(HexDigitToGlyph(v)), v);
}

struct FixedCase {
    float value;
    int intDigits, fracDigits;
    const char* text;
};

TEST(LcdGlyphConversions, FixedDigits)
{
    const FixedCase cases[] = {
        {12.34f, 2, 2, "12.34"}, {5, 3, 1, "005.0"}, {7.5f, 4, 0, "0007"}, {123.4f, 1, 2, "123.40"},
        {0.999f, 1, 2, "1.00"}, {0, 1, 2, "0.00"},
        // A negative value keeps its digits and shows the sign in front.
        {-12.34f, 2, 2, "-12.34"}, {-22, 4, 1, "-0022.0"}, {-7.5f, 4, 0, "-0007"}, {-0.0001f, 1, 2, "0.00"},
    };
    for (const FixedCase& c : cases)
        EXPECT_EQ(std::string(FormatFixedDigits(c.value, c.intDigits, c.fracDigits)), c.text) << c.value;
}

} // namespace
