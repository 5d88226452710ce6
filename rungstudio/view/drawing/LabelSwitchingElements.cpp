// Labels of the elements that switch on a condition: analog comparators,
// clock elements, HMI messages, data links and the shift register.
#include "view/drawing/CElementLabelPainter.h"

#include "view/CQM5LADDERView.h"

#include "operands/OperandCodes.h"
#include "protocol/CRelayProtocol.h"
#include "simulation/CWallClock.h"

#include "rungstudio_view_ids.h"

#include <cctype>

namespace {

const UINT kFirstWeekdayName = IDS_LABEL_WEEKDAY_FIRST;
const wchar_t* const kArrowsDown = L" \u2193   \u2193";
const wchar_t* const kArrowsUp = L" \u2191   \u2191";

// Hundredths of a volt as volts with two decimals.
CString VoltText(int hundredths)
{
    CString text;
    // 325 becomes "03.25V". The value is expected not to be negative, as the remainder would carry
    // a sign of its own.
    text.Format("%.2d.%.2dV", hundredths / 100, hundredths % 100);
    return text;
}

// A comparator input: an analog register from 0xA0 on, else a constant
// whose volts and hundredths are packed decimal bytes.
CString CompareInputText(BYTE source, BYTE value)
{
    CString text;
    // The low half of the source byte selects the register's type name. Printing packed decimal
    // bytes as hex gives their digits directly: source 0x12 with value 0x50 reads "12.50V".
    if (source >= 0xA0)
        text.Format("%s%.2X V", OperandTypeName(source & 0x0F).c_str(), value);
    else
        text.Format("%.2X.%.2XV", source, value);
    return text;
}

CString DayName(int day)
{
    CString name;
    // The seven names must have consecutive string ids in day order. The remainder makes day 7 the
    // same as day 0.
    name.LoadString(kFirstWeekdayName + UINT(day % 7));
    return name;
}

CString TwoFields(const char* format, BYTE first, BYTE second)
{
    CString text;
    // Both bytes are packed decimal, so 0x23 and 0x59 with "%.2d:%.2d" give "23:59". The format
    // must take exactly two integers.
    text.Format(format, BcdToBinary(first), BcdToBinary(second));
    return text;
}

} // namespace

void CElementLabelPainter::DrawComparator(int n)
{
    const BYTE* record = m_view.m_CompareTable.Record(n);
    if (!record)
        return;
    // The mode is the high half of byte 1. Mode 0 shows its digit and nothing else.
    const int mode = record[1] >> 4;
    Text(710, 22, Number("%d", mode));
    if (mode == 0)
        return;
    if (Online()) {
        // Elements are numbered from 1, the state array from 0. Online, the run's values replace
        // the configured inputs and reference, so the record is not read further.
        const SCompareState& state = m_view.m_CompareState[n - 1];
        Text(710, 35, VoltText(state.nAx), true);
        // Only modes 1 to 3 show a second input; from 4 on its line stays empty.
        if (mode < 4)
            Text(710, 49, VoltText(state.nAy), true);
        Text(710, 61, VoltText(state.nReference));
        return;
    }
    Text(710, 35, CompareInputText(record[6], record[4]));
    if (mode < 4)
        Text(710, 49, CompareInputText(record[7], record[5]));
    CString reference = ValueText(record, 2, 3, 8, 4, 1);
    // A constant arrives as bare digits and gets its point after the second, so "0325" becomes
    // "03.25V"; an operand name only gets the unit. The cast keeps isdigit within its valid range
    // for characters above 127.
    if (!reference.IsEmpty() && std::isdigit(static_cast<unsigned char>(reference[0]))) {
        reference.Insert(2, '.');
        reference += "V";
    } else {
        reference += " V";
    }
    Text(710, 61, reference);
}

void CElementLabelPainter::DrawClock(int n)
{
    const BYTE* record = m_view.m_RtcTable.Record(n);
    if (!record)
        return;
    const int mode = record[1] >> 4;
    HLine(688, 692, 44);
    Text(678, 37, Number("%d", mode));
    // Other modes show just their digit, so the default branch of the switch below is reached by
    // mode 4 alone.
    if (mode < 1 || mode > 4)
        return;

    // The relay's clock while linked, else the PC's.
    CString now;
    CString today;
    if (m_view.m_bLinked) {
        // The relay's clock values are already plain integers, unlike the packed decimal record
        // bytes. Both sources yield the same forms, hh:mm and yymmdd.
        now.Format("%.2d:%.2d", g_nRtcHour, g_nRtcMinute);
        today.Format("%.2d%.2d%.2d", g_nRtcYear, g_nRtcMonth, g_nRtcDay);
    } else {
        const CTime pcTime = CWallClock::Get().Now();
        now = pcTime.Format("%H:%M");
        today = pcTime.Format("%y%m%d");
    }
    switch (mode) {
    case 1:
    case 2:
        Text(705, 22, DayName(record[2]) + "-" + DayName(record[3]));
        Text(705, 35, now, true);
        Text(705, 49, TwoFields("%.2d:%.2d", record[4], record[5]));
        Text(705, 63, TwoFields("%.2d:%.2d", record[6], record[7]));
        break;
    // Mode 3 works with dates: it shows today's date where the other modes show the time, and
    // three pairs of date fields.
    case 3:
        Text(705, 22, TwoFields("%.2d-%.2d", record[2], record[3]));
        Text(705, 35, today, true);
        Text(705, 49, TwoFields("%.2d.%.2d", record[4], record[5]));
        Text(705, 63, TwoFields("%.2d.%.2d", record[6], record[7]));
        break;
    default:
        Text(705, 22, "   " + DayName(record[3]));
        Text(705, 35, now, true);
        Text(705, 49, TwoFields("%.2d:%.2d", record[4], record[5]));
        // Mode 4 shows only byte 7 here, leaving the place before the colon blank.
        Text(705, 63, Number("  :%.2d", BcdToBinary(record[7])));
        break;
    }
}

void CElementLabelPainter::DrawHmi(int n)
{
    if (const BYTE* record = m_view.m_HmiTable.Record(n))
        Text(705, 22, Number("%d", record[1] >> 4));
}

void CElementLabelPainter::DrawDataLink(int n)
{
    const BYTE* record = m_view.m_LinkTable.Record(n);
    if (!record)
        return;
    // Byte 1 packs two values: 0x41 means direction 1 with a count of 4.
    const int direction = record[1] & 0x0F;
    const int count = record[1] >> 4;
    Text(703, 22, Number("%d", direction));
    HLine(693, 697, 44);
    Text(678, 37, Number("%d", count));
    CString operands;
    operands.Format("%c%.2X-%c%.2X", record[2], record[3], record[2], record[3] + count - 1);
    Text(704, 35, operands);

    CString words;
    if (direction == 1) {
        // In direction 1 the station picks a block of eight words: station 2 with a count of 4
        // gives W17-W20, and station 10 gives the same.
        const int station = m_nStation % 8;
        words.Format("W%.2d-W%.2d", 8 * station + 1, 8 * station + count);
        Text(704, 63, words);
        Text(704, 49, kArrowsDown);
    } else if (direction == 2) {
        // In direction 2 the first word comes from the record as packed decimal: 0x17 is word 17.
        // Any other direction shows neither words nor arrows.
        const int word = BcdToBinary(record[4]);
        words.Format("W%.2d-W%.2d", word, word + count - 1);
        Text(704, 63, words);
        Text(704, 49, kArrowsUp);
    }
}

void CElementLabelPainter::DrawShiftRegister(int n)
{
    const BYTE* record = m_view.m_ShiftRecord.Record(n);
    if (!record)
        return;
    HLine(693, 698, 44);
    HLine(693, 698, 72);
    Text(678, 34, Number("%d", record[1]));
    Text(673, 61, PairText(record[4], record[5], true));
    CString outputs;
    // Byte 1 is the number of outputs, so 4 outputs from 0x01 end at 04. The sum is an int, and
    // the mask keeps it to two hex digits.
    outputs.Format("%c%.2x-%c%.2x", record[2], record[3], record[2], (record[1] + record[3] - 1) & 0xFF);
    Text(705, 48, outputs);
}
