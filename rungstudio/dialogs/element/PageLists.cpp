#include "dialogs/element/PageLists.h"

#include "ui/controls/CComboBox.h"

CString HexNumber(int number)
{
    CString text;
    text.Format("%.2X", number);
    return text;
}

void FillNumbers(CComboBox* list, int first, int count, const char* format)
{
    if (!list)
        return;
    list->ResetContent();
    for (int number = first; number < first + count; ++number) {
        CString text;
        text.Format(format, number);
        list->AddString(text);
    }
}
