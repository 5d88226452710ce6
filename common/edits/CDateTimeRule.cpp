/*
 * Keeps a date text aligned with fixed places while it is typed: OnChar looks at the caret
 * position and hands the key to the handler for a day or month digit, a separator or a year digit.
 * Each handler first checks that the digit can still lead to a date in range, then writes it and
 * repairs the digits behind it. The bounds depend on each other, so the year is settled before the
 * month and the month before the day. GetValidText applies the same order to a whole text.
 */
#include "edits/CDateTimeRule.h"
#include "edits/CEditSelection.h"
#include "edits/CValidatingEdit.h"
#include "protocol/RelayCalendar.h"

#include "core/CTime.h"
#include "core/CUserLocale.h"
#include "ui/MessageBeep.h"

#include <algorithm>

namespace {
const UINT kBackspace = 8;
const int kDateLength = 10;
const int kYearPos = 6;
const int kYearDigits = 4;

// The number of up to `count` digits at `pos`; 0 when the text is too short.
int NumberAt(const CString& text, int pos, int count)
{
    if (text.GetLength() < pos + count)
        return 0;
    int value = 0;
    // Stops at the first character that is no digit, so "5/" gives 5 and "/5" gives 0. The length
    // test above keeps the index inside the text.
    for (int i = pos; i < pos + count && text[i] >= '0' && text[i] <= '9'; ++i)
        value = value * 10 + (text[i] - '0');
    return value;
}

int PowerOfTen(int exponent)
{
    int value = 1;
    while (exponent-- > 0)
        value *= 10;
    return value;
}
}  // namespace

CDateTimeRule::CDateTimeRule(CValidatingEdit* pEdit) : CEditRule(pEdit)
{
    const CUserLocale locale = CUserLocale::GetCurrent();
    if (!locale.m_strDateSeparator.IsEmpty())
        m_chSeparator = locale.m_strDateSeparator[0];
    // Any other order of the locale, one that starts with the year included, is handled as month
    // first.
    m_bDayFirst = locale.m_nDateOrder == CUserLocale::dayMonthYear;
}

CDateTimeRule::Fields CDateTimeRule::ReadFields(const CString& strText) const
{
    Fields fields{0, NumberAt(strText, MonthPos(), 2), NumberAt(strText, DayPos(), 2)};
    // The year is whatever follows the last separator, not the digits at a fixed place, so it
    // stays 0 while the text has no separator.
    const int lastSeparator = strText.ReverseFind(m_chSeparator);
    if (lastSeparator >= 0)
        fields.nYear = std::atoi(strText.Mid(lastSeparator + 1));
    return fields;
}

CDateTimeRule::Range CDateTimeRule::MonthRange(int nYear) const
{
    // The minimum and maximum narrow the months only in their own years: with a minimum in March
    // 2020, the year 2020 allows 3 to 12 and 2021 allows 1 to 12.
    return {nYear == m_dtMin.nYear ? m_dtMin.nMonth : 1, nYear == m_dtMax.nYear ? m_dtMax.nMonth : 12};
}

CDateTimeRule::Range CDateTimeRule::DayRange(int nYear, int nMonth) const
{
    // A day bound counts only when both year and month are those of the limit; otherwise the
    // month's own length decides. If both limits lie in one month, both ends are narrowed.
    const BOOL minMonth = nYear == m_dtMin.nYear && nMonth == m_dtMin.nMonth;
    const BOOL maxMonth = nYear == m_dtMax.nYear && nMonth == m_dtMax.nMonth;
    return {minMonth ? m_dtMin.nDay : 1, maxMonth ? m_dtMax.nDay : MonthLengthOfYear(nYear, nMonth)};
}

CDateTimeRule::Range CDateTimeRule::FieldRange(const Fields& fields, int nFieldPos) const
{
    if (nFieldPos == MonthPos())
        return MonthRange(fields.nYear);
    return DayRange(fields.nYear, fields.nMonth);
}

BOOL CDateTimeRule::IsValidDate(const CString& strText) const
{
    const Fields f = ReadFields(strText);
    if (f.nYear < m_dtMin.nYear || f.nYear > m_dtMax.nYear)
        return FALSE;
    const Range months = MonthRange(f.nYear);
    if (f.nMonth < months.nLow || f.nMonth > months.nHigh)
        return FALSE;
    const Range days = DayRange(f.nYear, f.nMonth);
    return f.nDay >= days.nLow && f.nDay <= days.nHigh;
}

CString CDateTimeRule::FormatDate(const Fields& fields) const
{
    const int first = m_bDayFirst ? fields.nDay : fields.nMonth;
    const int second = m_bDayFirst ? fields.nMonth : fields.nDay;
    CString text;
    text.Format("%02d%c%02d%c%4d", first, m_chSeparator, second, m_chSeparator, fields.nYear);
    return text;
}

CString CDateTimeRule::WidestText() const
{
    const CString separator(m_chSeparator);
    return "00" + separator + "00" + separator + "0000";
}

// An empty text or a date stays; anything else becomes the nearest date in
// range, today's date when no field could be read at all.
CString CDateTimeRule::GetValidText()
{
    const CString text = EditText();
    if (text.IsEmpty() || IsValidDate(text))
        return text;
    Fields f = ReadFields(text);
    if (f.nYear == 0 && f.nMonth == 0 && f.nDay == 0) {
        const CTime today = CTime::GetCurrentTime();
        f = Fields{today.GetYear(), today.GetMonth(), today.GetDay()};
    }
    // Each clamp needs the result of the one before, as the month's bounds depend on the year and
    // the day's on both. 02/31/2023 in month-first order keeps year and month, and the day drops
    // to 28.
    f.nYear = std::clamp(f.nYear, m_dtMin.nYear, m_dtMax.nYear);
    const Range months = MonthRange(f.nYear);
    f.nMonth = std::clamp(f.nMonth, months.nLow, months.nHigh);
    const Range days = DayRange(f.nYear, f.nMonth);
    f.nDay = std::clamp(f.nDay, days.nLow, days.nHigh);
    return FormatDate(f);
}

void CDateTimeRule::OnChar(UINT nChar, UINT, UINT)
{
    int start = 0, end = 0;
    GetEditSel(start, end);
    const int length = EditText().GetLength();
    // Backspace inside the text only moves the caret left, since removing a character would shift
    // the later digits out of their places. At the end it falls through to the default and
    // deletes.
    if (nChar == kBackspace && start != length) {
        SendKey(VK_LEFT);
        return;
    }
    if (!IsPrintable(nChar)) {
        if (EditAcceptsChar(nChar))
            CallDefault();
        return;
    }
    if (start >= kDateLength)
        return;
    // Places count from 0: the two-digit fields start at 0 and 3, the separators stand at 2 and 5,
    // and the year fills 6 to 9.
    if (start >= kYearPos)
        OnYearDigit(nChar, start, length);
    else if (start == 2 || start == 5)
        OnSeparatorChar(nChar, start, length);
    else
        OnFieldDigit(nChar, start, length);
}

// The typed character overwrites the one at the caret, or is appended at the end.
void CDateTimeRule::TypeAt(int nPos, UINT nChar, int nLength)
{
    if (nPos >= nLength)
        CallDefault();
    else
        OverwriteAt(nPos, nChar);
}

void CDateTimeRule::OnFieldDigit(UINT nChar, int nStart, int nLength)
{
    if (!IsDecimalDigit(nChar))
        return;
    const int fieldPos = nStart < 3 ? 0 : 3;
    const BOOL firstDigit = nStart == fieldPos;
    const CString text = EditText();
    const Fields fields = ReadFields(text);
    const Range range = FieldRange(fields, fieldPos);
    const int digit = int(nChar - '0');
    // low and high span the values the field can still take. For a month of 1 to 12, a first digit
    // 1 spans 10 to 19 and is taken, while 2 spans 20 to 29 and is refused. A second digit leaves
    // one value, so low equals high.
    const int low = firstDigit ? digit * 10 : NumberAt(text, fieldPos, 1) * 10 + digit;
    const int high = firstDigit ? low + 9 : low;
    if (high < range.nLow || low > range.nHigh || !EditAcceptsChar(nChar))
        return;
    TypeAt(nStart, nChar, nLength);
    CEditSelection selection(m_pEdit);
    const CString typed = EditText();
    const int value = NumberAt(typed, fieldPos, 2);
    // A new first digit can clash with the old second one. Typing 1 over the 0 of month 09 gives
    // 19, and the second digit becomes 0 for month 10; typing 0 over the 1 of month 10 gives 00,
    // which becomes 01.
    if (firstDigit && typed.GetLength() > fieldPos + 1 && (value < range.nLow || value > range.nHigh)) {
        // The second digit becomes the lowest one that makes a possible field.
        const int lowest = std::max(range.nLow - digit * 10, 0);
        RewriteAt(fieldPos + 1, CString(char('0' + lowest)));
        SetEditSel(fieldPos + 1, fieldPos + 2);
        // The selection is noted again so that the final Restore leaves the replaced digit
        // selected, not the position noted before the repair.
        selection = CEditSelection(m_pEdit);
    }
    // A new month can make the day too large, so both are checked again. A new day needs no such
    // step, having been tested against the month already in the text.
    if (fieldPos == MonthPos())
        CorrectMonthAndDay();
    selection.Restore();
}

void CDateTimeRule::OnSeparatorChar(UINT nChar, int nStart, int nLength)
{
    if (nChar == UINT(static_cast<unsigned char>(m_chSeparator))) {
        if (EditAcceptsChar(nChar))
            TypeAt(nStart, nChar, nLength);
        return;
    }
    // A digit typed where the separator belongs supplies the separator and then goes to the next
    // field: "12" followed by 3 becomes "12/3". The digit is tested first, so a refused one leaves
    // no separator behind.
    if (!MayBeginFieldAt(nStart + 1, nChar) || !EditAcceptsChar(nChar))
        return;
    // At the end of the text this range is empty and the separator is appended; elsewhere it
    // covers the one character to replace.
    SetEditSel(nStart, std::min(nStart + 1, nLength));
    ReplaceEditSel(CString(m_chSeparator));
    SendChar(nChar);
}

BOOL CDateTimeRule::MayBeginFieldAt(int nPos, UINT nChar) const
{
    if (!IsDecimalDigit(nChar))
        return FALSE;
    if (nPos == kYearPos)
        return YearPrefixFits(CString(char(nChar)));
    const Range range = FieldRange(ReadFields(EditText()), nPos);
    const int low = int(nChar - '0') * 10;
    return low + 9 >= range.nLow && low <= range.nHigh;
}

// TRUE when some year in range begins with these digits.
BOOL CDateTimeRule::YearPrefixFits(const CString& strPrefix) const
{
    // The missing digits span a block of years: "19" stands for 1900 to 1999. With a minimum of
    // 1900, "1" fits because 1000 to 1999 reaches it, but "18" ends at 1899 and does not.
    const int scale = PowerOfTen(kYearDigits - strPrefix.GetLength());
    const int low = std::atoi(strPrefix) * scale;
    return low + scale - 1 >= m_dtMin.nYear && low <= m_dtMax.nYear;
}

void CDateTimeRule::OnYearDigit(UINT nChar, int nStart, int nLength)
{
    const CString text = EditText();
    const int place = nStart - kYearPos;
    const CString prefix = text.Mid(kYearPos, place) + char(nChar);
    if (!IsDecimalDigit(nChar) || !YearPrefixFits(prefix) || !EditAcceptsChar(nChar))
        return;
    TypeAt(nStart, nChar, nLength);
    CEditSelection selection(m_pEdit);
    const CString typed = EditText();
    const int yearEnd = std::min(typed.GetLength(), kYearPos + kYearDigits);
    // Looks one old digit past the typed one. With a minimum of 1900, typing 1 over the first
    // digit of 2000 gives 1000; "10" fits no year in range, so the rest is taken from 1900. Only
    // digits already present are replaced, up to yearEnd.
    if (nStart + 1 < yearEnd && !YearPrefixFits(typed.Mid(kYearPos, place + 2))) {
        // The rest of the year becomes the lowest digits a year in range allows.
        const int scale = PowerOfTen(kYearDigits - prefix.GetLength());
        const int lowest = std::max(std::atoi(prefix) * scale, m_dtMin.nYear);
        CString digits;
        digits.Format("%4d", lowest);
        RewriteAt(nStart + 1, digits.Mid(place + 1, yearEnd - nStart - 1));
    }
    const int year = ReadFields(EditText()).nYear;
    // Month and day are left alone while the year is out of range, as their bounds would be worked
    // out from a year that cannot stand.
    if (year >= m_dtMin.nYear && year <= m_dtMax.nYear)
        CorrectMonthAndDay();
    selection.Restore();
}

void CDateTimeRule::CorrectMonthAndDay()
{
    const CString text = EditText();
    // A text still being typed is left as it is, so that unfinished fields are not filled in.
    if (text.GetLength() < kDateLength)
        return;
    Fields f = ReadFields(text);
    const Range months = MonthRange(f.nYear);
    f.nMonth = std::clamp(f.nMonth, months.nLow, months.nHigh);
    const Range days = DayRange(f.nYear, f.nMonth);
    f.nDay = std::clamp(f.nDay, days.nLow, days.nHigh);
    const CString corrected = FormatDate(f).Left(kYearPos);
    if (corrected != text.Left(kYearPos))
        RewriteAt(0, corrected);
}

// Replaces characters in place, the selection kept.
void CDateTimeRule::RewriteAt(int nPos, const CString& strText)
{
    CEditSelection selection(m_pEdit);
    SetEditSel(nPos, nPos + strText.GetLength());
    ReplaceEditSel(strText);
    selection.Restore();
}

void CDateTimeRule::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    switch (nChar) {
    case VK_UP: StepField(1); break;
    case VK_DOWN: StepField(-1); break;
    // Delete inside the text would pull later digits into the wrong places, so it works only at
    // the end.
    case VK_DELETE: DeleteAtEndOnly(); break;
    default: CEditRule::OnKeyDown(nChar, nRepCnt, nFlags); break;
    }
}

// Up and Down: the year, month or day under the caret one higher or lower,
// within its bounds.
void CDateTimeRule::StepField(int nStep)
{
    int start = 0, end = 0;
    GetEditSel(start, end);
    Fields f = ReadFields(EditText());
    CString field;
    int fieldPos = 0;
    if (start >= kYearPos) {
        const int year = f.nYear + nStep;
        if (year < m_dtMin.nYear || year > m_dtMax.nYear)
            return;
        field.Format("%4d", year);
        fieldPos = kYearPos;
    } else {
        fieldPos = start >= MonthPos() && start <= MonthPos() + 2 ? MonthPos() : DayPos();
        int& value = fieldPos == MonthPos() ? f.nMonth : f.nDay;
        const Range range = FieldRange(f, fieldPos);
        // A step past a bound does nothing; the field does not wrap around.
        if (value + nStep < range.nLow || value + nStep > range.nHigh)
            return;
        value += nStep;
        field.Format("%02d%c", value, m_chSeparator);
    }
    RewriteAt(fieldPos, field);
    // A step can leave the day too large: one month up from January 31, 2023 gives February 28.
    CorrectMonthAndDay();
}

// A paste that gives no date is refused with a warning; the text and
// selection are put back as they were.
LRESULT CDateTimeRule::OnPaste(WPARAM, LPARAM)
{
    const CString before = EditText();
    CEditSelection selection(m_pEdit);
    // The edit pastes first and the whole result is judged, so a fragment is accepted when it
    // completes a valid date.
    CallDefault();
    if (!IsValidDate(EditText())) {
        MessageBeep(MB_ICONEXCLAMATION);
        SetEditSel(0, -1);
        ReplaceEditSel(before);
        selection.Restore();
    }
    return 0;
}
