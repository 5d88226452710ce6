/*
 * Works out leap years, weekdays and month lengths, and brings a stepped day back into its month.
 * The weekday and four-digit-year functions share the table of cumulative days and the Gregorian
 * leap rule, while the two-digit-year functions use a plain four-year rule. ClampDayOfMonth and
 * WrapDayOfMonth each take the month's length from the function for their own kind of year.
 */
#include "protocol/RelayCalendar.h"

#include <algorithm>

namespace {
// The thirteenth entry lets December's length come from a subtraction like the others: 365 - 334 =
// 31.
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
    // A common year is 52 weeks and a day, so each year moves the weekday by one and each earlier
    // leap day by one more. For 1 March of year 4 the sum is 1 + 59 + 4 + 20 = 84; that year's own
    // leap day makes it 85, and 85 % 7 = 1, a Monday.
    int days = CountLeapDays(year) % kDaysInWeek + DaysBeforeMonth(month) + year % kDaysInWeek + kWeekdayOffset;
    if (month > 2 && IsLeapYear(year))
        ++days;
    return (days + day - 1) % kDaysInWeek;
}

namespace {

const int kLastDay30 = 30;
const int kLastDay31 = 31;

bool IsMonth(int month)
{
    return month >= 1 && month <= 12;
}

} // namespace

int MonthLengthOfYear(int year, int month)
{
    if (month == 2)
        return IsLeapYear(year) ? 29 : 28;
    return IsMonth(month) ? DaysBeforeMonth(month + 1) - DaysBeforeMonth(month) : kLastDay31;
}

int ClampDayOfMonth(int year, int month, int day)
{
    const int length = MonthLengthOfYear(year, month);
    if (day <= length)
        return day;
    return month == 2 ? length : kLastDay30;
}

int MonthLengthOfTwoDigitYear(int year, int month)
{
    switch (month) {
    case 2: return year % 4 == 0 ? 29 : 28;
    case 4: case 6: case 9: case 11: return kLastDay30;
    default: return kLastDay31;
    }
}

int WrapDayOfMonth(int year, int month, int day, int mode)
{
    const bool clamp = mode == 1;
    // The relay steps a month it does not know as one of thirty days.
    const int length = IsMonth(month) ? MonthLengthOfTwoDigitYear(year, month) : kLastDay30;
    // In mode 1 a day past the end of a 31-day month becomes 30, not 31. Day 29 in February of
    // year 3 becomes 28 in mode 1 and 0 in the others. Day 0 itself passes through unchanged.
    if (day > length)
        return clamp ? std::min(length, kLastDay30) : 0;
    // Below the first day a long month wraps to 0, the others to their last.
    if (day < 0 && !clamp)
        return length == kLastDay31 ? 0 : length;
    return day;
}
