// Up and Down on the clock pages: outside value editing either key turns
// between the date-and-time page and the summer-time page; while a value
// is edited the field under the cursor steps in its ring.
#include "view/panel/CBlockRelayPanel.h"

#include "view/panel/keys/ValueSteps.h"
#include "protocol/RelayCalendar.h"

namespace {

const int kValueEditing = 10;
const int kClockPageMark = 333;
const int kClockMarkCell = 12;
const int kWeekday = 0;
const int kHour = 1;
const int kMinute = 2;
const int kMonth = 3;
const int kDay = 5;

// The cursor number also indexes the edit digits: for cursor 31 the pair is digits 30 and 31.
struct SummerTimePair {
    int cursor;   // the units cell; the tens are in the cell before it
    int low;
    int high;
};
const SummerTimePair kSummerTimePairs[] = {{31, 0, 23}, {42, 1, 12}, {47, 0, 5}, {58, 1, 12}, {63, 0, 5}};

} // namespace

bool CBlockRelayPanel::StepClockPages(int up)
{
    if (m_bPanelCursorMode)
        return false;
    // The page on show is told by the mark glyph in cell 12, not by a stored page number, so
    // drawing code must keep that cell.
    const bool clockPage = m_Panel.LcdCell(kClockMarkCell) == kClockPageMark;
    const bool editing = m_nPanelEditState == kValueEditing;
    // While editing, the step changes the edit registers first and the page is drawn from them
    // afterwards. Outside editing both keys do the same thing, so `up` is not used.
    if (editing && clockPage) {
        StepClockField(up);
        ShowClockScreen();
    } else if (editing) {
        StepSummerTimeField(up);
        ShowSummerTimeScreen();
    } else if (clockPage) {
        ShowSummerTimeScreen();
    } else {
        ShowClockScreen();
    }
    // Taken after the page is drawn, since the glyph under the cursor may have changed with it.
    m_Panel.m_nCursorSavedGlyph = m_Panel.LcdCell(m_Panel.LcdCursor());
    return true;
}

void CBlockRelayPanel::StepClockField(int up)
{
    CPanelState& panel = m_Panel;
    const int cursor = panel.LcdCursor();
    int& month = panel.HmiEditRegister(kMonth);
    int& day = panel.HmiEditRegister(kDay);
    // Computed anew at each call, so the uses after the switch see a year digit that was just
    // stepped.
    const auto year = [&panel] { return panel.HmiEditDigit(20) * 10 + panel.HmiEditDigit(21); };
    switch (cursor) {
    case 20:
    case 21: panel.HmiEditDigit(cursor) = StepInRing(panel.HmiEditDigit(cursor), up, 0, 9); break;
    case 24: month = StepInRing(month, up, 1, 12); break;
    case 26: panel.HmiEditRegister(kWeekday) = StepInRing(panel.HmiEditRegister(kWeekday), up, 0, 6); break;
    case 27: day = StepInRing(day, up, 1, MonthLengthOfTwoDigitYear(year(), month)); break;
    case 40: panel.HmiEditRegister(kHour) = StepInRing(panel.HmiEditRegister(kHour), up, 0, 23); break;
    case 43: panel.HmiEditRegister(kMinute) = StepInRing(panel.HmiEditRegister(kMinute), up, 0, 59); break;
    default: break;
    }
    // Any field may have left the day too large for its month, so it is clamped before the weekday
    // is computed from it. With year 24, day 31 and the month stepped from 1 to 2, the day becomes
    // 29.
    day = ClampDayOfMonth(2000 + year(), month, day);
    panel.HmiEditRegister(kWeekday) = ::DayOfWeek(year(), month, day);
}

void CBlockRelayPanel::StepSummerTimeField(int up)
{
    const int cursor = m_Panel.LcdCursor();
    for (const SummerTimePair& pair : kSummerTimePairs) {
        if (pair.cursor != cursor)
            continue;
        int& tens = m_Panel.HmiEditDigit(cursor - 1);
        int& units = m_Panel.HmiEditDigit(cursor);
        // Tens and units step as one number, so the ring wraps across both: an hour of 23 stepped
        // up gives 0, stored as 0 and 0. A cursor that matches no pair changes nothing.
        const int value = StepInRing(tens * 10 + units, up, pair.low, pair.high);
        tens = value / 10;
        units = value % 10;
    }
}
