/*
 * Maps the first non-empty locale variable to a language identifier.
 */
#include "core/SystemLanguage.h"

#include <cstdlib>
#include <cstring>
#include <initializer_list>

WORD GetSystemDefaultLangID()
{
    const char* locale = nullptr;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = std::getenv(name);
        if (locale && *locale)
            break;
    }
    if (!locale)
        return LANG_ID_ENGLISH_US;
    if (std::strncmp(locale, "zh_TW", 5) == 0)
        return LANG_ID_CHINESE_TAIWAN;
    // Five characters are compared, so "zh_CN.UTF-8" matches too; plain "zh" falls through to
    // English.
    if (std::strncmp(locale, "zh_CN", 5) == 0)
        return LANG_ID_CHINESE_PRC;
    return LANG_ID_ENGLISH_US;
}
