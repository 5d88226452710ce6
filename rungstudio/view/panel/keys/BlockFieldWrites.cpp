// The fields of the block-drawn element pages (the parameter list and the
// pages the LCD program editor opens), written back into the records.
// Record bytes are counted from 1 as the records' layout numbers them;
// the data-link exchange's from 0, the byte after the number.
#include "view/panel/keys/ElementFieldWrites.h"

#include "view/CQM5LADDERView.h"
#include "view/panel/CLadderRelayPanel.h"
#include "view/panel/elements/ElementPageGlyphs.h"

#include "hmi/LcdGlyphCodes.h"

namespace ElementFieldWrites {
namespace {

using S = ElementFields::Step;

constexpr int kFirstPageMark = ElementPageGlyph::kFirstPageMark;
constexpr int kSecondPageMark = ElementPageGlyph::kSecondPageMark;
constexpr int kCounterHighSpeed = 7;
constexpr int kCounterGateTime = 8;
constexpr int kClockDateMode = 3;
constexpr int kClockSecondsMode = 4;
constexpr int kPwmSets = 8;

// Byte b (from 1) of a record.
BYTE& Byte(BYTE* r, int b)
{
    return r[b - 1];
}

// The mode digit a page shows; written only once Up or Down changed it,
// and then with the new mode's defaults.
bool TakeChangedMode(FieldWrite& w, int cell, int* mode)
{
    if (!w.view.m_bModeChanged)
        return false;
    *mode = w.cells.Digit(cell);
    w.view.m_bModeChanged = 0;
    return true;
}

void SetHighNibble(BYTE& b, int v)
{
    b = BYTE((v & 0x0F) << 4 | (b & 0x0F));
}

void SetLowNibble(BYTE& b, int v)
{
    b = BYTE((b & 0xF0) | (v & 0x0F));
}

// Modes 0, 1 and 5 have no second input on the page.
bool ShowsTimerInput(int mode)
{
    return mode != 0 && mode != 1 && mode != 5;
}

void Timer(FieldWrite& w)
{
    BYTE* r = w.view.m_TimerTable.Record(w.number);
    if (!r)
        return;
    const PageFieldReader& f = w.cells;
    const int c = FieldCell(w);
    int mode;
    if (Is(w, S::Mode) && TakeChangedMode(w, c, &mode)) {
        SetHighNibble(Byte(r, 2), mode);
        w.panel.ResetElementParams('T', mode, w.number - 1);
    } else if (Is(w, S::TimeBase)) {
        SetLowNibble(Byte(r, 2), f.Digit(c));
    } else if (Is(w, S::Value)) {
        if (!f.SourceReference(c, &Byte(r, 3), &Byte(r, 4), &Byte(r, 7), true)) {
            // The point stands where the time base puts it.
            const int base = Byte(r, 2) & 0x0F;
            Byte(r, 3) = f.Bcd(c, c + 1);
            Byte(r, 4) = base == 1 ? f.Bcd(c + 3, c + 4) : base == 2 ? f.Bcd(c + 2, c + 4) : f.Bcd(c + 2, c + 3);
        }
    } else if (Is(w, S::Input) && ShowsTimerInput(Byte(r, 2) >> 4)) {
        f.InputPair(c, &Byte(r, 5), &Byte(r, 6));
    }
}

void Counter(FieldWrite& w)
{
    BYTE* r = w.view.m_CounterTable.Record(w.number);
    if (!r)
        return;
    const PageFieldReader& f = w.cells;
    const int c = FieldCell(w);
    const int mode = Byte(r, 2) >> 4;
    const bool gate = mode == kCounterGateTime;
    int newMode;
    if (Is(w, S::Mode) && TakeChangedMode(w, c, &newMode)) {
        if (newMode == kCounterHighSpeed || newMode == kCounterGateTime)
            Byte(r, 2) = BYTE(newMode * 16 + 1);
        else
            SetHighNibble(Byte(r, 2), newMode);
        w.panel.ResetElementParams('C', newMode, w.number - 1);
    } else if (Is(w, S::Input, 1)) {
        if (mode == kCounterHighSpeed || gate) {
            // The fast counters show their page marker in the input's
            // last cell.
            const int marker = c + 2;
            const bool first = f.Glyph(marker) == kFirstPageMark;
            SetLowNibble(Byte(r, 2), first ? 1 : 2);
            if (!first)
                w.view.m_anLcdGlyph[w.view.m_nLcdCursor - w.cell + marker] = kSecondPageMark;
        } else {
            f.InputPair(c, &Byte(r, 5), &Byte(r, 6));
        }
    } else if (!WriteCounterValue(w, r) && !gate && Is(w, S::Input, 3)) {
        // The reset input, shown as an input (the constant Low included).
        f.InputPair(c, &Byte(r, 7), &Byte(r, 8));
    }
}

void Compare(FieldWrite& w)
{
    BYTE* r = w.view.m_CompareTable.Record(w.number);
    if (!r)
        return;
    const PageFieldReader& f = w.cells;
    const int c = FieldCell(w);
    int mode;
    if (Is(w, S::Mode) && TakeChangedMode(w, c, &mode)) {
        Byte(r, 2) = BYTE(mode * 16);
        w.panel.ResetElementParams('G', mode, w.number - 1);
    } else if (Is(w, S::Value, 1)) {
        f.AnalogSource(c, &Byte(r, 7), &Byte(r, 5));
    } else if (Is(w, S::Value, 2)) {
        f.AnalogSource(c, &Byte(r, 8), &Byte(r, 6));
    } else if (Is(w, S::Value, 3)) {
        // The reference's third byte is byte 9: byte 5 is the first
        // source's value.
        if (!f.SourceReference(c, &Byte(r, 3), &Byte(r, 4), &Byte(r, 9), false)) {
            Byte(r, 3) = f.Bcd(c, c + 1);
            Byte(r, 4) = f.Bcd(c + 3, c + 4);
        }
    }
}

void Hmi(FieldWrite& w)
{
    BYTE* r = w.view.m_HmiTable.Record(w.number);
    if (r && Is(w, S::Mode))
        Byte(r, 2) = w.cells.Digit(FieldCell(w)) == 1 ? 0x10 : 0x20;
}

void DataLink(FieldWrite& w)
{
    BYTE* r = w.view.m_LinkTable.Record(w.number);
    if (!r)
        return;
    const PageFieldReader& f = w.cells;
    const int c = FieldCell(w);
    int mode;
    if (Is(w, S::Mode) && TakeChangedMode(w, c, &mode)) {
        SetLowNibble(Byte(r, 2), mode);
        w.panel.ResetElementParams('L', mode, w.number - 1);
    } else if (Is(w, S::LinkCount)) {
        SetHighNibble(Byte(r, 2), f.Digit(c));
    } else if (Is(w, S::LinkFamily) || Is(w, S::LinkFirst)) {
        const int family = CellOf(w, S::LinkFamily);
        Byte(r, 3) = BYTE(f.Char(family));
        Byte(r, 4) = f.HexPair(CellOf(w, S::LinkFirst));
    } else if (Is(w, S::LinkWord)) {
        Byte(r, 5) = f.Bcd(c, c + 1);
    }
}

// A PWM value: an operand when the fifth cell is blank, else five digits.
void PwmValue(const PageFieldReader& f, int first, BYTE* out)
{
    if (f.IsBlank(first + 4)) {
        f.RelayOperand(first, 5, out);
        return;
    }
    out[0] = BYTE(f.Digit(first));
    out[1] = f.Bcd(first + 1, first + 2);
    out[2] = f.Bcd(first + 3, first + 4);
}

void Pwm(FieldWrite& w)
{
    BYTE* r = w.view.m_PwmTable.Record(w.number);
    if (!r)
        return;
    const PageFieldReader& f = w.cells;
    const int c = FieldCell(w);
    const int mode = Byte(r, 2) >> 4;
    int newMode;
    if (Is(w, S::Mode) && TakeChangedMode(w, c, &newMode)) {
        w.panel.ResetElementParams('P', newMode, w.number - 1);
    } else if (mode != 1 && (Is(w, S::PwmSet) || Is(w, S::Input))) {
        // Only mode 1 shows the set and the inputs that choose it.
        return;
    } else if (Is(w, S::PwmSet)) {
        Byte(r, 2) = BYTE(0x10 + f.Digit(c));
    } else if (Is(w, S::Input)) {
        const int row = w.field->row;
        f.InputPair(c, &Byte(r, 49 + 2 * row), &Byte(r, 50 + 2 * row));
    } else if (Is(w, S::PwmOutput)) {
        Byte(r, 57) = f.Glyph(c) == kFirstPageMark ? 1 : 2;
    } else if (Is(w, S::CappedValue)) {
        // The rows hold the bytes the page shows in the element's mode:
        // the chosen set's two values in mode 1, the first set's in the
        // other order otherwise.
        const int setCell = CellOf(w, S::PwmSet);
        const int set = f.IsBlank(setCell) ? 1 : f.Digit(setCell);
        if (set < 1 || set > kPwmSets)
            return;
        const bool secondRow = w.field->row == 3;
        int first;
        if (mode == 1)
            first = secondRow ? 6 * set - 3 : 6 * set;
        else
            first = secondRow ? 6 : 3;
        PwmValue(f, c, &Byte(r, first));
    }
}

void AddSubOrMulDiv(FieldWrite& w, BYTE* r)
{
    if (!r)
        return;
    const int c = FieldCell(w);
    if (Is(w, S::CappedValue))
        w.cells.Value(c, c + 1, -1, &Byte(r, 3 * w.field->row - 1));
    else if (Is(w, S::Operand))
        w.cells.ErrorOutput(&Byte(r, 11), &Byte(r, 12));
}

void Pid(FieldWrite& w)
{
    BYTE* r = w.view.m_PidTable.Record(w.number);
    if (!r)
        return;
    if (Is(w, S::Digit))
        SetLowNibble(Byte(r, 2), w.cells.Digit(FieldCell(w)));
    else if (Is(w, S::Operand))
        w.cells.ErrorOutput(&Byte(r, 21), &Byte(r, 22));
    else
        WritePidRow(w, r);
}

void Mux(FieldWrite& w)
{
    BYTE* r = w.view.m_MuxTable.Record(w.number);
    if (!r)
        return;
    const PageFieldReader& f = w.cells;
    const int c = FieldCell(w);
    if (Is(w, S::Digit))
        SetLowNibble(Byte(r, 2), f.Digit(c));
    else if (Is(w, S::SignedValue))
        f.Value(c, c + 1, -1, &Byte(r, 3 + 3 * w.field->row));
    else if (Is(w, S::Input, 1))
        f.InputPair(c, &Byte(r, 15), &Byte(r, 16));
    else if (Is(w, S::Input, 2))
        f.InputPair(c, &Byte(r, 17), &Byte(r, 18));
}

void Ramp(FieldWrite& w)
{
    BYTE* r = w.view.m_RampTable.Record(w.number);
    if (!r)
        return;
    const PageFieldReader& f = w.cells;
    const int c = FieldCell(w);
    const int shownMode = f.Digit(CellOf(w, S::Mode));
    int mode;
    if (Is(w, S::Mode) && TakeChangedMode(w, c, &mode)) {
        Byte(r, 2) = BYTE(mode * 16);
        w.panel.ResetElementParams('A', mode, w.number - 1);
    } else if (Is(w, S::SignedValue, 0)) {
        f.Value(c, c + 1, -1, &Byte(r, 12));
    } else if (Is(w, S::Operand)) {
        f.ErrorOutput(&Byte(r, 28), &Byte(r, 29));
    } else if (Is(w, S::Input, 1)) {
        f.InputPair(c, &Byte(r, 24), &Byte(r, 25));
    } else if (Is(w, S::Input, 2)) {
        f.InputPair(c, &Byte(r, 26), &Byte(r, 27));
    } else if (shownMode != 2 || ShowsSecondPage(w) || ValueRow(w) != 3) {
        // The first page's third row shows no value of mode 2.
        WriteRampRow(w, r, shownMode);
    }
}

// The two-digit fields of a clock row: the first, second and third.
BYTE RowBcd(const FieldWrite& w, int row, int nth)
{
    const int c = NthInRow(w, row, nth);
    return w.cells.Bcd(c, c + 1);
}

void Clock(FieldWrite& w)
{
    BYTE* r = w.view.m_RtcTable.Record(w.number);
    if (!r)
        return;
    const PageFieldReader& f = w.cells;
    const int c = FieldCell(w);
    // The fields of the mode the page shows.
    const int shown = f.Digit(CellOf(w, S::Mode));
    const bool weekdays = shown == 1 || shown == 2;
    const bool dates = shown == kClockDateMode;
    const int row = w.field->row;
    int mode;
    if (Is(w, S::Mode) && TakeChangedMode(w, c, &mode)) {
        Byte(r, 2) = BYTE(mode * 16);
        w.panel.ResetElementParams('R', mode, w.number - 1);
    } else if (shown == 0 || shown > kClockSecondsMode || Is(w, S::Mode)) {
        return;
    } else if (row == 0) {
        // The week days (or the date's year and month) of the name row.
        const bool firstDay = c == NthInRow(w, 0, 0);
        if (firstDay && !weekdays && !dates)
            return;
        Byte(r, firstDay ? 3 : 4) = dates ? f.Bcd(c, c + 1) : f.Weekday(c, c + 1);
    } else if (row == 2) {
        Byte(r, 5) = RowBcd(w, 2, 0);
        Byte(r, 6) = RowBcd(w, 2, 1);
    } else if (shown == kClockSecondsMode) {
        if (c == NthInRow(w, 3, 1))
            Byte(r, 8) = f.Bcd(c, c + 1);
    } else if (row == 3) {
        Byte(r, 7) = RowBcd(w, 3, 0);
        Byte(r, 8) = RowBcd(w, 3, 1);
    }
}

void Shift(FieldWrite& w)
{
    BYTE* r = w.view.m_ShiftRecord.Record(w.number);
    if (!r)
        return;
    const PageFieldReader& f = w.cells;
    const int c = FieldCell(w);
    if (Is(w, S::ShiftCount)) {
        Byte(r, 2) = BYTE(f.Digit(c));
    } else if (Is(w, S::Input)) {
        f.InputPair(c, &Byte(r, 5), &Byte(r, 6));
    } else if (Is(w, S::ShiftFamily) || Is(w, S::ShiftFirst)) {
        Byte(r, 3) = BYTE(f.Char(CellOf(w, S::ShiftFamily)));
        Byte(r, 4) = f.HexPair(CellOf(w, S::ShiftFirst));
    }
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
    if (Is(w, S::Mode)) {
        r[0] = BYTE(f.Digit(c) * 16);
    } else if (Is(w, S::Digit, 1) || Is(w, S::HexDigits, 1)) {
        WriteModbusStation(w, r, CellOf(w, S::Digit));
    } else if (Is(w, S::HexDigits, 2)) {
        // "DR" and two digits name a data register; four digits an address.
        if (f.Char(c) == 'D') {
            r[1] = 0x80;
            r[2] = f.HexPair(c + 2);
            r[3] = 0;
        } else {
            WriteModbusAddress(w, r, c);
        }
    } else if (Is(w, S::Operand, 3)) {
        r[4] = 0x80;
        r[5] = f.HexPair(c + 2);
    }
}

void DataRegister(FieldWrite& w)
{
    BYTE* r = w.view.m_DataRegTable.Record(w.number);
    if (r && Is(w, S::DataRegister)) {
        const int c = FieldCell(w);
        w.cells.Value(c, c + 1, -1, &Byte(r, 2));
    }
}

} // namespace

void WriteBlockField(FieldWrite& w)
{
    switch (w.kind) {
    case 'T': Timer(w); break;
    case 'C': Counter(w); break;
    case 'G': Compare(w); break;
    case 'H': Hmi(w); break;
    case 'L': DataLink(w); break;
    case 'P': Pwm(w); break;
    case 'D': AddSubOrMulDiv(w, w.view.m_MulDivTable.Record(w.number)); break;
    case 'I': Pid(w); break;
    case 'X': Mux(w); break;
    case 'U': Modbus(w); break;
    case 'S':
        if (w.prefix == 'A')
            AddSubOrMulDiv(w, w.view.m_AddSubTable.Record(w.number));
        else
            Shift(w);
        break;
    case 'R':
        if (w.prefix == 'A')
            Ramp(w);
        else if (w.prefix == 'D')
            DataRegister(w);
        else
            Clock(w);
        break;
    default: break;
    }
}

} // namespace ElementFieldWrites
