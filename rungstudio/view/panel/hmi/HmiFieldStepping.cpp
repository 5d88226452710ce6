// Up and Down on an HMI field being edited: ON and OFF of a bit field, a
// clock element's week days, times and dates, and otherwise the digit or
// operand under the cursor.
#include "view/panel/CLadderRelayPanel.h"

#include "view/CQM5LADDERView.h"
#include "view/hmi/HmiGlyphCodes.h"
#include "view/panel/PanelCells.h"
#include "view/panel/hmi/HmiFieldLine.h"

#include "grid/HmiScreenFields.h"
#include "protocol/RelayCalendar.h"

#include <algorithm>

using namespace PanelCells;
using namespace HmiFieldLine;

namespace {

const int kFirstValueColumn = 6;
const int kSecondValueColumn = 9;
const int kDateMode = 3;
// The field holds no year: year 0 is a leap year, so February keeps its
// 29th; clamped to its month, the longest day names the month's last.
const int kNoYear = 0;
const int kLongestDay = 31;

int Wrap(int value, int low, int high)
{
    if (value > high)
        return low;
    return value < low ? high : value;
}

// The two-digit value ending at the cell; `fallback` when the cells show
// no number.
int ShownTwoDigits(const int* cells, int ones, int fallback)
{
    if (!IsDigitGlyph(cells[ones - 1]) || !IsDigitGlyph(cells[ones]))
        return fallback;
    return 10 * (cells[ones - 1] - LcdGlyph::FirstDigit) + cells[ones] - LcdGlyph::FirstDigit;
}

// ON becomes OFF and OFF becomes ON, from the 'O' under the cursor; the
// marker value follows what is shown.
void ToggleOnOff(int* cells, int& markerValue)
{
    const bool on = GlyphToChar(cells[1]) == 'N';
    if (on) {
        std::copy(std::begin(HmiGlyph::kOffMark), std::end(HmiGlyph::kOffMark), cells);
    } else {
        std::copy(std::begin(HmiGlyph::kOnMark), std::end(HmiGlyph::kOnMark), cells);
        cells[2] = LcdGlyph::Blank;
    }
    markerValue = on ? 0 : 1;
}

// A clock element's field by its mode and sub-field: the first value under
// column 6, the second under column 9; a date's digits one at a time.
void StepClockField(CLadderRelayPanel& panel, CQM5LADDERView& v, const BYTE* line, int up)
{
    const BYTE* record = v.m_RtcTable.Record(FieldNumber(line + kNumberByte));
    if (!record)
        return;
    const int mode = record[1] >> 4;
    const int subField = CharDigitValue(char(line[kSubFieldByte]));
    const int cursor = v.m_nLcdCursor;
    const int column = cursor % kColumns;
    const int delta = up ? 1 : -1;
    int* cells = v.m_anLcdGlyph;
    if (mode == kDateMode && subField == 1) {
        const int shown = IsDigitGlyph(cells[cursor]) ? cells[cursor] - LcdGlyph::FirstDigit : v.m_anEditDigit[cursor];
        v.m_anEditDigit[cursor] = Wrap(shown + delta, 0, 9);
        cells[cursor] = DigitGlyph(v.m_anEditDigit[cursor]);
        return;
    }
    if (column != kFirstValueColumn && column != kSecondValueColumn)
        return;
    const bool first = column == kFirstValueColumn;
    if (mode != kDateMode && subField == 1) {
        int& weekday = first ? v.m_nEditWeekday : v.m_nEditWeekday2;
        weekday = Wrap(panel.LangGlyphPairCode(cursor - 1, cursor) + delta, 0, 6);
        panel.WriteLangGlyphPair(weekday, cursor - 1, cursor);
        return;
    }
    const auto step = [&](int& value, int low, int high) {
        value = Wrap(ShownTwoDigits(cells, cursor, value) + delta, low, high);
    };
    int value = 0;
    if (mode != kDateMode && (subField == 2 || subField == 3)) {
        const bool on = subField == 2;
        int& edited = first ? (on ? v.m_nEditHour : v.m_nEditOffHour) : (on ? v.m_nEditMinute : v.m_nEditOffMinute);
        step(edited, 0, first ? 23 : 59);
        value = edited;
    } else if (mode == kDateMode && (subField == 2 || subField == 3)) {
        const bool on = subField == 2;
        int& month = on ? v.m_nEditMonth : v.m_nEditOffMonth;
        int& day = on ? v.m_nEditDay : v.m_nEditOffDay;
        if (first) {
            step(month, 1, 12);
            value = month;
        } else {
            // The day keeps within the month the field shows beside it.
            const int shownMonth = ShownTwoDigits(cells, cursor - (kSecondValueColumn - kFirstValueColumn), month);
            step(day, 1, ClampDayOfMonth(kNoYear, shownMonth, kLongestDay));
            value = day;
        }
    } else {
        return;
    }
    PutDigits(cells, cursor - 1, value, 2);
}

} // namespace

void CLadderRelayPanel::StepHmiFieldValue(int up)
{
    CQM5LADDERView& v = m_view;
    const int cursor = v.m_nLcdCursor;
    const BYTE* line = LineOfCell(v, cursor);
    if (!line)
        return;
    int* cells = v.m_anLcdGlyph;
    cells[cursor] = v.m_nCursorGlyph;
    const bool clock = IsValueField(line, 'R');
    if (clock)
        StepClockField(*this, v, line, up);
    else if (GlyphToChar(cells[cursor]) == 'O')
        ToggleOnOff(cells + cursor, v.m_nHmiMarkerValue);
    else
        StepOperandDigit(up);
    const int first = cursor - cursor % kColumns;
    std::copy(cells + first, cells + first + kColumns, v.m_HmiGlyphs[v.m_nHmiScreen - 1] + first);
    v.m_nCursorGlyph = cells[cursor];
}
