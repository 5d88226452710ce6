#pragma once
// A 16-bit value edit of the block dialogs: up to six characters of
// decimal digits, signed (-32768 to 32767, '-' only in front) or unsigned
// (0 to 65535). A refused text puts the previous one back, the selection
// from the caret to the end.
#include "dialogs/blocks/CCheckedEntry.h"

class CValueEntry16 : public CCheckedEntry {
public:
    CValueEntry16(int nIDC, bool bSigned) : CCheckedEntry(nIDC), m_bSigned(bSigned) {}

    static bool IsValueText(const CString& text, bool bSigned);
    void SetSigned(bool bSigned) { m_bSigned = bSigned; }

protected:
    bool IsAcceptable(const CString& text) const override { return IsValueText(text, m_bSigned); }
    bool SelectAllOnRefusal() const override { return false; }

private:
    bool m_bSigned;
};
