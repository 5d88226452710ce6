#include "view/panel/CHmiClock.h"

#include <ctime>

LcdClockTime CHmiClock::Now() const
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    LcdClockTime time;
    time.year = local.tm_year % 100;
    time.month = local.tm_mon + 1;
    time.day = local.tm_mday;
    time.weekday = local.tm_wday;
    time.hour = local.tm_hour;
    time.minute = local.tm_min;
    return time;
}
