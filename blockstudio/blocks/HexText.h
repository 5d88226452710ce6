#pragma once
// Hexadecimal texts of operand numbers, block names and relay settings.
#include "core/CString.h"

// The value as upper-case hexadecimal of at least two digits ("0A", "1F3").
CString FormatHex2(int value);

// The text's leading hexadecimal digits as a number; reading stops at the
// first other character, so "1Fx" gives 31 and "" or "x1" gives 0. A number
// too large for an int gives the largest int.
int ParseHex(const CString& text);
