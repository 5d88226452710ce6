#pragma once
// The language of the user's environment as a language identifier: the
// Chinese locales of Taiwan and of the mainland matter to the programs,
// every other locale counts as US English.
#include "core/Types.h"

enum : WORD {
    LANG_ID_ENGLISH_US = 1033,
    LANG_ID_CHINESE_TAIWAN = 1028,
    LANG_ID_CHINESE_PRC = 2052,
};

// From LC_ALL, LC_MESSAGES or LANG, the first one set.
WORD GetSystemDefaultLangID();
