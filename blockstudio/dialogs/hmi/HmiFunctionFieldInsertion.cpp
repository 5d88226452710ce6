// Value fields of the timers, counters, clocks and analog comparators: the
// field each row of the value-field list writes, with the preview the
// editor shows for it (the block's preset in digits, or the operand that
// feeds the preset's pin, and the unit).
#include "dialogs/hmi/CHmiTextDlg.h"

#include "blocks/BlockTypes.h"
#include "blocks/function/CAnalogCompare.h"
#include "blocks/function/CCounter.h"
#include "blocks/function/CRTC.h"
#include "blocks/function/CTimer.h"
#include "hmi/CHmiScreenReader.h"
#include "hmi/LcdGlyphConversions.h"
#include "protocol/CRelayProtocol.h"
#include "view/CTamblePCView.h"

#include <cstdlib>

namespace {

const int kColumns = HmiScreenRecord::kColumns;
const BYTE kInline = CHmiScreenReader::kInlineField;
const BYTE kPreset = CHmiScreenReader::kParameterRow;
const BYTE kCurrent = CHmiScreenReader::kCurrentRow;
const int kP = LcdGlyph::Placeholder;
const int kB = LcdGlyph::Blank;
const int kGlyphA = 312;
const int kGlyphC = 314;
const int kGlyphG = 318;
const int kGlyphR = 329;
const int kGlyphT = 331;
const int kGlyphVolt = 333;
const int kGlyphAx = 367;
const int kGlyphAy = 368;
const int kGlyphOn = 325;        // after 326: the clock's on time
const int kGlyphOff = 317;       // after 326, twice: its off time
const int kGlyphO = 326;
const int kCompareWithoutRows = 5;
const int kAnalogInputs = 8;

// The unit of a timer's time base: minutes for base 3, else seconds.
std::vector<int> TimerUnit(int base)
{
    return base == 3 ? std::vector<int>{324, 352, 357} : std::vector<int>{330, 348, 346};
}

int HexGlyph(int nibble)
{
    return CharToGlyph(CRelayProtocol::NibbleToHex(nibble));
}

// Builds the record bytes of an inline field: marker, letter, two hex digits and one '#' for each
// placeholder. 'T' with number 26 and one placeholder gives the marker, then T1A#.
std::vector<BYTE> InlineText(char letter, int number, int placeholders)
{
    std::vector<BYTE> text = {kInline, BYTE(letter), BYTE(CRelayProtocol::NibbleToHex(number / 16)),
                              BYTE(CRelayProtocol::NibbleToHex(number % 16))};
    text.insert(text.end(), size_t(placeholders), BYTE('#'));
    return text;
}

// Tens and Units show the last two decimal digits without the sign; for the year 2024 they give 2
// and 4, the same as for 24.
int Tens(int value)
{
    return LcdGlyph::FirstDigit + std::abs(value) / 10 % 10;
}

int Units(int value)
{
    return LcdGlyph::FirstDigit + std::abs(value) % 10;
}

// The two glyphs of a week day, 0 for Sunday; blanks outside the week.
std::vector<int> WeekdayPair(int day)
{
    static const int pairs[7][2] = {{330, 332}, {324, 326}, {331, 332}, {334, 316},
                                    {331, 319}, {317, 329}, {330, 312}};
    return day >= 0 && day <= 6 ? std::vector<int>{pairs[day][0], pairs[day][1]} : std::vector<int>{kB, kB};
}

} // namespace

// The row index is split by arithmetic that mirrors TimerRows. With one time, rows 0, 1 and 2 are
// inline, preset and current; with two times each of these takes two rows, the first time before
// the second. A change to either side has to be made to both.
void CHmiTextDlg::InsertTimerField(int rowStart, int kindRow)
{
    const auto* timer = dynamic_cast<const CTimer*>(SelectedBlock());
    if (!timer || timer->m_nMode < 0 || timer->m_nMode > CTimer::kTwinFlashMode)
        return;
    const bool twoTimes = timer->m_nMode == CTimer::kTwinFlashMode;
    const int inlineRows = twoTimes ? 2 : 1;
    if (kindRow < inlineRows) {
        // Row 1 gets here only in the two-time mode, where the second time has its own number.
        const int n = kindRow == 1 ? timer->m_nNumber2 : timer->m_nNumber;
        InsertInlineField(InlineText('T', n, 1), {kP, kGlyphT, HexGlyph(n / 16), HexGlyph(n % 16), kP}, 5, 11);
        return;
    }
    const int field = kindRow - inlineRows;   // presets first, then current values
    if (field >= 2 * inlineRows)
        return;
    // In the two-time mode row 5 gives field 3: not below 2, so a current value, and odd, so the
    // second time.
    const bool preset = field < inlineRows;
    const bool second = twoTimes && field % 2 == 1;
    const int n = second ? timer->m_nNumber2 : timer->m_nNumber;
    const int base = second ? timer->m_nTimeBase2 : timer->m_nTimeBase1;
    BeginRowField(rowStart);
    WriteRowRecord(rowStart, preset ? kPreset : kCurrent, 'T', n, '1');
    PutGlyphs(rowStart + 1, {kGlyphT, HexGlyph(n / 16), HexGlyph(n % 16), LcdGlyph::Equals});
    // The value has five cells, columns 5 to 9; the unit follows from column 10.
    const int value = rowStart + 5;
    if (!preset) {
        // The point moves with the time base: two decimals for base 0, one for base 1, none for
        // the others.
        if (base == 0)
            PutGlyphs(value, {kP, kP, LcdGlyph::Point, kP, kP});
        else if (base == 1)
            PutGlyphs(value, {kP, kP, kP, LcdGlyph::Point, kP});
        else
            PutGlyphs(value, {kP, kP, kP, kP});
    } else {
        const int mode = timer->m_nMode;
        // The pin that can feed the preset depends on the mode; with two times, pin 2 feeds the
        // first and pin 3 the second.
        const int pin = twoTimes ? (second ? 3 : 2) : (mode == 0 || mode == 4 || mode == 7 ? 2 : 3);
        // With two times an operand's text is held to three cells, starting one cell in; otherwise
        // it may run to the end of the row, until the unit is written over it.
        const bool fed = twoTimes ? PutSourceText(value + 1, value + 3, *timer, pin)
                                  : PutSourceText(value, rowStart + kColumns - 1, *timer, pin);
        const float time = second ? timer->m_fPreset2 : timer->m_fPreset1;
        if (!fed && base == 0)
            PutDigitGlyphs(value, BlockType::Timer, base + 1, time, {0, 1, -1, 2, 3});
        else if (!fed && base == 1)
            PutDigitGlyphs(value, BlockType::Timer, base + 1, time, {0, 1, 2, -1, 3});
        else if (!fed) {
            PutDigitGlyphs(value, BlockType::Timer, base + 1, time, {0, 1, 2, 3});
            // Four whole digits leave the fifth value cell over, so it is blanked.
            PutGlyphs(value + 4, {kB});
        }
    }
    // Written last, so it replaces whatever a long operand text put in these columns.
    PutGlyphs(rowStart + 10, TimerUnit(base));
}

// Row 0 is the inline field and the last row the current value; the rows between are presets. The
// interval mode has three of them (fixed time, upper and lower limit), the other modes one.
void CHmiTextDlg::InsertCounterField(int rowStart, int kindRow)
{
    const auto* counter = dynamic_cast<const CCounter*>(SelectedBlock());
    if (!counter || counter->m_nMode < 0 || counter->m_nMode > CCounter::kIntervalMode)
        return;
    const int n = counter->m_nNumber;
    const int high = HexGlyph(n / 16), low = HexGlyph(n % 16);
    const bool interval = counter->m_nMode == CCounter::kIntervalMode;
    if (kindRow == 0) {
        // The interval mode's inline field has no placeholders and is two cells shorter, so it may
        // start two columns further right.
        if (interval)
            InsertInlineField(InlineText('C', n, 0), {kP, kGlyphC, high, low}, 4, 12);
        else
            InsertInlineField(InlineText('C', n, 2), {kP, kGlyphC, high, low, kP, kP}, 6, 10);
        return;
    }
    const int currentRow = interval ? 4 : 2;
    if (kindRow > currentRow)
        return;
    const bool preset = kindRow < currentRow;
    BeginRowField(rowStart);
    // A preset's row index is also its sub-field, so the lower limit in row 3 is stored as '3'.
    // Current values use '1'.
    WriteRowRecord(rowStart, preset ? kPreset : kCurrent, 'C', n, preset ? char('0' + kindRow) : '1');
    PutGlyphs(rowStart + 1, {kGlyphC, high, low, LcdGlyph::Equals});
    const int value = rowStart + 5;
    const int end = rowStart + kColumns - 1;
    // Counter modes other than 1 fill all six digits: a preset of 1234 reads 001234.
    const std::initializer_list<int> sixDigits = {0, 1, 2, 3, 4, 5};
    if (!preset) {
        if (interval)
            PutGlyphs(value, {kP, kP, kP});
        else
            PutGlyphs(value, {kP, kP, kP, kP, kP, kP});
    } else if (!interval) {
        if (!PutSourceText(value, end, *counter, 4))
            PutDigitGlyphs(value, BlockType::Counter, 7, float(counter->m_nPreset), sixDigits);
    } else if (kindRow == 1) {
        if (!PutSourceText(value, end, *counter, 3)) {
            // Mode 1 asks for a time with two decimals. The seconds unit follows only here, when
            // the time is shown in digits and not as an operand.
            PutDigitGlyphs(value, BlockType::Counter, 1, counter->m_fFixedTime, {0, 1, -1, 2, 3});
            PutGlyphs(value + 5, TimerUnit(2));
        }
    } else {
        const bool upper = kindRow == 2;
        if (!PutSourceText(value, end, *counter, upper ? 4 : 5))
            PutDigitGlyphs(value, BlockType::Counter, upper ? 2 : 3,
                           float(upper ? counter->m_nUpper : counter->m_nLower), sixDigits);
        // Both limits look alike in digits, so the mark in column 12 tells them apart. It is
        // written after the value and replaces any operand text there.
        PutGlyphs(rowStart + 12, {upper ? LcdGlyph::UpperLimit : LcdGlyph::LowerLimit});
    }
}

void CHmiTextDlg::InsertRtcField(int rowStart, int kindRow)
{
    const auto* clock = dynamic_cast<const CRTC*>(SelectedBlock());
    if (!clock || clock->m_nMode < 0 || clock->m_nMode > 3 || kindRow > 1)
        return;
    const int n = clock->m_nNumber;
    const std::vector<int> name = {kGlyphR, HexGlyph(n / 16), HexGlyph(n % 16), LcdGlyph::Equals};
    const int mode = clock->m_nMode;
    if (kindRow == 1) {
        BeginRowField(rowStart);
        WriteRowRecord(rowStart, kCurrent, 'R', n, '1');
        PutGlyphs(rowStart + 1, name);
        // Eight placeholders go in first, and the separators then replace the third and the sixth.
        // Mode 2 reads as three pairs split by points, the other modes as a pair, a blank and two
        // pairs around a colon.
        PutGlyphs(rowStart + 5, {kP, kP, kP, kP, kP, kP, kP, kP});
        const bool dates = mode == 2;
        PutGlyphs(rowStart + 7, {dates ? LcdGlyph::Point : kB});
        PutGlyphs(rowStart + 10, {dates ? LcdGlyph::Point : LcdGlyph::Colon});
        return;
    }
    // The preset takes three rows from the cursor's.
    m_bFieldRow = 1;
    const int row = rowStart / kColumns;
    // Three rows are needed, so the preset can start only in row 0 or 1. This test comes before
    // the screen is changed or marked modified.
    if (row > 1)
        return;
    m_bModified = 1;
    ClearFieldRow(5, 3);
    HmiScreenRecord& record = Current();
    for (int r = row; r < row + 3; ++r) {
        record.BlankRow(r);
        // The three rows carry sub-fields '1', '2' and '3' from top to bottom.
        WriteRowRecord(r * kColumns, kPreset, 'R', n, char('1' + r - row));
    }
    // Only the second and third rows get the flag; the row the field starts in does not.
    record.m_anRowFlag[row + 1] = 1;
    record.m_anRowFlag[row + 2] = 1;
    PutGlyphs(rowStart + 1, name);
    const int first = rowStart + 5, second = first + kColumns, third = second + kColumns;
    if (mode == 2) {
        const int onYear = std::atoi(clock->m_strOnYear), offYear = std::atoi(clock->m_strOffYear);
        // Mode 2 shows the two years on the first row, the on date as month and day on the second,
        // and the off date on the third.
        PutGlyphs(first, {Tens(onYear), Units(onYear), LcdGlyph::Minus, Tens(offYear), Units(offYear)});
        PutGlyphs(second, {Tens(clock->m_nOnMonth), Units(clock->m_nOnMonth), LcdGlyph::Point,
                           Tens(clock->m_nOnDay), Units(clock->m_nOnDay), kGlyphO, kGlyphOn});
        PutGlyphs(third, {Tens(clock->m_nOffMonth), Units(clock->m_nOffMonth), LcdGlyph::Point,
                          Tens(clock->m_nOffDay), Units(clock->m_nOffDay), kGlyphO, kGlyphOff, kGlyphOff});
    } else if (mode == 3) {
        // Mode 3 has a single week day and shows only a minute field on the third row; starting
        // two cells in puts its colon under the one above.
        PutGlyphs(first + 3, WeekdayPair(clock->m_nOnWeekday));
        PutGlyphs(second, {Tens(clock->m_nOnHour), Units(clock->m_nOnHour), LcdGlyph::Colon,
                           Tens(clock->m_nOnMinute), Units(clock->m_nOnMinute)});
        PutGlyphs(third + 2, {LcdGlyph::Colon, Tens(clock->m_nOffMinute), Units(clock->m_nOffMinute)});
    } else {
        // Modes 0 and 1 show a range of week days, then the on time and the off time. Monday to
        // Friday uses days 1 and 5.
        PutGlyphs(first, WeekdayPair(clock->m_nOnWeekday));
        PutGlyphs(first + 2, {LcdGlyph::Minus});
        PutGlyphs(first + 3, WeekdayPair(clock->m_nOffWeekday));
        PutGlyphs(second, {Tens(clock->m_nOnHour), Units(clock->m_nOnHour), LcdGlyph::Colon,
                           Tens(clock->m_nOnMinute), Units(clock->m_nOnMinute), kGlyphO, kGlyphOn});
        PutGlyphs(third, {Tens(clock->m_nOffHour), Units(clock->m_nOffHour), LcdGlyph::Colon,
                          Tens(clock->m_nOffMinute), Units(clock->m_nOffMinute), kGlyphO, kGlyphOff, kGlyphOff});
    }
}

void CHmiTextDlg::InsertComparatorField(int rowStart, int kindRow)
{
    const auto* compare = dynamic_cast<const CAnalogCompare*>(SelectedBlock());
    if (!compare || compare->m_nMode < 0 || compare->m_nMode > 7 || compare->m_nMode == kCompareWithoutRows)
        return;
    if (kindRow < kAnalogInputs) {
        // The field names the analog input, whatever the comparator's number.
        const int k = kindRow + 1;
        InsertInlineField(InlineText('A', k, 1), {kP, kGlyphA, LcdGlyph::FirstDigit, LcdGlyph::FirstDigit + k, kP},
                          5, 11);
        return;
    }
    const bool withAy = compare->m_nMode <= 2;
    const int parameters = withAy ? 3 : 2;
    // Counts from the first row after the inline inputs: parameters come first, then the eight
    // current values. In mode 1 row 11 gives field 3, which is input 1; in mode 4 that input is
    // row 10.
    const int field = kindRow - kAnalogInputs;
    if (field >= parameters + kAnalogInputs)
        return;
    BeginRowField(rowStart);
    if (field >= parameters) {
        const int k = field - parameters + 1;
        // A current value is stored under the input's own number with a blank sub-field, unlike
        // the parameters, which belong to the comparator.
        WriteRowRecord(rowStart, kCurrent, 'A', k, ' ');
        PutGlyphs(rowStart + 1, {kGlyphA, LcdGlyph::FirstDigit, LcdGlyph::FirstDigit + k, LcdGlyph::Equals, kP, kP,
                                 LcdGlyph::Point, kP, kP});
        return;
    }
    // Ax, Ay (modes 0 to 2 only) and the reference, as sub-fields 1, 2, 3.
    const char sub = field == 0 ? '1' : field == parameters - 1 ? '3' : '2';
    const int n = compare->m_nNumber;
    WriteRowRecord(rowStart, kPreset, 'G', n, sub);
    PutGlyphs(rowStart + 1, {kGlyphG, HexGlyph(n / 16), HexGlyph(n % 16), LcdGlyph::Equals});
    const int value = rowStart + 5;
    const int end = rowStart + kColumns - 1;
    // Without Ay an unfed Ax is shown as the input name A01 instead of a number.
    if (!withAy && sub == '1') {
        if (!PutSourceText(value, end, *compare, 2))
            PutGlyphs(value, {kGlyphA, LcdGlyph::FirstDigit, LcdGlyph::FirstDigit + 1});
    } else {
        // With Ay the pins run 2, 3, 4 for Ax, Ay and the reference; without it the reference
        // moves up to pin 3.
        const int pin = withAy ? sub - '0' + 1 : 3;
        const float number = sub == '1' ? compare->m_fAxValue : sub == '2' ? compare->m_fAyValue : compare->m_fReference;
        if (!PutSourceText(value, end, *compare, pin))
            PutDigitGlyphs(value, BlockType::AnalogCompare, 0, number, {0, 1, -1, 2, 3});
    }
    PutGlyphs(rowStart + 10, {kGlyphVolt});
    // The reference gets no mark; Ax and Ay are told apart by theirs.
    if (sub != '3')
        PutGlyphs(rowStart + 12, {sub == '1' ? kGlyphAx : kGlyphAy});
}
