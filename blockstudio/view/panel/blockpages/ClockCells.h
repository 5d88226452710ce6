#pragma once
// The real-time clock's page: the clock now on line 1 while running, the on
// time on line 2 and the off time on line 3. Weekday modes (0, 1) show day,
// hour and minute; the seconds mode (3) the on label alone on line 2 and day,
// hour, minute and second on line 3; date modes (2, 4 and above) year,
// month and day.
namespace ClockCells {
constexpr int kLetter = 13;           // 'R', then the number in 14-15
constexpr int kNumber = 14;
constexpr int kOnLabel = 32;          // "ON"
constexpr int kOffLabel = 48;         // "OFF"
// Weekday modes: the weekday word's two cells, hour, colon, minute.
constexpr int kOnWeekday = 36;
constexpr int kOnHour = 39;
constexpr int kOnColon = 41;
constexpr int kOnMinute = 42;
constexpr int kOffWeekday = 52;
constexpr int kOffHour = 55;
constexpr int kOffColon = 57;
constexpr int kOffMinute = 58;
constexpr int kNowWeekday = 20;
constexpr int kNowHour = 23;
constexpr int kNowColon = 25;
constexpr int kNowMinute = 26;
// Seconds mode.
constexpr int kSecWeekday = 49;
constexpr int kSecHour = 52;
constexpr int kSecColon1 = 54;
constexpr int kSecMinute = 55;
constexpr int kSecColon2 = 57;
constexpr int kSecSecond = 58;
constexpr int kSecNowWeekday = 17;
constexpr int kSecNowHour = 20;
constexpr int kSecNowColon1 = 22;
constexpr int kSecNowMinute = 23;
constexpr int kSecNowColon2 = 25;
constexpr int kSecNowSecond = 26;
// Date modes: year, point, month, point, day.
constexpr int kOnYear = 36;
constexpr int kOnPoint1 = 38;
constexpr int kOnMonth = 39;
constexpr int kOnPoint2 = 41;
constexpr int kOnDate = 42;
constexpr int kOffYear = 52;
constexpr int kOffPoint1 = 54;
constexpr int kOffMonth = 55;
constexpr int kOffPoint2 = 57;
constexpr int kOffDate = 58;
constexpr int kNowYear = 20;
constexpr int kNowMonth = 23;
constexpr int kNowDateColon = 25;
constexpr int kNowDate = 26;
// The cells whose weekday word the panel's field reader decodes: the
// word's last cell.
constexpr int kOnWeekdayEnd = kOnWeekday + 1;
constexpr int kOffWeekdayEnd = kOffWeekday + 1;
constexpr int kSecWeekdayEnd = kSecWeekday + 1;
} // namespace ClockCells
