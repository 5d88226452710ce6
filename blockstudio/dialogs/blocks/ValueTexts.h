#pragma once
// How the block dialogs show their decimal values.
#include "core/CString.h"

// Two decimals with at least two digits before the point: 5 shows as
// 05.00, 12.5 as 12.50.
CString TwoDecimalText(double value);
