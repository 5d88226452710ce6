// The editor's palettes as data: which device code each entry stores and
// which glyph shows it, in the older and newer glyph sets.
#include "dialogs/hmi/HmiPalettes.h"

#include <gtest/gtest.h>

namespace {

struct CharacterCase {
    int entry;
    int code;
    int olderGlyph;
    int newerGlyph;           // further language list index 0
    int newerLanguageGlyph;   // further language list index 1
};

// Most rows sit at the ends of runs in which code and glyph rise with the entry. The code is the
// entry plus 32 up to entry 196 (196 + 32 = 228), then jumps to 232 at entry 197.
const CharacterCase kCharacterCases[] = {
    {0, 32, 279, 279, 279},          // blank
    {90, 122, 369, 369, 369},        // 'z', the last short-text entry
    {91, 123, 507, 507, 507},
    {95, 127, 511, 511, 511},
    {96, 128, 375, 375, 375},
    {128, 160, 413, 413, 413},       // the same in every set
    {129, 161, 414, 1413, 1413},
    {146, 178, 431, 1430, 1430},
    {147, 179, 432, 1431, 1469},
    {184, 216, 469, 1468, 1506},
    {185, 217, 487, 487, 487},
    {196, 228, 498, 498, 498},
    {197, 232, 499, 499, 499},
    {203, 238, 505, 505, 505},
    {204, 16, 263, 263, 263},
    {205, 17, 264, 264, 264},
    {206, 248, 800, 800, 800},
    {210, 252, 804, 804, 804},
    {211, 244, 471, 471, 471},
    {212, 245, 470, 470, 470},
    {213, 253, 473, 473, 473},
    {214, 246, 475, 475, 475},
};

TEST(HmiPalettes, CharacterEntriesPairCodesWithTheGlyphsOfEachSet)
{
    int older[HmiPalettes::kCharacterEntries];
    int newer[HmiPalettes::kCharacterEntries];
    int newerLanguage[HmiPalettes::kCharacterEntries];
    BYTE codes[HmiPalettes::kCharacterEntries];
    // The older set is filled with language index 1 and still has to give 432 at entry 147, so the
    // index matters only for the newer set.
    HmiPalettes::FillCharacterPalette(older, codes, false, 1);
    HmiPalettes::FillCharacterPalette(newer, codes, true, 0);
    HmiPalettes::FillCharacterPalette(newerLanguage, codes, true, 1);
    // The three calls fill the same code array, so the codes compared here are the ones the last
    // call left.
    for (const CharacterCase& c : kCharacterCases) {
        SCOPED_TRACE(c.entry);
        EXPECT_EQ(codes[c.entry], c.code);
        EXPECT_EQ(older[c.entry], c.olderGlyph);
        EXPECT_EQ(newer[c.entry], c.newerGlyph);
        EXPECT_EQ(newerLanguage[c.entry], c.newerLanguageGlyph);
    }
}

// The ladder editor's library keeps the newer letters right after the older
// glyphs.
TEST(HmiPalettes, TheLadderLibraryHasItsOwnNewerLetters)
{
    struct Case {
        int entry;
        int newerGlyph;
        int newerLanguageGlyph;
    };
    int newer[HmiPalettes::kCharacterEntries];
    int newerLanguage[HmiPalettes::kCharacterEntries];
    BYTE codes[HmiPalettes::kCharacterEntries];
    HmiPalettes::FillCharacterPalette(newer, codes, true, 0, HmiPalettes::kLadderNewerLetters);
    HmiPalettes::FillCharacterPalette(newerLanguage, codes, true, 1, HmiPalettes::kLadderNewerLetters);
    // Entries 129 to 184 count up from 646, so entry 146 gives 646 + 17 = 663. With language index
    // 1, entries from 147 on move 38 further, 664 becoming 702. Entries 128 and 185 lie just
    // outside and keep their usual glyphs.
    for (const Case& c : {Case{128, 413, 413}, Case{129, 646, 646}, Case{146, 663, 663}, Case{147, 664, 702},
                          Case{184, 701, 739}, Case{185, 487, 487}}) {
        SCOPED_TRACE(c.entry);
        EXPECT_EQ(newer[c.entry], c.newerGlyph);
        EXPECT_EQ(newerLanguage[c.entry], c.newerLanguageGlyph);
    }
}

TEST(HmiPalettes, BuiltInEntriesStoreTheirPictureAndTheAlternateEditionItsLetters)
{
    BYTE plain[HmiPalettes::kBuiltInEntries];
    BYTE alternate[HmiPalettes::kBuiltInEntries];
    HmiPalettes::FillBuiltInCodes(plain, "RelaySuite");
    HmiPalettes::FillBuiltInCodes(alternate, "Ostrel");
    for (int k = 0; k < HmiPalettes::kBuiltInEntries; ++k) {
        SCOPED_TRACE(k);
        // Pictures 2 and 3 have no entry: entry 1 is picture 1, entry 2 is already picture 4.
        const int picture = k < 2 ? k : k + 2;
        EXPECT_EQ(HmiPalettes::BuiltInPicture(k), picture);
        EXPECT_EQ(plain[k], picture);
        // In the alternate edition entries 62 to 65 store the letters W to Z, so entry 65 gives
        // 'W' + 3 = 'Z'. The picture shown does not follow: entry 62 still has picture 64.
        EXPECT_EQ(alternate[k], k >= 62 && k <= 65 ? 'W' + (k - 62) : picture);
    }
}

} // namespace
