/*
 * Prints two decimals and pads a one-digit whole part, so 7.25 gives 07.25.
 */
#include "dialogs/blocks/ValueTexts.h"

CString TwoDecimalText(double value)
{
    CString text;
    text.Format("%4.2f", value);
    text.Trim();
    if (text.Find('.') >= 0 && text.Find('.') < 2)
        text = "0" + text;
    return text;
}
