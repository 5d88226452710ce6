#pragma once
// The relay's clock as the last clock read left it (year 0-99, weekday
// 0 = Sunday). While the view is linked the clock elements of a run read
// these in place of the PC's time.
extern int g_nClockYear;
extern int g_nClockMonth;
extern int g_nClockDay;
extern int g_nClockWeekday;
extern int g_nClockHour;
extern int g_nClockMinute;
extern int g_nClockSecond;
