// The week-day words on BlockStudio's panel: the shared two-glyph words,
// and the longer forms of the languages that show four cells.
#include "view/panel/CBlockRelayPanel.h"

#include "diagram/CProgramDiagram.h"
#include "hmi/LcdGlyphCodes.h"
#include "panel/WeekdayWords.h"
#include "view/panel/texts/PanelTexts.h"

namespace {

const int kEnglish = 1;
const int kBuiltInGlyphLanguage = 7;

// The long words of the two languages that show four cells, Sunday first.
const char* const kLongEnglishWords[7] = {"SUN.", "MON.", "TUE.", "WED.", "THU.", "FRI.", "SAT."};
// The week day's built-in glyph and its number (Sunday the day glyph).
const char* const kBuiltInWords[7] = {"{48}{56}", "{48}{50}", "{48}{51}", "{48}{52}", "{48}{53}", "{48}{54}",
                                      "{48}{55}"};

} // namespace

void CBlockRelayPanel::PutWeekdayGlyphs(int weekday, int firstCell, int secondCell)
{
    if (weekday >= 0 && weekday <= 6 && m_program.m_nPanelLanguage == kEnglish) {
        PanelTexts::PutRun(m_Panel.Slots(), firstCell, kLongEnglishWords[weekday]);
        return;
    }
    if (weekday >= 0 && weekday <= 6 && m_program.m_nPanelLanguage == kBuiltInGlyphLanguage) {
        PanelTexts::PutRun(m_Panel.Slots(), firstCell, kBuiltInWords[weekday]);
        return;
    }
    PutStateGlyphs(weekday, firstCell, secondCell);
}

void CBlockRelayPanel::PutStateGlyphs(int weekday, int firstCell, int secondCell)
{
    int* cells = m_Panel.Slots();
    int glyphs[2];
    // A day outside the week, as a damaged program may hold, shows blank.
    if (!WeekdayWordGlyphs(m_program.m_nPanelLanguage, weekday, glyphs)) {
        cells[firstCell] = cells[secondCell] = LcdGlyph::Blank;
        return;
    }
    cells[firstCell] = glyphs[0];
    cells[secondCell] = glyphs[1];
}
