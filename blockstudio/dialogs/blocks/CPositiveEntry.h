#pragma once
// A positive parameter edit of the block dialogs: up to five decimal
// digits, 1 to 32767; an emptied field counts as 0 and is refused. A
// refused text puts the previous one back, the selection from the caret to
// the end.
#include "dialogs/blocks/CCheckedEntry.h"

class CPositiveEntry : public CCheckedEntry {
public:
    explicit CPositiveEntry(int nIDC) : CCheckedEntry(nIDC) {}

    static bool IsParameterText(const CString& text);

protected:
    bool IsAcceptable(const CString& text) const override { return IsParameterText(text); }
    bool SelectAllOnRefusal() const override { return false; }
};
