/*
 * Fills an LcdClockTime from one of two sources: the PC's local time, or the relay clock globals
 * copied as they stand.
 */
#include "view/panel/CHmiClock.h"

#include "protocol/CRelayProtocol.h"

#include <ctime>

LcdClockTime CHmiClock::Now() const
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    LcdClockTime time;
    // tm_year counts from 1900, so 2025 arrives as 125 and becomes 25; tm_mon starts at 0.
    time.year = local.tm_year % 100;
    time.month = local.tm_mon + 1;
    time.day = local.tm_mday;
    time.weekday = local.tm_wday;
    time.hour = local.tm_hour;
    time.minute = local.tm_min;
    time.second = local.tm_sec;
    return time;
}

LcdClockTime RelayClockTime()
{
    LcdClockTime time;
    time.year = g_nRtcYear;
    time.month = g_nRtcMonth;
    time.day = g_nRtcDay;
    time.weekday = g_nRtcWeekday;
    time.hour = g_nRtcHour;
    time.minute = g_nRtcMinute;
    time.second = g_nRtcSecond;
    return time;
}
