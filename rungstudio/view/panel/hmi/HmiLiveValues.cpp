// The values an HMI screen's fields show while the program runs: bits,
// timers, counters, clocks and comparators on their whole line, and every
// inline field over its own cells. A field naming a number outside its
// table shows no value.
#include "view/panel/CLadderRelayPanel.h"

#include "view/CQM5LADDERView.h"
#include "view/hmi/HmiGlyphCodes.h"
#include "view/panel/PanelCells.h"
#include "view/panel/PanelClockTime.h"

#include "grid/HmiScreenFields.h"

#include <algorithm>
#include <iterator>

using namespace PanelCells;

namespace {

// Writes the current state of program elements into the view's LCD glyph buffer. The whole-line
// methods take d, the buffer index where the line begins, and place the value from offset 5 on;
// the inline method builds the value in a local array and copies it over the field's own cells.
// Digits come from FormatHmiDigits, which yields placeholders when its placeholder argument is 1
// and the view is neither simulating nor monitoring. Numbers count from 1 and are checked before
// they index a state array. LiveBit serves both whole-line and inline bits.
const int kElements = 31;
const int kTimerTenthsBase = 1;
const int kTimerSecondsBase = 2;
const int kMinuteBase = 4;
const int kDateClockMode = 3;
const int kGateTimeMode = kHmiGateTimeCounterMode;
const int kRowValueCell = 5;

bool IsElement(int number)
{
    return number >= 1 && number <= kElements;
}

// The two characters are read in base 16, high digit first: "12" gives 1 * 16 + 2 = 18.
int FieldNumber(const char* digits)
{
    return CharDigitValue(digits[0]) * 16 + CharDigitValue(digits[1]);
}

} // namespace

// Returns the stored state, or -1 when the letter has no bits here or the number lies outside
// them. Callers must sort out a negative result before reading the state as on or off.
int CLadderRelayPanel::LiveBit(char letter, int number) const
{
    const CQM5LADDERView& v = m_view;
    const auto bit = [number](const int* states, int count) { return number >= 1 && number <= count ? states[number - 1] : -1; };
    switch (letter) {
    case 'I': return bit(v.m_IState, 12);
    case 'X': return bit(v.m_XState, 12);
    case 'Z': return bit(v.m_ZState, 4);
    case 'M': return bit(v.m_MState, 63);
    case 'N': return bit(v.m_NState, 63);
    default: return -1;
    }
}

// Hundredths of a volt, or of a milliampere for a current output.
float CLadderRelayPanel::AnalogOutputHundredths(int number) const
{
    if (number < 1 || number > 4)
        return 0;
    const int mode = m_view.AnalogOutputMode(number);
    // The value is cut to whole hundredths before the scaling, so a scaled output moves in steps
    // of four: 2.50 becomes 250, then 1000, which reads 10.00.
    const int hundredths = int(m_view.m_fAqShown[number - 1] * 100);
    return float(mode == 2 || mode == 4 ? hundredths * 4 : hundredths);
}

// Placeholders offline; "ON" or "OFF" while running. A marker's value can
// be changed while the program runs.
void CLadderRelayPanel::RenderBitValue(int d, char letter, int number)
{
    CQM5LADDERView& v = m_view;
    int* cells = v.m_anLcdGlyph + d + kRowValueCell;
    const bool running = v.m_bSimulating || v.m_bMonitoring;
    // Assigned on both outcomes, so a flag left by an earlier drawing is cleared once the program
    // stops or the line holds another letter.
    v.m_HmiFieldStart[d + kRowValueCell] = running && (letter == 'M' || letter == 'N');
    const int state = LiveBit(letter, number);
    // While running, a state of -1 matches no branch and the cells stay as they were.
    if (!running) {
        std::fill(cells, cells + 3, LcdGlyph::Placeholder);
    } else if (state > 0) {
        std::copy(std::begin(HmiGlyph::kOnMark), std::end(HmiGlyph::kOnMark), cells);
        // ON is one glyph shorter than OFF, so without this blank the last letter of an earlier
        // OFF would remain.
        cells[2] = LcdGlyph::Blank;
    } else if (state == 0) {
        std::copy(std::begin(HmiGlyph::kOffMark), std::end(HmiGlyph::kOffMark), cells);
    }
}

// The preset or the current value with its point by the time base, and
// the unit.
void CLadderRelayPanel::RenderTimerValue(int d, int number, bool setting)
{
    CQM5LADDERView& v = m_view;
    if (!IsElement(number))
        return;
    int* cells = v.m_anLcdGlyph + d;
    const STimerState& timer = v.m_TimerState[number - 1];
    int g[4];
    // A preset passes 0 and shows its digits even offline; a current value passes 1 and turns into
    // placeholders there. Either way four glyphs fill g, so the placements below suit both.
    FormatHmiDigits(7, 4, setting ? 0 : 1, g, float(setting ? timer.nPreset : timer.nValue));
    // The low half of this byte is the time base; the mode sits in the high half and has to be
    // masked off.
    const int base = v.m_TimerTable.Record(number)[1] & 0x0F;
    if (base == kTimerTenthsBase) {
        // A value of 1234 reads 12.34 with this base, 123.4 with the next and 1234 with the
        // others.
        const int placed[5] = {g[0], g[1], LcdGlyph::Point, g[2], g[3]};
        std::copy(placed, placed + 5, cells + 5);
    } else if (base == kTimerSecondsBase) {
        const int placed[5] = {g[0], g[1], g[2], LcdGlyph::Point, g[3]};
        std::copy(placed, placed + 5, cells + 5);
    } else {
        std::copy(g, g + 4, cells + 5);
    }
    const int* unit = base == kMinuteBase ? HmiGlyph::kMinutesUnit : HmiGlyph::kSecondsUnit;
    std::copy(unit, unit + 3, cells + 10);
}

// Presets (in the gate-time mode the gate time and the two limits, by the
// field's type) or the count; the gate-time counter's current value is its
// output.
void CLadderRelayPanel::RenderCounterValue(int d, int number, int type, bool setting)
{
    CQM5LADDERView& v = m_view;
    if (!IsElement(number))
        return;
    int* cells = v.m_anLcdGlyph + d;
    const SCounterState& counter = v.m_CounterState[number - 1];
    const bool gateTime = v.m_CounterTable.Record(number)[1] >> 4 == kGateTimeMode;
    int g[6];
    if (!setting) {
        if (!gateTime) {
            FormatHmiDigits(8, 6, 1, g, float(counter.nCount));
            std::copy(g, g + 6, cells + 5);
            return;
        }
        // The output is shown without FormatHmiDigits, so the offline case has to be tested here.
        const bool running = v.m_bSimulating || v.m_bMonitoring;
        if (!running)
            std::fill(cells + 5, cells + 8, LcdGlyph::Placeholder);
        else if (v.m_COutput[number - 1])
            std::copy(std::begin(HmiGlyph::kOnMark), std::end(HmiGlyph::kOnMark), cells + 5);
        else
            std::copy(std::begin(HmiGlyph::kOffMark), std::end(HmiGlyph::kOffMark), cells + 5);
        return;
    }
    if (!gateTime) {
        FormatHmiDigits(8, 6, 0, g, float(counter.nPreset));
        std::copy(g, g + 6, cells + 5);
        return;
    }
    if (type == 1) {
        // Width 8 selects the four-digit form of kind 8, leaving the last two places of g unset; a
        // gate time of 250 reads 02.50.
        FormatHmiDigits(8, 8, 0, g, float(counter.nGateTime));
        const int placed[5] = {g[0], g[1], LcdGlyph::Point, g[2], g[3]};
        std::copy(placed, placed + 5, cells + 5);
        std::copy(std::begin(HmiGlyph::kSecondsUnit), std::end(HmiGlyph::kSecondsUnit), cells + 10);
    } else if (type == 2 || type == 3) {
        // The six digits end at offset 10, clear of the limit mark at offset 12.
        FormatHmiDigits(8, 6, 0, g, float(type == 2 ? counter.nOnThreshold : counter.nOffThreshold));
        std::copy(g, g + 6, cells + 5);
        cells[12] = type == 2 ? LcdGlyph::UpperLimit : LcdGlyph::LowerLimit;
    }
}

// The clock's date (mode 3) or week day and time: the PC's while
// simulating, the relay's while monitoring; placeholders offline.
void CLadderRelayPanel::RenderClockValue(int d, int number)
{
    CQM5LADDERView& v = m_view;
    if (!IsElement(number))
        return;
    int* cells = v.m_anLcdGlyph + d;
    const bool date = v.m_RtcTable.Record(number)[1] >> 4 == kDateClockMode;
    const bool running = v.m_bSimulating || v.m_bMonitoring;
    // Eight places are laid out first and the separators set over them, so a part not filled in
    // later stays a placeholder.
    std::fill(cells + 5, cells + 13, LcdGlyph::Placeholder);
    cells[7] = date ? LcdGlyph::Point : LcdGlyph::Blank;
    cells[10] = date ? LcdGlyph::Point : LcdGlyph::Colon;
    if (!running)
        return;
    // Monitoring is tested first, so the relay's clock wins if both flags are set.
    const PanelClockTime time = v.m_bMonitoring ? RelayClockTime() : PcClockTime();
    if (date) {
        // A negative year leaves its two placeholders standing, while month and day are still
        // written.
        if (time.year >= 0)
            PutDigits(cells, 5, time.year, 2);
        PutDigits(cells, 8, time.month, 2);
        PutDigits(cells, 11, time.day, 2);
        return;
    }
    cells[5] = cells[6] = LcdGlyph::Blank;
    // The positions here count from the start of the glyph buffer, hence d + 5, whereas PutDigits
    // counts from the pointer it is given.
    WriteLangGlyphPairAlt(time.weekday, d + 5, d + 6);
    PutDigits(cells, 8, time.hour, 2);
    PutDigits(cells, 11, time.minute, 2);
}

// A comparator's value by the field's type, in volts with two decimals.
void CLadderRelayPanel::RenderCompareValue(int d, int number, int type, bool setting)
{
    CQM5LADDERView& v = m_view;
    if (!IsElement(number))
        return;
    int* cells = v.m_anLcdGlyph + d;
    cells[10] = CharToGlyph('V');
    const SCompareState& compare = v.m_CompareState[number - 1];
    const int value = type == 1 ? compare.nAx : type == 2 ? compare.nAy : compare.nReference;
    int g[4];
    FormatHmiDigits(10, 4, setting ? 0 : 1, g, float(value));
    // A value of 330 reads 03.30; for a current value offline the point stands between
    // placeholders.
    const int placed[5] = {g[0], g[1], LcdGlyph::Point, g[2], g[3]};
    std::copy(placed, placed + 5, cells + 5);
    const int mode = v.m_CompareTable.Record(number)[1] >> 4;
    if (mode >= 1 && mode <= 3 && (type == 1 || type == 2))
        cells[12] = CharToGlyph(type == 1 ? 'x' : 'y');
}

// The value over the field's own cells, right-aligned, the name giving way.
void CLadderRelayPanel::RenderLiveInlineField(const HmiElement& field)
{
    CQM5LADDERView& v = m_view;
    const int number = FieldNumber(field.digits);
    // Seven places hold the longest value, that of 'W'. Each early return below comes before the
    // final copy, so the field's cells then keep what they showed.
    int shown[7];
    std::fill(std::begin(shown), std::end(shown), LcdGlyph::Blank);
    int g[6];
    int count = 0;
    switch (field.letter) {
    case 'A':
        if (number < 1 || number > 8)
            return;
        // Kind 28 scales to hundredths itself: 3.30 gives 330 and reads 03.30.
        FormatHmiDigits(28, 4, 0, g, v.m_fAnalogIn[number - 1]);
        shown[0] = g[0], shown[1] = g[1], shown[2] = LcdGlyph::Point, shown[3] = g[2], shown[4] = g[3];
        count = 5;
        break;
    case 'T': {
        if (!IsElement(number))
            return;
        FormatHmiDigits(7, 4, 0, g, float(v.m_TimerState[number - 1].nValue));
        const int base = v.m_TimerTable.Record(number)[1] & 0x0F;
        const int point = base == kTimerTenthsBase ? 2 : base == kTimerSecondsBase ? 3 : -1;
        // For 1234, point 2 gives 12.34 and point 3 gives 123.4. Without a point k starts at 1, so
        // a blank leads and the digits still end in the fifth cell.
        for (int i = 0, k = point < 0 ? 1 : 0; i < 4; ++i, ++k) {
            if (k == point)
                shown[k++] = LcdGlyph::Point;
            shown[k] = g[i];
        }
        count = 5;
        break;
    }
    case 'C':
        if (!IsElement(number))
            return;
        // Four cells get the four-digit form, other widths the six-digit one. The copy reads this
        // many glyphs from g, so the width must not exceed six.
        count = field.width;
        FormatHmiDigits(8, count == 4 ? 8 : 6, 0, g, float(v.m_CounterState[number - 1].nCount));
        std::copy(g, g + count, shown);
        break;
    case 'D':
        if (number < 1 || number > LadderRegisterValues::kRegisterCount)
            return;
        // Kind 31 puts a minus or a blank before five digits: -42 reads -00042.
        FormatHmiDigits(31, 6, 0, g, float(v.m_DRValues[number - 1][0]));
        std::copy(g, g + 6, shown);
        count = 6;
        break;
    case 'O':
        if (number < 1 || number > 4)
            return;
        // The value is in hundredths already, so kind 30 does not scale it as kind 28 does.
        FormatHmiDigits(30, 4, 0, g, AnalogOutputHundredths(number));
        shown[0] = g[0], shown[1] = g[1], shown[2] = LcdGlyph::Point, shown[3] = g[2], shown[4] = g[3];
        shown[5] = CharToGlyph(v.AnalogOutputMode(number) % 2 == 0 ? 'm' : 'V');
        count = 6;
        break;
    case 'W':
        if (number < 1 || number > 4)
            return;
        // The raw value is in tenths, with the sign in the first place: -255 reads -0025.5.
        FormatHmiDigits(29, 6, 0, g, float(v.m_anTempRaw[number - 1]));
        std::copy(g, g + 5, shown);
        shown[5] = LcdGlyph::Point;
        shown[6] = g[5];
        count = 7;
        break;
    default: {
        const int state = LiveBit(field.letter, number);
        if (state < 0)
            return;
        const int* mark = state ? HmiGlyph::kOnMark : HmiGlyph::kOffMark;
        std::copy(mark, mark + (state ? 2 : 3), shown);
        // The mark has two or three glyphs; the blanks up to the fourth cell wipe what stood there
        // before.
        count = 4;
        break;
    }
    }
    // A narrower field cuts the value at its right end, which keeps the copy out of the
    // neighbouring cells.
    count = std::min(count, field.width);
    std::copy(shown, shown + count, v.m_anLcdGlyph + field.cell);
}
