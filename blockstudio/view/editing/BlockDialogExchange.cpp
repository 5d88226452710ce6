#include "view/editing/BlockDialogExchange.h"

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

void OfferDecimals(std::initializer_list<DecimalField> fields)
{
    for (const DecimalField& field : fields)
        field.text = DecimalText(field.value);
}

void TakeDecimals(std::initializer_list<DecimalField> fields)
{
    for (const DecimalField& field : fields)
        field.value = LeadingDecimal(field.text);
}
