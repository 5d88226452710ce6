// Real-time clock blocks in simulation: weekly and daily time windows, a
// yearly date window and one second a week, from the PC clock or, while a
// relay is linked, the relay's clock as the link poll last read it.
#include "view/simulation/SimulationRules.h"

#include "blocks/function/CRTC.h"
#include "protocol/CRelayProtocol.h"
#include "view/CTamblePCView.h"
#include "view/simulation/CBlockInputs.h"
#include "simulation/CWallClock.h"

#include <cstdlib>

namespace {

const int kMinutesPerDay = 1440;

struct ClockNow {
    int year;      // two digits
    int month;
    int day;
    int weekday;   // 0 Sunday
    int hour;
    int minute;
    int second;

    int MinuteOfDay() const { return hour * 60 + minute; }
};

ClockNow PcClock()
{
    const CTime now = CWallClock::Get().Now();
    // CTime counts weekdays from 1 for Sunday, hence the minus 1. The year is cut to two digits to
    // match the dates YearlyWindow builds.
    return {now.GetYear() % 100, now.GetMonth(), now.GetDay(), now.GetDayOfWeek() - 1,
            now.GetHour(), now.GetMinute(), now.GetSecond()};
}

ClockNow RelayClock()
{
    // Filled by position, so the order must follow the fields of ClockNow.
    return {g_nRtcYear, g_nRtcMonth, g_nRtcDay, g_nRtcWeekday, g_nRtcHour, g_nRtcMinute,
            g_nRtcSecond};
}

// The switch-on minute belongs to the window and the switch-off minute does not; equal times give
// an empty window.
bool DailyWindow(const CRTC& clock, const ClockNow& now)
{
    const int on = clock.m_nOnHour * 60 + clock.m_nOnMinute;
    const int off = clock.m_nOffHour * 60 + clock.m_nOffMinute;
    const int t = now.MinuteOfDay();
    const int d = now.weekday;
    const int first = clock.m_nOnWeekday;
    const int last = clock.m_nOffWeekday;
    if (on == off)
        return false;
    if (on < off) {
        if (t < on || t >= off)
            return false;
        if (first < last)
            return d >= first && d <= last;
        // The days wrap round the week's end: 5 to 1 covers Friday, Saturday, Sunday and Monday.
        if (first > last)
            return d >= first || d <= last;
        return true;
    }
    // The window crosses midnight.
    if (first >= last)
        return t >= on || t < off;
    // A night begun on the last day ends the morning after. With 22:00 to 06:00 from Monday to
    // Friday, Monday is on only from 22:00, and Saturday only until 06:00.
    const int dayAfterLast = (last + 1) % 7;
    if (d == first)
        return t >= on;
    if (d < first || d > last)
        return d == dayAfterLast && t < off;
    return t >= on || t < off;
}

bool WeeklyWindow(const CRTC& clock, const ClockNow& now)
{
    const int first = clock.m_nOnWeekday;
    const int last = clock.m_nOffWeekday;
    // Minutes since Sunday 00:00, so Monday 08:00 is 1920 and Friday 17:00 is 8220.
    const int c = now.MinuteOfDay() + now.weekday * kMinutesPerDay;
    const int start = clock.m_nOnHour * 60 + clock.m_nOnMinute + first * kMinutesPerDay;
    const int end = clock.m_nOffHour * 60 + clock.m_nOffMinute + last * kMinutesPerDay;
    if (first < last)
        return c >= start && c < end;
    // Off only between the end and the start: from Friday 17:00 to Monday 08:00 it is on at 8220
    // and later and again below 1920.
    if (first > last)
        return !(c < start && c >= end);   // across the week's end
    const int on = clock.m_nOnHour * 60 + clock.m_nOnMinute;
    const int off = clock.m_nOffHour * 60 + clock.m_nOffMinute;
    const int t = now.MinuteOfDay();
    if (off >= on)
        return now.weekday == first && t >= on && t < off;
    // With both on the same weekday and the off time earlier, the window lasts nearly the whole
    // week. On at 18:00 and off at 08:00 leaves a gap on that day from 08:00 until 18:00.
    return !(now.weekday == first && t >= off && t < on);
}

bool YearlyWindow(const CRTC& clock, const ClockNow& now)
{
    const int onYear = atoi(clock.m_strOnYear.c_str());
    const int offYear = atoi(clock.m_strOffYear.c_str());
    const int onDate = clock.m_nOnDay + clock.m_nOnMonth * 100;
    const int offDate = clock.m_nOffDay + clock.m_nOffMonth * 100;
    // Year, month and day form one number that sorts by date: 15 March of year 24 is 240315.
    const int cur = now.day + now.month * 100 + now.year * 10000;
    // Only when both years are 0 does the current year stand in for them, which makes the window
    // recur. From 1 November to 1 March it then runs over the new year through the last return.
    const bool everyYear = onYear == 0 && offYear == 0;
    const int on = onDate + (everyYear ? now.year : onYear) * 10000;
    const int off = offDate + (everyYear ? now.year : offYear) * 10000;
    if (on == off)
        return false;
    if (on < off)
        return cur >= on && cur < off;
    return cur >= on || cur < off;   // across the year's end
}

bool SecondOfTheWeek(const CRTC& clock, const ClockNow& now)
{
    // The second is kept in m_nOffMinute. The result holds for every cycle that falls within that
    // second.
    return now.weekday == clock.m_nOnWeekday && now.hour == clock.m_nOnHour
        && now.minute == clock.m_nOnMinute && now.second == clock.m_nOffMinute;
}

} // namespace

int ClockRule(CBlockInputs& inputs)
{
    const auto* clock = dynamic_cast<const CRTC*>(&inputs.Block());
    if (!clock || inputs.Read(1, 0).now == 0)
        return 0;
    const int mode = clock->m_nMode;
    // Only modes 1 to 3 follow a linked relay's clock; the others use the PC clock even then.
    const bool fromRelay = inputs.View().m_bLinked && mode >= 1 && mode <= 3;
    // Taken once, so that the window functions compare fields of a single reading.
    const ClockNow now = fromRelay ? RelayClock() : PcClock();
    switch (mode) {
    case 0:
        return DailyWindow(*clock, now);
    case 1:
        return WeeklyWindow(*clock, now);
    case CRTC::kDateMode:
        return YearlyWindow(*clock, now);
    case CRTC::kSecondsMode:
        return SecondOfTheWeek(*clock, now);
    case CRTC::kZeroMode:
        return 1;
    default:
        return 0;
    }
}
