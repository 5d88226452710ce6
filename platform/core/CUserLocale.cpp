/*
 * Works out how the user writes numbers and dates from the environment's locale and keeps one
 * current copy for the process. GetCurrent fills it through FromEnvironment on first use, unless
 * SetCurrent has already stored one. Each category is opened as its own locale, so one that is not
 * installed leaves only its own settings at their defaults. SetDateFormat reduces a strftime
 * format to a field order and a separator.
 */
#include "core/CUserLocale.h"

#include <clocale>
#include <cstring>
#include <langinfo.h>
#include <mutex>
#include <optional>
#include <string>

namespace {

std::mutex g_currentMutex;
std::optional<CUserLocale> g_current;

// The environment's locale for one category, or nullptr when it names none
// that is installed.
locale_t EnvironmentLocale(int categoryMask)
{
    return newlocale(categoryMask, "", locale_t(nullptr));
}

// The date format with its shorthands %D and %F written out.
std::string ExpandShorthands(const char* format)
{
    std::string out;
    for (const char* p = format; *p; ++p) {
        if (p[0] == '%' && p[1] == 'D') {
            out += "%m/%d/%y";
            ++p;
        } else if (p[0] == '%' && p[1] == 'F') {
            out += "%Y-%m-%d";
            ++p;
        } else {
            out += *p;
        }
    }
    return out;
}

// Maps a strftime conversion to 'd', 'm' or 'y'; 0 marks one that does not count towards the
// order, such as a weekday.
char FieldOf(char conversion)
{
    switch (conversion) {
    case 'd':
    case 'e': return 'd';
    case 'm':
    case 'b':
    case 'B':
    case 'h': return 'm';
    case 'y':
    case 'Y': return 'y';
    default: return 0;
    }
}

}  // namespace

void CUserLocale::SetDateFormat(const char* dateFormat)
{
    if (!dateFormat)
        return;
    const std::string format = ExpandShorthands(dateFormat);
    std::string fields, separator, literal;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') {
            literal += format[i];
            continue;
        }
        // Flags and modifiers stand between '%' and the conversion letter, as in "%-d" or "%Ey".
        while (i + 1 < format.size() && strchr("-_0^#EO", format[i + 1]))
            ++i;
        if (i + 1 >= format.size())
            break;
        const char field = FieldOf(format[++i]);
        if (!field)
            continue;
        // Only the text between the first two fields becomes the separator: "%d.%m.%Y" gives the
        // fields "dmy" and the separator ".".
        if (fields.size() == 1)
            separator = literal;
        fields += field;
        literal.clear();
    }
    // Day, month and year must each appear exactly once; otherwise order and separator keep their
    // values.
    if (fields.size() != 3 || fields.find('d') == std::string::npos
        || fields.find('m') == std::string::npos || fields.find('y') == std::string::npos)
        return;
    if (fields[0] == 'y')
        m_nDateOrder = yearMonthDay;
    else if (fields.find('d') < fields.find('m'))
        m_nDateOrder = dayMonthYear;
    else
        m_nDateOrder = monthDayYear;
    if (!separator.empty())
        m_strDateSeparator = CString(separator);
}

CUserLocale CUserLocale::FromEnvironment()
{
    CUserLocale result;
    if (locale_t numeric = EnvironmentLocale(LC_NUMERIC_MASK)) {
        const char* point = nl_langinfo_l(RADIXCHAR, numeric);
        if (point && *point)
            result.m_strDecimalPoint = point;
        // An empty separator is stored as well, since a locale may group no digits.
        result.m_strThousandsSeparator = nl_langinfo_l(THOUSEP, numeric);
        // The texts belong to the locale, so it is freed only after they have been used.
        freelocale(numeric);
    }
    // The C library keeps the minus sign with the money conventions only.
    if (locale_t monetary = EnvironmentLocale(LC_MONETARY_MASK)) {
        const char* sign = nl_langinfo_l(NEGATIVE_SIGN, monetary);
        if (sign && *sign)
            result.m_strNegativeSign = sign;
        freelocale(monetary);
    }
    if (locale_t time = EnvironmentLocale(LC_TIME_MASK)) {
        result.SetDateFormat(nl_langinfo_l(D_FMT, time));
        freelocale(time);
    }
    return result;
}

CUserLocale CUserLocale::GetCurrent()
{
    std::lock_guard<std::mutex> lock(g_currentMutex);
    if (!g_current)
        g_current = FromEnvironment();
    // The caller gets a copy made under the lock, so a later SetCurrent does not change it.
    return *g_current;
}

void CUserLocale::SetCurrent(const CUserLocale& locale)
{
    std::lock_guard<std::mutex> lock(g_currentMutex);
    g_current = locale;
}
