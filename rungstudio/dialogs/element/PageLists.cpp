/*
 * Turns numbers into text through a printf format and fills combo boxes with runs of them: first
 * 1, count 3 and "%.2X" give 01, 02 and 03.
 */
#include "dialogs/element/PageLists.h"

#include "ui/controls/CComboBox.h"

CString FormattedNumber(const char* format, int value)
{
    CString text;
    text.Format(format, value);
    return text;
}

CString HexNumber(int number)
{
    return FormattedNumber("%.2X", number);
}

void FillNumbers(CComboBox* list, int first, int count, const char* format)
{
    if (!list)
        return;
    list->ResetContent();
    for (int number = first; number < first + count; ++number)
        list->AddString(FormattedNumber(format, number));
}
