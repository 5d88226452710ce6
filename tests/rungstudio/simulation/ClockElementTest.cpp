// The real-time clock element's windows against a clock the test sets
// (12 December 2026 is a Saturday).
#include "LadderRunFixture.h"

#include "protocol/CRelayProtocol.h"

namespace {

// Sets R01's clock record and the test's time, scans once, and reads the output, which is on
// inside the window. The mode decides how bytes 2 to 7 are read: as weekdays with times, or as
// years with dates. Windows include their start and exclude their end.
class ClockElementTest : public LadderRunFixture {
public:
    void SetUp() override
    {
        // The base fixture is set up first, then R01 goes on a rung whose input stays on, so the
        // output depends on the clock element alone.
        LadderRunFixture::SetUp();
        PutRung(0, "I01", kNormal, "R01");
        m_run.m_IState[0] = 1;
    }
    // Mode and bytes 2 to 7 of R01 (times and dates as decimal numbers).
    void SetClock(int mode, int b2, int b3, int b4, int b5, int b6, int b7, bool weekdays)
    {
        BYTE* record = m_grid.m_RtcTable.Record(1);
        record[1] = BYTE(mode << 4);
        // Weekday codes are stored as they are, years as BCD; the other four bytes are BCD in
        // either case.
        record[2] = weekdays ? BYTE(b2) : Bcd(b2);
        record[3] = weekdays ? BYTE(b3) : Bcd(b3);
        record[4] = Bcd(b4), record[5] = Bcd(b5), record[6] = Bcd(b6), record[7] = Bcd(b7);
    }
    int At(int year, int month, int day, int hour, int minute, int second = 0)
    {
        m_clock.m_now = CTime(year, month, day, hour, minute, second);
        Scan();
        return m_run.m_ROutput[0];
    }
    FixedClock m_clock;
};

const int kMonday = 1, kWednesday = 3, kFriday = 5, kSaturday = 6, kSunday = 7;

TEST_F(ClockElementTest, DailyWindowOverMidnightOnWeekdaysRunsIntoSaturdayMorning)
{
    // 22:00 to 06:00 crosses midnight, so the early hours belong to the day before. Saturday 05:59
    // ends Friday's window, while Sunday 05:00 would need Saturday to be listed.
    SetClock(1, kMonday, kFriday, 22, 0, 6, 0, true);
    EXPECT_EQ(At(2026, 12, 12, 5, 59), 1) << "Saturday before 06:00";
    EXPECT_EQ(At(2026, 12, 12, 6, 0), 0);
    EXPECT_EQ(At(2026, 12, 12, 22, 0), 0) << "Saturday evening is not listed";
    EXPECT_EQ(At(2026, 12, 11, 23, 0), 1) << "Friday night";
    EXPECT_EQ(At(2026, 12, 9, 12, 0), 0) << "Wednesday noon";
    EXPECT_EQ(At(2026, 12, 13, 5, 0), 0) << "Sunday morning";
}

TEST_F(ClockElementTest, DailyWindowWithinADay)
{
    SetClock(1, kMonday, kFriday, 8, 0, 17, 0, true);
    EXPECT_EQ(At(2026, 12, 9, 8, 0), 1);
    EXPECT_EQ(At(2026, 12, 9, 17, 0), 0);
    EXPECT_EQ(At(2026, 12, 13, 9, 0), 0);
    // The first weekday is later than the last, so the range wraps: Saturday, Sunday, Monday.
    SetClock(1, kSaturday, kMonday, 8, 0, 17, 0, true);
    EXPECT_EQ(At(2026, 12, 13, 9, 0), 1) << "Sunday within Saturday to Monday";
    EXPECT_EQ(At(2026, 12, 8, 9, 0), 0) << "Tuesday is not";
    SetClock(1, kMonday, kFriday, 8, 0, 8, 0, true);
    EXPECT_EQ(At(2026, 12, 9, 8, 0), 0) << "an empty window";
}

TEST_F(ClockElementTest, WeeklyWindows)
{
    // One unbroken span from Friday 18:00 to Monday 06:00, not a window on each day; Saturday noon
    // is therefore inside.
    SetClock(2, kFriday, kMonday, 18, 0, 6, 0, true);
    EXPECT_EQ(At(2026, 12, 12, 12, 0), 1) << "over the week's end";
    EXPECT_EQ(At(2026, 12, 14, 5, 59), 1);
    EXPECT_EQ(At(2026, 12, 14, 6, 0), 0);
    EXPECT_EQ(At(2026, 12, 9, 12, 0), 0);
    SetClock(2, kMonday, kWednesday, 8, 0, 12, 0, true);
    // Tuesday midnight lies outside 08:00 to 12:00 but inside the span from Monday to Wednesday.
    EXPECT_EQ(At(2026, 12, 8, 0, 0), 1);
    EXPECT_EQ(At(2026, 12, 9, 12, 0), 0);
    // Start and end share a weekday and the end is the earlier time, so the span runs round the
    // week and leaves out only Wednesday 08:00 to 17:00.
    SetClock(2, kWednesday, kWednesday, 17, 0, 8, 0, true);
    EXPECT_EQ(At(2026, 12, 9, 12, 0), 0) << "the gap on that day";
    EXPECT_EQ(At(2026, 12, 10, 12, 0), 1) << "every other time of the week";
}

TEST_F(ClockElementTest, DatedAndYearlyWindows)
{
    // Bytes 2 and 3 are the years, 4 and 5 the first month and day, 6 and 7 the last: 10 to 12
    // December 2026, with the 12th already outside.
    SetClock(3, 26, 26, 12, 10, 12, 12, false);
    EXPECT_EQ(At(2026, 12, 11, 0, 0), 1);
    EXPECT_EQ(At(2026, 12, 12, 0, 0), 0);
    EXPECT_EQ(At(2025, 12, 11, 0, 0), 0) << "a dated window does not repeat";
    // Year 0 in both bytes makes the window come back every year.
    SetClock(3, 0, 0, 3, 1, 4, 1, false);
    EXPECT_EQ(At(2031, 3, 15, 0, 0), 1);
    EXPECT_EQ(At(2031, 4, 1, 0, 0), 0);
    // The start date is later than the end date, so the window runs from 20 December over New Year
    // to 10 January.
    SetClock(3, 0, 0, 12, 20, 1, 10, false);
    EXPECT_EQ(At(2026, 12, 25, 0, 0), 1) << "a yearly window over the year's end";
    EXPECT_EQ(At(2027, 1, 5, 0, 0), 1);
    EXPECT_EQ(At(2027, 1, 10, 0, 0), 0);
    EXPECT_EQ(At(2026, 12, 12, 0, 0), 0);
}

TEST_F(ClockElementTest, OneSecondOfTheWeekReadsTheSecondFromByteSeven)
{
    // The weekday that counts is byte 3, Saturday. Byte 2 says Sunday, yet Sunday at the same
    // second stays off.
    SetClock(4, kSunday, kSaturday, 12, 30, 0, 15, true);
    EXPECT_EQ(At(2026, 12, 12, 12, 30, 15), 1);
    EXPECT_EQ(At(2026, 12, 12, 12, 30, 16), 0);
    EXPECT_EQ(At(2026, 12, 13, 12, 30, 15), 0);
    SetClock(4, 0, kSunday, 12, 30, 0, 15, true);
    EXPECT_EQ(At(2026, 12, 13, 12, 30, 15), 1) << "weekday code 7 is Sunday";
}

TEST_F(ClockElementTest, LinkedReadsTheRelaysClockDisabledAndUnusedModes)
{
    SetClock(4, 0, kSaturday, 12, 30, 0, 15, true);
    // The relay's clock is set to the very second R01 waits for, while the PC's time passed to At
    // matches neither its day nor its hour.
    g_nRtcWeekday = 6, g_nRtcHour = 12, g_nRtcMinute = 30, g_nRtcSecond = 15;
    m_run.m_bLinked = TRUE;
    EXPECT_EQ(At(2026, 12, 9, 1, 0, 0), 1) << "the relay's Saturday, not the PC's Wednesday";
    m_run.m_bLinked = FALSE;
    EXPECT_EQ(At(2026, 12, 9, 1, 0, 0), 0);
    SetClock(0, 0, 0, 0, 0, 0, 0, true);
    EXPECT_EQ(At(2026, 12, 9, 1, 0, 0), 1) << "mode 0 follows the enable";
    // Mode 5 stays off although the element is enabled.
    SetClock(5, 0, 0, 0, 0, 0, 0, true);
    EXPECT_EQ(At(2026, 12, 9, 1, 0, 0), 0);
    SetClock(0, 0, 0, 0, 0, 0, 0, true);
    m_run.m_IState[0] = 0;
    EXPECT_EQ(At(2026, 12, 9, 1, 0, 0), 0);
}

} // namespace
