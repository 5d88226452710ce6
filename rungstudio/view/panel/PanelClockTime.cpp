/*
 * Gives the run screens one time record, from the PC's clock or the relay's globals.
 */
#include "view/panel/PanelClockTime.h"

#include "protocol/CRelayProtocol.h"
#include "simulation/CWallClock.h"

namespace {

const int kCentury = 2000;
const int kYearsInCentury = 100;

} // namespace

PanelClockTime PcClockTime()
{
    // Read once, so all the fields belong to the same moment.
    const CTime now = CWallClock::Get().Now();
    // CTime numbers Sunday 1, hence the minus one.
    return {now.GetYear(), now.GetMonth(), now.GetDay(), now.GetDayOfWeek() - 1, now.GetHour(), now.GetMinute(),
            now.GetSecond()};
}

PanelClockTime RelayClockTime()
{
    // 24 becomes 2024; 100 becomes -1.
    const bool yearValid = g_nRtcYear >= 0 && g_nRtcYear < kYearsInCentury;
    return {yearValid ? kCentury + g_nRtcYear : -1, g_nRtcMonth, g_nRtcDay, g_nRtcWeekday, g_nRtcHour,
            g_nRtcMinute, g_nRtcSecond};
}
