// The short week-day words of the panel languages, which both relays show
// alike.
#include "panel/WeekdayWords.h"

#include "hmi/LcdGlyphConversions.h"

namespace {

const int kLanguages = 10;

// Two letters per day, Sunday first, by panel language 1-10.
const char* const kWeekdayWords[kLanguages] = {
    "SUMOTUWETHFRSA",   // 1 English
    "SOMODIMIDOFRSA",   // 2 German
    "DILUMAMEJEVESA",   // 3 French
    "DOLUMAMIJUVISA",   // 4 Spanish
    "DOLUMAMEGIVESA",   // 5 Italian
    "ZOMADIWODOVRZA",   // 6 Dutch
    "SUMOTUWETHFRSA",   // 7 English
    "NDPNWTSRCZPTSO",   // 8 Polish
    "DOSETEQAQISESA",   // 9 Portuguese
    "SUMOTUWETHFRSA",   // 10 English
};

} // namespace

bool WeekdayWordGlyphs(int language, int weekday, int glyphs[2])
{
    if (weekday < 0 || weekday > 6)
        return false;
    if (language < 1 || language > kLanguages)
        language = 1;
    const char* word = kWeekdayWords[language - 1] + 2 * weekday;
    glyphs[0] = CharToGlyph(word[0]);
    glyphs[1] = CharToGlyph(word[1]);
    return true;
}
