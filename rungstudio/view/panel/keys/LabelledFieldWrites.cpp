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
namespace {

constexpr int kColumns = 16;
constexpr int kMarkerCell = 63;
constexpr int kNameCursorColumn = 13;
constexpr int kCounterGateTime = 8;
constexpr int kNoPoint = -1;

BYTE& Byte(BYTE* r, int b)
{
    return r[b - 1];
}

BYTE Bcd(int v)
{
    return BYTE((v / 10) << 4 | v % 10);
}

int HexValue(const PageFieldReader& f, int first, int count)
{
    int x = 0;
    for (int i = 0; i < count; ++i)
        x = x * 16 + f.Hex(first + i);
    return x;
}

// The value field of row `row`: its sign in column 4, five digits from
// column 5 around the point cell.
void RowValue(const PageFieldReader& f, int row, int point, BYTE* out)
{
    f.Value(kColumns * row + 4, kColumns * row + 5, point, out);
}

void Counter(FieldWrite& w)
{
    BYTE* r = w.view.m_CounterTable.Record(w.number);
    if (!r)
        return;
    const PageFieldReader& f = w.cells;
    const bool gate = (Byte(r, 2) >> 4) == kCounterGateTime;
    BYTE code[3];
    if (gate && In(w, 20, 24)) {
        f.RelayOperand(20, 4, code);
        Byte(r, 9) = code[0];
        Byte(r, 10) = code[1];
        w.view.m_CounterExtra[w.number - 1] = code[2];
    } else if (In(w, 36, 41)) {
        f.RelayOperand(36, 6, code);
        Byte(r, 3) = code[0];
        Byte(r, 4) = code[1];
        Byte(r, gate ? 7 : 9) = code[2];
    } else if (gate && In(w, 52, 57)) {
        f.RelayOperand(52, 6, code);
        Byte(r, 5) = code[0];
        Byte(r, 6) = code[1];
        Byte(r, 8) = code[2];
    }
}

void AddSubOrMulDiv(FieldWrite& w, BYTE* r)
{
    if (!r)
        return;
    for (int row = 1; row <= 3; ++row) {
        if (In(w, kColumns * row + 4, kColumns * row + 9))
            RowValue(w.cells, row, kNoPoint, &Byte(r, 3 * row - 1));
    }
}

void Compare(FieldWrite& w)
{
    BYTE* r = w.view.m_CompareTable.Record(w.number);
    if (!r)
        return;
    const PageFieldReader& f = w.cells;
    if (In(w, 20, 24)) {
        f.AnalogSource(20, &Byte(r, 7), &Byte(r, 5));
    } else if (In(w, 36, 40)) {
        f.AnalogSource(36, &Byte(r, 8), &Byte(r, 6));
    } else if (In(w, 52, 56)) {
        if (!f.SourceReference(52, &Byte(r, 3), &Byte(r, 4), &Byte(r, 9), false)) {
            Byte(r, 3) = f.Bcd(52, 53);
            Byte(r, 4) = f.Bcd(55, 56);
        }
    }
}

void Clock(FieldWrite& w)
{
    BYTE* r = w.view.m_RtcTable.Record(w.number);
    if (!r)
        return;
    const PageFieldReader& f = w.cells;
    const int mode = Byte(r, 2) >> 4;
    if (mode == 4) {
        // The week day is read where this page shows it, in the name row.
        Byte(r, 4) = f.Weekday(8, 9);
        Byte(r, 5) = f.Bcd(53, 54);
        Byte(r, 6) = f.Bcd(56, 57);
        Byte(r, 8) = f.Bcd(59, 60);
        return;
    }
    if (mode < 1 || mode > 3)
        return;
    const bool dates = mode == 3;
    if (w.cell / kColumns == 2) {
        Byte(r, 3) = dates ? f.Bcd(36, 37) : f.Weekday(36, 37);
        Byte(r, 5) = f.Bcd(39, 40);
        Byte(r, 6) = f.Bcd(42, 43);
    } else {
        Byte(r, 4) = dates ? f.Bcd(52, 53) : f.Weekday(52, 53);
        Byte(r, 7) = f.Bcd(55, 56);
        Byte(r, 8) = f.Bcd(58, 59);
    }
}

// The preset's time base as its point and unit show it.
int TimeBase(const PageFieldReader& f)
{
    if (f.Char(41) != 'S')
        return 4;
    if (f.IsBlank(40))
        return 3;
    if (f.Glyph(39) == LcdGlyph::Point)
        return 2;
    if (f.Glyph(38) == LcdGlyph::Point)
        return 1;
    return 4;
}

void Timer(FieldWrite& w)
{
    BYTE* r = w.view.m_TimerTable.Record(w.number);
    if (!r)
        return;
    const PageFieldReader& f = w.cells;
    if (In(w, 36, 40)) {
        if (f.IsBlank(40)) {
            char text[5] = {f.Char(36), f.Char(37), f.Char(38), f.Char(39), '\0'};
            const int code = OperandToProgramCode(text);
            if (code < 0)
                return;
            Byte(r, 3) = BYTE(code >> 16);
            Byte(r, 4) = BYTE(code >> 8);
            Byte(r, 7) = BYTE(code);
        } else {
            const int third = f.Glyph(38) == LcdGlyph::Point ? 39 : 38;
            const int fourth = f.Glyph(third + 1) == LcdGlyph::Point ? third + 2 : third + 1;
            Byte(r, 3) = f.Bcd(36, 37);
            Byte(r, 4) = f.Bcd(third, fourth);
            Byte(r, 7) = 0;
        }
    } else if (w.cell == 41) {
        Byte(r, 2) = BYTE((Byte(r, 2) & 0xF0) | TimeBase(f));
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
    if (In(w, 20, 21)) {
        WriteModbusStation(w, r, 20);
    } else if (In(w, 38, 39) && f.Char(37) == 'R') {
        r[1] = 0x80;
        r[2] = f.HexPair(38);
    } else if (In(w, 36, 39)) {
        WriteModbusAddress(w, r, 36);
    } else if (In(w, 54, 55)) {
        r[4] = 0x80;
        r[5] = f.HexPair(54);
    }
}

void SetLowNibble(BYTE& b, int v)
{
    b = BYTE((b & 0xF0) | (v & 0x0F));
}

} // namespace

bool ShowsSecondPage(const FieldWrite& w)
{
    return w.cells.Glyph(kMarkerCell) == ElementPageGlyph::kSecondPageMark;
}

int ValueRow(const FieldWrite& w)
{
    const int row = w.cell / kColumns;
    const int column = w.cell % kColumns;
    return row >= 1 && column >= 4 && column <= 10 ? row : 0;
}

void WritePidRow(FieldWrite& w, BYTE* r)
{
    const int row = ValueRow(w);
    if (!row)
        return;
    const bool second = ShowsSecondPage(w);
    // Values with hundredths show a point the digits skip.
    int point = kNoPoint;
    if (row == 3)
        point = 56;
    else if (row == 2 && second)
        point = 41;
    RowValue(w.cells, row, point, &Byte(r, (second ? 12 : 3) + 3 * (row - 1)));
}

void WriteRampRow(FieldWrite& w, BYTE* r, int mode)
{
    const int row = ValueRow(w);
    if (!row)
        return;
    if (!ShowsSecondPage(w)) {
        RowValue(w.cells, row, kNoPoint, &Byte(r, 3 + 3 * (row - 1)));
        return;
    }
    const int first = mode == 1 ? 15 : 12;
    RowValue(w.cells, row, row == 3 && mode == 2 ? 57 : kNoPoint, &Byte(r, first + 3 * (row - 1)));
}

void WriteMuxRow(FieldWrite& w, BYTE* r)
{
    const int row = ValueRow(w);
    if (row < 1 || row > 2)
        return;
    RowValue(w.cells, row, kNoPoint, &Byte(r, (ShowsSecondPage(w) ? 9 : 3) + 3 * (row - 1)));
}

void WriteModbusStation(FieldWrite& w, BYTE* r, int first)
{
    const int x = HexValue(w.cells, first, 2);
    r[7] = BYTE(x / 100);
    r[8] = Bcd(x % 100);
}

void WriteModbusAddress(FieldWrite& w, BYTE* r, int first)
{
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
            if (w.cell == 31)
                SetLowNibble(Byte(r, 2), w.cells.Digit(31));
            else
                WritePidRow(w, r);
        }
        break;
    case 'X':
        if (BYTE* r = w.view.m_MuxTable.Record(w.number)) {
            if (w.cell == 31)
                SetLowNibble(Byte(r, 2), w.cells.Digit(31));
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
            if (In(w, 4, 9))
                RowValue(w.cells, 0, kNoPoint, &Byte(r, 12));
            else
                WriteRampRow(w, r, Byte(r, 2) >> 4);
        }
        break;
    default: break;
    }
}

} // namespace ElementFieldWrites
