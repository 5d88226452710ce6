#pragma once
// Parameter summaries that blocks show below their symbols: lines of a
// caption and a value, each ended by a line break. Captions come from the
// string table by id, or are given as text.
#include "core/CString.h"
#include "core/Types.h"

// The caption of the string table entry `id` (empty when it is missing).
CString LoadCaption(UINT id);

// The caption and an operand slot number as two upper-case hexadecimal
// digits ("Timer: 0A").
void AppendNumberLine(CString& text, const CString& caption, int number);
void AppendNumberLine(CString& text, UINT captionId, int number);
// The caption and the value in decimal ("Cur Value: 12").
void AppendValueLine(CString& text, const CString& caption, int value);
void AppendValueLine(CString& text, UINT captionId, int value);
// The caption and the value with two decimals, at least four characters
// wide ("Ref Value: 1.50").
void AppendDecimalLine(CString& text, UINT captionId, float value);
