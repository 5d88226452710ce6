#pragma once
// The calendar arithmetic of the relay's clock: two-digit years count from
// 2000, weekdays from Sunday (0).
#include "core/Types.h"

// The Gregorian rule: every fourth year, but not centuries unless they
// divide by 400.
BOOL IsLeapYear(int year);
// Leap days before the start of the year (year 0 included as a leap year):
// for a > 0, 1 + (a - 1) / 4 - (a - 1) / 100 + (a - 1) / 400.
int CountLeapDays(int year);
// Days of the year before the month (1-12).
int DaysBeforeMonth(int month);
// The weekday (0 = Sunday) of a date of the relay's clock; year 0 began on
// a Saturday.
int DayOfWeek(int year, int month, int day);
// Days of the month (1-12) in the four-digit year; 31 for a month outside
// 1-12.
int MonthLengthOfYear(int year, int month);
// The day clamped to the month's length (30 for any long day outside
// February), for the four-digit year.
int ClampDayOfMonth(int year, int month, int day);
// Days of the month (1-12) in the two-digit year, every fourth year a leap
// year; 31 for a month outside 1-12.
int MonthLengthOfTwoDigitYear(int year, int month);
// A stepped day of a two-digit year (every fourth year a leap year): mode 1
// clamps it to the month, any other mode wraps it around.
int WrapDayOfMonth(int year, int month, int day, int mode);
