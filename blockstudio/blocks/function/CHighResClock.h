#pragma once
// The high-resolution counter that timed simulation steps read: a count of
// ticks and the number of ticks in a second. The program reads the system's
// monotonic clock; a test installs a clock of its own and sets the time.
#include <cstdint>

class CHighResClock {
public:
    CHighResClock() = default;
    virtual ~CHighResClock() = default;
    CHighResClock(const CHighResClock&) = delete;
    CHighResClock& operator=(const CHighResClock&) = delete;

    virtual int64_t GetCounter() const;
    virtual int64_t GetFrequency() const;

    // Milliseconds from the reading `since` to the reading `now`.
    double ElapsedMilliseconds(int64_t since, int64_t now) const;

    // The clock the steps read: the installed one, else the system's.
    static CHighResClock& Get();
    // Installs a clock (nullptr: the system's again); the caller keeps it
    // alive while it is installed.
    static void Install(CHighResClock* clock);
};
