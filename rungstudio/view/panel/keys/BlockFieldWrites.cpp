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

constexpr int kModeCell = 4;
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
    int mode;
    if (w.cell == kModeCell && TakeChangedMode(w, kModeCell, &mode)) {
        SetHighNibble(Byte(r, 2), mode);
        w.panel.ResetElementParams('T', mode, w.number - 1);
    } else if (w.cell == 18) {
        SetLowNibble(Byte(r, 2), f.Digit(18));
    } else if (In(w, 36, 40)) {
        if (!f.SourceReference(36, &Byte(r, 3), &Byte(r, 4), &Byte(r, 7), true)) {
            const int base = Byte(r, 2) & 0x0F;
            Byte(r, 3) = f.Bcd(36, 37);
            Byte(r, 4) = base == 1 ? f.Bcd(39, 40) : base == 2 ? f.Bcd(38, 40) : f.Bcd(38, 39);
        }
    } else if (In(w, 48, 50) && ShowsTimerInput(Byte(r, 2) >> 4)) {
        f.InputPair(48, &Byte(r, 5), &Byte(r, 6));
    }
}

void Counter(FieldWrite& w)
{
    BYTE* r = w.view.m_CounterTable.Record(w.number);
    if (!r)
        return;
    const PageFieldReader& f = w.cells;
    const int mode = Byte(r, 2) >> 4;
    const bool gate = mode == kCounterGateTime;
    BYTE code[3];
    int newMode;
    if (w.cell == kModeCell && TakeChangedMode(w, kModeCell, &newMode)) {
        if (newMode == kCounterHighSpeed || newMode == kCounterGateTime)
            Byte(r, 2) = BYTE(newMode * 16 + 1);
        else
            SetHighNibble(Byte(r, 2), newMode);
        w.panel.ResetElementParams('C', newMode, w.number - 1);
    } else if (In(w, 16, 18)) {
        if (mode == kCounterHighSpeed || gate) {
            const bool first = f.Glyph(18) == kFirstPageMark;
            SetLowNibble(Byte(r, 2), first ? 1 : 2);
            if (!first)
                w.view.m_anLcdGlyph[w.view.m_nLcdCursor - w.cell + 18] = kSecondPageMark;
        } else {
            f.InputPair(16, &Byte(r, 5), &Byte(r, 6));
        }
    } else if (gate && In(w, 21, 25)) {
        f.RelayOperand(21, 4, code);
        Byte(r, 9) = code[0];
        Byte(r, 10) = code[1];
        w.view.m_CounterExtra[w.number - 1] = code[2];
    } else if (In(w, 37, 42)) {
        f.RelayOperand(37, 6, code);
        Byte(r, 3) = code[0];
        Byte(r, 4) = code[1];
        Byte(r, gate ? 7 : 9) = code[2];
    } else if (gate && In(w, 53, 58)) {
        f.RelayOperand(53, 6, code);
        Byte(r, 5) = code[0];
        Byte(r, 6) = code[1];
        Byte(r, 8) = code[2];
    } else if (!gate && In(w, 48, 50)) {
        // The reset input, shown as an input (the constant Low included).
        f.InputPair(48, &Byte(r, 7), &Byte(r, 8));
    }
}

void Compare(FieldWrite& w)
{
    BYTE* r = w.view.m_CompareTable.Record(w.number);
    if (!r)
        return;
    const PageFieldReader& f = w.cells;
    int mode;
    if (w.cell == kModeCell && TakeChangedMode(w, kModeCell, &mode)) {
        Byte(r, 2) = BYTE(mode * 16);
        w.panel.ResetElementParams('G', mode, w.number - 1);
    } else if (In(w, 21, 25)) {
        f.AnalogSource(21, &Byte(r, 7), &Byte(r, 5));
    } else if (In(w, 37, 41)) {
        f.AnalogSource(37, &Byte(r, 8), &Byte(r, 6));
    } else if (In(w, 53, 57)) {
        // The reference's third byte is byte 9: byte 5 is the first
        // source's value.
        if (!f.SourceReference(53, &Byte(r, 3), &Byte(r, 4), &Byte(r, 9), false)) {
            Byte(r, 3) = f.Bcd(53, 54);
            Byte(r, 4) = f.Bcd(56, 57);
        }
    }
}

void Hmi(FieldWrite& w)
{
    BYTE* r = w.view.m_HmiTable.Record(w.number);
    if (r && w.cell == kModeCell)
        Byte(r, 2) = w.cells.Digit(kModeCell) == 1 ? 0x10 : 0x20;
}

void DataLink(FieldWrite& w)
{
    BYTE* r = w.view.m_LinkTable.Record(w.number);
    if (!r)
        return;
    const PageFieldReader& f = w.cells;
    int mode;
    if (w.cell == kModeCell && TakeChangedMode(w, kModeCell, &mode)) {
        SetLowNibble(Byte(r, 2), mode);
        w.panel.ResetElementParams('L', mode, w.number - 1);
    } else if (w.cell == 18) {
        SetHighNibble(Byte(r, 2), f.Digit(18));
    } else if (In(w, 20, 22)) {
        Byte(r, 3) = BYTE(f.Char(20));
        Byte(r, 4) = f.HexPair(21);
    } else if (w.cell == 54) {
        Byte(r, 5) = f.Bcd(53, 54);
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
    const int mode = Byte(r, 2) >> 4;
    int newMode;
    if (w.cell == kModeCell && TakeChangedMode(w, kModeCell, &newMode)) {
        w.panel.ResetElementParams('P', newMode, w.number - 1);
    } else if (mode != 1 && (w.cell == 11 || w.cell % 16 < 3)) {
        // Only mode 1 shows the set and the inputs that choose it.
        return;
    } else if (w.cell == 11) {
        Byte(r, 2) = BYTE(0x10 + f.Digit(11));
    } else if (In(w, 16, 18) || In(w, 32, 34) || In(w, 48, 50)) {
        const int row = w.cell / 16;
        f.InputPair(16 * row, &Byte(r, 49 + 2 * row), &Byte(r, 50 + 2 * row));
    } else if (w.cell == 31) {
        Byte(r, 57) = f.Glyph(31) == kFirstPageMark ? 1 : 2;
    } else if (In(w, 37, 41) || In(w, 53, 57)) {
        // The rows hold the bytes the page shows in the element's mode:
        // the chosen set's two values in mode 1, the first set's in the
        // other order otherwise.
        const int set = f.IsBlank(11) ? 1 : f.Digit(11);
        if (set < 1 || set > kPwmSets)
            return;
        const bool secondRow = w.cell >= 48;
        int first;
        if (mode == 1)
            first = secondRow ? 6 * set - 3 : 6 * set;
        else
            first = secondRow ? 6 : 3;
        PwmValue(f, secondRow ? 53 : 37, &Byte(r, first));
    }
}

void AddSubOrMulDiv(FieldWrite& w, BYTE* r)
{
    if (!r)
        return;
    const PageFieldReader& f = w.cells;
    for (int row = 1; row <= 3; ++row) {
        if (In(w, 16 * row + 4, 16 * row + 9))
            f.Value(16 * row + 4, 16 * row + 5, -1, &Byte(r, 3 * row - 1));
    }
    if (In(w, 28, 30))
        f.ErrorOutput(&Byte(r, 11), &Byte(r, 12));
}

void Pid(FieldWrite& w)
{
    BYTE* r = w.view.m_PidTable.Record(w.number);
    if (!r)
        return;
    if (w.cell == 2)
        SetLowNibble(Byte(r, 2), w.cells.Digit(2));
    else if (In(w, 28, 30))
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
    if (w.cell == 2) {
        SetLowNibble(Byte(r, 2), f.Digit(2));
        return;
    }
    for (int row = 0; row <= 3; ++row) {
        if (In(w, 16 * row + 4, 16 * row + 9))
            f.Value(16 * row + 4, 16 * row + 5, -1, &Byte(r, 3 + 3 * row));
    }
    if (In(w, 16, 18))
        f.InputPair(16, &Byte(r, 15), &Byte(r, 16));
    else if (In(w, 32, 34))
        f.InputPair(32, &Byte(r, 17), &Byte(r, 18));
}

void Ramp(FieldWrite& w)
{
    BYTE* r = w.view.m_RampTable.Record(w.number);
    if (!r)
        return;
    const PageFieldReader& f = w.cells;
    int mode;
    if (w.cell == 2 && TakeChangedMode(w, 2, &mode)) {
        Byte(r, 2) = BYTE(mode * 16);
        w.panel.ResetElementParams('A', mode, w.number - 1);
    } else if (In(w, 4, 9)) {
        f.Value(4, 5, -1, &Byte(r, 12));
    } else if (In(w, 28, 30)) {
        f.ErrorOutput(&Byte(r, 28), &Byte(r, 29));
    } else if (In(w, 16, 18)) {
        f.InputPair(16, &Byte(r, 24), &Byte(r, 25));
    } else if (In(w, 32, 34)) {
        f.InputPair(32, &Byte(r, 26), &Byte(r, 27));
    } else if (f.Digit(2) != 2 || ShowsSecondPage(w) || ValueRow(w) != 3) {
        // The first page's third row shows no value of mode 2.
        WriteRampRow(w, r, f.Digit(2));
    }
}

void Clock(FieldWrite& w)
{
    BYTE* r = w.view.m_RtcTable.Record(w.number);
    if (!r)
        return;
    const PageFieldReader& f = w.cells;
    // The fields of the mode the page shows.
    const int shown = f.Digit(18);
    const bool weekdays = shown == 1 || shown == 2;
    const bool dates = shown == kClockDateMode;
    int mode;
    if (w.cell == 18 && TakeChangedMode(w, 18, &mode)) {
        Byte(r, 2) = BYTE(mode * 16);
        w.panel.ResetElementParams('R', mode, w.number - 1);
    } else if (shown == 0 || shown > kClockSecondsMode) {
        return;
    } else if (In(w, 5, 6) && (weekdays || dates)) {
        Byte(r, 3) = dates ? f.Bcd(5, 6) : f.Weekday(5, 6);
    } else if (In(w, 8, 9)) {
        Byte(r, 4) = dates ? f.Bcd(8, 9) : f.Weekday(8, 9);
    } else if (In(w, 37, 41) && w.cell != 39) {
        Byte(r, 5) = f.Bcd(37, 38);
        Byte(r, 6) = f.Bcd(40, 41);
    } else if (shown == kClockSecondsMode) {
        if (In(w, 56, 57))
            Byte(r, 8) = f.Bcd(56, 57);
    } else if (In(w, 53, 57) && w.cell != 55) {
        Byte(r, 7) = f.Bcd(53, 54);
        Byte(r, 8) = f.Bcd(56, 57);
    }
}

void Shift(FieldWrite& w)
{
    BYTE* r = w.view.m_ShiftRecord.Record(w.number);
    if (!r)
        return;
    const PageFieldReader& f = w.cells;
    if (w.cell == 18) {
        Byte(r, 2) = BYTE(f.Digit(18));
    } else if (In(w, 32, 34)) {
        f.InputPair(32, &Byte(r, 5), &Byte(r, 6));
    } else if (In(w, 36, 38)) {
        Byte(r, 3) = BYTE(f.Char(36));
        Byte(r, 4) = f.HexPair(37);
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
    if (w.cell == kModeCell) {
        r[0] = BYTE(f.Digit(kModeCell) * 16);
    } else if (In(w, 23, 24)) {
        WriteModbusStation(w, r, 23);
    } else if (In(w, 37, 40)) {
        if (f.Char(37) == 'D') {
            r[1] = 0x80;
            r[2] = f.HexPair(39);
            r[3] = 0;
        } else {
            WriteModbusAddress(w, r, 37);
        }
    } else if (In(w, 55, 56)) {
        r[4] = 0x80;
        r[5] = f.HexPair(55);
    }
}

void DataRegister(FieldWrite& w)
{
    BYTE* r = w.view.m_DataRegTable.Record(w.number);
    if (r && In(w, 37, 42))
        w.cells.Value(37, 38, -1, &Byte(r, 2));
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
