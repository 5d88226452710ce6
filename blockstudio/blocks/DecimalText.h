#pragma once
// Decimal texts of block parameters, as the dialogs, the parameter list
// and the printout show them.
#include "core/CString.h"

// The value in decimal digits, with a '-' when negative.
CString DecimalText(int value);
// The text's leading decimal number; 0 when it has none.
int LeadingDecimal(const CString& text);
