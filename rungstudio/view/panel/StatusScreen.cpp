// The run display of the relay on the ladder view: the active HMI screen,
// or one of the fourteen status pages (inputs, keys, outputs and the clock;
// the expansion points and the date; markers and element outputs; analog,
// temperature and analog output values).
#include "view/panel/CLadderRelayPanel.h"

#include "view/CQM5LADDERView.h"
#include "view/panel/LadderPanelWords.h"
#include "view/panel/PanelCells.h"
#include "view/panel/PanelClockTime.h"

#include "hmi/FixedDigits.h"

#include <algorithm>
#include <cstring>
#include <iterator>

using namespace PanelCells;

namespace {

const int kRunDisplay = 1;
const int kFirstStatusScreen = 32;
const int kKeysAsInputsMark = 482;
const int kKeysNotInputsMark = 937;
const int kExpansionReported = 968;
const int kExpansionConfigured = 969;
const int kExpansionCells = 12;
const int kDegree = 970;
const float kHighestCurrent = 20.0f;

// The family of status pages 2 to 9: its letter and whether it has a
// second page (M20 to M3F, N20 to N3F).
struct FamilyPage {
    char letter;
    int half;
};
// Indexed by the page number less 2: page 3 is entry 1, the second half of M.
const FamilyPage kFamilyPages[8] = {{'M', 0}, {'M', 1}, {'N', 0}, {'N', 1}, {'T', 0}, {'C', 0}, {'R', 0}, {'G', 0}};

bool Running(const CQM5LADDERView& v)
{
    return v.m_bSimulating || v.m_bMonitoring;
}

// The inverted form of a glyph lies kInvertedOffset below its normal code, so an operand that is
// on is shown by subtraction alone.
int StateGlyph(int glyph, int on)
{
    return on ? glyph - kInvertedOffset : glyph;
}

// Labels 1, 2, ... (then A, B, C) from the cell, each inverted by its state.
void PutStates(int* cells, int cell, const int* states, int count, bool shown = true)
{
    // With shown false the states are not looked at and the labels appear plain.
    for (int i = 0; i < count; ++i)
        cells[cell + i] = StateGlyph(HexGlyph(i + 1), shown && states[i]);
}

// Five characters of a value with two decimals, at least two digits
// before the point.
void PutHundredths(int* cells, int cell, float value)
{
    // The loop below fills exactly five cells: a shorter text is padded with blanks and a longer
    // one is cut, so the unit written after the field is never overrun.
    const CString text = FormatFixedDigits(value, 2, 2);
    for (int i = 0; i < 5; ++i)
        cells[cell + i] = CharToGlyph(i < text.GetLength() ? text[i] : ' ');
}

// The channel's name: the letters, '0' and the channel digit.
void PutChannelName(int* cells, int cell, const char* letters, int channel)
{
    PutText(cells, cell, letters);
    const int length = int(std::strlen(letters));
    cells[cell + length] = DigitGlyph(0);
    cells[cell + length + 1] = DigitGlyph(channel);
}

// A negative year fills its four cells with the placeholder glyph and does not reach PutDigits.
void PutYear(int* cells, int cell, int year)
{
    if (year < 0)
        std::fill(cells + cell, cells + cell + 4, LcdGlyph::Placeholder);
    else
        PutDigits(cells, cell, year, 4);
}

} // namespace

// Resets the panel to the run display, then picks what fills it. An HMI screen wins while at least
// one is active and its number is below 32; otherwise the selected status page is written.
void CLadderRelayPanel::ShowStatusScreen()
{
    CQM5LADDERView& v = m_view;
    v.m_nPanelMode = kRunDisplay;
    v.m_bListPage = 0;
    // The page writers set only their own cells and leave the gaps alone, so the whole buffer is
    // blanked first; without this, glyphs of the previous screen would show between the fields.
    std::fill(v.m_anLcdGlyph, v.m_anLcdGlyph + CQM5LADDERView::kLcdCells, LcdGlyph::Blank);
    v.m_nLcdCursor = 0;
    if (v.m_nActiveHmiCount > 0 && v.m_nHmiScreen < kFirstStatusScreen) {
        RenderHmiScreen(v.m_nHmiScreen);
        return;
    }
    WriteStatusPage(v.m_nStatusPage);
}

// Writes one page over the current buffer without clearing it. A number outside 0 to 13 writes
// nothing, which leaves the display blank when called from ShowStatusScreen. Page 10 shows analog
// channels 1 to 4 and page 11 channels 5 to 8; only the latter can appear as currents.
void CLadderRelayPanel::WriteStatusPage(int page)
{
    if (page == 0)
        StatusInputsAndClock();
    else if (page == 1)
        StatusExpansionAndDate();
    else if (page >= 2 && page <= 9)
        StatusFamilyPage(kFamilyPages[page - 2].letter, kFamilyPages[page - 2].half);
    else if (page == 10 || page == 11)
        StatusAnalogInputs(page == 10 ? 0 : 4, page == 11 && m_view.m_bAnalogAsCurrent);
    else if (page == 12)
        StatusTemperatures();
    else if (page == 13)
        StatusAnalogOutputs();
}

// The cells form lines of sixteen, so 0, 16, 32 and 48 are the starts of the four lines and the
// other indexes are offsets into them.
void CLadderRelayPanel::StatusInputsAndClock()
{
    CQM5LADDERView& v = m_view;
    int* cells = v.m_anLcdGlyph;
    PutLabel(cells, 0, 'I');
    PutStates(cells, 2, v.m_IState, 12);
    PutLabel(cells, 16, 'Z');
    const bool keys = v.m_bKeysAsInputs != 0;
    // While the keys do not serve as inputs their labels stay plain whatever m_ZState holds, and
    // the mark in cell 30 changes with them.
    PutStates(cells, 18, v.m_ZState, 4, keys);
    cells[30] = keys ? kKeysAsInputsMark : kKeysNotInputsMark;
    PutLabel(cells, 32, 'Q');
    PutStates(cells, 34, v.m_QState, 8);
    const auto word = Running(v) ? LadderPanelWords::RunWord : LadderPanelWords::StopWord;
    LadderPanelWords::Put(cells, 48, word, v.m_nPanelLanguage);
    // A linked relay supplies its own time; without a link the PC's clock stands in. The date page
    // chooses in the same way.
    const PanelClockTime time = v.m_bLinked ? RelayClockTime() : PcClockTime();
    WriteLangGlyphPairAlt(time.weekday, 53, 54);
    PutDigits(cells, 58, time.hour, 2);
    PutDigits(cells, 61, time.minute, 2);
}

void CLadderRelayPanel::StatusExpansionAndDate()
{
    CQM5LADDERView& v = m_view;
    int* cells = v.m_anLcdGlyph;
    PutLabel(cells, 0, 'X');
    PutStates(cells, 2, v.m_XState, 12);
    PutLabel(cells, 16, 'Y');
    PutStates(cells, 18, v.m_YState, 12);
    LadderPanelWords::Put(cells, 32, LadderPanelWords::ExpansionLabel, v.m_nPanelLanguage);
    cells[35] = LcdGlyph::Point;
    // Both counts are held to 0 to 12 because the bar starts at cell 36 and its twelfth cell, 47,
    // ends the line; a larger count would run into the date line.
    const int configured = std::clamp(v.m_RelaySettings[CLadderGrid::kExpansionSetting], 0, kExpansionCells);
    const int reported = std::clamp(v.m_nRelayExpansion, 0, kExpansionCells);
    std::fill(cells + 36, cells + 36 + configured, kExpansionConfigured);
    // Drawn second so that reported modules cover configured ones: with 5 configured and 3
    // reported, cells 36 to 38 show the reported mark and 39 and 40 the configured one.
    std::fill(cells + 36, cells + 36 + reported, kExpansionReported);
    const PanelClockTime date = v.m_bLinked ? RelayClockTime() : PcClockTime();
    PutYear(cells, 52, date.year);
    cells[56] = LcdGlyph::Point;
    PutDigits(cells, 57, date.month, 2);
    cells[59] = LcdGlyph::Point;
    PutDigits(cells, 60, date.day, 2);
}

// The arrays returned belong to the view and are read in place. The default branch serves 'G' and
// would also take an unlisted letter.
const int* CLadderRelayPanel::FamilyStates(char letter) const
{
    switch (letter) {
    case 'M': return m_view.m_MState;
    case 'N': return m_view.m_NState;
    case 'T': return m_view.m_TOutput;
    case 'C': return m_view.m_COutput;
    case 'R': return m_view.m_ROutput;
    default: return m_view.m_GOutput;
    }
}

// Four lines of sixteen numbers: the high digit and '.', then the low
// digits 0-9 (line 0 from 1 on the first page) or A-F, each inverted while
// its operand is on.
void CLadderRelayPanel::StatusFamilyPage(char letter, int half)
{
    const int* states = FamilyStates(letter);
    int* cells = m_view.m_anLcdGlyph;
    cells[0] = CharToGlyph(letter);
    for (int line = 0; line < 4; ++line) {
        const int high = 2 * half + line / 2;
        const int cell = 16 * line;
        cells[cell + 1] = DigitGlyph(high);
        cells[cell + 2] = LcdGlyph::Point;
        const bool letters = line % 2 != 0;
        // Numbering starts at 01, so the first line of a first page skips low digit 0; its state
        // index would be -1. Column 3 stays empty there, which keeps the digits aligned with the
        // lines below.
        const int firstLow = letters ? 10 : (high == 0 ? 1 : 0);
        const int lastLow = letters ? 15 : 9;
        for (int low = firstLow; low <= lastLow; ++low) {
            const int column = letters ? 3 + low - 10 : 3 + low;
            // The states are stored from number 01 at index 0: M21 is read from 16 * 2 + 1 - 1 =
            // 32.
            cells[cell + column] = StateGlyph(HexGlyph(low), states[16 * high + low - 1]);
        }
    }
}

// The argument first is the zero-based index of the top line's channel; the name shows it counted
// from 1, so first 4 gives channels 5 to 8.
void CLadderRelayPanel::StatusAnalogInputs(int first, bool current)
{
    int* cells = m_view.m_anLcdGlyph;
    for (int line = 0; line < 4; ++line) {
        const int cell = 16 * line;
        PutChannelName(cells, cell + 1, "A", first + line + 1);
        cells[cell + 4] = LcdGlyph::Equals;
        const float volts = m_view.m_fAnalogIn[first + line];
        if (current) {
            // A current is four times the voltage reading, capped at 20 mA: 4.5 V shows as 18.00
            // and 5.2 V, which would give 20.8, as 20.00.
            PutHundredths(cells, cell + 5, std::min(volts * 4, kHighestCurrent));
            PutText(cells, cell + 10, "mA");
        } else {
            PutHundredths(cells, cell + 5, volts);
            cells[cell + 10] = CharToGlyph('V');
        }
    }
}

// Tenths of a degree, right-aligned to cell 12.
void CLadderRelayPanel::StatusTemperatures()
{
    int* cells = m_view.m_anLcdGlyph;
    const bool fahrenheit = m_view.m_bTempFahrenheit != 0;
    for (int line = 0; line < 4; ++line) {
        const int cell = 16 * line;
        PutChannelName(cells, cell + 1, "AT", line + 1);
        cells[cell + 5] = LcdGlyph::Equals;
        const int celsius = m_view.m_anTempRaw[line];
        // The raw value is in tenths of a degree Celsius, so the offset of 32 degrees is 320. A
        // raw 250 (25.0) becomes 250 * 9 / 5 + 320 = 770, shown as 77.0. Multiplying before the
        // integer division keeps the tenths.
        const int tenths = fahrenheit ? celsius * 9 / 5 + 320 : celsius;
        const CString text = FormatFixedDigits(tenths / 10.0f, 1, 1);
        // Seven characters fill cells 6 to 12, between the equals sign and the degree mark. A
        // longer text keeps its last seven; a four-character one such as 77.0 starts at cell 9.
        const int length = std::min(text.GetLength(), 7);
        PutText(cells, cell + 13 - length, static_cast<const char*>(text) + text.GetLength() - length);
        cells[cell + 13] = kDegree;
        cells[cell + 14] = CharToGlyph(fahrenheit ? 'F' : 'C');
    }
}

void CLadderRelayPanel::StatusAnalogOutputs()
{
    int* cells = m_view.m_anLcdGlyph;
    for (int line = 0; line < 4; ++line) {
        const int cell = 16 * line;
        const int output = line + 1;
        PutChannelName(cells, cell + 1, "AQ", output);
        cells[cell + 5] = LcdGlyph::Equals;
        const int mode = m_view.AnalogOutputMode(output);
        // Modes 2 and 4 are shown in mA and every other mode in V; the same flag scales the
        // running value below.
        const bool current = mode == 2 || mode == 4;
        if (current)
            PutText(cells, cell + 11, "mA");
        else
            cells[cell + 11] = CharToGlyph('V');
        if (Running(m_view)) {
            const float value = m_view.m_fAqShown[line];
            // The voltage is cut to hundredths before it is multiplied by 4, so a current moves in
            // steps of 0.04 mA: 1.239 becomes 123 and shows as 4.92, not 4.96.
            PutHundredths(cells, cell + 6, current ? int(value * 100) * 0.04f : value);
        } else {
            // While the program is stopped the line shows the set value from the program, not
            // m_fAqShown.
            PutAnalogOutputSetValue(cell + 6, output);
        }
    }
}

// The output's set value as the program holds it: an operand's name
// unchanged, a number as dd.dd (already times 4 for a current output).
void CLadderRelayPanel::PutAnalogOutputSetValue(int cell, int output)
{
    // The value is formatted into a local buffer, because a point may have to go between its
    // glyphs before they reach the display. Only the first four glyphs are used.
    int glyphs[CQM5LADDERView::kHmiValueGlyphs];
    std::fill(std::begin(glyphs), std::end(glyphs), LcdGlyph::Blank);
    m_view.FormatHmiFieldValue('O', output, 1, glyphs);
    int* cells = m_view.m_anLcdGlyph;
    // Four digit glyphs mean a number: 1234 is written as 12.34 in five cells. One glyph that is
    // no digit makes it a name, copied as it is into four cells, with the fifth left untouched.
    if (std::all_of(glyphs, glyphs + 4, IsDigitGlyph)) {
        const int dotted[5] = {glyphs[0], glyphs[1], LcdGlyph::Point, glyphs[2], glyphs[3]};
        std::copy(dotted, dotted + 5, cells + cell);
    } else {
        std::copy(glyphs, glyphs + 4, cells + cell);
    }
}
