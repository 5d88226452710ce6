#pragma once
// What the element pages and dialogs put into their lists and notes: the
// numbers of a list, each in the format the list shows.
#include "core/CString.h"

class CComboBox;

// The number in a printf format of one int ("%.2X", "%.4d").
CString FormattedNumber(const char* format, int value);
// A number as the element names write it: two hexadecimal digits.
CString HexNumber(int number);
// The list emptied, then count entries from first, each the number in
// format; nothing without a list.
void FillNumbers(CComboBox* list, int first, int count, const char* format);
