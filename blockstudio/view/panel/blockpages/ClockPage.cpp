// The real-time clock's page: its on and off times in the form of its mode
// and, while the program runs, the clock now.
#include "view/panel/blockpages/BlockPageLayouts.h"

#include "view/panel/blockpages/BlockPageTexts.h"
#include "view/panel/blockpages/CBlockPageWriter.h"
#include "view/panel/blockpages/ClockCells.h"

#include "blocks/function/CRTC.h"
#include "hmi/LcdGlyphCodes.h"

#include <cctype>

namespace {

// The clock now's weekday: the relay's as the page spells weekdays, the
// PC's as its abbreviated name begins ("Mo").
CString NowWeekday(const PageClock& clock)
{
    CString word = DayOfWeekText(clock.now.weekday);
    // An out-of-range weekday gives an empty word, which has no second letter to change.
    if (clock.fromRelay || word.GetLength() < 2)
        return word;
    // "MO" becomes "Mo". The cast is needed because tolower is undefined for negative char values.
    return word.Left(1) + char(std::tolower(static_cast<unsigned char>(word[1])));
}

void TwoDigits(CBlockPageWriter& page, int cell, int value)
{
    // The limit of 2 keeps a longer text out of the cell after the field, which holds a separator
    // in most layouts.
    page.Text(cell, TwoDigitText(value), 2);
}

// Taken by the on and off years, which the block stores as text.
void TwoDigits(CBlockPageWriter& page, int cell, const CString& text)
{
    page.Text(cell, TwoDigitText(text), 2);
}

void Weekday(CBlockPageWriter& page, int cell, const CString& word)
{
    // An empty word writes nothing, so the cells keep the blanks left by the page's Clear().
    page.Text(cell, word, 2);
}

void WeekdayTimes(CBlockPageWriter& page, const CRTC& clock, const PageClock* now)
{
    using namespace ClockCells;
    page.Text(kOnLabel, "ON");
    Weekday(page, kOnWeekday, DayOfWeekText(clock.m_nOnWeekday));
    TwoDigits(page, kOnHour, clock.m_nOnHour);
    page.Put(kOnColon, LcdGlyph::Colon);
    TwoDigits(page, kOnMinute, clock.m_nOnMinute);
    page.Text(kOffLabel, "OFF");
    Weekday(page, kOffWeekday, DayOfWeekText(clock.m_nOffWeekday));
    TwoDigits(page, kOffHour, clock.m_nOffHour);
    page.Put(kOffColon, LcdGlyph::Colon);
    TwoDigits(page, kOffMinute, clock.m_nOffMinute);
    if (!now)
        return;
    Weekday(page, kNowWeekday, NowWeekday(*now));
    TwoDigits(page, kNowHour, now->now.hour);
    page.Put(kNowColon, LcdGlyph::Colon);
    TwoDigits(page, kNowMinute, now->now.minute);
}

// Mode 3: one second of the week; the off minute holds the on second.
void SecondTimes(CBlockPageWriter& page, const CRTC& clock, const PageClock* now)
{
    using namespace ClockCells;
    page.Text(kOnLabel, "ON");
    Weekday(page, kSecWeekday, DayOfWeekText(clock.m_nOnWeekday));
    TwoDigits(page, kSecHour, clock.m_nOnHour);
    page.Put(kSecColon1, LcdGlyph::Colon);
    TwoDigits(page, kSecMinute, clock.m_nOnMinute);
    page.Put(kSecColon2, LcdGlyph::Colon);
    TwoDigits(page, kSecSecond, clock.m_nOffMinute);
    if (!now)
        return;
    Weekday(page, kSecNowWeekday, NowWeekday(*now));
    TwoDigits(page, kSecNowHour, now->now.hour);
    page.Put(kSecNowColon1, LcdGlyph::Colon);
    TwoDigits(page, kSecNowMinute, now->now.minute);
    page.Put(kSecNowColon2, LcdGlyph::Colon);
    TwoDigits(page, kSecNowSecond, now->now.second);
}

// On and off dates read as "24.05.17", year first.
void DateTimes(CBlockPageWriter& page, const CRTC& clock, const PageClock* now)
{
    using namespace ClockCells;
    page.Text(kOnLabel, "ON");
    TwoDigits(page, kOnYear, clock.m_strOnYear);
    page.Put(kOnPoint1, LcdGlyph::Point);
    TwoDigits(page, kOnMonth, clock.m_nOnMonth);
    page.Put(kOnPoint2, LcdGlyph::Point);
    TwoDigits(page, kOnDate, clock.m_nOnDay);
    page.Text(kOffLabel, "OFF");
    TwoDigits(page, kOffYear, clock.m_strOffYear);
    page.Put(kOffPoint1, LcdGlyph::Point);
    TwoDigits(page, kOffMonth, clock.m_nOffMonth);
    page.Put(kOffPoint2, LcdGlyph::Point);
    TwoDigits(page, kOffDate, clock.m_nOffDay);
    if (!now)
        return;
    TwoDigits(page, kNowYear, now->now.year);
    // The clock now has no point after the year: cell 22 stays blank and a colon parts month and
    // day, as in "24 05:17".
    TwoDigits(page, kNowMonth, now->now.month);
    page.Put(kNowDateColon, LcdGlyph::Colon);
    TwoDigits(page, kNowDate, now->now.day);
}

} // namespace

void WriteClockPage(CBlockPageWriter& page, const CRTC& clock, const PageClock& now)
{
    // Number 10 reads "R0A", since block numbers are written in hexadecimal.
    page.Text(ClockCells::kLetter, "R");
    page.HexNumber(ClockCells::kNumber, clock.m_nNumber);
    // The null pointer is how the layouts learn that the program is stopped, so callers may pass a
    // time in either state.
    const PageClock* running = page.Running() ? &now : nullptr;
    switch (clock.m_nMode) {
    case 0:
    case 1: WeekdayTimes(page, clock, running); break;
    case CRTC::kSecondsMode: SecondTimes(page, clock, running); break;
    // Takes mode 2 as well as 4 and above, so a mode without a case of its own is shown as dates.
    default: DateTimes(page, clock, running); break;
    }
}
