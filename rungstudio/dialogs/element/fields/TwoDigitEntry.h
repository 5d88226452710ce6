#pragma once
// The number edits of the element pages are two-character overwrite fields:
// a character typed into a full field takes the place of the next one, a
// text its check refuses goes back to what it was, and after the second
// digit the caret returns to the start. This runs one change of such an
// edit on its host.
#include "core/CString.h"

#include <functional>

class CDataExchange;
class CFieldHost;

// The check of the new text with the edit's caret; it may change the text.
using NumberTextCheck = std::function<BOOL(CString& text, int caret)>;

// `text` is the data member the host exchanges with edit `editId`. Reads the
// controls, checks the new text and shows the outcome. Gives the number the
// text stands for after padding (PaddedOperandNumber), or 0 when the check
// refused it and the previous text is back.
int EnterTwoDigitNumber(CFieldHost& host, int editId, CString& text, const NumberTextCheck& check);

// The data exchange of such an edit: as DDX_Text, and loading it gives the
// edit room for any two hexadecimal digits, whatever number it shows.
void DDX_TwoDigitNumber(CDataExchange* pDX, int editId, CString& text);
