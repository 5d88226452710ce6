// The short week-day words of the panel languages.
#include "view/CTamblePCView.h"

#include "hmi/LcdGlyphCodes.h"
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

void CTamblePCView::PutStateGlyphs(int weekday, int firstCell, int secondCell)
{
    const int language = m_nPanelLanguage >= 1 && m_nPanelLanguage <= kLanguages ? m_nPanelLanguage : 1;
    int* cells = m_Panel.Slots();
    // A day outside the week, as a damaged program may hold, shows blank.
    if (weekday < 0 || weekday > 6) {
        cells[firstCell] = cells[secondCell] = LcdGlyph::Blank;
        return;
    }
    const char* word = kWeekdayWords[language - 1] + 2 * weekday;
    cells[firstCell] = CharToGlyph(word[0]);
    cells[secondCell] = CharToGlyph(word[1]);
}
