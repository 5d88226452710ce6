// Up and Down on a real-time clock block's page while a value is edited:
// the field under the cursor, as the page shows it for the block's mode,
// steps in its ring; the day follows the month and year of its line.
#include "view/panel/CBlockRelayPanel.h"

#include "hmi/LcdGlyphCodes.h"
#include "protocol/RelayCalendar.h"
#include "view/panel/blockpages/ClockCells.h"
#include "view/panel/blockpages/ProgramPageSymbols.h"
#include "view/panel/keys/ValueSteps.h"

#include <algorithm>

namespace {

const int kLine = 16;
// Modes 0 and 1 use the weekday table and mode 3 the seconds table; the other modes use the date
// table.
const int kSecondsMode = 3;

enum class ClockField { Weekday, Hour, Minute, Second, Year, Month, Day };

// A field covers the cell `first` and the one after it, so a table lists only the left cell and
// the cursor may stand on either.
struct FieldAt {
    int first;   // the field's first of two cells
    ClockField field;
};

const FieldAt kWeekdayFields[] = {
    {ClockCells::kOnWeekday, ClockField::Weekday},  {ClockCells::kOnHour, ClockField::Hour},
    {ClockCells::kOnMinute, ClockField::Minute},    {ClockCells::kOffWeekday, ClockField::Weekday},
    {ClockCells::kOffHour, ClockField::Hour},       {ClockCells::kOffMinute, ClockField::Minute},
};
const FieldAt kSecondsFields[] = {
    {ClockCells::kSecWeekday, ClockField::Weekday}, {ClockCells::kSecHour, ClockField::Hour},
    {ClockCells::kSecMinute, ClockField::Minute},   {ClockCells::kSecSecond, ClockField::Second},
};
const FieldAt kDateFields[] = {
    {ClockCells::kOnYear, ClockField::Year},  {ClockCells::kOnMonth, ClockField::Month},
    {ClockCells::kOnDate, ClockField::Day},   {ClockCells::kOffYear, ClockField::Year},
    {ClockCells::kOffMonth, ClockField::Month}, {ClockCells::kOffDate, ClockField::Day},
};

// A cell that holds no digit counts as 0, so a blank or placeholder still gives a number to step
// from.
int DigitOf(int glyph)
{
    const int d = glyph - LcdGlyph::FirstDigit;
    return d >= 0 && d <= 9 ? d : 0;
}

int TwoDigits(const CPanelState& panel, int first)
{
    return 10 * DigitOf(panel.LcdCell(first)) + DigitOf(panel.LcdCell(first + 1));
}

// Both digits are always written, so 7 shows as 07. The remainder keeps the tens within the digit
// glyphs for values from 0 to 99.
void PutTwoDigits(CPanelState& panel, int first, int value)
{
    panel.LcdCell(first) = LcdGlyph::FirstDigit + value / 10 % 10;
    panel.LcdCell(first + 1) = LcdGlyph::FirstDigit + value % 10;
}

// Returns null when the cursor is on neither cell of a field, which the caller takes as nothing to
// step.
template <size_t N>
const FieldAt* FieldUnder(const FieldAt (&fields)[N], int cursor)
{
    for (const FieldAt& field : fields)
        if (cursor == field.first || cursor == field.first + 1)
            return &field;
    return nullptr;
}

} // namespace

void CBlockRelayPanel::StepClockBlockValue(int up)
{
    CPanelState& panel = m_Panel;
    const int cursor = panel.LcdCursor();
    const int mode = ProgramPageMode(*m_pPanelItem);
    const FieldAt* at = mode <= 1 ? FieldUnder(kWeekdayFields, cursor)
        : mode == kSecondsMode    ? FieldUnder(kSecondsFields, cursor)
                                  : FieldUnder(kDateFields, cursor);
    if (!at)
        return;
    const int first = at->first;
    // The date fields of a line: year, month, day three cells apart.
    const int lineYear = cursor / kLine * kLine + ClockCells::kOnYear % kLine;
    switch (at->field) {
    case ClockField::Weekday:
        // The weekday is read back from its two glyphs as 0 to 6, stepped, and both glyphs are
        // rewritten.
        PutStateGlyphs(StepInRing(WeekdayFromGlyphs(first, first + 1), up, 0, 6), first, first + 1);
        return;
    case ClockField::Hour: PutTwoDigits(panel, first, StepInRing(TwoDigits(panel, first), up, 0, 23)); return;
    case ClockField::Minute:
    case ClockField::Second: PutTwoDigits(panel, first, StepInRing(TwoDigits(panel, first), up, 0, 59)); return;
    case ClockField::Year:
        // The year steps one digit at a time, only the cell under the cursor, while month and day
        // step as whole numbers. Year, month and day all break out of the switch instead of
        // returning, because the day must be checked below.
        panel.LcdCell(cursor) = LcdGlyph::FirstDigit + StepInRing(DigitOf(panel.LcdCell(cursor)), up, 0, 9);
        break;
    case ClockField::Month: PutTwoDigits(panel, first, StepInRing(TwoDigits(panel, first), up, 1, 12)); break;
    case ClockField::Day: break;
    }
    // Year and month are read after the step, so the length belongs to the new date.
    const int year = TwoDigits(panel, lineYear);
    const int month = TwoDigits(panel, lineYear + 3);
    const int length = MonthLengthOfTwoDigitYear(year, month);
    int day = TwoDigits(panel, lineYear + 6);
    if (at->field == ClockField::Day)
        day = StepInRing(day, up, 1, length);
    // A day past the end of the new month is pulled back: 31 with the month stepped from 01 to 02
    // in year 23 becomes 28. A day of 00 becomes 01.
    PutTwoDigits(panel, lineYear + 6, std::min(std::max(day, 1), length));
}
