#pragma once
// Dates of ten characters in the user's day and month order: two digits,
// the separator, two digits, the separator, four year digits. Each digit is
// held to what the range and the calendar allow at its place, Up and Down
// step the field under the caret, and a text that is no date is brought to
// the nearest one in range.
#include "edits/CEditRule.h"

class CDateTimeRule : public CEditRule {
public:
    // A calendar date with its time of day; only the date part bounds a field.
    struct DateTime {
        int nYear;
        int nMonth;
        int nDay;
        int nHour;
        int nMinute;
        int nSecond;
    };

    explicit CDateTimeRule(CValidatingEdit* pEdit);

    CString GetValidText() override;
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    LRESULT OnPaste(WPARAM wParam, LPARAM lParam) override;
    // A date with the widest digit in each place.
    CString WidestText() const override;

    // TRUE when the text names a real date between the minimum and maximum.
    BOOL IsValidDate(const CString& strText) const;

    DateTime m_dtMin{1900, 1, 1, 0, 0, 0};
    DateTime m_dtMax{9999, 12, 31, 23, 59, 59};
    char m_chSeparator = '/';
    BOOL m_bDayFirst = FALSE;

private:
    struct Fields {
        int nYear;
        int nMonth;
        int nDay;
    };
    struct Range {
        int nLow;
        int nHigh;
    };

    int MonthPos() const { return m_bDayFirst ? 3 : 0; }
    int DayPos() const { return m_bDayFirst ? 0 : 3; }
    Fields ReadFields(const CString& strText) const;
    Range MonthRange(int nYear) const;
    Range DayRange(int nYear, int nMonth) const;
    Range FieldRange(const Fields& fields, int nFieldPos) const;
    CString FormatDate(const Fields& fields) const;

    void TypeAt(int nPos, UINT nChar, int nLength);
    void OnFieldDigit(UINT nChar, int nStart, int nLength);
    void OnSeparatorChar(UINT nChar, int nStart, int nLength);
    void OnYearDigit(UINT nChar, int nStart, int nLength);
    BOOL MayBeginFieldAt(int nPos, UINT nChar) const;
    BOOL YearPrefixFits(const CString& strPrefix) const;
    // Brings month and day of a complete text into their bounds.
    void CorrectMonthAndDay();
    void StepField(int nStep);
    void RewriteAt(int nPos, const CString& strText);
};
