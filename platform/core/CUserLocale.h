#pragma once
// The number and date conventions of the user's environment: what the edit
// controls accept and show for signed and decimal numbers and for dates.
#include "core/CString.h"

class CUserLocale {
public:
    enum DateOrder { monthDayYear = 0, dayMonthYear = 1, yearMonthDay = 2 };

    // The "C" conventions: "-", ".", no thousands separator, "/", monthDayYear.
    CUserLocale() = default;

    // The conventions of the locale the environment names (LC_ALL, LC_NUMERIC,
    // LC_TIME, LANG); the "C" conventions for what it does not give.
    static CUserLocale FromEnvironment();

    // The conventions the program uses: FromEnvironment() until SetCurrent().
    static CUserLocale GetCurrent();
    static void SetCurrent(const CUserLocale& locale);

    // Takes the date separator and order from a strftime date format such as
    // "%d.%m.%Y"; formats without day, month and year are ignored.
    void SetDateFormat(const char* dateFormat);

    CString m_strNegativeSign = "-";
    CString m_strDecimalPoint = ".";
    CString m_strThousandsSeparator;
    CString m_strDateSeparator = "/";
    int m_nDateOrder = monthDayYear;
};
