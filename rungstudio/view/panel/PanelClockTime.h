#pragma once
// The date and time the relay's run screens show: the linked relay's clock
// values, or the PC's clock (the simulation's wall clock, which a test
// sets).
struct PanelClockTime {
    int year = 2000;     // four digits; negative when the relay's clock gave no year
    int month = 1;
    int day = 1;
    int weekday = 0;     // 0 Sunday to 6
    int hour = 0;
    int minute = 0;
    int second = 0;
};

PanelClockTime PcClockTime();
// The relay's clock values; a two-digit year of 100 or more is no year.
PanelClockTime RelayClockTime();
