// OK on an HMI field being edited: a bit field's state into its table (and
// forced on a monitored relay), a value field's digits or operand into the
// element's record (and written to a linked relay); then the screen shows
// the new values.
#include "view/panel/CLadderRelayPanel.h"

#include "view/CQM5LADDERView.h"
#include "view/panel/PanelCells.h"
#include "view/panel/hmi/HmiFieldLine.h"

#include "operands/OperandCodes.h"
#include "operands/OperandKinds.h"

#include <cctype>
#include <cstring>

using namespace HmiFieldLine;
using PanelCells::IsDigitGlyph;

namespace {

const int kElements = 31;
const int kGateTimeMode = kHmiGateTimeCounterMode;
const int kDateMode = 3;
// The analog settings' records of the four outputs' ranges.
const int kFirstAqRangeRecord = 0xD0 - 0xCA;
const int kFullScale = 4096;
const int kRegisterBase = 0xF000;

// The LCD line of the field being committed.
class FieldCells {
public:
    explicit FieldCells(const int* line) : m_line(line) {}
    char At(int column) const { return GlyphToChar(m_line[column]); }
    int Digit(int column) const { return IsDigitGlyph(m_line[column]) ? m_line[column] - LcdGlyph::FirstDigit : 0; }
    int Hex(int column) const { return CharDigitValue(At(column)); }
    bool IsDigit(int column) const { return IsDigitGlyph(m_line[column]); }
    bool IsLetter(int column) const { return std::isalpha(static_cast<unsigned char>(At(column))) != 0; }
    bool IsBlank(int column) const { return m_line[column] == LcdGlyph::Blank; }
    // Two digit columns as one packed decimal byte.
    BYTE Bcd(int high, int low) const { return BYTE(Digit(high) * 16 + Digit(low)); }
    // The characters of `count` columns, a blank first one left out.
    void Text(int first, int count, char* text) const
    {
        int k = 0;
        for (int c = first; c < first + count; ++c)
            if (c != first || !IsBlank(c))
                text[k++] = At(c);
        text[k] = '\0';
    }

private:
    const int* m_line;
};

// The table of a bit field's kind and its size; null for another kind.
int* BitTable(CQM5LADDERView& v, char kind, int& count)
{
    switch (kind) {
    case 'I': count = 12; return v.m_IState;
    case 'X': count = 12; return v.m_XState;
    case 'Z': count = 4; return v.m_ZState;
    case 'M': count = 63; return v.m_MState;
    default: count = 0; return nullptr;
    }
}

void CommitBitField(CQM5LADDERView& v, char kind, int number)
{
    int count = 0;
    int* table = BitTable(v, kind, count);
    if (!table || number < 1 || number > count)
        return;
    table[number - 1] = v.m_nHmiMarkerValue;
    if (v.m_bMonitoring) {
        CString operand;
        operand.Format("%c%.2X", kind, number);
        v.ForceOutputCoil(operand, v.m_nHmiMarkerValue);
    }
}

// A three-byte operand code into three bytes of a record.
void PutOperandCode(int code, BYTE* high, BYTE* middle, BYTE* low)
{
    *high = BYTE(code >> 16);
    *middle = BYTE(code >> 8);
    *low = BYTE(code);
}

void CommitCounter(CLadderRelayPanel& panel, CQM5LADDERView& v, int number, int subField, int first)
{
    BYTE* r = v.m_CounterTable.Record(number);
    const bool gateTime = (r[1] >> 4) == kGateTimeMode;
    if (subField == 1 && gateTime) {
        const int code = panel.ParseLcdOperand(first + 5, 4);
        BYTE gate = 0;
        PutOperandCode(code, &r[8], &r[9], &gate);
        v.m_CounterExtra[number - 1] = gate;
    } else if (subField == 1 || (subField == 2 && !gateTime)) {
        PutOperandCode(panel.ParseLcdOperand(first + 5, 6), &r[2], &r[3], &r[8]);
    } else if (subField == 2) {
        PutOperandCode(panel.ParseLcdOperand(first + 5, 6), &r[2], &r[3], &r[6]);
    } else if (subField == 3) {
        PutOperandCode(panel.ParseLcdOperand(first + 5, 6), &r[4], &r[5], &r[7]);
    }
}

// The reference's code byte for a T or C operand.
BYTE ElementReference(char letter, int number)
{
    const int base = letter == 'T' ? (number < 16 ? 0xB0 : 0xE0) : (number < 16 ? 0xC0 : 0xF0);
    return BYTE(base + number % 16);
}

void CommitComparator(CQM5LADDERView& v, const FieldCells& f, int number, int subField)
{
    BYTE* r = v.m_CompareTable.Record(number);
    if (subField == 3) {
        if (f.IsDigit(5)) {
            r[2] = f.Bcd(5, 6);
            r[3] = f.Bcd(8, 9);
        } else if (f.At(6) == 'V') {
            r[2] = BYTE(0xD0 + f.Digit(8));
            r[3] = 0;
        } else if (f.IsBlank(5) && f.At(6) == 'A') {
            r[2] = BYTE(0xA0 + f.Digit(8));
        } else if (f.IsBlank(5) && (f.At(6) == 'T' || f.At(6) == 'C')) {
            r[2] = ElementReference(f.At(6), 16 * f.Hex(7) + f.Hex(8));
        } else {
            static const char* const kPairs[] = {"AT", "AQ", "DR", "AS", "MD", "PI", "MX", "AR"};
            const char pair[3] = {f.At(5), f.At(6), '\0'};
            for (int k = 0; k < 8; ++k) {
                if (std::strcmp(pair, kPairs[k]) != 0)
                    continue;
                r[2] = 0xA0;
                r[3] = BYTE(k + 1);
                r[8] = BYTE(16 * f.Hex(7) + f.Hex(8));
            }
        }
        return;
    }
    if (subField != 1 && subField != 2)
        return;
    const int valueByte = subField == 1 ? 6 : 7;
    const int lowByte = subField == 1 ? 4 : 5;
    if (f.At(7) == '.') {
        r[valueByte] = f.Bcd(5, 6);
        r[lowByte] = f.Bcd(8, 9);
        return;
    }
    char text[8];
    f.Text(5, 4, text);
    const int address = OperandToRegisterAddress(text);
    if (address < 0)
        return;
    r[lowByte] = BYTE(address % 256);
    r[valueByte] = BYTE((address + kRegisterBase) / 256);
}

void CommitAnalogOutput(CQM5LADDERView& v, const FieldCells& f, int number)
{
    BYTE* r = v.m_AnalogOutTable.Record(number);
    if (!r)
        return;
    if (f.At(8) != '.') {
        char text[8];
        f.Text(6, 4, text);
        const int address = OperandToExtRegisterAddress(text);
        if (address < 0)
            return;
        r[1] = BYTE(address / 256);
        r[2] = BYTE(address % 256);
        r[3] = 0;
        return;
    }
    const int hundredths = 1000 * f.Digit(6) + 100 * f.Digit(7) + 10 * f.Digit(9) + f.Digit(10);
    const int range = v.m_AnalogValues[kFirstAqRangeRecord + number - 1][0];
    r[1] = 0;
    int current = 0;
    if (range <= 3 && range != 1 && range != 3) {
        r[2] = f.Bcd(6, 7);
        r[3] = f.Bcd(9, 10);
        current = hundredths * kFullScale / 1000;
        // The output's scale ends one below full scale.
        if (current == kFullScale)
            current = kFullScale - 1;
    } else {
        const int d = (hundredths + 2) / 4;
        r[2] = BYTE(16 * (d / 1000 % 10) + d / 100 % 10);
        r[3] = BYTE(16 * (d / 10 % 10) + d % 10);
        current = d * kFullScale / 1000;
        if (current == kFullScale / 2)
            current = kFullScale / 2 - 1;
    }
    v.m_AqValue[number - 1] = current;
}

void CommitClock(CLadderRelayPanel& panel, CQM5LADDERView& v, const FieldCells& f, int number, int subField)
{
    BYTE* r = v.m_RtcTable.Record(number);
    const int column = v.m_nLcdCursor % kColumns;
    if (subField == 2 || subField == 3) {
        const int first = subField == 2 ? 4 : 6;
        r[first] = f.Bcd(5, 6);
        r[first + 1] = f.Bcd(8, 9);
    } else if (subField == 1 && (r[1] >> 4) == kDateMode) {
        r[2] = f.Bcd(5, 6);
        r[3] = f.Bcd(8, 9);
    } else if (subField == 1 && (column == 5 || column == 6 || column == 8 || column == 9)) {
        const int line = v.m_nLcdCursor - column;
        const int first = panel.LangGlyphPairCode(line + 5, line + 6);
        const int second = panel.LangGlyphPairCode(line + 8, line + 9);
        r[2] = BYTE(first ? first : 7);
        r[3] = BYTE(second ? second : 7);
    }
}

// A value's four digits around its point, or an operand.
void CommitTimer(const FieldCells& f, BYTE* r)
{
    if (!f.IsLetter(6)) {
        r[2] = BYTE(f.Hex(5) * 16 + f.Hex(6));
        const int tens = f.At(7) == '.' ? 8 : 7;
        const int ones = f.At(7) == '.' || f.At(8) == '.' ? 9 : 8;
        r[3] = BYTE(f.Hex(tens) * 16 + f.Hex(ones));
        r[6] = 0;
        return;
    }
    char text[8];
    f.Text(5, 4, text);
    const int code = OperandToProgramCode(text);
    if (code >= 0)
        PutOperandCode(code, &r[2], &r[3], &r[6]);
}

// The run's element kind whose settings a field of the kind changes; the
// clock's fields are shown from its record.
ElementKind RunKindOf(char kind)
{
    switch (kind) {
    case 'C': return kKindCounter;
    case 'G': return kKindCompare;
    case 'T': return kKindTimer;
    default: return kKindNone;
    }
}

// Element n's record from the line's cells; n is read as the display
// reads it, and a number outside the tables changes nothing.
void CommitValueField(CLadderRelayPanel& panel, CQM5LADDERView& v, const BYTE* line, const FieldCells& f, int first)
{
    const char kind = char(line[kKindByte]);
    const int number = FieldNumber(line + kNumberByte);
    const int subField = CharDigitValue(char(line[kSubFieldByte]));
    if (kind == 'D') {
        panel.CommitDataRegister();
        return;
    }
    if (kind == 'O') {
        CommitAnalogOutput(v, f, number);
        return;
    }
    if (number < 1 || number > kElements)
        return;
    switch (kind) {
    case 'C': CommitCounter(panel, v, number, subField, first); break;
    case 'G': CommitComparator(v, f, number, subField); break;
    case 'R': CommitClock(panel, v, f, number, subField); break;
    case 'T': CommitTimer(f, v.m_TimerTable.Record(number)); break;
    default: return;
    }
    // The program running on the PC takes the new setting at once: the
    // screen shown again reads it, not the one the last scan loaded.
    if (v.m_bSimulating && RunKindOf(kind) != kKindNone)
        v.LoadElementOperands(RunKindOf(kind), number - 1);
    if (v.m_bLinked)
        panel.SendParameterWrite(kind, number);
}

} // namespace

void CLadderRelayPanel::CommitHmiField()
{
    CQM5LADDERView& v = m_view;
    const int cursor = v.m_nLcdCursor;
    const BYTE* line = LineOfCell(v, cursor);
    if (line) {
        const int first = cursor - cursor % kColumns;
        const BYTE* at = line + cursor % kColumns;
        const FieldCells f(v.m_anLcdGlyph + first);
        if (line[0] == CHmiScreenReader::kCurrentRow)
            CommitBitField(v, char(line[kKindByte]), FieldNumber(line + kNumberByte));
        else if (at[0] == CHmiScreenReader::kInlineField && cursor % kColumns + 3 < kColumns)
            CommitBitField(v, char(at[1]), FieldNumber(at + 2));
        else if (line[0] == CHmiScreenReader::kParameterRow)
            CommitValueField(*this, v, line, f, first);
    }
    v.m_bHmiValueEdit = 0;
    SelectHmiMessage(v.m_nHmiScreen, 1);
    v.m_nCursorGlyph = v.m_anLcdGlyph[v.m_nLcdCursor];
    v.Invalidate();
}
