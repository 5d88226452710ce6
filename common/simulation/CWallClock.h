#pragma once
// The PC's date and time as the simulation reads it (clock blocks, the
// clock registers), and its milliseconds for the time spans it measures
// (gate times). The program reads the system clock; a test installs a
// clock of its own and sets the time.
#include "core/CTime.h"

class CWallClock {
public:
    CWallClock() = default;
    virtual ~CWallClock() = default;
    CWallClock(const CWallClock&) = delete;
    CWallClock& operator=(const CWallClock&) = delete;

    virtual CTime Now() const;
    // Milliseconds from a clock that never jumps; only differences count.
    virtual DWORD Milliseconds() const;

    // The clock the simulation reads: the installed one, else the system's.
    static CWallClock& Get();
    // Installs a clock (nullptr: the system's again); the caller keeps it
    // alive while it is installed.
    static void Install(CWallClock* clock);
};
