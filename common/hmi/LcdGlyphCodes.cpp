#include "hmi/LcdGlyphCodes.h"

namespace {

// The glyph of device code c, ranges in code order; codes outside every
// range show the blank.
int GlyphOf(int c, bool newerSet, int languageListIndex, const LcdGlyphLibrary& library)
{
    if (c >= 16 && c <= 122)
        return c + LcdGlyph::AsciiOffset;
    if (c >= 123 && c <= 127)
        return c + 384;
    if (c >= 128 && c <= 159)
        return c + LcdGlyph::AsciiOffset;
    if (c == 160)
        return 423;
    if (c >= 161 && c <= 216) {
        if (!newerSet)
            return c + 253;
        return c >= 179 && languageListIndex == 1 ? c + library.nAlternateSetOffset : c + library.nNewerSetOffset;
    }
    if (c >= 217 && c <= 228)
        return c + 270;
    if (c >= 232 && c <= 239)
        return c + 267;
    if (c >= 248 && c <= 252)
        return c + 552;
    switch (c) {
    case 241: return library.nCode241Glyph;
    case 244: return 471;
    case 245: return 470;
    case 246: return 475;
    case 247: return 483;
    case 253: return 473;
    default: return LcdGlyph::Blank;
    }
}

} // namespace

void FillLcdGlyphTable(int table[kGlyphTableSize], bool newerSet, int languageListIndex,
                       const LcdGlyphLibrary& library)
{
    for (int c = 0; c < kGlyphTableSize; ++c)
        table[c] = GlyphOf(c, newerSet, languageListIndex, library);
}

bool UsesNewerGlyphSet(bool linked, float firmwareVersion, double formatVersion)
{
    // Single precision on purpose: a relay reporting 3.099 keeps the old set.
    return linked ? firmwareVersion > 3.099f : formatVersion > 3.4;
}
