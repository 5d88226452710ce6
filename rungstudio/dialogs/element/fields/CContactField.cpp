/*
 * Hands a typed contact number to the range check with the chosen entry and the program's
 * capacity.
 */
#include "dialogs/element/fields/CContactField.h"
#include "dialogs/element/fields/CFieldHost.h"

#include "operands/OperandNumberText.h"

BOOL CContactField::CheckNumber(CString& text, int caret)
{
    return CheckContactNumberText(text, m_nContact, caret, m_host.IsCompactProgram());
}
