#pragma once
// The rules of a real-time clock record (10 bytes): 0 its number | 0x80; 1
// the mode in the high nibble (0 unused, 1 daily window on listed weekdays,
// 2 window from one weekday and time to another, 3 date window, 4 one moment
// of the week); 2 to 7 the mode's values, two decimal digits a byte:
// - modes 0 to 2: 2 first weekday, 3 last weekday (codes 1 to 7, 7 Sunday),
//   4 on hour, 5 on minute, 6 off hour, 7 off minute;
// - mode 3: 2 on year, 3 off year, 4 on month, 5 on day, 6 off month, 7 off
//   day;
// - mode 4: 3 weekday, 4 hour, 5 minute, 7 second.
#include "core/Types.h"

inline constexpr int kRtcModeByte = 1;
inline constexpr int kRtcFirstValueByte = 2;
inline constexpr int kRtcLastValueByte = 7;
inline constexpr int kRtcDateMode = 3;
inline constexpr int kRtcMomentMode = 4;
inline constexpr int kRtcSunday = 7;

inline int RtcMode(const BYTE* record) { return record[kRtcModeByte] >> 4; }

// Puts the record into another mode, carrying over what fits: a weekday
// between the window modes and the moment, every date 01.01.01 on entering
// the date mode, Sunday and 00:00 on leaving it.
void SwitchRtcMode(BYTE* record, int mode);

// Why the record's values are refused, and the byte that decided it.
struct RtcRefusal {
    enum Kind { kNone, kTime, kDate } kind = kNone;
    int nByte = 0;
};

// Times: hours 00-23, minutes and seconds 00-59, for the values the mode
// shows. Dates: months 01-12, days 01 up to the month's length (February 29
// in a year divisible by 4); of several refused date values the last of on
// month, off month, on day, off day decides. Mode 0 shows nothing to refuse.
RtcRefusal CheckRtcRecord(const BYTE* record);
