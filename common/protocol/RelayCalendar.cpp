#include "protocol/RelayCalendar.h"

namespace {
const int kDaysBeforeMonth[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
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
