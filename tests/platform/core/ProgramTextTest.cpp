#include "core/ProgramText.h"

#include <gtest/gtest.h>

#include <string>

namespace {
const unsigned char kUndefinedBytes[] = {0x81, 0x8D, 0x8F, 0x90, 0x9D};

bool IsUndefined(unsigned byte)
{
    for (const unsigned char undefined : kUndefinedBytes) {
        if (byte == undefined)
            return true;
    }
    return false;
}
} // namespace

// Every byte shows as one character that gives the byte back; the bytes
// the set leaves undefined all show as one sign, which gives no byte.
TEST(ProgramText, EveryByteShowsAsOneCharacterOfItsOwn)
{
    for (unsigned byte = 1; byte < 256; ++byte) {
        const char32_t shown = Windows1252Character(static_cast<unsigned char>(byte));
        if (IsUndefined(byte)) {
            EXPECT_EQ(shown, kUndefinedByteSign) << byte;
            EXPECT_EQ(Windows1252Byte(shown), 0u) << byte;
        } else {
            EXPECT_EQ(Windows1252Byte(shown), byte) << byte;
        }
    }
    EXPECT_EQ(Windows1252Byte(U'\u0142'), 0u);   // l-stroke: not in the set
}

TEST(ProgramText, ProgramTextIsWindows1252WhereWindowTextKeepsFileNames)
{
    struct Case {
        const char* what;
        std::string bytes;
        std::string program;   // as a program's text shows
        std::string window;    // as window text shows
    };
    const Case cases[] = {
        {"Y-acute, S-caron: also two bytes of UTF-8", "V\xDD\x8AKA", "V\xC3\x9D\xC5\xA0KA", "V\xDD\x8AKA"},
        {"a file name in UTF-8", "plan\xC5\x82.rng", "plan\xC3\x85\xE2\x80\x9A.rng", "plan\xC5\x82.rng"},
        {"bytes that are no UTF-8", "Ann\x80", "Ann\xE2\x82\xAC", "Ann\xE2\x82\xAC"},
        {"an undefined byte", "A\x81" "B", "A\xEF\xBF\xBD" "B", "A\xEF\xBF\xBD" "B"},
        {"a sequence cut short", "X\xC4", "X\xC3\x84", "X\xC3\x84"},
        {"an overlong form", "\xC0\xAF", "\xC3\x80\xC2\xAF", "\xC3\x80\xC2\xAF"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ProgramTextToUtf8(c.bytes.data(), int(c.bytes.size())), c.program) << c.what;
        EXPECT_EQ(WindowTextToUtf8(c.bytes.data(), int(c.bytes.size())), c.window) << c.what;
    }
}
