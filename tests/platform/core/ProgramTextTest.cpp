#include "core/ProgramText.h"
#include "support/ScopedSystemLanguage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// A text of the system's kind is in the system's double-byte code on a
// Chinese system: each character shown stands for its bytes, so a field
// and its caret can map the one to the other; elsewhere it is a program's
// text.
TEST(ProgramText, ASystemsTextIsItsDoubleByteCodeOnAChineseSystem)
{
    struct Case {
        const char* locale;
        std::string bytes;
        std::string shown;
        std::vector<int> characterEnds;   // the byte after each character shown
    };
    const std::string sign = "\xEF\xBF\xBD";
    const Case cases[] = {
        {"zh_CN.UTF-8", "a\xD6\xD0\xCE\xC4" "b", "a\xE4\xB8\xAD\xE6\x96\x87" "b", {1, 3, 5, 6}},
        {"zh_CN.UTF-8", "\xD6", sign, {1}},                            // a lead byte at the end
        {"zh_CN.UTF-8", "\x80" "A", sign + "A", {1, 2}},               // no GB2312 byte
        {"zh_TW.UTF-8", "\xA4\xA4\xB7\xC5", "\xE4\xB8\xAD\xE6\xBA\xAB", {2, 4}},   // Big5
        {"zh_TW.UTF-8", "\xA4@", "\xE4\xB8\x80", {2}},                 // a Big5 trail byte below 0x80
        {"en_US.UTF-8", "\xD6\xD0", "\xC3\x96\xC3\x90", {1, 2}},       // Windows-1252 elsewhere
    };
    for (const Case& c : cases) {
        const ScopedSystemLanguage language(c.locale);
        const char* text = c.bytes.data();
        const int count = int(c.bytes.size());
        EXPECT_EQ(ProgramTextToUtf8(text, count, TextKind::System), c.shown) << c.locale << " " << c.shown;
        for (size_t i = 0; i < c.characterEnds.size(); ++i) {
            EXPECT_EQ(BytesOfCharacters(text, count, int(i) + 1, TextKind::System), c.characterEnds[i]) << c.shown;
            EXPECT_EQ(CharactersInBytes(text, count, c.characterEnds[i], TextKind::System), int(i) + 1) << c.shown;
        }
        EXPECT_EQ(ProgramTextToUtf8(text, count), ProgramTextToUtf8(text, count, TextKind::Program)) << c.locale;
    }
}

TEST(ProgramText, CharactersTypedOrPastedTakeTheBytesOfTheFieldsKind)
{
    struct Case {
        const char* locale;
        TextKind kind;
        std::string pasted;   // UTF-8, as another program gives it
        std::string bytes;
    };
    const Case cases[] = {
        {"zh_CN.UTF-8", TextKind::System, "abc\xE4\xB8\xAD\xE6\x96\x87", "abc\xD6\xD0\xCE\xC4"},   // abc中文
        {"zh_CN.UTF-8", TextKind::System, "\xE6\xBA\xAB", ""},    // 溫 is no GB2312 character
        {"zh_CN.UTF-8", TextKind::Program, "abc\xE4\xB8\xAD", "abc"},
        {"zh_TW.UTF-8", TextKind::System, "\xE4\xB8\xAD\xE6\xBA\xAB", "\xA4\xA4\xB7\xC5"},    // 中溫
        {"en_US.UTF-8", TextKind::System, "\xC3\x9D\xE4\xB8\xAD", "\xDD"},
    };
    for (const Case& c : cases) {
        const ScopedSystemLanguage language(c.locale);
        EXPECT_EQ(std::string(Utf8ToText(c.pasted, c.kind)), c.bytes) << c.locale << " " << c.pasted;
    }
    const ScopedSystemLanguage chinese("zh_CN.UTF-8");
    EXPECT_EQ(std::string(CharacterInText(U'\u4E2D', TextKind::System)), "\xD6\xD0");
    EXPECT_TRUE(CharacterInText(kUndefinedByteSign, TextKind::System).IsEmpty());
    EXPECT_EQ(CharacterBytesAt("\xD6\xD0", 2, 0, TextKind::System), 2);
    EXPECT_EQ(CharacterBytesAt("\xD6\xD0", 2, 0, TextKind::Program), 1);
}
