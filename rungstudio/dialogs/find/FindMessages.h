#pragma once
// The notices of Find and Replace: a name refused by the operand check and
// a search that found nothing.
#include "core/CString.h"

class CWnd;

// The refusal of a typed name (answer 1: not on the program's relay model,
// answer 2: not an operand name).
void ShowNameRefusal(CWnd* parent, const CString& typed, int answer);
// "Nothing found": the lead-in string, the text searched and the ending.
void ShowNotFound(CWnd* parent, UINT leadIn, const CString& searched);
