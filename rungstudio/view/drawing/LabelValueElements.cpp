// Labels of the elements that work on values: PWM, add/subtract and
// multiply/divide, PID, multiplexer, analog ramp, data register and MODBUS.
#include "view/drawing/CElementLabelPainter.h"

#include "view/CQM5LADDERView.h"

#include "grid/ModbusRecord.h"
#include "operands/OperandCodes.h"
#include "operands/OperandKinds.h"

#include <cmath>

namespace {

// Where an element writes its result: nowhere, a marker or an N marker.
CString ResultOutputText(BYTE type, BYTE number, const char* nothing)
{
    // A type other than 0, 1 or 2 leaves the text empty, which DrawArithmetic tests for before it
    // adds a space. The number is written in hexadecimal: type 1 with number 26 gives M1A.
    CString text;
    if (type == 0)
        text = nothing;
    else if (type == 1)
        text.Format("M%.2X", number);
    else if (type == 2)
        text.Format("N%.2X", number);
    return text;
}

CString Live5(int value)
{
    return CElementLabelPainter::PadTo(CElementLabelPainter::Number("%.5d", value), 5);
}

} // namespace

// In mode 1 the step picks one of eight stored pairs of period and width; the other modes have a
// single pair in bytes 2 to 7. Online the values come from the state, offline from the record.
void CElementLabelPainter::DrawPwm(int n)
{
    const BYTE* record = m_view.m_PwmTable.Record(n);
    // Elements count from 1 and the state array from 0, so this test must stay ahead of the n - 1
    // access below.
    if (!record)
        return;
    const SPwmState& state = m_view.m_PwmState[n - 1];
    const bool online = Online();
    // One byte holds both numbers: 0x13 means mode 1, step 3.
    const int mode = record[1] >> 4;
    const int step = record[1] & 0x0F;
    Text(705, 22, Number("%d", mode));
    HLine(755, 759, 39);
    Text(759, 32, n == 1 ? " Q01" : " Q02");
    if (mode != 1) {
        Text(705, 49, online ? Number("%.5d", state.nPeriod) : PadTo(ValueText(record, 2, 3, 4, 5, 1), 3));
        Text(705, 63, online ? Number("%.5d", state.nWidth) : PadTo(ValueText(record, 5, 6, 7, 5, 1), 3));
        // A negative count shows as zeros, just as the offline label does.
        Text(705, 35, online && state.nPulsesCounted >= 0 ? Number("%.5d", state.nPulsesCounted) : "00000", true);
        return;
    }
    Text(730, 22, Number("%d", step));
    Text(705, 35, online && state.nSelectedPair != -1 ? Number("%.1d", state.nSelectedPair) : "0", true);
    for (int k = 0; k < 3; ++k) {
        HLine(693, 697, 44 + 14 * k);
        // The three inputs take bytes 50 to 55, directly behind the eight pairs.
        Text(673, 35 + 14 * k, PairText(record[50 + 2 * k], record[51 + 2 * k]));
    }
    // The step's pair of values; a step outside 1 to 8 has none.
    if (step < 1 || step > 8)
        return;
    // Each pair takes six bytes from byte 2 on. Step 1 gives s = 6, so bytes 2 to 4 and 5 to 7;
    // step 8 gives s = 48, so bytes 44 to 49. Step 0 would index before the record and step 9
    // would read the inputs, hence the range test above.
    const int s = 6 * step;
    Text(705, 63, online ? Number("%.5d", state.nPeriod) : PadTo(ValueText(record, s - 4, s - 3, s - 2, 5, 1), 3));
    Text(705, 49, online ? Number("%.5d", state.nWidth) : PadTo(ValueText(record, s - 1, s, s + 1, 5, 1), 3));
}

// Any kind other than kKindAddSub is read from the multiply/divide table.
void CElementLabelPainter::DrawArithmetic(int kind, int n)
{
    const bool addSub = kind == kKindAddSub;
    const BYTE* record = addSub ? m_view.m_AddSubTable.Record(n) : m_view.m_MulDivTable.Record(n);
    if (!record)
        return;
    // Both states are copied into one order, the result first and then the three operands as the
    // record stores them, so that the loop below serves both kinds.
    int live[4];
    if (addSub) {
        const SAddSubState& s = m_view.m_AddSubState[n - 1];
        live[0] = s.nResult, live[1] = s.nValue1, live[2] = s.nValue2, live[3] = s.nValue3;
    } else {
        const SMulDivState& s = m_view.m_MulDivState[n - 1];
        live[0] = s.nResult, live[1] = s.nValue1, live[2] = s.nValue2, live[3] = s.nDivisor;
    }
    // The multiply/divide label's "Nop" stands one column further left.
    CString output = ResultOutputText(record[10], record[11], "Nop");
    // Only the multiply/divide "Nop" goes without the leading space; an empty text stays empty.
    if (!output.IsEmpty() && (addSub || record[10] != 0))
        output = " " + output;
    DrawOutputLines(output, false);
    Text(705, 22, Live5(live[0]), true);
    // The operands lie in bytes 1 to 3, 4 to 6 and 7 to 9, just before the output's type and
    // number in bytes 10 and 11.
    for (int k = 0; k < 3; ++k)
        Text(705, 35 + 13 * k,
             Online() ? Live5(live[k + 1]) : PadTo(ValueText(record, 1 + 3 * k, 2 + 3 * k, 3 + 3 * k, 5, 2), 5));
}

void CElementLabelPainter::DrawPid(int n)
{
    const BYTE* record = m_view.m_PidTable.Record(n);
    if (!record)
        return;
    const SPidState& s = m_view.m_PidState[n - 1];
    DrawOutputLines(ResultOutputText(record[20], record[21], "Nop"), true);
    DrawSecondBox(Number("PI%.2X", n));
    Text(705, 22, Live5(s.nResult), true);
    // The order must match the record's value fields, since one index k picks both the live value
    // and its bytes.
    const int live[6] = {s.nSetValue, s.nProcessValue, s.nSampleTime, s.nGain, s.nIntegralTime, s.nDerivativeTime};
    for (int k = 0; k < 6; ++k) {
        // The first three values fill the left box, the rest the second. For k = 4, the integral
        // time, that gives x 816, y 48 and bytes 14 to 16.
        const int dx = k < 3 ? 705 : 816;
        const int dy = 35 + 13 * (k % 3);
        const int b = 2 + 3 * k;
        Text(dx, dy, Online() ? Live5(live[k]) : PadTo(ValueText(record, b, b + 1, b + 2, 5, 2), 5));
    }
}

void CElementLabelPainter::DrawMultiplexer(int n)
{
    const BYTE* record = m_view.m_MuxTable.Record(n);
    if (!record)
        return;
    const SMuxState& s = m_view.m_MuxState[n - 1];
    Text(673, 36, PairText(record[14], record[15], true));
    HLine(693, 698, 44);
    Text(673, 50, PairText(record[16], record[17], true));
    HLine(693, 698, 58);
    // Four values of three bytes fill bytes 2 to 13, up to the first input's pair at byte 14.
    for (int k = 0; k < 4; ++k) {
        const int b = 2 + 3 * k;
        Text(705, 22 + 13 * k, Online() ? Live5(s.nValues[k]) : PadTo(ValueText(record, b, b + 1, b + 2, 5, 2), 5));
    }
}

// Mode and inputs are drawn at both boxes from the same bytes. Bytes 2 to 10 hold the first box's
// values, 11 to 22 those DrawRampFurtherValues shows, 23 to 26 the inputs, and 27 and 28 the
// output.
void CElementLabelPainter::DrawRamp(int n)
{
    const BYTE* record = m_view.m_RampTable.Record(n);
    if (!record)
        return;
    const SRampState& s = m_view.m_RampState[n - 1];
    const int mode = record[1] >> 4;
    DrawOutputLines(ResultOutputText(record[27], record[28], "Nop"), true);
    Text(673, 22, Number("%d", mode));
    Text(790, 22, Number("%d", mode));
    HLine(693, 698, 30);
    HLine(807, 812, 30);
    Text(673, 36, PairText(record[23], record[24], true));
    Text(790, 36, PairText(record[23], record[24], true));
    HLine(693, 698, 44);
    HLine(807, 812, 44);
    Text(673, 50, PairText(record[25], record[26], true));
    Text(790, 50, PairText(record[25], record[26], true));
    HLine(693, 698, 58);
    DrawSecondBox(Number("AR%.2X", n));
    Text(705, 22, Live5(s.nResult), true);
    const int live[3] = {s.nP1, s.nP2, s.nP3};
    for (int k = 0; k < 3; ++k) {
        const int b = 2 + 3 * k;
        Text(705, 35 + 13 * k, Online() ? Live5(live[k]) : PadTo(ValueText(record, b, b + 1, b + 2, 5, 2), 5));
    }
    DrawRampFurtherValues(record, n, mode);
}

// The second box's values: mode 1 shows four from the top, the other modes
// three from the second row, the level with one decimal.
void CElementLabelPainter::DrawRampFurtherValues(const BYTE* record, int n, int mode)
{
    const SRampState& s = m_view.m_RampState[n - 1];
    if (Online()) {
        const float f = s.fScale;
        const int whole = int(f);
        CString level;
        if (mode == 1) {
            // The decimals are cut, not rounded: 1.25 shows as 01.25 here and as 0001.2 in the
            // other modes.
            level.Format("%.2d.%.2d", whole, int(std::floor((f - std::floor(f)) * 100)));
            Text(816, 22, Live5(s.nP4));
            Text(816, 35, Live5(s.nP5));
            Text(816, 48, PadTo(level, 5));
            Text(816, 61, Live5(s.nP7));
        } else {
            level.Format("%.4d.%d", whole, int(std::floor((f - std::floor(f)) * 10)));
            Text(816, 35, Number("%.5d", s.nP4));
            Text(816, 48, Number("%.5d", s.nP5));
            Text(816, 61, level);
        }
        return;
    }
    CString level = ValueText(record, 17, 18, 19, 5, 2);
    if (mode == 1) {
        // The point is set only when the first byte lies below the printable characters; otherwise
        // ValueText's result stays whole. A text of 01250 loses its first character and becomes
        // 12.50, two decimals like the online level.
        if (record[17] < 0x20) {
            level.Delete(0);
            level.Insert(2, '.');
        }
        Text(816, 22, PadTo(ValueText(record, 11, 12, 13, 5, 2), 5));
        Text(816, 35, PadTo(ValueText(record, 14, 15, 16, 5, 2), 5));
        Text(816, 48, PadTo(level, 5));
        Text(816, 61, PadTo(ValueText(record, 20, 21, 22, 5, 2), 5));
        return;
    }
    // Here no character is dropped: 01250 becomes 0125.0. The value in bytes 20 to 22 is shown in
    // mode 1 only.
    if (record[17] < 0x20)
        level.Insert(4, '.');
    Text(816, 35, PadTo(ValueText(record, 11, 12, 13, 5, 2), 5));
    Text(816, 48, PadTo(ValueText(record, 14, 15, 16, 5, 2), 5));
    Text(816, 61, PadTo(level, 5));
}

void CElementLabelPainter::DrawDataRegister(int n)
{
    const BYTE* record = m_view.m_DataRegTable.Record(n);
    if (!record)
        return;
    const SDataRegState& s = m_view.m_DataRegState[n - 1];
    if (Online()) {
        Text(705, 48, Live5(s.nValue), true);
        Text(705, 61, Live5(s.nLoadedValue));
        return;
    }
    // Offline there is no current value, so fixed zeros stand in its place above the preset from
    // the record.
    Text(705, 48, " 00000", true);
    Text(705, 61, PadTo(ValueText(record, 1, 2, 3, 5, 2), 5));
}

void CElementLabelPainter::DrawModbus(int n)
{
    const BYTE* record = m_view.m_ModbusTable.Record(n);
    if (!record)
        return;
    const SModbusState& s = m_view.m_ModbusState[n - 1];
    Text(705, 22, Number("%d", record[1] >> 4));
    // Online the last two rows hold the two live values, so the station appears only offline.
    if (Online()) {
        Text(705, 35, PadTo(Number("%.2X", s.nAddressValue), 5));
        Text(705, 48, PadTo(Number("%.4X", s.nValue1), 5));
        Text(705, 61, PadTo(Number("%.4X", s.nValue2), 5));
        return;
    }
    // The register address, the data and the station, each as the MU page
    // shows it.
    Text(705, 35, Number("%.2X", ModbusAddress(record)));
    // The data is either a data register, shown by its hexadecimal number as in DR0A, or a
    // constant of four hexadecimal digits; the record decides which reader applies.
    if (IsModbusRegisterData(record))
        Text(705, 48, Number("DR%.2X", ModbusDataRegister(record)));
    else
        Text(705, 48, Number("%.4X", ModbusConstant(record)));
    Text(705, 61, Number("ID:%.2X", ModbusStation(record)));
}
