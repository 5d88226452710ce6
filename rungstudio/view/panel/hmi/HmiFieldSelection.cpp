// Picking a field of the HMI screen shown: where its editable value starts,
// the state of a marker it shows, the element's setting shown for editing,
// and the change of the operand kind a value field takes its value from.
#include "view/panel/CLadderRelayPanel.h"

#include "view/CQM5LADDERView.h"
#include "view/panel/PanelCells.h"
#include "view/panel/hmi/HmiFieldLine.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <iterator>

using namespace HmiFieldLine;
using PanelCells::IsDigitGlyph;

namespace {

// Compared with the high half of byte 1 of a clock's record, which ClockMode returns.
const int kDateMode = 3;
const int kGateTimeMode = kHmiGateTimeCounterMode;
// Value cells run from column 5. Five hold four digits and a point, as in 12.34; a count takes
// six, up to column 10.
const int kValueColumn = 5;
const int kValueCells = 5;
const int kCounterCells = 6;
const int kMarkers = 63;
const BYTE kInline = CHmiScreenReader::kInlineField;
const BYTE kBitRow = CHmiScreenReader::kCurrentRow;
// The low half of byte 1 of a timer's record. It decides where the point goes among four digits;
// any other base shows them without one.
enum TimeBase { Hundredths = 1, Tenths = 2 };

// The column of the line's first inline field, -1 for none.
int FirstInlineColumn(const BYTE* line)
{
    // Just the first inline field of a line is found, so a second one on the same line gets no
    // mark.
    const BYTE* found = std::find(line, line + kColumns, kInline);
    return found == line + kColumns ? -1 : int(found - line);
}

int ClockMode(CQM5LADDERView& v, int number)
{
    const BYTE* record = v.m_RtcTable.Record(number);
    return record ? record[1] >> 4 : 0;
}

int CounterMode(CQM5LADDERView& v, int number)
{
    const BYTE* record = v.m_CounterTable.Record(number);
    // Without a record the mode reads 0, which callers treat as an ordinary six-digit count.
    return record ? record[1] >> 4 : 0;
}

int TimerBase(CQM5LADDERView& v, int number)
{
    const BYTE* record = v.m_TimerTable.Record(number);
    return record ? record[1] & 0x0F : 0;
}

// The column a value field's editing starts on: its first digit, or the
// number of the operand it shows.
int ValueFieldMark(CQM5LADDERView& v, const BYTE* line, const int* cells)
{
    // The choice depends on the glyphs now on the LCD, so the screen must be rendered before the
    // fields are marked. A digit in the first value cell means a constant; otherwise the cursor
    // goes to the operand's number.
    switch (char(line[kKindByte])) {
    case 'C':
    case 'G':
    case 'T': return IsDigitGlyph(cells[5]) ? 5 : 8;
    case 'D': return IsDigitGlyph(cells[7]) ? 7 : 9;
    case 'O': return IsDigitGlyph(cells[6]) ? 6 : 9;
    // A date starts on its first digit. The other modes start on column 6, the second cell of the
    // first value, because StepClockField changes those values from columns 6 and 9 alone.
    case 'R': return ClockMode(v, FieldNumber(line + kNumberByte)) == kDateMode ? 5 : 6;
    default: return -1;
    }
}

} // namespace

void CLadderRelayPanel::MarkHmiValueFields()
{
    CQM5LADDERView& v = m_view;
    // Cleared before the range check, so that with no screen shown PickHmiField finds no mark left
    // from an earlier one.
    std::fill(std::begin(v.m_HmiFieldStart), std::end(v.m_HmiFieldStart), 0);
    if (v.m_nHmiScreen < 1 || v.m_nHmiScreen > CLadderGrid::kHmiScreenCount)
        return;
    // Marks are indexed by LCD cell, at most one to a line, so PickHmiField can take the index of
    // the first one as the cursor position.
    for (int first = 0; first < CHmiScreenReader::kCells; first += kColumns) {
        const BYTE* line = v.m_HmiScreens[v.m_nHmiScreen - 1] + first;
        int* marks = v.m_HmiFieldStart + first;
        const bool markerRow = (line[0] == CHmiScreenReader::kParameterRow || line[0] == kBitRow) && line[kKindByte] == 'M';
        if (markerRow) {
            marks[kValueColumn] = v.m_bRunMenu ? 1 : 0;
        } else if (line[0] == CHmiScreenReader::kParameterRow) {
            const int column = ValueFieldMark(v, line, v.m_anLcdGlyph + first);
            if (column >= 0)
                marks[column] = 1;
        } else {
            const int column = FirstInlineColumn(line);
            // The bound keeps an inline code in the last column from reading the next line's first
            // byte as its letter.
            if (column >= 0 && column + 1 < kColumns && line[column + 1] == 'M')
                marks[column] = v.m_bRunMenu ? 1 : 0;
        }
    }
}

void CLadderRelayPanel::FindHmiMarkerField()
{
    // Loads the marker's present state into m_nHmiMarkerValue, the value ToggleOnOff flips and
    // CommitBitField writes; OK without a toggle therefore writes back the state read here.
    CQM5LADDERView& v = m_view;
    const int cursor = v.m_nLcdCursor;
    const BYTE* line = LineOfCell(v, cursor);
    if (!line)
        return;
    const BYTE* at = line + cursor % kColumns;
    int number = -1;
    // A bit row's number is read from fixed columns wherever the cursor stands; an inline field is
    // recognised only with the cursor on its first byte.
    if (line[0] == kBitRow && line[kKindByte] == 'M')
        number = FieldNumber(line + kNumberByte);
    else if (at[0] == kInline && cursor % kColumns + 3 < kColumns && at[1] == 'M')
        number = FieldNumber(at + 2);
    // The digits 3F give 3 * 16 + 15 = 63, the last marker. For a number outside the range the
    // earlier value stays.
    if (number >= 1 && number <= kMarkers)
        v.m_nHmiMarkerValue = v.m_MState[number - 1] ? 1 : 0;
}

void CLadderRelayPanel::StoreHmiFieldDigit()
{
    CQM5LADDERView& v = m_view;
    const int cursor = v.m_nLcdCursor;
    const BYTE* line = LineOfCell(v, cursor);
    if (!line)
        return;
    int* cells = v.m_anLcdGlyph;
    // The cell may hold the cursor bar, so the glyph it covered is put back first.
    cells[cursor] = v.m_nCursorGlyph;
    const char kind = char(line[kKindByte]);
    // strchr also matches the string's terminating zero, so a zero kind byte has to be refused
    // separately.
    if (line[0] != CHmiScreenReader::kParameterRow || !std::strchr("CGT", kind) || !kind)
        return;
    const int number = FieldNumber(line + kNumberByte);
    const int subField = CharDigitValue(char(line[kSubFieldByte]));
    int glyphs[CQM5LADDERView::kHmiValueGlyphs];
    std::fill(std::begin(glyphs), std::end(glyphs), 0);
    v.FormatHmiFieldValue(kind, number, subField, glyphs);
    int count = kValueCells;
    if (kind == 'T' && subField == 1 && IsDigitGlyph(glyphs[0])) {
        const int base = TimerBase(v, number);
        // The digits 1234 become 12.34 in hundredths and 123.4 in tenths. An operand does not
        // begin with a digit and gets no point.
        const int pointAt = base == Hundredths ? 2 : base == Tenths ? 3 : -1;
        if (pointAt > 0) {
            std::copy_backward(glyphs + pointAt, glyphs + 4, glyphs + 5);
            glyphs[pointAt] = LcdGlyph::Point;
        }
    } else if (kind == 'C' && !(CounterMode(v, number) == kGateTimeMode && subField == 1)) {
        // A count has six digits: the sixth is not dropped.
        count = kCounterCells;
    }
    const int first = cursor - cursor % kColumns;
    int* hmi = v.m_HmiGlyphs[v.m_nHmiScreen - 1];
    // Column 10 is the unit's cell but also the sixth digit of a count, so it is cleared before
    // the digits are written. A V, S or M there is kept unless a count overwrites it.
    const int unit = first + kValueColumn + kValueCells;
    const char unitChar = GlyphToChar(cells[unit]);
    if (unitChar != 'V' && unitChar != 'S' && unitChar != 'M')
        cells[unit] = hmi[unit] = LcdGlyph::Blank;
    for (int k = 0; k < count; ++k) {
        const int glyph = glyphs[k] ? glyphs[k] : int(LcdGlyph::Blank);
        cells[first + kValueColumn + k] = hmi[first + kValueColumn + k] = glyph;
    }
    // A letter in the first value cell, as in DR, means a two-letter operand, so the cursor moves
    // to the last cell of its number.
    if (std::isalpha(static_cast<unsigned char>(GlyphToChar(cells[first + kValueColumn]))))
        v.m_nLcdCursor = first + 8;
    v.m_nCursorGlyph = cells[v.m_nLcdCursor];
}

// The next operand kind in the value cells; a field that showed AR takes a
// constant written as zeros in the field's form.
void CLadderRelayPanel::ApplyHmiFieldEdit()
{
    CQM5LADDERView& v = m_view;
    const int cursor = v.m_nLcdCursor;
    const BYTE* line = LineOfCell(v, cursor);
    if (!line || line[0] != CHmiScreenReader::kParameterRow)
        return;
    const char kind = char(line[kKindByte]);
    if (kind == 'R')
        return;
    int* cells = v.m_anLcdGlyph;
    cells[cursor] = v.m_nCursorGlyph;
    const int first = cursor - cursor % kColumns;
    int* row = cells + first;
    // Read before CycleOperandPrefix changes these cells.
    const bool showedRamp = GlyphToChar(row[5]) == 'A' && GlyphToChar(row[6]) == 'R';
    const int number = FieldNumber(line + kNumberByte);
    const int subField = CharDigitValue(char(line[kSubFieldByte]));
    const bool gateTime = kind == 'C' && CounterMode(v, number) == kGateTimeMode && subField == 1;
    if (kind == 'D') {
        // The cell two lines down in column 12 tells whether the register belongs to a multiplier
        // display. The bound matters for a field on the last lines, where that cell would lie past
        // the LCD.
        const int below = first + 2 * kColumns + 12;
        const bool multiplier = below < CQM5LADDERView::kLcdCells && GlyphToChar(cells[below]) == 'M';
        if (!multiplier)
            row[6] = LcdGlyph::Blank;
        CycleOperandPrefix(first + 7, kValueCells);
    } else {
        CycleOperandPrefix(first + kValueColumn, kind == 'C' && !gateTime ? kCounterCells : kValueCells);
    }
    if (showedRamp) {
        const auto put = [&](int column, const char* text) {
            PanelCells::PutText(row, column, text);
        };
        if (gateTime) {
            put(5, "00.00");
            v.m_nLcdCursor = first + 5;
        } else if (kind == 'O') {
            put(6, "00.00");
        } else if (kind == 'T') {
            const int base = TimerBase(v, number);
            // The zeros follow the same time base as the point placed in StoreHmiFieldDigit.
            put(5, base == Hundredths ? "00.00" : base == Tenths ? "000.0" : "0000");
        }
    }
    // Read again because the cell or the cursor may have changed; a stale glyph would be written
    // back over the new operand at the next key.
    v.m_nCursorGlyph = cells[v.m_nLcdCursor];
}
