/*
 * Fills parallel arrays of glyphs and device codes for the character palette, and the codes of the
 * built-in glyphs. FillCharacterPalette lays out the codes first and then has CharacterGlyph pick
 * a glyph for each entry. CharacterGlyph chooses by entry ranges, so the order of the codes and
 * those ranges must change together.
 */
#include "dialogs/hmi/HmiPalettes.h"

#include "hmi/LcdGlyphCodes.h"

#include <cstring>

namespace HmiPalettes {

namespace {

// The device codes in entry order.
void FillCharacterCodes(BYTE codes[kCharacterEntries])
{
    int entry = 0;
    for (int code = 32; code <= 228; ++code)
        codes[entry++] = BYTE(code);
    for (int code = 232; code <= 238; ++code)
        codes[entry++] = BYTE(code);
    // The three steps fill entries 0 to 196, 197 to 203 and 204 to 214, exactly kCharacterEntries;
    // one more code would run past the array.
    for (int code : {16, 17, 248, 249, 250, 251, 252, 244, 245, 253, 246})
        codes[entry++] = BYTE(code);
}

int CharacterGlyph(int entry, int code, bool newerSet, int languageListIndex, const NewerLetterGlyphs& newer)
{
    static const int kTailGlyphs[] = {263, 264, 800, 801, 802, 803, 804, 471, 470, 473, 475};
    if (entry >= 91 && entry <= 95)
        return code + 384;
    if (entry >= 128 && entry <= 184) {
        // Entry 128 is code 160 and keeps glyph 413 in both sets.
        if (!newerSet || entry == 128)
            return code + 253;
        return entry >= 147 && languageListIndex == 1 ? code + newer.nLanguageOffset : code + newer.nOffset;
    }
    if (entry >= 185 && entry <= 196)
        return code + 270;
    if (entry >= 197 && entry <= 203)
        return code + 267;
    if (entry >= 204)
        return kTailGlyphs[entry - 204];
    return code + LcdGlyph::AsciiOffset;
}

} // namespace

void FillCharacterPalette(int glyphs[kCharacterEntries], BYTE codes[kCharacterEntries], bool newerSet,
                          int languageListIndex, const NewerLetterGlyphs& newer)
{
    FillCharacterCodes(codes);
    for (int entry = 0; entry < kCharacterEntries; ++entry)
        glyphs[entry] = CharacterGlyph(entry, codes[entry], newerSet, languageListIndex, newer);
}

int BuiltInPicture(int entry)
{
    // Pictures 2 and 3 are skipped: entry 2 shows picture 4, and the last entry, 84, shows picture
    // 86.
    return entry < 2 ? entry : entry + 2;
}

void FillBuiltInCodes(BYTE codes[kBuiltInEntries], const CString& editionWord)
{
    for (int entry = 0; entry < kBuiltInEntries; ++entry)
        codes[entry] = BYTE(BuiltInPicture(entry));
    if (std::strcmp(static_cast<const char*>(editionWord), "Ostrel") == 0) {
        for (int k = 0; k < 4; ++k)
            codes[62 + k] = BYTE('W' + k);
    }
}

} // namespace HmiPalettes
