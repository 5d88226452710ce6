// One operand field of an HMI screen as LCD glyphs: its name, then the
// placeholders of an inline or current-value field, or the set value of a
// set-value field placed with its point, units and marks.
#include "view/CQM5LADDERView.h"

#include "view/hmi/HmiCellWriter.h"
#include "view/hmi/HmiGlyphCodes.h"

#include "grid/HmiScreenFields.h"
#include "hmi/CHmiScreenReader.h"
#include "hmi/LcdGlyphCodes.h"
#include "protocol/CRelayProtocol.h"

#include <algorithm>
#include <iterator>

namespace {

const int kColumns = CHmiScreenReader::kColumns;
const int P = LcdGlyph::Placeholder;
const int kPoint = LcdGlyph::Point;
const int kBlank = LcdGlyph::Blank;
const int kColon = LcdGlyph::Colon;

int NameDigitGlyph(int value)
{
    // A value above 15, as the upper part of a number over 255 would give, has no single digit and
    // shows as a blank.
    return value <= 15 ? CRelayProtocol::NibbleToHex(value) + LcdGlyph::AsciiOffset : kBlank;
}

// Tells a value that begins with the name of a referenced operand from one that begins with a
// digit. Names padded with a leading blank are not covered by this, so some callers test for
// kBlank as well.
bool IsLetterGlyph(int glyph)
{
    return glyph >= HmiGlyph::kFirstLetter;
}

// The timer's time base (low nibble of byte 2) picks where its point falls
// and which unit follows.
void PutTimerPlaceholders(const HmiCellWriter& out, int d, int base)
{
    static const int kForms[4][5] = {
        {P, P, kPoint, P, P}, {P, P, P, kPoint, P}, {P, P, P, P, kBlank}, {P, P, P, P, kBlank}};
    // The base comes from a nibble and can be 0 to 15; only 1 to 4 have a row in kForms, and for
    // the rest neither placeholders nor unit are drawn.
    if (base < 1 || base > 4)
        return;
    out.PutRun(d + 5, kForms[base - 1]);
    out.PutRun(d + 10, base == 4 ? HmiGlyph::kMinutesUnit : HmiGlyph::kSecondsUnit);
}

void PutUnitOfOutputMode(const HmiCellWriter& out, int cell, int mode)
{
    out.PutRun(cell, mode == 2 || mode == 4 ? HmiGlyph::kMilliampUnit : HmiGlyph::kVoltUnit);
}

// Whole-line analog fields show placeholders, current or set value alike.
void PutAnalogInputPlaceholders(const HmiCellWriter& out, int d)
{
    // Fills d+5 to d+9 and takes just the first glyph of the volt unit.
    out.PutRun(d + 5, {P, kPoint, P, P, HmiGlyph::kVoltUnit[0]});
}

void PutTemperaturePlaceholders(const HmiCellWriter& out, int d)
{
    out.PutRun(d + 5, {P, P, P, P, P, kPoint, P});
    out.PutRun(d + 12, HmiGlyph::kTemperatureUnit);
}

// Two value glyphs, then the point and two more when the first is a digit,
// else the two more at once; the cell after the last is returned.
int PutDigitsWithPoint(const HmiCellWriter& out, int cell, const int* val)
{
    out.PutRun(cell, val, 2);
    // Digits 1234 become 12.34 and take five cells. A reference such as AT01, or one that starts
    // with a blank, stays whole and takes four, so a caller that appends a unit must use the
    // returned cell.
    if (!IsLetterGlyph(val[0]) && val[0] != kBlank) {
        out.Put(cell + 2, kPoint);
        out.PutRun(cell + 3, val + 2, 2);
        return cell + 5;
    }
    out.PutRun(cell + 2, val + 2, 2);
    return cell + 4;
}

} // namespace

void CQM5LADDERView::RenderHmiField(char letter, int number, int type, int cell, int screen)
{
    // The screen number indexes both the text and the glyph array, so it is checked before either
    // is touched.
    if (screen < 0 || screen >= kHmiScreenCount)
        return;
    RenderHmiFieldInto(m_HmiScreens[screen], m_HmiGlyphs[screen], letter, number, type, cell);
}

void CQM5LADDERView::RenderHmiFieldInto(const BYTE* text, int* glyphs, char letter, int number, int type, int cell)
{
    // Checked before the marker is read from text[cell]; the writer below guards only the glyphs.
    if (cell < 0 || cell >= kHmiCells)
        return;
    const BYTE marker = text[cell];
    const bool inLine = marker == CHmiScreenReader::kInlineField;
    const int d = cell;
    // An inline field ends with its own line: the division rounds down to the line and adds one,
    // which gives the next line's first cell even when d starts a line. Other fields may run to
    // the end of the screen, because clock values continue on later lines.
    const HmiCellWriter out(glyphs, d, inLine ? (d / kColumns + 1) * kColumns : kHmiCells);
    out.Put(d + 1, BYTE(letter) + LcdGlyph::AsciiOffset);
    // The number is shown as two hexadecimal digits: 31 appears as 1F.
    out.Put(d + 2, NameDigitGlyph(number >> 4));
    out.Put(d + 3, NameDigitGlyph(number & 0x0F));
    if (inLine) {
        RenderInlinePlaceholders(out, letter, d);
        return;
    }
    // With any other marker only the name is drawn.
    if (marker != CHmiScreenReader::kParameterRow && marker != CHmiScreenReader::kCurrentRow)
        return;
    out.Put(d + 4, LcdGlyph::Equals);
    // Keeps the table lookups below within their records. A field whose number has no record still
    // shows its name and the equals sign.
    if (!HmiFieldHasRecord(letter, number))
        return;
    if (marker == CHmiScreenReader::kCurrentRow)
        RenderCurrentValueRow(out, letter, number, d);
    else
        RenderSetValueRow(out, letter, number, type, d);
}

void CQM5LADDERView::RenderInlinePlaceholders(const HmiCellWriter& out, char letter, int d)
{
    switch (letter) {
    case 'C': case 'D':
        // The cell at d holds the marker in the text and comes before the name, so the first
        // placeholder goes there and the other three follow the name at d+4.
        out.Put(d, P);
        out.PutRepeated(d + 4, P, 3);
        break;
    case 'T': case 'A':
        out.Put(d, P);
        out.Put(d + 4, P);
        break;
    case 'I': case 'Z': case 'X': case 'M':
        out.Put(d, P);
        break;
    default:
        break;
    }
}

void CQM5LADDERView::RenderCurrentValueRow(const HmiCellWriter& out, char letter, int number, int d)
{
    switch (letter) {
    case 'D': case 'C':
        out.PutRepeated(d + 5, P, 6);
        break;
    case 'T':
        PutTimerPlaceholders(out, d, m_TimerTable.Record(number)[1] & 0x0F);
        break;
    case 'R': {
        const bool dated = m_RtcTable.Record(number)[1] >> 4 == 3;
        // The run of eight goes first, because the two separators then overwrite its third and
        // sixth cells. The result is PP.PP.PP for a dated clock and PP PP:PP for the others.
        out.PutRepeated(d + 5, P, 8);
        out.Put(d + 7, dated ? kPoint : kBlank);
        out.Put(d + 10, dated ? kPoint : kColon);
        break;
    }
    case 'A':
        PutAnalogInputPlaceholders(out, d);
        break;
    case 'I': case 'Z': case 'M': case 'X':
        out.PutRepeated(d + 5, P, 3);
        break;
    case 'O':
        out.PutRun(d + 5, {P, P, kPoint, P, P});
        PutUnitOfOutputMode(out, d + 10, AnalogOutputMode(number));
        break;
    case 'W':
        PutTemperaturePlaceholders(out, d);
        break;
    default:
        break;
    }
}

void CQM5LADDERView::RenderSetValueRow(const HmiCellWriter& out, char letter, int number, int type, int d)
{
    int val[kHmiValueGlyphs];
    // The formatter fills only the glyphs its operand and mode provide, so the rest must already
    // be blank when the row is placed.
    std::fill(std::begin(val), std::end(val), kBlank);
    FormatHmiFieldValue(letter, number, type, val);
    switch (letter) {
    case 'C':
        PlaceCounterValue(out, m_CounterTable.Record(number)[1] >> 4, type, d, val);
        break;
    case 'D':
        // Six glyphs hold a sign or blank and five digits, or a reference padded with blanks.
        out.PutRun(d + 5, val, 6);
        break;
    case 'G':
        out.PutRun(d + 5, val, 2);
        if (!IsLetterGlyph(val[0])) {
            out.Put(d + 7, kPoint);
            out.PutRun(d + 8, val + 2, 2);
        }
        out.Put(d + 10, HmiGlyph::kVoltUnit[0]);
        break;
    case 'T':
        PlaceTimerValue(out, m_TimerTable.Record(number)[1] & 0x0F, d, val);
        break;
    case 'R':
        PlaceClockValue(out, m_RtcTable.Record(number)[1] >> 4, type, d, val);
        break;
    case 'O': {
        // The formatter puts the unit in val[4] and val[5]. It lands at d+10 after digits with a
        // point, but at d+9 directly after a reference.
        const int next = PutDigitsWithPoint(out, d + 5, val);
        out.PutRun(next, val + 4, 2);
        break;
    }
    case 'A':
        PutAnalogInputPlaceholders(out, d);
        break;
    case 'W':
        PutTemperaturePlaceholders(out, d);
        break;
    default:
        break;
    }
}

void CQM5LADDERView::PlaceCounterValue(const HmiCellWriter& out, int mode, int type, int d, const int* val)
{
    if (mode < kHmiGateTimeCounterMode) {
        out.PutRun(d + 5, val, 6);
        return;
    }
    // Modes above the gate-time mode show no value, only the name and equals sign drawn earlier.
    if (mode != kHmiGateTimeCounterMode)
        return;
    if (type == 1) {
        out.PutRun(d + 5, val, 2);
        // A reference gets a blank in place of the point: " T05" is drawn as " T 05", while the
        // digits 1234 give 12.34.
        out.Put(d + 7, val[0] == kBlank || IsLetterGlyph(val[0]) ? kBlank : kPoint);
        out.PutRun(d + 8, val + 2, 2);
        out.PutRun(d + 10, HmiGlyph::kSecondsUnit);
    } else if (type == 2 || type == 3) {
        out.PutRun(d + 5, val, 6);
        out.Put(d + 11, type == 2 ? LcdGlyph::UpperLimit : LcdGlyph::LowerLimit);
    }
}

void CQM5LADDERView::PlaceTimerValue(const HmiCellWriter& out, int base, int d, const int* val)
{
    switch (base) {
    case 1:
        PutDigitsWithPoint(out, d + 5, val);
        break;
    case 2:
        out.PutRun(d + 5, val, 2);
        if (!IsLetterGlyph(val[0])) {
            // The point falls one digit later than with base 1: 1234 is drawn as 123.4 in d+5 to
            // d+9.
            out.Put(d + 7, val[2]);
            out.Put(d + 8, kPoint);
            out.Put(d + 9, val[3]);
        }
        break;
    case 3: case 4:
        out.PutRun(d + 5, val, 4);
        out.Put(d + 9, kBlank);
        break;
    default:
        // Leaves before the unit is drawn, so an unknown base shows neither value nor unit.
        return;
    }
    out.PutRun(d + 10, base == 4 ? HmiGlyph::kMinutesUnit : HmiGlyph::kSecondsUnit);
}

// A clock's values over three lines: the days or years, then the on and
// the off time (or date) with their marks; mode 4 the day and a time.
void CQM5LADDERView::PlaceClockValue(const HmiCellWriter& out, int mode, int type, int d, const int* val)
{
    // Types 2 and 3 blank the name at d+1 to d+3, so this must run after RenderHmiFieldInto has
    // drawn it; the equals sign at d+4 stays.
    if (type == 2 || type == 3)
        out.PutRepeated(d + 1, kBlank, 3);
    if (mode >= 1 && mode <= 3) {
        const int separator = mode == 3 ? kPoint : kColon;
        // The twelve glyphs are used in fours: the first two pairs on the field's own row, the
        // next two at d+21 and the last two at d+37, which is d+5 moved on by 16 and 32 cells. A
        // field too near the end of the screen loses the later parts, since the writer drops them.
        out.PutRun(d + 5, {val[0], val[1], LcdGlyph::Minus, val[2], val[3]});
        out.PutRun(d + 21, {val[4], val[5], separator, val[6], val[7]});
        out.PutRun(d + 26, HmiGlyph::kOnMark);
        out.PutRun(d + 37, {val[8], val[9], separator, val[10], val[11]});
        out.PutRun(d + 42, HmiGlyph::kOffMark);
    } else if (mode == 4) {
        // Mode 4 fills only eight glyphs: the day name, then two pairs around a colon, then the
        // last pair behind a colon of its own at d+39.
        out.PutRun(d + 8, val, 2);
        out.PutRun(d + 21, {val[2], val[3], kColon, val[4], val[5]});
        out.PutRun(d + 39, {kColon, val[6], val[7]});
    }
}
