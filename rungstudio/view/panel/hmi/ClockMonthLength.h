#pragma once
// The length of a month as the relay's clock editing wraps its days.
#include "protocol/RelayCalendar.h"

// The days of the month (1 to 12) in the two-digit year; every fourth
// year, year 0 among them, has a February of 29 days.
inline int ClockMonthLength(int year, int month)
{
    const int length = DaysBeforeMonth(month + 1) - DaysBeforeMonth(month);
    return month == 2 && year % 4 == 0 ? length + 1 : length;
}
