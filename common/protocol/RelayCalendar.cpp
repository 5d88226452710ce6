#include "protocol/RelayCalendar.h"

namespace {
const int kDaysBeforeMonth[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
const int kDaysInWeek = 7;
// 1 January 2000, year 0, was a Saturday.
const int kWeekdayOffset = 20;
} // namespace

BOOL IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int CountLeapDays(int year)
{
    if (year > 0) {
        const int before = year - 1;
        return 1 + before / 400 + before / 4 - before / 100;
    }
    const int after = -year;
    return after / 400 + after / 4 - after / 100;
}

int DaysBeforeMonth(int month)
{
    return month >= 1 && month <= 12 ? kDaysBeforeMonth[month - 1] : kDaysBeforeMonth[12];
}

int DayOfWeek(int year, int month, int day)
{
    int days = CountLeapDays(year) % kDaysInWeek + DaysBeforeMonth(month) + year % kDaysInWeek + kWeekdayOffset;
    if (month > 2 && IsLeapYear(year))
        ++days;
    return (days + day - 1) % kDaysInWeek;
}
