#pragma once
// A point in time to the second, read in the user's local time zone.
#include "core/CString.h"

#include <ctime>

class CTime {
public:
    CTime() = default;
    explicit CTime(time_t time) : m_time(time) {}
    // Local time; a date that does not exist is normalised as mktime does.
    CTime(int year, int month, int day, int hour, int minute, int second);

    static CTime GetCurrentTime();

    time_t GetTime() const { return m_time; }
    int GetYear() const { return LocalTime().tm_year + 1900; }
    int GetMonth() const { return LocalTime().tm_mon + 1; }     // 1 to 12
    int GetDay() const { return LocalTime().tm_mday; }          // 1 to 31
    int GetHour() const { return LocalTime().tm_hour; }
    int GetMinute() const { return LocalTime().tm_min; }
    int GetSecond() const { return LocalTime().tm_sec; }
    int GetDayOfWeek() const { return LocalTime().tm_wday + 1; } // 1 = Sunday to 7 = Saturday

    // strftime's conversions ("%Y-%m-%d %H:%M:%S").
    CString Format(const char* format) const;

    bool operator==(const CTime& o) const { return m_time == o.m_time; }
    bool operator!=(const CTime& o) const { return m_time != o.m_time; }
    bool operator<(const CTime& o) const { return m_time < o.m_time; }

private:
    struct tm LocalTime() const;
    time_t m_time = 0;
};
