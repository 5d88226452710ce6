#pragma once
// The switching points a clock block accepts: dates of a two-digit year
// (every fourth year a leap year) and times of day.
namespace ClockChecks {

// Month 1 to 12 and a day that month has; month 0 and day 0 never occur.
bool IsValidDate(int year, int month, int day);
bool IsValidTime(int hour, int minute);

} // namespace ClockChecks
