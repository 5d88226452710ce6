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

namespace {

const int kLastDay30 = 30;
const int kLastDay31 = 31;

bool HasThirtyOneDays(int month)
{
    switch (month) {
    case 1: case 3: case 5: case 7: case 8: case 10: case 12: return true;
    default: return false;
    }
}

} // namespace

int ClampDayOfMonth(int year, int month, int day)
{
    if (month == 2) {
        const int last = IsLeapYear(year) ? 29 : 28;
        return day > last ? last : day;
    }
    const int length = month >= 1 && month <= 12 ? DaysBeforeMonth(month + 1) - DaysBeforeMonth(month)
                                                 : kLastDay31;
    return day > length ? kLastDay30 : day;
}

int WrapDayOfMonth(int year, int month, int day, int mode)
{
    const bool clamp = mode == 1;
    if (month == 2) {
        const int last = year % 4 == 0 ? 29 : 28;
        if (day > last)
            return clamp ? last : 0;
        return day < 0 && !clamp ? last : day;
    }
    if (HasThirtyOneDays(month)) {
        if (day > kLastDay31)
            return clamp ? kLastDay30 : 0;
        return day < 0 && !clamp ? 0 : day;
    }
    if (day > kLastDay30)
        return clamp ? kLastDay30 : 0;
    return day < 0 && !clamp ? kLastDay30 : day;
}
