/*
 * Checks how CUserLocale derives its date conventions from a format, that CTime splits and prints
 * local time, and that GetTickCount runs in milliseconds. The current locale is shared state,
 * which the test that changes it sets back at its end.
 */
#include "core/CTime.h"
#include "core/CUserLocale.h"
#include "core/TickCount.h"

#include <gtest/gtest.h>

#include <ctime>

TEST(CUserLocale, DateSeparatorAndOrderComeFromTheDateFormat)
{
    struct Case {
        const char* format;
        const char* separator;
        int order;
    };
    // %D is short for %m/%d/%y and %F for %Y-%m-%d, so both must be understood as whole dates. In
    // "%Y. %m. %d." the separator is the text between two fields, ". ", not the closing dot.
    const Case cases[] = {
        {"%m/%d/%y", "/", CUserLocale::monthDayYear},
        {"%d.%m.%Y", ".", CUserLocale::dayMonthYear},
        {"%Y-%m-%d", "-", CUserLocale::yearMonthDay},
        {"%D", "/", CUserLocale::monthDayYear},
        {"%F", "-", CUserLocale::yearMonthDay},
        {"%e/%-m/%Y", "/", CUserLocale::dayMonthYear},
        {"%Y. %m. %d.", ". ", CUserLocale::yearMonthDay},
        {"%H:%M", "/", CUserLocale::monthDayYear},   // no date in it: unchanged
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        // A fresh object per case, so the format without a date shows the defaults and not what
        // the previous case left.
        CUserLocale locale;
        locale.SetDateFormat(c.format);
        EXPECT_EQ(locale.m_strDateSeparator, c.separator);
        EXPECT_EQ(locale.m_nDateOrder, c.order);
    }
}

TEST(CUserLocale, TheCurrentConventionsCanBeSet)
{
    // LC_ALL overrides the other locale variables, so the result does not depend on the machine's
    // settings.
    setenv("LC_ALL", "C", 1);
    const CUserLocale c = CUserLocale::FromEnvironment();
    unsetenv("LC_ALL");
    EXPECT_EQ(c.m_strDecimalPoint, ".");
    EXPECT_EQ(c.m_strNegativeSign, "-");
    EXPECT_EQ(c.m_strDateSeparator, "/");

    CUserLocale german;
    german.m_strDecimalPoint = ",";
    german.m_strThousandsSeparator = ".";
    german.SetDateFormat("%d.%m.%Y");
    CUserLocale::SetCurrent(german);
    const CUserLocale current = CUserLocale::GetCurrent();
    EXPECT_EQ(current.m_strDecimalPoint, ",");
    EXPECT_EQ(current.m_strThousandsSeparator, ".");
    EXPECT_EQ(current.m_nDateOrder, CUserLocale::dayMonthYear);
    CUserLocale::SetCurrent(CUserLocale());
}

TEST(CTime, FieldsAndFormatAreLocalTime)
{
    const CTime leapDay(2024, 2, 29, 13, 5, 9);
    EXPECT_EQ(leapDay.GetYear(), 2024);
    EXPECT_EQ(leapDay.GetMonth(), 2);
    EXPECT_EQ(leapDay.GetDay(), 29);
    EXPECT_EQ(leapDay.GetHour(), 13);
    EXPECT_EQ(leapDay.GetMinute(), 5);
    EXPECT_EQ(leapDay.GetSecond(), 9);
    EXPECT_EQ(leapDay.GetDayOfWeek(), 5);   // a Thursday; Sunday is 1
    EXPECT_EQ(leapDay.Format("%Y-%m-%d %H:%M:%S"), "2024-02-29 13:05:09");
    EXPECT_TRUE(leapDay < CTime::GetCurrentTime());

}

TEST(GetTickCount, CountsMilliseconds)
{
    const DWORD first = GetTickCount();
    const struct timespec pause = {0, 5 * 1000 * 1000};
    nanosleep(&pause, nullptr);
    // Unsigned subtraction stays right when the counter wraps: from 0xFFFFFFFE to 3 it gives 5.
    const DWORD elapsed = GetTickCount() - first;
    EXPECT_GE(elapsed, 5u);
    // The upper bound checks the unit: a count in microseconds would give at least 5000.
    EXPECT_LT(elapsed, 1000u);
}
