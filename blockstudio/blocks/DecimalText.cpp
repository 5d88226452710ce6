/*
 * Converts between int and decimal text; "12ms" reads as 12.
 */
#include "blocks/DecimalText.h"

#include <cstdlib>

CString DecimalText(int value)
{
    CString text;
    text.Format("%d", value);
    return text;
}

int LeadingDecimal(const CString& text)
{
    return std::atoi(text.c_str());
}
