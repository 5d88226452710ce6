#pragma once
// A 16-bit value edit of the block dialogs: up to six characters of
// decimal digits, signed (-32768 to 32767, '-' only in front) or unsigned
// (0 to 65535).
#include "dialogs/blocks/CIntegerEntry.h"

class CValueEntry16 : public CIntegerEntry {
public:
    CValueEntry16(int nIDC, bool bSigned) : CIntegerEntry(nIDC, RulesFor(bSigned)) {}

    static bool IsValueText(const CString& text, bool bSigned) { return IsIntegerText(text, RulesFor(bSigned)); }
    void SetSigned(bool bSigned) { SetRules(RulesFor(bSigned)); }

private:
    static Rules RulesFor(bool bSigned) { return bSigned ? Rules{true, 6, -32768, 32767} : Rules{false, 6, 0, 65535}; }
};
