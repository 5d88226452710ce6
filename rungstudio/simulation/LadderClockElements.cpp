// The real-time clock element R: windows of weekdays and times, of the week,
// of dates, and one second of the week, against the relay's clock while
// linked and the PC's otherwise.
#include "simulation/CLadderRunState.h"

#include "grid/RtcRecord.h"
#include "protocol/CRelayProtocol.h"
#include "simulation/CWallClock.h"
#include "simulation/SimulationLimits.h"

using namespace simlimits;

namespace {

const int kMinutesOfDay = 1440;
const int kDaysOfWeek = 7;

struct ClockNow {
    int year, month, day, weekday, hour, minute, second;
    int Minutes() const { return hour * 60 + minute; }
};

// A record's weekday code (1 Monday to 7 Sunday) as the clock counts days
// (0 Sunday to 6 Saturday).
int Weekday(BYTE code)
{
    return code % kDaysOfWeek;
}

int TimeOf(BYTE hour, BYTE minute)
{
    return BcdToBinary(hour) * 60 + BcdToBinary(minute);
}

bool DayInRange(int day, int from, int to)
{
    if (from < to)
        return day >= from && day <= to;
    if (from == to)
        return true;
    return day >= from || day <= to;
}

bool InWindow(int now, int on, int off)
{
    return on <= off ? now >= on && now < off : now >= on || now < off;
}

// Each listed weekday from the on time to the off time; a window over
// midnight also covers the night after the last listed day.
bool DailyWindow(const BYTE* r, const ClockNow& now)
{
    const int from = Weekday(r[2]);
    const int to = Weekday(r[3]);
    const int on = TimeOf(r[4], r[5]);
    const int off = TimeOf(r[6], r[7]);
    const int minutes = now.Minutes();
    if (on == off)
        return false;
    if (on < off)
        return DayInRange(now.weekday, from, to) && minutes >= on && minutes < off;
    if (from >= to || DayInRange(now.weekday, from, to))
        return minutes >= on || minutes < off;
    return now.weekday == (to + 1) % kDaysOfWeek && minutes < off;
}

// From one weekday and time to another, over the week's end when needed.
bool WeeklyWindow(const BYTE* r, const ClockNow& now)
{
    const int from = Weekday(r[2]);
    const int to = Weekday(r[3]);
    const int on = TimeOf(r[4], r[5]);
    const int off = TimeOf(r[6], r[7]);
    if (from == to) {
        const bool thatDay = now.weekday == from;
        if (on < off)
            return thatDay && now.Minutes() >= on && now.Minutes() < off;
        if (on > off)
            return !(thatDay && now.Minutes() >= off && now.Minutes() < on);
        return false;
    }
    const int minute = now.weekday * kMinutesOfDay + now.Minutes();
    return InWindow(minute, from * kMinutesOfDay + on, to * kMinutesOfDay + off);
}

// From the on date to the off date; with both years 0 every year, over the
// year's end when the on date comes later in the year.
bool DateWindow(const BYTE* r, const ClockNow& now)
{
    const int onYear = BcdToBinary(r[2]);
    const int offYear = BcdToBinary(r[3]);
    const int on = BcdToBinary(r[4]) * 100 + BcdToBinary(r[5]);
    const int off = BcdToBinary(r[6]) * 100 + BcdToBinary(r[7]);
    const int today = now.month * 100 + now.day;
    if (onYear == 0 && offYear == 0)
        return InWindow(today, on, off);
    return InWindow(now.year * 10000 + today, onYear * 10000 + on, offYear * 10000 + off);
}

bool MomentOfWeek(const BYTE* r, const ClockNow& now)
{
    return now.weekday == Weekday(r[3]) && now.hour == BcdToBinary(r[4]) && now.minute == BcdToBinary(r[5]) &&
           now.second == BcdToBinary(r[7]);
}

} // namespace

int CLadderRunState::SimulateClock(int index)
{
    const BYTE* record = m_Grid.m_RtcTable.Record(index + 1);
    if (!record || !m_RtcEnable[index])
        return 0;
    ClockNow now{};
    if (ReadsRelayClock()) {
        now = ClockNow{g_nRtcYear, g_nRtcMonth, g_nRtcDay, g_nRtcWeekday, g_nRtcHour, g_nRtcMinute, g_nRtcSecond};
    } else {
        const CTime pc = CWallClock::Get().Now();
        now = ClockNow{pc.GetYear() % 100, pc.GetMonth(), pc.GetDay(), pc.GetDayOfWeek() - 1,
                       pc.GetHour(), pc.GetMinute(), pc.GetSecond()};
    }
    switch (RtcMode(record)) {
    case 0: return 1;
    case 1: return DailyWindow(record, now);
    case 2: return WeeklyWindow(record, now);
    case kRtcDateMode: return DateWindow(record, now);
    case kRtcMomentMode: return MomentOfWeek(record, now);
    }
    return 0;
}
