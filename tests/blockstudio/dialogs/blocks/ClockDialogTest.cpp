// The clock dialog: dates and times it accepts, what each mode shows with
// the computer's clock beside it, and the refusals of OK.
#include "BlockDialogFixture.h"

#include "dialogs/function/CRTCDlg.h"
#include "dialogs/function/ClockChecks.h"

namespace {

// Runs CRTCDlg in a headless window and checks what it shows and what it hands back. Each dialog
// test prepares a dialog object, then calls Run with a callback that plays the user: it types,
// presses OK and copies the state of the controls into locals. The expectations follow once Run
// has returned, because the controls exist only while the dialog is up. The date test skips the
// window and calls ClockChecks directly. The edits listed here are the ones that belong to the
// date mode, so the date mode test wants them visible and the time mode test wants them hidden.
const int kDateEdits[] = {IDC_RTC_ON_YEAR, IDC_RTC_OFF_YEAR, IDC_RTC_ON_MONTH,
                          IDC_RTC_ON_DAY,  IDC_RTC_OFF_MONTH, IDC_RTC_OFF_DAY};

class ClockDialogTest : public BlockDialogFixture {
protected:
    // Fills in what the dialog needs before it opens. Number 1 is marked used because it is the
    // block's own, so a test that keeps "01" also shows that a block does not collide with itself.
    void Prepare(CRTCDlg& dialog, int mode)
    {
        dialog.m_pModel = &m_model;
        dialog.m_pResources = m_pTable.get();
        dialog.m_nMode = mode;
        dialog.m_strNumber = "01";
        Family(CResourceTable::FAMILY_RTC).SetUsed(1, TRUE);
        // The dialog gets its time from this callable, so a fixed moment keeps the expected clock
        // texts the same on every run.
        dialog.m_clock = [] {
            std::tm now{};
            // tm_year counts from 1900 and tm_mon from 0, so 126 and 6 stand for 2026 and July.
            now.tm_year = 126;   // 2026-07-04 09:05:30
            now.tm_mon = 6;
            now.tm_mday = 4;
            now.tm_hour = 9;
            now.tm_min = 5;
            now.tm_sec = 30;
            return now;
        };
    }
    // Fills the On row only; the Off row keeps what it held.
    void TypeDate(CDialog& shown, const char* year, const char* month, const char* day)
    {
        Type(shown, IDC_RTC_ON_YEAR, year);
        Type(shown, IDC_RTC_ON_MONTH, month);
        Type(shown, IDC_RTC_ON_DAY, day);
    }
};

TEST_F(ClockDialogTest, DatesAndTimesOfTheClock)
{
    // Years are given as the clock's short numbers: 4 is a leap year and has a 29 February, 3 is
    // not. Month 0, month 13 and day 0 fall just outside the ranges.
    struct DateCase {
        int year, month, day;
        bool valid;
    } const dates[] = {
        {4, 2, 29, true}, {3, 2, 29, false}, {3, 2, 28, true}, {3, 4, 30, true}, {3, 4, 31, false},
        {3, 12, 31, true}, {3, 13, 1, false}, {3, 0, 5, false}, {3, 5, 0, false},
    };
    for (const DateCase& c : dates)
        EXPECT_EQ(ClockChecks::IsValidDate(c.year, c.month, c.day), c.valid) << c.year << "." << c.month << "." << c.day;
    EXPECT_TRUE(ClockChecks::IsValidTime(23, 59));
    EXPECT_TRUE(ClockChecks::IsValidTime(0, 0));
    // Midnight is 0:00 only; 24:00 is not taken as the end of a day.
    EXPECT_FALSE(ClockChecks::IsValidTime(24, 0));
    EXPECT_FALSE(ClockChecks::IsValidTime(0, 60));
}

TEST_F(ClockDialogTest, DateModeShowsTheDatesAndTheComputersDate)
{
    CRTCDlg dialog;
    Prepare(dialog, CRTCDlg::kDateMode);
    // Both flags start true and are only ever ANDed, so a single control in the wrong state turns
    // them false. The text checks below catch a callback that never ran, since the strings would
    // stay empty.
    bool datesShown = true, weekHidden = true;
    CString row, separator, clock;
    Run(dialog, [&](CDialog& shown) {
        for (int id : kDateEdits)
            datesShown = datesShown && Visible(shown, id);
        for (int id : {IDC_RTC_ON_WEEKDAY, IDC_RTC_OFF_WEEKDAY, IDC_RTC_ON_HOUR, IDC_RTC_OFF_MINUTE})
            weekHidden = weekHidden && !Visible(shown, id);
        row = Text(shown, IDC_RTC_ROW_CAPTION);
        separator = Text(shown, IDC_RTC_ON_SEPARATOR) + Text(shown, IDC_RTC_OFF_SEPARATOR);
        clock = Text(shown, IDC_RTC_CLOCK);
    });
    EXPECT_TRUE(datesShown);
    EXPECT_TRUE(weekHidden);
    EXPECT_EQ(row, "Year(On->Off)");
    // One dot from the On row and one from the Off row, joined into a single text.
    EXPECT_EQ(separator, "..");
    EXPECT_EQ(clock, "26.07.04");
}

TEST_F(ClockDialogTest, TimeModesShowWeekDaysTimesAndTheComputersTime)
{
    // Modes 0 and 1 show the clock without seconds, 3 and 4 with them. Mode 3 hides the Off
    // fields, while mode 4 shows them but locks the On week day and hour.
    struct Case {
        int mode;
        const char* clock;
        bool offShown;
        bool enabled;
    } const cases[] = {
        {0, "09:05", true, true},
        {1, "09:05", true, true},
        {3, "09:05:30", false, true},
        {4, "09:05:30", true, false},
    };
    for (const Case& c : cases) {
        CRTCDlg dialog;
        Prepare(dialog, c.mode);
        dialog.m_nOnWeekDay = 2;
        dialog.m_nOnHour = 7;
        bool offShown = false, enabled = false, datesHidden = true;
        CString clock, weekDay, hour;
        Run(dialog, [&](CDialog& shown) {
            clock = Text(shown, IDC_RTC_CLOCK);
            offShown = Visible(shown, IDC_RTC_OFF_HOUR) && Visible(shown, IDC_RTC_OFF_WEEKDAY);
            enabled = Enabled(shown, IDC_RTC_ON_WEEKDAY) && Enabled(shown, IDC_RTC_ON_HOUR);
            for (int id : kDateEdits)
                datesHidden = datesHidden && !Visible(shown, id);
            weekDay = Selected(shown, IDC_RTC_ON_WEEKDAY);
            hour = Text(shown, IDC_RTC_ON_HOUR);
        });
        EXPECT_EQ(clock, c.clock) << c.mode;
        EXPECT_EQ(offShown, c.offShown) << c.mode;
        EXPECT_EQ(enabled, c.enabled) << c.mode;
        EXPECT_TRUE(datesHidden) << c.mode;
        EXPECT_EQ(weekDay, "Tuesday") << c.mode;
        // The edit shows the hour without a leading zero, unlike the clock text, which pads 9 to
        // "09".
        EXPECT_EQ(hour, "7") << c.mode;
    }
}

TEST_F(ClockDialogTest, ImpossibleDateOrTimeKeepsTheDialogOpenWithTheTypedValues)
{
    // Each case has one bad value, in the On or the Off row. Month and day share one message, and
    // so do hour and minute.
    struct Case {
        int mode;
        int id;
        const char* typed;
        const char* message;
    } const cases[] = {
        {CRTCDlg::kDateMode, IDC_RTC_ON_DAY, "31", "Over range:\nMonth(1~12),Day(1~31(30,29,28))"},
        {CRTCDlg::kDateMode, IDC_RTC_OFF_MONTH, "0", "Over range:\nMonth(1~12),Day(1~31(30,29,28))"},
        {0, IDC_RTC_OFF_HOUR, "24", "Over range:\nHour(0~23):Minute(0~59)"},
        {1, IDC_RTC_ON_MINUTE, "60", "Over range:\nHour(0~23):Minute(0~59)"},
    };
    for (const Case& c : cases) {
        // The messages outlive one pass of the loop; without this the second case would find two
        // of them.
        m_messages.clear();
        CRTCDlg dialog;
        Prepare(dialog, c.mode);
        // April has 30 days, which is what makes the typed 31 impossible in the first case.
        dialog.m_nOnMonth = 4;
        bool open = false;
        CString kept;
        Run(dialog, [&](CDialog& shown) {
            Type(shown, c.id, c.typed);
            PressOK(shown);
            // ContinueModal turns false once a dialog has ended its modal loop, so true here means
            // that OK was refused.
            open = shown.ContinueModal();
            kept = Text(shown, c.id);
        });
        EXPECT_TRUE(open) << c.typed;
        EXPECT_EQ(kept, c.typed);
        EXPECT_EQ(m_messages, std::vector<CString>{c.message}) << c.typed;
    }
}

TEST_F(ClockDialogTest, YearsAreHandedBackAsTwoDigits)
{
    CRTCDlg dialog;
    Prepare(dialog, CRTCDlg::kDateMode);
    EXPECT_EQ(Run(dialog, [&](CDialog& shown) {
                  // A leap day that passes only because year 4 is a leap year. The "4" comes back
                  // padded as "04", while "12" already has two digits.
                  TypeDate(shown, "4", "2", "29");
                  Type(shown, IDC_RTC_OFF_YEAR, "12");
                  PressOK(shown);
              }),
              IDOK);
    EXPECT_EQ(dialog.m_strOnYear, "04");
    EXPECT_EQ(dialog.m_strOffYear, "12");
    EXPECT_EQ(dialog.m_nOnMonth, 2);
    EXPECT_EQ(dialog.m_nOnDay, 29);
}

TEST_F(ClockDialogTest, AnotherClocksNumberIsRefused)
{
    // Number 2 stands for another block's clock; Prepare marks 1 as this block's own. The typed
    // "2" appears as "02" in the message.
    Family(CResourceTable::FAMILY_RTC).SetUsed(2, TRUE);
    CRTCDlg dialog;
    Prepare(dialog, 0);
    bool open = false;
    Run(dialog, [&](CDialog& shown) {
        Type(shown, IDC_BLOCK_NUMBER, "2");
        PressOK(shown);
        open = shown.ContinueModal();
    });
    EXPECT_TRUE(open);
    EXPECT_EQ(m_messages, std::vector<CString>{"R 02 is used by another block!"});
}

TEST_F(ClockDialogTest, WhileRunningOnlyTheLabelIsEditable)
{
    CRTCDlg dialog;
    Prepare(dialog, 0);
    dialog.m_bEditable = FALSE;
    std::vector<int> enabled;
    Run(dialog, [&](CDialog& shown) {
        // Collecting the ids that are enabled lets one comparison prove both sides: the label is
        // open and the other controls in the list are locked.
        for (int id : {IDC_BLOCK_NUMBER, IDC_RTC_MODE, IDC_RTC_ON_WEEKDAY, IDC_RTC_OFF_WEEKDAY, IDC_RTC_ON_HOUR,
                       IDC_RTC_ON_MINUTE, IDC_RTC_OFF_HOUR, IDC_RTC_OFF_MINUTE, IDC_BLOCK_LABEL})
            if (Enabled(shown, id))
                enabled.push_back(id);
    });
    EXPECT_EQ(enabled, std::vector<int>{IDC_BLOCK_LABEL});
}

} // namespace
