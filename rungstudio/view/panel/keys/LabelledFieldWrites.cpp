// The fields of the labelled element edit page written back into the
// records, and the value rows both layouts of the two-page elements share.
#include "view/panel/keys/ElementFieldWrites.h"

#include "view/CQM5LADDERView.h"
#include "view/panel/CLadderRelayPanel.h"
#include "view/panel/elements/ElementPageGlyphs.h"

#include "hmi/LcdGlyphCodes.h"
#include "hmi/LcdGlyphConversions.h"
#include "operands/OperandCodes.h"

namespace ElementFieldWrites {

using S = ElementFields::Step;

namespace {

constexpr int kColumns = 16;
constexpr int kMarkerCell = 63;
constexpr int kCounterGateTime = 8;
constexpr int kNoPoint = -1;

// Bytes are counted from 1 in this file, so Byte(r, 2) is r[1], the one with the mode in its high
// nibble.
BYTE& Byte(BYTE* r, int b)
{
    return r[b - 1];
}

BYTE Bcd(int v)
{
    // Needs 0 to 99: 47 gives 0x47. Callers split larger numbers into hundreds first.
    return BYTE((v / 10) << 4 | v % 10);
}

int HexValue(const PageFieldReader& f, int first, int count)
{
    int x = 0;
    for (int i = 0; i < count; ++i)
        x = x * 16 + f.Hex(first + i);
    return x;
}

// A value field: its sign in the first cell, five digits from the next
// around the point cell.
void ValueAt(const PageFieldReader& f, int sign, int point, BYTE* out)
{
    f.Value(sign, sign + 1, point, out);
}

void Counter(FieldWrite& w)
{
    if (BYTE* r = w.view.m_CounterTable.Record(w.number))
        WriteCounterValue(w, r);
}

void AddSubOrMulDiv(FieldWrite& w, BYTE* r)
{
    // The rows map to bytes three apart: row 1 writes from byte 2, row 2 from byte 5 and row 3
    // from byte 8.
    if (r && Is(w, S::CappedValue))
        ValueAt(w.cells, FieldCell(w), kNoPoint, &Byte(r, 3 * w.field->row - 1));
}

void Compare(FieldWrite& w)
{
    BYTE* r = w.view.m_CompareTable.Record(w.number);
    if (!r)
        return;
    const PageFieldReader& f = w.cells;
    const int c = FieldCell(w);
    if (Is(w, S::Value, 1)) {
        // Rows 1 and 2 hold the two compared sources. Each takes one byte of the pair 5 and 6 and
        // one of the pair 7 and 8.
        f.AnalogSource(c, &Byte(r, 7), &Byte(r, 5));
    } else if (Is(w, S::Value, 2)) {
        f.AnalogSource(c, &Byte(r, 8), &Byte(r, 6));
    } else if (Is(w, S::Value, 3)) {
        // Row 3 is tried as a reference to a source first. Otherwise it is read as four digits
        // around the middle cell: 1 and 2 go to byte 3 as 0x12, 3 and 4 to byte 4 as 0x34.
        if (!f.SourceReference(c, &Byte(r, 3), &Byte(r, 4), &Byte(r, 9), false)) {
            Byte(r, 3) = f.Bcd(c, c + 1);
            Byte(r, 4) = f.Bcd(c + 3, c + 4);
        }
    }
}

// The nth two-digit field of a clock row as a BCD byte, or as a week day.
BYTE RowBcd(const FieldWrite& w, int row, int nth)
{
    const int c = NthInRow(w, row, nth);
    return w.cells.Bcd(c, c + 1);
}

BYTE RowDay(const FieldWrite& w, int row, int nth)
{
    const int c = NthInRow(w, row, nth);
    return w.cells.Weekday(c, c + 1);
}

void Clock(FieldWrite& w)
{
    BYTE* r = w.view.m_RtcTable.Record(w.number);
    if (!r || Is(w, S::Name))
        return;
    // The labelled page shows no mode digit, so the mode comes from the record and decides how the
    // rows are read.
    const int mode = Byte(r, 2) >> 4;
    if (mode == 4) {
        // The week day is read where this page shows it, in the name row.
        Byte(r, 4) = RowDay(w, 0, 0);
        Byte(r, 5) = RowBcd(w, 3, 0);
        Byte(r, 6) = RowBcd(w, 3, 1);
        Byte(r, 8) = RowBcd(w, 3, 2);
        return;
    }
    if (mode < 1 || mode > 3)
        return;
    const bool dates = mode == 3;
    const int row = w.field->row;
    // In modes 1 to 3 just the row with the cursor's field is written, whereas mode 4 above writes
    // its four bytes whichever field was left.
    if (row != 2 && row != 3)
        return;
    // Row 2 fills bytes 3, 5 and 6, row 3 fills 4, 7 and 8. The first of each is a week day in
    // modes 1 and 2 and a two-digit number in mode 3.
    Byte(r, row == 2 ? 3 : 4) = dates ? RowBcd(w, row, 0) : RowDay(w, row, 0);
    Byte(r, row == 2 ? 5 : 7) = RowBcd(w, row, 1);
    Byte(r, row == 2 ? 6 : 8) = RowBcd(w, row, 2);
}

// The preset's time base as its point and unit show it: the unit cell
// follows the five value cells.
int TimeBase(const PageFieldReader& f, int unit)
{
    if (f.Char(unit) != 'S')
        return 4;
    // Counted back from the unit at column 9: a blank in column 8 is base 3, a point in column 7
    // (123.4) base 2 and a point in column 6 (12.34) base 1.
    if (f.IsBlank(unit - 1))
        return 3;
    if (f.Glyph(unit - 2) == LcdGlyph::Point)
        return 2;
    if (f.Glyph(unit - 3) == LcdGlyph::Point)
        return 1;
    return 4;
}

void Timer(FieldWrite& w)
{
    BYTE* r = w.view.m_TimerTable.Record(w.number);
    if (!r)
        return;
    const PageFieldReader& f = w.cells;
    const int c = FieldCell(w);
    if (Is(w, S::Value)) {
        // With the fifth cell blank the four before it are converted as one text. A negative code
        // leaves the record and the cursor as they are; otherwise its three bytes go to 3, 4 and
        // 7, highest first.
        if (f.IsBlank(c + 4)) {
            char text[5] = {f.Char(c), f.Char(c + 1), f.Char(c + 2), f.Char(c + 3), '\0'};
            const int code = OperandToProgramCode(text);
            if (code < 0)
                return;
            Byte(r, 3) = BYTE(code >> 16);
            Byte(r, 4) = BYTE(code >> 8);
            Byte(r, 7) = BYTE(code);
        } else {
            // The third and fourth digits skip the point wherever it stands: 12.34 and 123.4 both
            // store 0x12 and 0x34, and the time base tells them apart.
            const int third = f.Glyph(c + 2) == LcdGlyph::Point ? c + 3 : c + 2;
            const int fourth = f.Glyph(third + 1) == LcdGlyph::Point ? third + 2 : third + 1;
            Byte(r, 3) = f.Bcd(c, c + 1);
            Byte(r, 4) = f.Bcd(third, fourth);
            // Byte 7 is cleared because it may still hold the low byte of an earlier operand code.
            Byte(r, 7) = 0;
        }
    } else if (Is(w, S::TimeUnit)) {
        // The high nibble is the mode and has to survive; only the time base in the low nibble is
        // replaced.
        Byte(r, 2) = BYTE((Byte(r, 2) & 0xF0) | TimeBase(f, c));
    } else {
        return;
    }
    w.panel.StepCursorToValue();
}

void Modbus(FieldWrite& w)
{
    BYTE* record = w.view.m_ModbusTable.Record(w.number);
    if (!record)
        return;
    // The exchange's bytes are counted from the one after the number.
    BYTE* r = record + 1;
    const PageFieldReader& f = w.cells;
    const int c = FieldCell(w);
    if (Is(w, S::Digit, 1) || Is(w, S::HexDigits, 1)) {
        // The station is read from its first field, not from the cursor's, so both digits are
        // taken together whichever of them was edited.
        WriteModbusStation(w, r, CellOf(w, S::Digit));
    } else if (Is(w, S::HexDigits, 2)) {
        // "DR" and two digits name a data register; four digits an address.
        if (f.Char(c + 1) == 'R') {
            // The mark cannot be mistaken for a typed address: four hex digits reach 65535 at
            // most, which puts no more than 6 in this byte.
            r[1] = 0x80;
            r[2] = f.HexPair(c + 2);
        } else {
            WriteModbusAddress(w, r, c);
        }
    } else if (Is(w, S::Operand, 3)) {
        r[4] = 0x80;
        r[5] = f.HexPair(c + 2);
    }
}

void SetLowNibble(BYTE& b, int v)
{
    b = BYTE((b & 0xF0) | (v & 0x0F));
}

} // namespace

int FieldCell(const FieldWrite& w)
{
    // The cell is counted from the page's start, not the buffer's; -1 means that the cursor stands
    // in no field.
    return w.field ? kColumns * w.field->row + w.field->first : -1;
}

bool Is(const FieldWrite& w, S step, int row)
{
    // A negative row matches a field in whichever row it stands.
    return w.field && w.field->step == step && (row < 0 || w.field->row == row);
}

int CellOf(const FieldWrite& w, S step)
{
    // Searches the fields of the mode shown, independent of the cursor, and gives the first with
    // this step.
    for (const ElementFields::Field& field : w.page.Fields())
        if (field.step == step && w.page.BelongsToMode(field))
            return kColumns * field.row + field.first;
    return -1;
}

int NthInRow(const FieldWrite& w, int row, int nth)
{
    for (const ElementFields::Field& field : w.page.Fields()) {
        // nth counts from 0 and goes down only for fields that pass the tests before it, so name
        // fields and those of other modes take no place.
        if (field.row == row && field.step != S::Name && w.page.BelongsToMode(field) && nth-- == 0)
            return kColumns * field.row + field.first;
    }
    return -1;
}

bool ShowsSecondPage(const FieldWrite& w)
{
    return w.cells.Glyph(kMarkerCell) == ElementPageGlyph::kSecondPageMark;
}

int ValueRow(const FieldWrite& w)
{
    // 0 means that there is no value row, so a value in row 0 is not reported here and has to be
    // handled by the caller.
    const bool value = Is(w, S::SignedValue) || Is(w, S::PidValue) || Is(w, S::UnsignedValue);
    return value && w.field->row >= 1 ? w.field->row : 0;
}

void WritePidRow(FieldWrite& w, BYTE* r)
{
    const int row = ValueRow(w);
    if (!row)
        return;
    const bool second = ShowsSecondPage(w);
    const int sign = FieldCell(w);
    // Values with hundredths show a point the digits skip.
    int point = kNoPoint;
    // Row 3 has its point on both pages, row 2 only on the second and one cell further right.
    if (row == 3)
        point = sign + 4;
    else if (row == 2 && second)
        point = sign + 5;
    // The first page's rows go to bytes 3, 6 and 9, the second page's to 12, 15 and 18.
    ValueAt(w.cells, sign, point, &Byte(r, (second ? 12 : 3) + 3 * (row - 1)));
}

void WriteRampRow(FieldWrite& w, BYTE* r, int mode)
{
    const int row = ValueRow(w);
    if (!row)
        return;
    const int sign = FieldCell(w);
    if (!ShowsSecondPage(w)) {
        ValueAt(w.cells, sign, kNoPoint, &Byte(r, 3 + 3 * (row - 1)));
        return;
    }
    // In mode 1 the second page starts three bytes later, so its rows go to 15, 18 and 21 instead
    // of 12, 15 and 18.
    const int first = mode == 1 ? 15 : 12;
    ValueAt(w.cells, sign, row == 3 && mode == 2 ? sign + 5 : kNoPoint, &Byte(r, first + 3 * (row - 1)));
}

void WriteMuxRow(FieldWrite& w, BYTE* r)
{
    const int row = ValueRow(w);
    if (row < 1 || row > 2)
        return;
    // Two rows a page: bytes 3 and 6 on the first, 9 and 12 on the second.
    ValueAt(w.cells, FieldCell(w), kNoPoint, &Byte(r, (ShowsSecondPage(w) ? 9 : 3) + 3 * (row - 1)));
}

void WriteModbusStation(FieldWrite& w, BYTE* r, int first)
{
    // The station is typed in hex but stored in decimal: F7 is 247, which gives 2 and 0x47.
    const int x = HexValue(w.cells, first, 2);
    r[7] = BYTE(x / 100);
    r[8] = Bcd(x % 100);
}

void WriteModbusAddress(FieldWrite& w, BYTE* r, int first)
{
    // The same change to decimal for an address: FFFF is 65535, stored as 6, 0x55 and 0x35.
    const int x = HexValue(w.cells, first, 4);
    r[1] = BYTE(x / 10000);
    r[2] = Bcd(x / 100 % 100);
    r[3] = Bcd(x % 100);
}

void WriteLabelledField(FieldWrite& w)
{
    switch (w.kind) {
    case 'T': Timer(w); break;
    case 'C': Counter(w); break;
    case 'G': Compare(w); break;
    case 'D': AddSubOrMulDiv(w, w.view.m_MulDivTable.Record(w.number)); break;
    case 'U': Modbus(w); break;
    case 'I':
        if (BYTE* r = w.view.m_PidTable.Record(w.number)) {
            // The Digit field changes just the low nibble of byte 2, so the mode above it stays.
            if (Is(w, S::Digit))
                SetLowNibble(Byte(r, 2), w.cells.Digit(FieldCell(w)));
            else
                WritePidRow(w, r);
        }
        break;
    case 'X':
        if (BYTE* r = w.view.m_MuxTable.Record(w.number)) {
            if (Is(w, S::Digit))
                SetLowNibble(Byte(r, 2), w.cells.Digit(FieldCell(w)));
            else
                WriteMuxRow(w, r);
        }
        break;
    case 'S':
        AddSubOrMulDiv(w, w.view.m_AddSubTable.Record(w.number));
        break;
    case 'R':
        if (w.prefix != 'A') {
            Clock(w);
        } else if (BYTE* r = w.view.m_RampTable.Record(w.number)) {
            // ValueRow gives 0 for row 0, so WriteRampRow would ignore this value; it has to be
            // taken out first.
            if (Is(w, S::SignedValue, 0))
                ValueAt(w.cells, FieldCell(w), kNoPoint, &Byte(r, 12));
            else
                WriteRampRow(w, r, Byte(r, 2) >> 4);
        }
        break;
    default: break;
    }
}

bool WriteCounterValue(FieldWrite& w, BYTE* r)
{
    const PageFieldReader& f = w.cells;
    const int c = FieldCell(w);
    const bool gate = (Byte(r, 2) >> 4) == kCounterGateTime;
    BYTE code[3];
    if (gate && Is(w, S::Value, 1)) {
        // In the gate time mode, row 1 is an operand of four cells. Bytes 9 and 10 take two parts
        // of its code; the third goes to m_CounterExtra, indexed from 0 while element numbers
        // start at 1.
        f.RelayOperand(c, 4, code);
        Byte(r, 9) = code[0];
        Byte(r, 10) = code[1];
        w.view.m_CounterExtra[w.number - 1] = code[2];
    } else if (Is(w, S::Value, 2)) {
        f.RelayOperand(c, 6, code);
        Byte(r, 3) = code[0];
        Byte(r, 4) = code[1];
        // In the gate time mode byte 9 belongs to row 1, so the third part of this code goes to
        // byte 7 instead.
        Byte(r, gate ? 7 : 9) = code[2];
    } else if (gate && Is(w, S::Value, 3)) {
        f.RelayOperand(c, 6, code);
        Byte(r, 5) = code[0];
        Byte(r, 6) = code[1];
        Byte(r, 8) = code[2];
    } else {
        // Reached for a field that is no counter value in this mode, row 3 outside the gate time
        // mode among them; the record is untouched.
        return false;
    }
    return true;
}

} // namespace ElementFieldWrites
