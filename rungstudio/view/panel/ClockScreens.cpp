// The clock page (date, week day, time and the relay's firmware) and the
// summer-time page of the relay's menu, and the two-glyph week-day words.
#include "view/panel/CLadderRelayPanel.h"

#include "view/CQM5LADDERView.h"
#include "view/panel/LadderPanelWords.h"
#include "view/panel/PanelCells.h"
#include "view/panel/PanelClockTime.h"

#include "panel/WeekdayWords.h"

#include <algorithm>

using namespace PanelCells;
using LadderPanelWords::Word;

namespace {

// Both pages blank this many cells before drawing, so nothing of an earlier page stays behind in
// the gaps between their fields.
const int kClockCells = 182;
const int kEditingDigits = 10;
const int kNoFirmware = 367;
const int kCentury = 2000;
const int kRules = 3;
// Each value takes its cell and the one after it. The last pair is 62 and 63, which just fits the
// 64 entries of m_anEditDigit, indexed by the same cell numbers.
const int kRuleValues = 5;
// The cells of the rule's values 1 to 5.
const int kRuleValueCells[kRuleValues] = {41, 46, 30, 57, 62};

// Where the summer-time page's fixed words lie.
struct PlacedWord {
    int cell;
    Word word;
};
const PlacedWord kSummerLabels[] = {
    {0, Word::SummerTitle},      {8, Word::SummerUnit},     {28, Word::SummerMonth},
    {32, Word::SummerBegin},     {39, Word::SummerWeek},    {44, Word::SummerHour},
    {48, Word::SummerEnd},       {55, Word::SummerEndMonth}, {60, Word::SummerEndWeek},
};
// Indexed by the mode itself, 0 to kRules, whereas m_DstRules holds rows for modes 1 to kRules
// only and is read at mode - 1.
const Word kRuleNames[kRules + 1] = {Word::SummerRuleNone, Word::SummerRuleFirst, Word::SummerRuleSecond,
                                     Word::SummerRuleThird};

void BlankCells(int* cells, int count)
{
    std::fill(cells, cells + count, LcdGlyph::Blank);
}

} // namespace

void CLadderRelayPanel::ShowClockScreen()
{
    CQM5LADDERView& v = m_view;
    int* cells = v.m_anLcdGlyph;
    BlankCells(cells, kClockCells);
    PutText(cells, 0, "RTC");
    LadderPanelWords::Put(cells, 4, Word::ClockSetWord, v.m_nPanelLanguage);
    cells[8] = CharToGlyph('V');
    const CString& firmware = v.m_strFirmware;
    // The length test covers the reads of characters 0 and 2 below. The character between them is
    // not read, as cell 10 gets its own point: "3.0" shows as V3.0.
    const bool version = v.m_bLinked && firmware.GetLength() >= 3;
    cells[9] = version ? firmware[0] + LcdGlyph::AsciiOffset : kNoFirmware;
    cells[10] = LcdGlyph::Point;
    cells[11] = version ? firmware[2] + LcdGlyph::AsciiOffset : kNoFirmware;
    cells[22] = cells[25] = LcdGlyph::Point;
    PanelClockTime time = v.m_bLinked ? RelayClockTime() : PcClockTime();
    // Typed values show only with a link; without one the PC's clock is drawn even while editing.
    // The year comes digit by digit from the edit cells, so 2 and 4 after the century give 2024,
    // and the 0 put in time.year is never drawn.
    if (v.m_bLinked && v.m_nPanelEdit == kEditingDigits) {
        // The year's two edited digits after the century.
        PutDigits(cells, 18, kCentury / 100, 2);
        cells[20] = DigitGlyph(std::clamp(v.m_anEditDigit[20], 0, 9));
        cells[21] = DigitGlyph(std::clamp(v.m_anEditDigit[21], 0, 9));
        time = {0, v.m_nEditMonth, v.m_nEditDay, v.m_nEditWeekday, v.m_nEditHour, v.m_nEditMinute};
    } else if (time.year < 0) {
        std::fill(cells + 18, cells + 22, LcdGlyph::Placeholder);
    } else {
        PutDigits(cells, 18, time.year, 4);
    }
    PutDigits(cells, 23, time.month, 2);
    PutDigits(cells, 26, time.day, 2);
    // The cells were blanked above, so a day outside 0 to 6 leaves them empty.
    WriteLangGlyphPairAlt(time.weekday, 34, 35);
    PutDigits(cells, 39, time.hour, 2);
    PutDigits(cells, 42, time.minute, 2);
}

// Draws the summer-time page: fixed words first, then the rule's name, then its five values.
void CLadderRelayPanel::ShowStartScreen()
{
    CQM5LADDERView& v = m_view;
    int* cells = v.m_anLcdGlyph;
    BlankCells(cells, kClockCells);
    const int language = v.m_nPanelLanguage;
    for (const PlacedWord& label : kSummerLabels)
        LadderPanelWords::Put(cells, label.cell, label.word, language);
    const bool editing = v.m_nPanelEdit == kEditingDigits;
    // While editing, the page follows the mode being chosen and leaves the stored one alone.
    const int mode = editing ? v.m_nDstModeEdit : v.m_nDstMode;
    // This must come before kRuleNames is indexed; an unknown mode leaves just the fixed words.
    if (mode < 0 || mode > kRules)
        return;
    LadderPanelWords::Put(cells, 16, kRuleNames[mode], language);
    // Mode 0 has a name but no values, and mode - 1 would index before the first rule.
    if (mode == 0)
        return;
    for (int k = 0; k < kRuleValues; ++k) {
        const int cell = kRuleValueCells[k];
        // The digits are read as they stand, so LoadSummerRuleDigits has to fill them for a newly
        // chosen mode before the page is drawn.
        if (editing) {
            cells[cell] = DigitGlyph(std::clamp(v.m_anEditDigit[cell], 0, 9));
            cells[cell + 1] = DigitGlyph(std::clamp(v.m_anEditDigit[cell + 1], 0, 9));
        } else {
            PutDigits(cells, cell, v.m_DstRules[mode - 1][k], 2);
        }
    }
}

void CLadderRelayPanel::LoadSummerRuleDigits(int mode)
{
    CQM5LADDERView& v = m_view;
    if (mode < 1 || mode > kRules)
        return;
    for (int k = 0; k < kRuleValues; ++k) {
        const int cell = kRuleValueCells[k];
        const int value = v.m_DstRules[mode - 1][k];
        // Splits the stored value into tens and units: 25 gives 2 and 5. Digits typed earlier in
        // these cells are overwritten.
        v.m_anEditDigit[cell] = value / 10 % 10;
        v.m_anEditDigit[cell + 1] = value % 10;
    }
}

void CLadderRelayPanel::WriteLangGlyphPair(int day, int cellA, int cellB)
{
    int glyphs[2];
    if (!LadderPanelWords::PageWeekdayGlyphs(m_view.m_nPanelLanguage, day, glyphs))
        return;
    m_view.m_anLcdGlyph[cellA] = glyphs[0];
    m_view.m_anLcdGlyph[cellB] = glyphs[1];
}

void CLadderRelayPanel::WriteLangGlyphPairAlt(int day, int cellA, int cellB)
{
    int glyphs[2];
    if (!WeekdayWordGlyphs(m_view.m_nPanelLanguage, day, glyphs))
        return;
    m_view.m_anLcdGlyph[cellA] = glyphs[0];
    m_view.m_anLcdGlyph[cellB] = glyphs[1];
}

int CLadderRelayPanel::LangGlyphPairCode(int cellA, int cellB) const
{
    const int language = m_view.m_nPanelLanguage;
    // The loop ignores the result of PageWeekdayGlyphs, so the language is checked first; glyphs
    // would otherwise be compared without having been set.
    if (language < 1 || language > LadderPanelWords::kLanguages)
        return 0;
    for (int day = 0; day < 7; ++day) {
        int glyphs[2];
        LadderPanelWords::PageWeekdayGlyphs(language, day, glyphs);
        if (m_view.m_anLcdGlyph[cellA] == glyphs[0] && m_view.m_anLcdGlyph[cellB] == glyphs[1])
            return day;
    }
    // The same result as for day 0, so a caller can't tell an unrecognised pair from that day.
    return 0;
}
