/*
 * Gives the simulation its time through one replaceable object: Get hands out the installed clock,
 * or a built-in one that asks the system.
 */
#include "simulation/CWallClock.h"

#include "core/TickCount.h"

namespace {

CWallClock* g_pInstalledClock = nullptr;

} // namespace

CTime CWallClock::Now() const
{
    return CTime::GetCurrentTime();
}

DWORD CWallClock::Milliseconds() const
{
    return GetTickCount();
}

CWallClock& CWallClock::Get()
{
    // Built on the first call and kept until the program ends.
    static CWallClock systemClock;
    return g_pInstalledClock ? *g_pInstalledClock : systemClock;
}

void CWallClock::Install(CWallClock* clock)
{
    g_pInstalledClock = clock;
}
