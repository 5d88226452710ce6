#pragma once
// The fixed-point text of the relay's panel pages.
#include "core/CString.h"

// value with its integer part padded with leading zeros to intDigits (a
// longer part stays whole) and its fraction cut or padded to fracDigits
// (none and no point when 0). A stored value a hair below its decimal
// digits still shows them. A negative value shows its magnitude so
// formatted behind '-'.
CString FormatFixedDigits(float value, int intDigits, int fracDigits);
