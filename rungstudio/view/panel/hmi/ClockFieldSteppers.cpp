// Up and Down on the relay menu's clock page and on its summer-time page:
// each value steps within its range and wraps at either end; on the clock
// page the day stays within its month and the week day follows the date.
#include "view/panel/CLadderRelayPanel.h"

#include "view/CQM5LADDERView.h"

#include "protocol/RelayCalendar.h"

namespace {

// The clock page's cells the cursor edits.
enum ClockCell { YearTens = 20, YearOnes = 21, MonthCell = 24, DayCell = 27, HourCell = 40, MinuteCell = 43 };

// The summer-time rule's values: two edit digits each, tens in the cell
// before the one named.
enum RuleCell { RuleHour = 31, StartMonth = 42, FirstValue = 47, EndMonth = 58, SecondValue = 63 };
const int kLastRuleValue = 5;
// Clamped to its month, the longest day names the month's last.
const int kLongestDay = 31;

int Wrap(int value, int low, int high)
{
    if (value > high)
        return low;
    return value < low ? high : value;
}

} // namespace

void CLadderRelayPanel::StepDateTimeField(int up)
{
    CQM5LADDERView& v = m_view;
    const int delta = up ? 1 : -1;
    int* digits = v.m_anEditDigit;
    const auto year = [digits] { return 10 * digits[YearTens] + digits[YearOnes]; };
    switch (v.m_nLcdCursor) {
    case YearTens:
    case YearOnes: digits[v.m_nLcdCursor] = Wrap(digits[v.m_nLcdCursor] + delta, 0, 9); break;
    case MonthCell: v.m_nEditMonth = Wrap(v.m_nEditMonth + delta, 1, 12); break;
    case DayCell:
        v.m_nEditDay = Wrap(v.m_nEditDay + delta, 1, ClampDayOfMonth(year(), v.m_nEditMonth, kLongestDay));
        break;
    case HourCell: v.m_nEditHour = Wrap(v.m_nEditHour + delta, 0, 23); break;
    case MinuteCell: v.m_nEditMinute = Wrap(v.m_nEditMinute + delta, 0, 59); break;
    default: return;
    }
    v.m_nEditDay = ClampDayOfMonth(year(), v.m_nEditMonth, v.m_nEditDay);
    v.m_nEditWeekday = DayOfWeek(year(), v.m_nEditMonth, v.m_nEditDay);
}

void CLadderRelayPanel::StepClockRuleField(int up)
{
    CQM5LADDERView& v = m_view;
    const int cell = v.m_nLcdCursor;
    int low = 0;
    int high = 0;
    switch (cell) {
    case RuleHour: high = 23; break;
    case StartMonth:
    case EndMonth: low = 1, high = 12; break;
    case FirstValue:
    case SecondValue: high = kLastRuleValue; break;
    default: return;
    }
    int* digits = v.m_anEditDigit;
    const int value = Wrap(10 * digits[cell - 1] + digits[cell] + (up ? 1 : -1), low, high);
    digits[cell - 1] = value / 10;
    digits[cell] = value % 10;
}
