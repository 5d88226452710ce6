#pragma once
// Texts of the block pages shared with the panel's keys: a timer preset in
// another time base and the two-letter weekday.
#include "core/CString.h"

// The preset's digits kept and only its point moved from one time base to
// another (0 hundredths, 1 tenths, 2 seconds, 3 minutes): 12.34 of base 0 is
// 123.4 in base 1 and 1234 in bases 2 and 3.
CString FormatTimeByBase(float value, int fromBase, int toBase);
// "SU" for 0 to "SA" for 6; empty for any other value.
CString DayOfWeekText(int weekday);
// The "%d" text of the value with a '0' in front when it has one character.
CString TwoDigitText(int value);
CString TwoDigitText(const CString& text);
