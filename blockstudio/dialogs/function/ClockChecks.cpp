/*
 * Range checks for dates and times of day.
 */
#include "dialogs/function/ClockChecks.h"

namespace ClockChecks {

namespace {
const int kMonths = 12;
const int kHours = 24;
const int kMinutes = 60;

int DaysIn(int year, int month)
{
    switch (month) {
    // Year 24 gives 29 days, year 23 gives 28.
    case 2: return year % 4 == 0 ? 29 : 28;
    case 4: case 6: case 9: case 11: return 30;
    default: return 31;
    }
}
} // namespace

bool IsValidDate(int year, int month, int day)
{
    // The month is checked first, so DaysIn sees only 1 to 12.
    return month >= 1 && month <= kMonths && day >= 1 && day <= DaysIn(year, month);
}

bool IsValidTime(int hour, int minute)
{
    return hour >= 0 && hour < kHours && minute >= 0 && minute < kMinutes;
}

} // namespace ClockChecks
