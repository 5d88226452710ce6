// Days of the month as the clock editing keeps them in range.
#include "view/CTamblePCView.h"

#include "protocol/RelayCalendar.h"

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

int CTamblePCView::ClampDayOfMonth(int year, int month, int day)
{
    // February is settled first because the day counts used below take no year and so cannot tell
    // a leap year.
    if (month == 2) {
        const int last = IsLeapYear(year) ? 29 : 28;
        return day > last ? last : day;
    }
    // The length is the difference of two running day counts, so April is the days before May less
    // the days before April. December therefore asks for month 13.
    const int length = month >= 1 && month <= 12 ? DaysBeforeMonth(month + 1) - DaysBeforeMonth(month)
                                                 : kLastDay31;
    return day > length ? kLastDay30 : day;
}

int CTamblePCView::WrapDayOfMonth(int year, int month, int day, int mode)
{
    // Mode 1 holds a day that is too high at a limit; other modes wrap it. February 30 in a common
    // year gives 28 in mode 1 and 0 otherwise.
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
