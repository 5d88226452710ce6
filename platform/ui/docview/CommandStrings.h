#pragma once
// The string of a command id holds its status-bar prompt and, after a line
// break, its tool tip ("Open a program\nOpen").
#include "core/CString.h"
#include "core/Types.h"

// The part before the line break (the whole string when it has none).
CString CommandPrompt(UINT nID);
// The part after the line break; empty when the string has none.
CString CommandTip(UINT nID);
