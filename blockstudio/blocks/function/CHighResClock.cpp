/*
 * Reads ticks from the steady clock and turns differences into milliseconds; one program-wide
 * pointer lets an installed clock take its place.
 */
#include "blocks/function/CHighResClock.h"

#include <chrono>

namespace {

CHighResClock* g_pInstalledClock = nullptr;

} // namespace

int64_t CHighResClock::GetCounter() const
{
    return std::chrono::steady_clock::now().time_since_epoch().count();
}

int64_t CHighResClock::GetFrequency() const
{
    using Period = std::chrono::steady_clock::period;
    return Period::den / Period::num;
}

double CHighResClock::ElapsedMilliseconds(int64_t since, int64_t now) const
{
    // The frequency comes from the virtual call, so an installed clock's own rate applies: 500
    // ticks at 1000 a second give 500.0.
    return double(now - since) / double(GetFrequency()) * 1000.0;
}

CHighResClock& CHighResClock::Get()
{
    static CHighResClock systemClock;
    return g_pInstalledClock ? *g_pInstalledClock : systemClock;
}

void CHighResClock::Install(CHighResClock* clock)
{
    g_pInstalledClock = clock;
}
