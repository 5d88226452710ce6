#pragma once
// The messages the block dialogs show when they refuse an OK: the program's
// own message dialog, and the refusal of a family number that another
// block holds.
#include "core/CString.h"
#include "core/Types.h"

class CDialog;
class CHexNumberEntry;
class COperandFamily;

void ShowBlockMessage(const CString& text);
void ShowBlockMessage(UINT nIDText);

// The family prefix (may be empty), then the text naming the number as two
// upper-case hexadecimal digits.
CString NumberInUseText(const char* prefix, int number);

// Whether another block holds the number: it differs from the one the
// dialog opened with and the family marks it taken.
bool IsNumberOfAnother(const COperandFamily& family, int number, int openingNumber);

// Shows the refusal and puts the focus on the whole number.
void RefuseNumber(CDialog* pDialog, const CHexNumberEntry& entry, const CString& message);
