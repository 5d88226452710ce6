#pragma once
// A text of the resource library, as the element pages and dialogs show it
// in their notes, captions and lists.
#include "core/CString.h"

inline CString LoadedText(UINT id)
{
    CString text;
    text.LoadString(id);
    return text;
}
