#pragma once
// A positive parameter edit of the block dialogs: up to five decimal
// digits, 1 to 32767; an emptied field counts as 0 and is refused.
#include "dialogs/blocks/CIntegerEntry.h"

class CPositiveEntry : public CIntegerEntry {
public:
    explicit CPositiveEntry(int nIDC) : CIntegerEntry(nIDC, kRules) {}

    static bool IsParameterText(const CString& text) { return IsIntegerText(text, kRules); }

private:
    static constexpr Rules kRules{false, 5, 1, 32767};
};
