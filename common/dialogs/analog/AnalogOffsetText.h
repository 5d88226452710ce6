#pragma once
// The offset of an analog input as both editors' Set Analog dialogs take
// it while it is typed.
#include "core/CString.h"

// Empty, or one to three characters beginning with '1'-'9', '+' or '-'
// whose number lies in -50..50 ("+0", "-5", "+50"; never "0", "05", "+05"
// or "+51").
bool IsOffsetText(const CString& text);
