#pragma once
// The PC's clock as the HMI screens show it while a program is simulated;
// tests put a clock of their own in its place.
struct LcdClockTime {
    int year = 0;      // two digits
    int month = 0;
    int day = 0;
    int weekday = 0;   // 0 Sunday to 6
    int hour = 0;
    int minute = 0;
    int second = 0;
};

class CHmiClock {
public:
    virtual ~CHmiClock() = default;
    virtual LcdClockTime Now() const;   // the local time
};

// The relay's clock as the link last read it.
LcdClockTime RelayClockTime();
