#pragma once
// A whole-number edit of the block dialogs: decimal digits (a '-' only in
// front when the rules allow one), at most so many characters, within a
// range; an emptied text counts as 0. A refused text puts the previous one
// back, the selection from the caret to the end.
#include "dialogs/blocks/CCheckedEntry.h"

class CIntegerEntry : public CCheckedEntry {
public:
    struct Rules {
        bool minus;       // a leading '-' may be typed
        int maxChars;
        long min;
        long max;
    };

    CIntegerEntry(int nIDC, const Rules& rules) : CCheckedEntry(nIDC), m_rules(rules) {}

    void SetRules(const Rules& rules) { m_rules = rules; }
    static bool IsIntegerText(const CString& text, const Rules& rules);

protected:
    bool IsAcceptable(const CString& text) const override { return IsIntegerText(text, m_rules); }
    // As many characters as the rules let in, the sign first where one may
    // be typed: the same in every mode whose range shares the count.
    CString WidestText() const override;
    bool SelectAllOnRefusal() const override { return false; }

private:
    Rules m_rules;
};
