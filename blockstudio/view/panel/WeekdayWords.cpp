// The short week-day words of the panel languages.
#include "view/CTamblePCView.h"

#include "hmi/LcdGlyphCodes.h"
#include "hmi/LcdGlyphConversions.h"
#include "view/panel/texts/PanelTexts.h"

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

const int kEnglish = 1;
const int kBuiltInGlyphLanguage = 7;

// The long words of the two languages that show four cells, Sunday first.
const char* const kLongEnglishWords[7] = {"SUN.", "MON.", "TUE.", "WED.", "THU.", "FRI.", "SAT."};
// The week day's built-in glyph and its number (Sunday the day glyph).
const char* const kBuiltInWords[7] = {"{48}{56}", "{48}{50}", "{48}{51}", "{48}{52}", "{48}{53}", "{48}{54}",
                                      "{48}{55}"};

} // namespace

void CTamblePCView::PutWeekdayGlyphs(int weekday, int firstCell, int secondCell)
{
    if (weekday >= 0 && weekday <= 6 && m_nPanelLanguage == kEnglish) {
        PanelTexts::PutRun(m_Panel.Slots(), firstCell, kLongEnglishWords[weekday]);
        return;
    }
    if (weekday >= 0 && weekday <= 6 && m_nPanelLanguage == kBuiltInGlyphLanguage) {
        PanelTexts::PutRun(m_Panel.Slots(), firstCell, kBuiltInWords[weekday]);
        return;
    }
    PutStateGlyphs(weekday, firstCell, secondCell);
}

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
