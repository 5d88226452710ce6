/*
 * Turns calendar parts into a time_t and back through the C library's local-time functions.
 */
#include "core/CTime.h"

CTime::CTime(int year, int month, int day, int hour, int minute, int second)
{
    struct tm parts = {};
    parts.tm_year = year - 1900;
    parts.tm_mon = month - 1;
    parts.tm_mday = day;
    parts.tm_hour = hour;
    parts.tm_min = minute;
    parts.tm_sec = second;
    // A negative flag leaves mktime to work out whether daylight saving time applies on that date.
    parts.tm_isdst = -1;
    m_time = mktime(&parts);
}

CTime CTime::GetCurrentTime()
{
    return CTime(time(nullptr));
}

struct tm CTime::LocalTime() const
{
    struct tm parts = {};
    localtime_r(&m_time, &parts);
    return parts;
}

CString CTime::Format(const char* format) const
{
    if (!format || !*format)
        return CString();
    const struct tm parts = LocalTime();
    char text[256];
    // strftime returns 0 when the result and its terminator do not fit in 256 bytes, and the text
    // is then empty.
    const size_t n = strftime(text, sizeof(text), format, &parts);
    return CString(text, int(n));
}
